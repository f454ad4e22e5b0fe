#!/usr/bin/env bash
# Sets up, builds and starts the suite's launcher.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
korvel_build "$korvel_root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
bin="$korvel_root/build/bin"
for program in korvelstart halvex; do
  if [[ -x "$bin/$program" ]]; then
    exec "$bin/$program"
  fi
done
echo "No program is built yet." >&2
exit 1

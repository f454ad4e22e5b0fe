#!/usr/bin/env bash
# Sets up, builds the programs with their tables and help pages (not the
# tests or benchmarks) and starts the suite's start window, korvelstart.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
korvel_configure "$korvel_root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
korvel_build "$korvel_root/build" korvel_programs
bin="$korvel_root/build/bin"

# The windows need a graphical display; without one Qt stops the program
# with an abort. A QT_QPA_PLATFORM of the user's own choosing is left to Qt.
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  cat >&2 <<MSG
The programs are built in $bin, but there is no graphical display to show
them on: neither DISPLAY nor WAYLAND_DISPLAY is set. Run tools/start.sh (or
$bin/korvelstart) from a desktop session, or over ssh -X.
The tests need no display: bash tools/test.sh runs them offscreen.
MSG
  exit 1
fi

status=0
"$bin/korvelstart" || status=$?
if ((status)); then
  echo "korvelstart stopped with status $status. If Qt says above that it could not" \
    "connect to the display, the display named by DISPLAY='${DISPLAY:-}'" \
    "WAYLAND_DISPLAY='${WAYLAND_DISPLAY:-}' is not running or not open to this user." >&2
  exit "$status"
fi

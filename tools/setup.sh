#!/usr/bin/env bash
# Installs the Debian packages the suite needs to build and test, where they
# are missing. Sourced by start.sh and test.sh.
set -euo pipefail

korvel_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation fonts-wine
  clang libclang-rt-14-dev
)

korvel_missing=()
for p in "${korvel_packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    korvel_missing+=("$p")
  fi
done

if ((${#korvel_missing[@]})); then
  echo "Installing: ${korvel_missing[*]}"
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  if ! "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${korvel_missing[@]}"; then
    "${sudo_cmd[@]}" apt-get update
    "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${korvel_missing[@]}"
  fi
fi

korvel_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# KORVEL_JOBS caps the parallel compiles on a shared machine; all cores by default.
korvel_jobs="${KORVEL_JOBS:-$(nproc 2>/dev/null || echo 4)}"

# korvel_configure DIR [cmake options...]: configures DIR (quickly again when
# it is configured already; the options given are stored in its cache).
korvel_configure() {
  local dir="$1"
  shift
  cmake -S "$korvel_root" -B "$dir" -G Ninja "$@" >/dev/null
}

# korvel_build DIR [targets...]: builds the targets of a configured DIR,
# everything when none is named.
korvel_build() {
  local dir="$1"
  shift
  local targets=()
  if (($#)); then targets=(--target "$@"); fi
  cmake --build "$dir" -j "$korvel_jobs" "${targets[@]}"
}

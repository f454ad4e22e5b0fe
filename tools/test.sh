#!/usr/bin/env bash
# Sets up, builds everything (programs, tests, benchmarks) and runs every
# test: the unit and window tests, the core's unit tests again in a Release
# build with g++ (what the optimiser alone brings: warnings, moved numbers),
# everything again with clang++ and its tests, the unit tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, and a bounded run of the
# file-reader fuzzer. Warnings are errors in every one of
# these builds. Ends with ctest's summary.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
fuzz_seconds="${KORVEL_FUZZ_SECONDS:-30}"

korvel_configure "$korvel_root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVEL_WERROR=ON
korvel_build "$korvel_root/build"

echo "== core unit tests in a Release build with g++"
korvel_configure "$korvel_root/build-release" -DCMAKE_BUILD_TYPE=Release -DKORVEL_WERROR=ON \
  -DKORVEL_UI=OFF -DKORVEL_BENCH=OFF -DCMAKE_CXX_COMPILER=g++
korvel_build "$korvel_root/build-release"
(cd "$korvel_root/build-release" && ctest -j "$korvel_jobs" --output-on-failure)

echo "== everything built with clang++, and its tests"
korvel_configure "$korvel_root/build-clang" -DCMAKE_BUILD_TYPE=Debug -DKORVEL_WERROR=ON \
  -DCMAKE_CXX_COMPILER=clang++
korvel_build "$korvel_root/build-clang"
(cd "$korvel_root/build-clang" && QT_QPA_PLATFORM=offscreen ctest -j "$korvel_jobs" --output-on-failure)

echo "== unit tests under AddressSanitizer and UndefinedBehaviorSanitizer"
korvel_configure "$korvel_root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DKORVEL_SANITIZE=ON \
  -DKORVEL_WERROR=ON -DKORVEL_UI=OFF -DKORVEL_BENCH=OFF
korvel_build "$korvel_root/build-sanitize"
(cd "$korvel_root/build-sanitize" &&
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest -j "$korvel_jobs" --output-on-failure)

echo "== fuzzing the free-list reader for ${fuzz_seconds} s"
korvel_configure "$korvel_root/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVEL_FUZZ=ON \
  -DKORVEL_WERROR=ON -DKORVEL_UI=OFF -DKORVEL_BENCH=OFF -DCMAKE_CXX_COMPILER=clang++
korvel_build "$korvel_root/build-fuzz"
bash "$korvel_root/tools/fuzz.sh" "$korvel_root/build-fuzz" "$fuzz_seconds"

echo "== unit and window tests"
cd "$korvel_root/build"
QT_QPA_PLATFORM=offscreen ctest -j "$korvel_jobs" --output-on-failure

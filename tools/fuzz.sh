#!/usr/bin/env bash
# Runs each fuzzer of a fuzz build for a bounded time: fuzz.sh BUILD_DIR SECONDS
set -euo pipefail
build="$1"
seconds="${2:-30}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
corpus="$build/fuzz-corpus"
mkdir -p "$corpus"
# Seed with the shipped tables, each behind one mode byte.
for f in "$root"/data/*.dat; do
  { printf '\x00'; cat "$f"; } > "$corpus/$(basename "$f").seed"
done
"$build/bin/freelist_fuzz" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
  "$corpus" 2>&1 | tail -n 5

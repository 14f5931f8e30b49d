#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer, replays each committed seed corpus and then
# fuzzes each target for a short while (FUZZ_SECONDS, 30 by default). Any crash, hang or sanitizer
# report fails the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$root/build-fuzz
seconds=${FUZZ_SECONDS:-30}
"$root/scripts/install-deps.sh"
CXX=clang++-14 cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDRAVOLUX_CORE_ONLY=ON -DDRAVOLUX_TESTS=OFF -DDRAVOLUX_BENCHMARKS=OFF -DDRAVOLUX_WERROR=OFF \
  -DDRAVOLUX_FUZZ=ON -DDRAVOLUX_SANITIZE=address,undefined
cmake --build "$build_dir" --parallel
shopt -s nullglob
for corpus in "$root"/fuzz/corpus/*/; do
  name=$(basename "$corpus")
  target=$build_dir/fuzz/${name}_fuzz
  [ -x "$target" ] || { echo "no fuzz target for corpus $name"; exit 1; }
  work=$(mktemp -d)
  cp "$corpus"/* "$work"/
  echo "== $name: seed corpus, then ${seconds}s of fuzzing"
  "$target" -runs=0 "$corpus"
  "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "$work"
  rm -rf "$work"
done

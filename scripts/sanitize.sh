#!/usr/bin/env bash
# Builds the Qt-free core and its tests with AddressSanitizer and UndefinedBehaviorSanitizer, and runs them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$root/build-sanitize
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDRAVOLUX_CORE_ONLY=ON -DDRAVOLUX_BENCHMARKS=OFF -DDRAVOLUX_SANITIZE=address,undefined
cmake --build "$build_dir" --parallel
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)" --timeout 900

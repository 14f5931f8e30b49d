#!/usr/bin/env bash
# The engine benchmark's worst cases played through the whole program: battle-replay with the
# benchmark's data file and these two battle files, which hold the sides of worst_case.battle and
# worst_case_ties.battle beside the benchmark. Prints the engine's own time for each, the whole
# replay's median wall time over RUNS runs (default 5) and its largest peak memory, and the median
# time to the start-up event. Measures only; nothing here passes or fails.
#   [RUNS=N] measure.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
build=${1:-$root/build}
runs=${RUNS:-5}
replay=$build/tools/battle-replay/battle-replay
data=$root/bench/benchmark.dat
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8

"$build/bench/battle_bench" --benchmark_filter='WholeBattle/WorstCase(WithTies)?/' \
  --benchmark_report_aggregates_only=true

median() { sort -n | awk '{ value[NR] = $1 } END { print value[int((NR + 1) / 2)] }'; }
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

for battle in worst_case worst_case_ties; do
  times=() peaks=()
  for _ in $(seq "$runs"); do
    report=$(mktemp)
    start=$(now_ms)
    /usr/bin/time -f '%M' -o "$report" "$replay" --data "$data" --battle "$here/$battle.kvb" \
      --to-the-death --no-log > /dev/null 2>&1
    times+=($(( $(now_ms) - start )))
    peaks+=("$(tail -n 1 "$report")")
    rm -f "$report"
  done
  echo "$battle: whole replay median $(printf '%s\n' "${times[@]}" | median) ms" \
       "(runs: ${times[*]}), peak memory at most $(printf '%s\n' "${peaks[@]}" | sort -n | tail -n 1) KB"
done

# The clock stops when the first line, the start-up event, arrives.
startups=()
for _ in $(seq "$runs"); do
  start=$(now_ms)
  { read -r _; stop=$(now_ms); cat > /dev/null; } < <("$replay" --data "$data" --no-calculate 2> /dev/null)
  startups+=($(( stop - start )))
done
echo "start-up to the startup event: median $(printf '%s\n' "${startups[@]}" | median) ms (runs: ${startups[*]})"

#!/usr/bin/env bash
# The engine benchmark's worst cases played through the whole program: battle-replay with the
# benchmark's data file and these two battle files, which hold the sides of worst_case.battle and
# worst_case_ties.battle beside the benchmark. Prints the engine's own time for each, the whole
# replay's wall time and peak memory, and the time to the start-up event. Measures only; nothing
# here passes or fails.
#   measure.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
build=${1:-$root/build}
replay=$build/tools/battle-replay/battle-replay
data=$root/bench/benchmark.dat
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8

"$build/bench/battle_bench" --benchmark_filter='WholeBattle/WorstCase(WithTies)?/' \
  --benchmark_report_aggregates_only=true

for battle in worst_case worst_case_ties; do
  report=$(mktemp)
  /usr/bin/time -v -o "$report" "$replay" --data "$data" --battle "$here/$battle.kvb" \
    --to-the-death --no-log > /dev/null
  echo "$battle: whole replay $(grep 'Elapsed (wall clock)' "$report" | awk '{print $NF}')," \
       "peak memory $(grep 'Maximum resident' "$report" | awk '{print $NF}') KB"
  rm -f "$report"
done

# The clock stops when the first line, the start-up event, arrives.
start=$(date +%s%N)
{ read -r _; stop=$(date +%s%N); cat > /dev/null; } < <("$replay" --data "$data" --no-calculate)
echo "start-up to the startup event: $(( (stop - start) / 1000000 )) ms"

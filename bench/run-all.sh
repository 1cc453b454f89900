#!/bin/sh
# Builds the release preset's benchmarks, notes the machine's load, runs every benchmark with
# repetitions and writes min / median / max of each into bench/README.md's results table, with
# the command and the date, in one go.
#
#   bench/run-all.sh                 5 repetitions of everything
#   REPETITIONS=3 bench/run-all.sh   fewer
#   JOBS=4 bench/run-all.sh          build with 4 jobs (default 5)
#   NOTE="..." bench/run-all.sh      a sentence on what else ran on the machine, for the table
set -eu

cd "$(dirname "$0")/.."
repetitions=${REPETITIONS:-5}
jobs=${JOBS:-5}
out=build/release/bench-results.json

cmake --preset release >/dev/null
cmake --build build/release -j"$jobs" --target ringway_bench ringway

load_before=$(uptime | sed 's/.*load average: //')
command="./build/release/bench/ringway_bench --benchmark_repetitions=$repetitions --benchmark_out=$out --benchmark_out_format=json"
$command

# Whole processes, timed by /usr/bin/time -v: the 50-level demo (which prints its run hash) and a
# start to the first frame drawn offscreen and shut down.
processes=build/release/bench-processes
rm -rf "$processes"
mkdir -p "$processes"
printf 'launch\nframes 1\n' >"$processes/first.scn"
run=1
while [ "$run" -le "$repetitions" ]; do
  /usr/bin/time -v -o "$processes/demo-$run.time" ./build/release/ringway --demo --levels 50 >"$processes/demo-$run.out"
  /usr/bin/time -v -o "$processes/first-frame-$run.time" ./build/release/ringway --offscreen \
    --scenario "$processes/first.scn" --data-dir "$processes/data-$run" >"$processes/first-frame-$run.out"
  run=$((run + 1))
done
load_after=$(uptime | sed 's/.*load average: //')

machine="$(uname -m), $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1), $(awk '/MemTotal/ { printf "%.0f GiB", $2 / 1048576 }' /proc/meminfo)"
/usr/bin/python3 bench/write_results.py "$out" bench/README.md \
  --processes "$processes" \
  --command "bench/run-all.sh   # $command" \
  --date "$(date -u '+%Y-%m-%d %H:%M UTC')" \
  --cores "$(nproc)" \
  --load-before "$load_before" \
  --load-after "$load_after" \
  --machine "$machine" \
  --note "${NOTE:-}"
echo "bench/README.md: results table written"

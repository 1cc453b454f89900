#!/usr/bin/env bash
# Soak: plays the autopilot demo (50 levels) three times in a row under AddressSanitizer and
# UndefinedBehaviorSanitizer. Fails on any sanitizer report, any pass that exits non-zero, or a
# third pass whose peak memory is 5 % or more above the first pass's.
#
#   tools/soak.sh                  build/asan, as the asan preset builds it
#   SOAK_BUILD_DIR=build/x tools/soak.sh   the same preset built into another folder
#   SOAK_LEVELS=5 tools/soak.sh    a shorter demo (a quick try of the script itself)
#   SOAK_JOBS=4 tools/soak.sh      build with at most that many jobs
set -euo pipefail
cd "$(dirname "$0")/.."

build=${SOAK_BUILD_DIR:-build/asan}
levels=${SOAK_LEVELS:-50}
passes=3
growth_limit_percent=5

if [[ ! -x /usr/bin/time ]]; then
  echo "soak: /usr/bin/time is needed to measure peak memory (Debian package 'time')" >&2
  exit 2
fi

echo "soak: building the game under the asan preset in $build"
cmake --preset asan -B "$build" >/dev/null
# Only the game: the soak runs nothing else, and the suite's own asan run builds the rest.
cmake --build "$build" --target ringway ${SOAK_JOBS:+-j "$SOAK_JOBS"}

work=$(mktemp -d "${TMPDIR:-/tmp}/ringway-soak-XXXXXX")
# Keep the logs of a failed soak; a passing one leaves nothing behind.
keep_logs=1
trap '[[ $keep_logs == 0 ]] && rm -rf "$work"' EXIT
data="$work/data"

# Every report fails the pass; leaks are reported when the program exits.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
report_pattern='ERROR: (Address|Leak|UndefinedBehavior)Sanitizer|runtime error:|SUMMARY: [A-Za-z]*Sanitizer'

declare -a peak_kb
failed=0
for pass in $(seq 1 "$passes"); do
  log="$work/pass$pass.log"
  usage="$work/pass$pass.time"
  started=$(date +%s.%N)
  status=0
  /usr/bin/time -v -o "$usage" "$build/ringway" --demo --demo-overwrite --levels "$levels" --data-dir "$data" >"$log" 2>&1 ||
    status=$?
  seconds=$(awk -v a="$started" -v b="$(date +%s.%N)" 'BEGIN { print b - a }')
  peak=$(sed -n 's/^[[:space:]]*Maximum resident set size (kbytes): //p' "$usage")
  peak_kb[$pass]=${peak:-0}
  summary=$(grep -m1 '^Demo:' "$log" || echo "no demo summary")
  printf 'soak: pass %d: exit %d, peak %s KB, %.1f s; %s\n' "$pass" "$status" "${peak_kb[$pass]}" "$seconds" \
    "$summary"
  if grep -Eq "$report_pattern" "$log"; then
    echo "soak: pass $pass: sanitizer report (log $log):" >&2
    grep -E -m5 "$report_pattern" "$log" >&2
    failed=1
  fi
  if [[ $status != 0 ]]; then
    echo "soak: pass $pass exited with status $status (log $log)" >&2
    tail -n 20 "$log" >&2
    failed=1
  fi
  [[ $failed == 0 ]] || exit 1
done

first=${peak_kb[1]}
last=${peak_kb[$passes]}
if [[ $first -le 0 ]]; then
  echo "soak: no peak memory figure for pass 1 (see $work/pass1.time)" >&2
  exit 1
fi
growth=$(awk -v a="$first" -v b="$last" 'BEGIN { printf "%.2f", (b - a) * 100 / a }')
echo "soak: peak memory pass 1 $first KB, pass $passes $last KB, growth $growth %"
if (((last - first) * 100 >= growth_limit_percent * first)); then
  echo "soak: peak memory grew by $growth % (limit: under $growth_limit_percent %)" >&2
  exit 1
fi
keep_logs=0
echo "soak: passed"

#!/usr/bin/env bash
# Builds the fuzz preset and runs every libFuzzer target for a bounded time over a corpus seeded
# from the repository's own files. Fails on any crash, leak, timeout or sanitizer report; the
# inputs that caused them are kept in build/fuzz/artifacts and printed.
#
# Usage: tools/run-fuzz.sh [target...]        (default: every target)
#   RINGWAY_FUZZ_SECONDS  seconds per target (default 20)
#   RINGWAY_FUZZ_RUNS     run each target for this many inputs instead of a time (the long runs
#                         outside CI: RINGWAY_FUZZ_RUNS=1000000)
#   RINGWAY_FUZZ_TIMEOUT  seconds one input may take before it counts as a hang (default 10)
#   RINGWAY_FUZZ_JOBS     targets run at the same time (default 1)
#   RINGWAY_BUILD_JOBS    build parallelism (default: ninja's own)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$root/build/fuzz
seconds=${RINGWAY_FUZZ_SECONDS:-20}
runs=${RINGWAY_FUZZ_RUNS:-}
timeout=${RINGWAY_FUZZ_TIMEOUT:-10}
jobs=${RINGWAY_FUZZ_JOBS:-1}

all_targets=(fuzz_ad_settings fuzz_brands fuzz_level_container fuzz_task_levels fuzz_vehicles fuzz_scenario
  fuzz_prefs fuzz_icon_picture fuzz_gameplay_settings fuzz_app_ids fuzz_scenario_run)
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=("${all_targets[@]}")

echo "fuzz: configuring and building the fuzz preset"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz ${RINGWAY_BUILD_JOBS:+-j "$RINGWAY_BUILD_JOBS"}

# Scratch files (the preference store's database above all) go to memory where it can.
if [[ -z ${TMPDIR:-} && -d /dev/shm && -w /dev/shm ]]; then
  export TMPDIR=/dev/shm
fi

# The first `levels` file of the game, cut down to its first two levels, keeps the inputs small.
first_levels() {
  awk '/<level /{n++} n<=2 || /<\/levels>/{print} /<\/level>/ && n==2 && !done {done=1; n=3}' "$1"
}

seed() {
  local target=$1 corpus=$build/corpus/$1
  mkdir -p "$corpus"
  if [[ -d $root/tests/fuzz/corpus/$target ]]; then
    cp "$root/tests/fuzz/corpus/$target"/* "$corpus"/
  fi
  case $target in
    fuzz_ad_settings)
      cp "$root"/server/advertisement_settings/com.ringway.game.xml "$corpus"/server-settings.xml
      cp "$root"/server/advertisement_settings/Default_RingwayGames.xml "$corpus"/server-default.xml
      cp "$root"/assets/ads/ZOLTAds/ManualXML/com.ringway.game.xml "$corpus"/shipped-settings.xml ;;
    fuzz_brands) cp "$root"/server/advertisement_settings/ApplicationBrands.xml "$corpus"/ ;;
    fuzz_task_levels) first_levels "$root"/assets/levels/task_levels.xml >"$corpus"/first-levels.xml ;;
    fuzz_vehicles) cp "$root"/assets/vehicles/vehicles.xml "$corpus"/ ;;
    fuzz_scenario) cp "$root"/tests/scenarios/*.scn "$corpus"/ ;;
    fuzz_icon_picture) cp "$root"/server/icons/*.png "$corpus"/ ;;
    fuzz_gameplay_settings) cp "$root"/assets/ads/Resources/GameplaySettings.xml "$corpus"/ ;;
    fuzz_app_ids) cp "$root/assets/ads/Resources/ZOLT Ids.xml" "$corpus"/app-ids.xml ;;
  esac
}

run() {
  local target=$1 limit
  if [[ -n $runs ]]; then limit=(-runs="$runs"); else limit=(-max_total_time="$seconds"); fi
  seed "$target"
  mkdir -p "$build/artifacts" "$build/logs"
  # Leak detection is on with AddressSanitizer; stated here so that it stays on.
  ASAN_OPTIONS=detect_leaks=1:${ASAN_OPTIONS:-} UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$build/tests/fuzz/$target" "${limit[@]}" -timeout="$timeout" -detect_leaks=1 \
    -max_len=16384 -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" \
    -dict="$root/tests/fuzz/numbers.dict" \
    "$build/corpus/$target" >"$build/logs/$target.log" 2>&1
}

summary() {
  local target=$1 status=$2 log=$build/logs/$1.log rate
  local executed time
  executed=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  # libFuzzer's own count of the seconds it ran; the clock here would add the time waiting for a slot.
  time=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -1)
  if [[ $status -eq 0 ]]; then
    echo "fuzz: $target passed: ${executed:-?} runs in ${time:-?} s, ${rate:-?} runs/s"
  else
    echo "fuzz: $target FAILED (status $status); the end of its log ($log):"
    tail -n 60 "$log"
  fi
}

rm -rf "$build/artifacts"
failed=0
declare -A pids=()
for target in "${targets[@]}"; do
  while [[ ${#pids[@]} -ge $jobs ]]; do
    for running in "${!pids[@]}"; do
      if ! kill -0 "${pids[$running]}" 2>/dev/null; then
        status=0
        wait "${pids[$running]}" || status=$?
        summary "$running" "$status"
        [[ $status -eq 0 ]] || failed=1
        unset "pids[$running]"
      fi
    done
    [[ ${#pids[@]} -lt $jobs ]] || sleep 1
  done
  if [[ -n $runs ]]; then echo "fuzz: running $target for $runs inputs"; else echo "fuzz: running $target for $seconds s"; fi
  run "$target" &
  pids[$target]=$!
done
for running in "${!pids[@]}"; do
  status=0
  wait "${pids[$running]}" || status=$?
  summary "$running" "$status"
  [[ $status -eq 0 ]] || failed=1
done

shopt -s nullglob
artefacts=("$build"/artifacts/*)
if [[ ${#artefacts[@]} -gt 0 ]]; then
  echo "fuzz: inputs kept in $build/artifacts:"
  for artefact in "${artefacts[@]}"; do
    echo "--- $artefact ($(stat -c %s "$artefact") bytes)"
    head -c 2048 "$artefact" | od -c | head -n 40
  done
fi
if [[ $failed -ne 0 ]]; then
  echo "fuzz: FAILED"
  exit 1
fi
echo "fuzz: passed"

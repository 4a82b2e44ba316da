#!/usr/bin/env bash
# Builds Overtake with the sanitizers and runs the test suite; then builds the fuzz targets and
# runs each briefly, and builds the benchmarks in release mode and runs them once.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh

jobs=$(nproc)

# A language with a decimal comma and a thousands dot, so the tests of number texts run under a
# locale other than C. Generated once; the tests skip that case when it is missing.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  if command -v localedef >/dev/null 2>&1 && [ -d /usr/share/i18n/locales ] && [ -e /usr/share/i18n/locales/de_DE ]; then
    localedef -i de_DE -f UTF-8 de_DE.UTF-8 2>/dev/null || echo "(could not generate de_DE.UTF-8; locale tests will skip)"
  fi
fi

echo "== Debug build with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset debug >/dev/null
cmake --build --preset debug -j "$jobs"

echo "== Tests"
ctest_log=build/debug/ctest-output.txt
ctest_status=0
ctest --preset debug -j "$jobs" 2>&1 | tee "$ctest_log" || ctest_status=$?
summary=$(grep -E '[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$ctest_log" | tail -n 1 || true)
total=$(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$summary")
failed=$(sed -E 's/.*passed, ([0-9]+) tests? failed.*/\1/' <<<"$summary")
# CTest counts a skipped test among the passed ones and lists it under "did not run".
skipped=$(grep -cE '^[[:space:]]*[0-9]+ - .* \(Skipped\)$' "$ctest_log" || true)
if [ -n "$summary" ]; then
  passed=$((total - failed - skipped))
fi
if [ "$ctest_status" -ne 0 ] || [ -z "$summary" ]; then
  echo "tests: ${passed:-?} passed, ${failed:-?} failed, ${skipped:-?} skipped"
  exit 1
fi

echo "== Headless run of the game"
./build/debug/overtake --headless --frames 30 --data-dir build/debug/headless-data

echo "== Career level 1 by its shipped input script, a headless relax ride at full traffic, and an"
echo "   offscreen screenshot of each ride scene after a few seconds of riding"
rm -rf build/debug/ride-data
./build/debug/overtake --ride --headless --mode career --level 1 --seed 1 \
  --input-script data/scripts/career-level-1.txt --data-dir build/debug/ride-data
./build/debug/overtake --ride --headless --mode relax --traffic 100 --seed 1 --frames 600 --data-dir build/debug/ride-data
mkdir -p build/debug/ride-shots
pids=()
for location in highway desert city snow; do
  for time in noon night; do
    # Each its own data folder, so that the eight draw side by side.
    rm -rf "build/debug/ride-data-$location-$time"
    cp -r build/debug/ride-data "build/debug/ride-data-$location-$time"
    # Pictures only: the suite above checks for leaks. LeakSanitizer's exit-time scan can crash
    # on the software renderer's worker threads when eight runs share the machine, so these runs
    # skip it and draw on one thread.
    SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 LP_NUM_THREADS=0 ./build/debug/overtake --ride --mode endless --location "$location" --time "$time" \
      --seed 1 --frames 480 --screenshot "build/debug/ride-shots/$location-$time.png" \
      --data-dir "build/debug/ride-data-$location-$time" >/dev/null &
    pids+=($!)
  done
done
for pid in "${pids[@]}"; do wait "$pid"; done
echo "screenshots in build/debug/ride-shots"

echo "== Fuzz targets (clang, libFuzzer)"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
for src in fuzz/*.cpp; do
  [ -f "$src" ] || continue
  name=$(basename "$src" .cpp)
  target="build/fuzz/fuzz/$name"
  corpus="build/fuzz/corpus-$name"
  mkdir -p "$corpus"
  echo "-- $name (20 s)"
  if ! "$target" -max_total_time=20 -print_final_stats=0 "$corpus" >"build/fuzz/$name.log" 2>&1; then
    tail -n 40 "build/fuzz/$name.log"
    echo "fuzz target $name found a fault"
    exit 1
  fi
  tail -n 2 "build/fuzz/$name.log"
done

echo "== Benchmarks (release)"
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target overtake_bench
./build/release/bench/overtake_bench --benchmark_min_time=0.05

echo "== Done"
echo "tests: $passed passed, $failed failed, $skipped skipped"

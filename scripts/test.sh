#!/usr/bin/env bash
# Builds Overtake with the sanitizers and runs the test suite; then builds the fuzz targets and
# runs each briefly, and builds the benchmarks in release mode and runs them once.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh

jobs=$(nproc)

echo "== Debug build with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset debug >/dev/null
cmake --build --preset debug -j "$jobs"

echo "== Tests"
ctest_log=build/debug/ctest-output.txt
ctest --preset debug -j "$jobs" 2>&1 | tee "$ctest_log"
summary=$(grep -E '[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$ctest_log" | tail -n 1)
total=$(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$summary")
failed=$(sed -E 's/.*passed, ([0-9]+) tests? failed.*/\1/' <<<"$summary")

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
  "$target" -max_total_time=20 -print_final_stats=0 "$corpus" 2>&1 | tail -n 3
done

echo "== Benchmarks (release)"
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target overtake_bench
./build/release/bench/overtake_bench --benchmark_min_time=0.05

echo "== Done"
echo "tests: $((total - failed)) passed, $failed failed"

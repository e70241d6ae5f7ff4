#!/bin/sh
# Builds Tervalo twice (warnings as errors; then with AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs every test in both builds. Ends with ctest's summary.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
jobs=$(nproc)

echo "== format check"
find src tests bench fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format --dry-run --Werror

echo "== build with sanitizers"
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DTERVALO_WERROR=ON -DTERVALO_SANITIZE=ON \
    -DTERVALO_BENCHMARKS=OFF >/dev/null
cmake --build build/asan -j "$jobs"
echo "== tests with sanitizers"
UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build/asan --output-on-failure -j "$jobs"

echo "== release build"
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTERVALO_WERROR=ON >/dev/null
cmake --build build/release -j "$jobs"
echo "== tests"
ctest --test-dir build/release --output-on-failure -j "$jobs"

#!/bin/sh
# Builds and runs the sort benchmark (optimised build).
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release --target sort_benchmark -j "$(nproc)"
build/release/sort_benchmark "$@"

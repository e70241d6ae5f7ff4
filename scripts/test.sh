#!/bin/sh
# Builds Tervalo twice (warnings as errors; then with AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs every test in both builds, makes the Debian package from the release build and checks
# it (lintian, desktop-file-validate, appstreamcli), then cross-builds the Windows program and its
# installer and runs their tests under wine. --no-windows leaves the Windows stage out (without
# the prebuilt static Qt archive, its first run builds Qt, about an hour).
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
jobs=$(nproc)
# Compiler results are cached across runs and across clones of the repository at other paths.
launcher=""
if command -v ccache >/dev/null 2>&1; then
    launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
    CCACHE_BASEDIR=$(pwd)
    CCACHE_NOHASHDIR=1
    export CCACHE_BASEDIR CCACHE_NOHASHDIR
fi

echo "== format check"
find src tests bench fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format --dry-run --Werror

echo "== build with sanitizers"
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DTERVALO_WERROR=ON -DTERVALO_SANITIZE=ON \
    -DTERVALO_BENCHMARKS=OFF $launcher >/dev/null
cmake --build build/asan -j "$jobs"
echo "== tests with sanitizers"
UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build/asan --output-on-failure -j "$jobs"

echo "== release build"
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTERVALO_WERROR=ON $launcher >/dev/null
cmake --build build/release -j "$jobs"

echo "== Debian package from the release build, and its checks"
sh scripts/check-package.sh build/release

if [ "${1:-}" != "--no-windows" ]; then
    echo "== Windows build (MinGW-w64, static Qt) and its tests under wine"
    windows_start=$(date +%s)
    sh scripts/build-windows.sh --tests
    sh tests/windows/run-wine-tests.sh build/release/tervalo
    echo "== the Windows stage took $(($(date +%s) - windows_start)) s"
fi

# The release tests come last, so that the output ends in their summary.
echo "== tests"
ctest --test-dir build/release --output-on-failure -j "$jobs"

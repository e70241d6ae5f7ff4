#!/bin/sh
# Runs the Windows build's tests under wine: in a wine prefix under build/windows the logic tests
# and the settings file against the system's profile calls, then the smoke test of tervalo.exe on
# a private Xvfb in a new prefix of its own (it compares the terminal commands with the Linux
# build's), then the installer's test in another new prefix.
# Usage: run-wine-tests.sh LINUX_TERVALO   (after scripts/build-windows.sh --tests)
# Ends the prefix's wineserver whatever happens.
set -eu
cd "$(dirname "$0")/../.."
linux_program=$(realpath "$1")
build=$(realpath build/windows)
export WINEPREFIX="$build/wineprefix" WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
export LC_ALL=en_GB.UTF-8 LANG=en_GB.UTF-8
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
# The server stays up for all the tests, and the prefix is booted with no output: the prefix's
# system programs, started by the server's first client, keep that client's output open as long
# as the server runs. Wine sets a new prefix up at its first start (about 15 s). The tests run
# without a display.
mkdir -p "$WINEPREFIX"
wineserver -p </dev/null >/dev/null 2>&1
timeout 300 wineboot -i </dev/null >/dev/null 2>&1
status=0
echo "-- tervalo.exe is one file: it names no MinGW or Qt library"
if x86_64-w64-mingw32-objdump -p "$build/tervalo.exe" | grep -iE 'DLL Name: *(lib|qt)'; then
    status=1
fi
echo "-- logic tests under wine"
# Windows neither renames another file over a file that a program holds open nor removes such a
# file before it is closed: these cases, where another program replaces or deletes the reminder
# file while Tervalo has it open, cannot happen there.
held_open="CategoryMoveTest.AListThatCannotTakeTheChangeIsLeftAlone"
held_open="$held_open:Cases/ChangedOnDiskTest.AWriteChecksTheFileIsStillTheOneOpened/Replaced"
held_open="$held_open:Cases/ChangedOnDiskTest.AWriteChecksTheFileIsStillTheOneOpened/Deleted"
held_open="$held_open:Cases/ChangedOnDiskTest.AWriteChecksTheFileIsStillTheOneOpened/OtherFileOnlySameSizeAndTime"
timeout 900 wine "$build/tests/windows/logic_tests.exe" --gtest_brief=1 \
    --gtest_filter="-$held_open" || status=1
echo "-- settings file against GetPrivateProfileString / WritePrivateProfileString"
timeout 300 wine "$build/tests/windows/profile_oracle_test.exe" --gtest_brief=1 || status=1
wineserver -k >/dev/null 2>&1 || true
timeout 60 wineserver -w || status=1
echo "-- smoke test of tervalo.exe under wine"
timeout 600 python3 tests/windows/wine_smoke.py "$build/tervalo.exe" "$linux_program" \
    "$build/smoke" || status=1
echo "-- the installer under wine: install, upgrade and uninstall"
version=$(sed -n 's/^project(Tervalo VERSION \([0-9]*\.[0-9]*\.[0-9]*\).*/\1/p' CMakeLists.txt)
timeout 600 python3 tests/windows/wine_installer.py "$build/tervalo-$version-setup.exe" \
    "$version" "$build/installer" || status=1
exit $status

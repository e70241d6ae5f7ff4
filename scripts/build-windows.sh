#!/bin/sh
# Cross-builds the Windows program with MinGW-w64 and a static Qt 6: build/windows/tervalo.exe
# (one file, no DLLs), build/windows/tervalo-<version>-windows-x64.zip with the program, the
# README, the licence and Qt's licence notice, and the per-user installer of the same files,
# build/windows/tervalo-<version>-setup.exe (NSIS, packaging/windows/tervalo.nsi). With --tests it
# also builds the Windows test programs that tests/windows/run-wine-tests.sh runs under wine.
# The static Qt comes from qt-6.4.2-mingw-w64-static.tar.xz in the folder TERVALO_QT_ARCHIVE_DIR
# names, else in shared/windows beside the repository or beside a folder above it, unpacked once
# into build/qt-mingw; without the archive, scripts/build-qt-mingw.sh builds the same Qt from
# Debian's source (about an hour).
set -eu
cd "$(dirname "$0")/.."
# The cross compilers, Qt's host tools, NSIS, and wine and xwininfo for the Windows tests.
sh scripts/install-deps.sh g++-mingw-w64-x86-64-posix wine wine64 qt6-base-dev-tools ninja-build zip \
    nsis x11-utils
targets="tervalo"
[ "${1:-}" = "--tests" ] && targets="tervalo logic_tests profile_oracle_test"

qt=build/qt-mingw/qt-mingw
archive_name=qt-6.4.2-mingw-w64-static.tar.xz
if [ ! -x "$qt/bin/qt-cmake" ]; then
    mkdir -p build/qt-mingw
    archive=""
    folder=$(pwd)
    [ -z "${TERVALO_QT_ARCHIVE_DIR:-}" ] || [ ! -f "$TERVALO_QT_ARCHIVE_DIR/$archive_name" ] ||
        archive="$TERVALO_QT_ARCHIVE_DIR/$archive_name"
    while [ -z "$archive" ] && [ "$folder" != / ]; do
        folder=$(dirname "$folder")
        [ ! -f "$folder/shared/windows/$archive_name" ] || archive="$folder/shared/windows/$archive_name"
    done
    if [ -n "$archive" ]; then
        tar -C build/qt-mingw -xJf "$archive"
    else
        sh scripts/build-qt-mingw.sh "$qt"
    fi
fi

launcher=""
command -v ccache >/dev/null 2>&1 && launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
"$qt/bin/qt-cmake" -S . -B build/windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTERVALO_WERROR=ON -DTERVALO_BENCHMARKS=OFF $launcher >/dev/null
# shellcheck disable=SC2086
ninja -C build/windows -j "$(nproc)" $targets

version=$(sed -n 's/^project(Tervalo VERSION \([0-9]*\.[0-9]*\.[0-9]*\).*/\1/p' CMakeLists.txt)
name=tervalo-$version-windows-x64
package=build/windows/$name
rm -rf "$package" "$package.zip"
mkdir "$package"
cp build/windows/tervalo.exe README.md LICENSE "$package/"
cp packaging/windows/QT-NOTICE.txt "$package/"
cp /usr/share/common-licenses/LGPL-3 "$package/QT-LICENSE-LGPL-3.txt"
(cd build/windows && zip -q -r "$name.zip" "$name")
setup=build/windows/tervalo-$version-setup.exe
# Warnings fail the installer's build too.
makensis -V2 -WX -INPUTCHARSET UTF8 -DVERSION="$version" -DFILE_VERSION="$version.0" \
    -DFILES="$(realpath "$package")" -DICON="$(realpath build/windows/generated/tervalo.ico)" \
    -DOUTPUT="$(realpath build/windows)/tervalo-$version-setup.exe" packaging/windows/tervalo.nsi
rm -rf "$package"
echo "built build/windows/tervalo.exe, $package.zip and $setup"

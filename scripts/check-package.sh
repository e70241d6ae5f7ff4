#!/bin/sh
# Makes the Debian package from a finished Linux build and checks it as Debian and the desktops
# do: lintian, desktop-file-validate, appstreamcli and man; fails on any error or warning that
# they report. Then configures the project with BUILD_TESTING=OFF and checks that such a build,
# the one that packages and installations use, makes no test, benchmark or fuzz target.
# Usage: check-package.sh BUILD_FOLDER   (a configured and built Release tree, e.g. build/release)
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh lintian appstream desktop-file-utils man-db
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

echo "-- the Debian package"
(cd "$build" && cpack -G DEB >"$work/cpack.log") || { cat "$work/cpack.log"; exit 1; }
version=$(sed -n 's/^project(Tervalo VERSION \([0-9]*\.[0-9]*\.[0-9]*\).*/\1/p' CMakeLists.txt)
package="$build/tervalo_${version}-1_amd64.deb"
echo "$package"
dpkg-deb -x "$package" "$work/root"

echo "-- lintian"
# Informational tags are shown too; only errors and warnings fail.
lintian --display-info --fail-on error,warning "$package" || status=1

echo "-- desktop-file-validate"
desktop=$work/root/usr/share/applications/org.example.tervalo.desktop
desktop-file-validate "$desktop" >"$work/desktop.log" 2>&1 || status=1
cat "$work/desktop.log"
[ -s "$work/desktop.log" ] && status=1

echo "-- appstreamcli validate --no-net"
metainfo=$work/root/usr/share/metainfo/org.example.tervalo.metainfo.xml
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 || status=1
cat "$work/appstream.log"
# Any remark (error, warning, information) fails, not only those that fail the exit status.
grep -q '^[EWI]: ' "$work/appstream.log" && status=1

echo "-- man -l"
man --warnings -l "$work/root/usr/share/man/man1/tervalo.1.gz" 2>"$work/man.log" >/dev/null ||
    status=1
cat "$work/man.log"
[ -s "$work/man.log" ] && status=1

echo "-- a build with BUILD_TESTING=OFF configures the program alone"
cmake -S . -B "$work/no-tests" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=OFF >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; exit 1; }
targets=$(cmake --build "$work/no-tests" --target help | sed -n 's/^\.\.\. \([^ ]*\).*/\1/p')
for wanted in tervalo tervalo_window; do
    echo "$targets" | grep -qx "$wanted" || { echo "no target $wanted"; status=1; }
done
if echo "$targets" | grep -E '(_q?tests?|_benchmark|_fuzz|^reminder_lists|^bare_window|^window_actions)$'; then
    echo "test, benchmark or fuzz targets above"
    status=1
fi
if [ -e "$work/no-tests/CTestTestfile.cmake" ]; then
    echo "tests configured"
    status=1
fi
[ $status -eq 0 ] && echo "ok: the package and its desktop data pass every check"
exit $status

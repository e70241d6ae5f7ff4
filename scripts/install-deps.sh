#!/bin/sh
# Installs what building, running and testing Tervalo needs on Debian 12 (the end-to-end test's X
# server, notification area and input tool among it), and the packages named as arguments (the
# benchmark's and the Windows build's tools).
set -eu
packages="build-essential cmake ccache pkg-config qt6-base-dev libgl-dev libcanberra-dev libicu-dev
  libgtest-dev googletest libbenchmark-dev clang-format fonts-liberation2 python3-icalendar
  xvfb xauth trayer xdotool openbox x11-utils
  qt6-l10n-tools qt6-translations-l10n at-spi2-core python3-pyatspi dbus-daemon
  dbus python3-dbus python3-gi python3-dbusmock libfaketime faketime qt6-wayland weston locales
  $*"
missing=""
for package in $packages; do
    dpkg -s "$package" >/dev/null 2>&1 || missing="$missing $package"
done
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if [ -n "$missing" ]; then
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing
fi
# The tests run in British English with UTF-8 (the Windows tests' paths of non-ASCII names need
# it under wine), a locale that a new system may not have generated.
if ! locale -a 2>/dev/null | grep -qix 'en_GB\.utf8'; then
    $sudo sed -i 's/^# *\(en_GB\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    $sudo locale-gen >/dev/null
fi

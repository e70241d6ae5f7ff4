#!/bin/sh
# Builds Tervalo and starts it. The program keeps its reminders and settings beside itself, so it
# is staged into a folder of its own (~/.local/share/tervalo by default, or $TERVALO_HOME) that no
# build or clean ever touches.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTERVALO_BENCHMARKS=OFF >/dev/null
cmake --build build/release --target tervalo -j "$(nproc)"
home="${TERVALO_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/tervalo}"
# The folder holds the user's reminders: nobody else may read it, and the program refuses one that
# others may write.
(umask 077 && mkdir -p "$home")
chmod 700 "$home"
# The program file and its window library, which it loads from beside itself.
for file in libtervalo-window.so tervalo; do
    cp "build/release/$file" "$home/$file.new"
    mv -f "$home/$file.new" "$home/$file"
done
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Tervalo is a desktop program and needs a display: no DISPLAY or WAYLAND_DISPLAY is set." >&2
    echo "Start it from a desktop session, or under a virtual one: xvfb-run $home/tervalo" >&2
    exit 1
fi
echo "Starting $home/tervalo (reminders and settings live in $home)"
exec "$home/tervalo" "$@"

#!/bin/sh
# Renders the program icon's PNG sizes, and the window sizes' raw pixels, from its SVG sources
# (needs rsvg-convert and ImageMagick).
# The 22-pixel drawing serves 22 and, with a blank pixel round it, 24; the 64-unit drawing the rest.
set -eu
cd "$(dirname "$0")/../resources/icons"
for size in 16 32 48 64 128 256; do
    mkdir -p "hicolor/${size}x${size}/apps"
    rsvg-convert -w "$size" -h "$size" hicolor/scalable/apps/tervalo.svg \
        -o "hicolor/${size}x${size}/apps/tervalo.png"
done
mkdir -p hicolor/22x22/apps hicolor/24x24/apps
rsvg-convert tervalo-22.svg -o hicolor/22x22/apps/tervalo.png
convert hicolor/22x22/apps/tervalo.png -background none -gravity center -extent 24x24 \
    -define png:color-type=6 hicolor/24x24/apps/tervalo.png
# The sizes a window's icon is handed to the window system at, also as raw RGBA pixels, which a
# start reads without decoding.
mkdir -p pixels
for size in 16 22 24 32 48 64; do
    convert "hicolor/${size}x${size}/apps/tervalo.png" -depth 8 "RGBA:pixels/tervalo-${size}.rgba"
done

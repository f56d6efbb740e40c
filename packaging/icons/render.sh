#!/usr/bin/env bash
# Renders the application icon's PNG sizes from puzzles.svg (the drawing is
# the source; the PNGs are committed so a build needs no SVG renderer).
# Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 24 32 48 64 128 256; do
  mkdir -p "${size}x${size}"
  rsvg-convert -w "$size" -h "$size" puzzles.svg -o "${size}x${size}/puzzles.png"
done

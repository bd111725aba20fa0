#!/bin/sh
# Renders the dashboard, light and dark, into the landing page's pictures of the product
# (assets/images/landing/screenshot_light.png and screenshot_dark.png). Run it from anywhere after
# building quillary-snap; SNAP may name another build of the tool.
#
# The window is 1200x800, the 3:2 shape of the hero's picture box (600x400), with the full side
# menu. With pngquant installed (Debian package "pngquant") the pictures are reduced to a palette,
# which keeps each under 100 KB; without it they are written as rendered, several times larger.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
snap=${SNAP:-$root/build/dev/tools/snap/quillary-snap}
out="$root/assets/images/landing"
mkdir -p "$out"
for mode in light dark; do
  data=$(mktemp -d)
  "$snap" --data-dir "$data" --path /dashboard --size 1200x800 --mode "$mode" --locale en \
    --out "$out/screenshot_$mode.png"
  rm -rf "$data"
  if command -v pngquant >/dev/null 2>&1; then
    pngquant --force --skip-if-larger --strip --speed 1 --quality 80-95 \
      --output "$out/screenshot_$mode.png" "$out/screenshot_$mode.png"
  else
    echo "make_screenshots.sh: pngquant not found, $out/screenshot_$mode.png left unreduced" >&2
  fi
done
ls -l "$out"

#!/bin/sh
# Renders the dashboard, light and dark, into the landing page's pictures of the product
# (assets/images/landing/screenshot_light.png and screenshot_dark.png). Run it from anywhere after
# building quillary-snap; SNAP may name another build of the tool.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
snap=${SNAP:-$root/build/dev/tools/snap/quillary-snap}
out="$root/assets/images/landing"
mkdir -p "$out"
for mode in light dark; do
  data=$(mktemp -d)
  "$snap" --data-dir "$data" --path /dashboard --size 1280x800 --mode "$mode" --locale en \
    --out "$out/screenshot_$mode.png"
  rm -rf "$data"
done

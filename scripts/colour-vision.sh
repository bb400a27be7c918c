#!/usr/bin/env bash
# Makes red-green colour-vision simulations of the face sheets, to check by eye that every suit
# and group of faces stays apart without its colours.
#
#   scripts/colour-vision.sh [BUILD_DIR]        (default: build/release)
#
# Builds the contact sheets (the asset_sheets target, artgen --sheets), then renders each face
# sheet through a deuteranopia and a protanopia filter: the full-severity matrices of Machado,
# Oliveira and Fernandes (2009), applied in linear RGB by rsvg-convert's feColorMatrix. Writes
# BUILD_DIR/art/sheets/cvd_<set>_<filter>.png and prints their names.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
cmake --build "$build" --target asset_sheets >/dev/null
sheets=$build/art/sheets
export FONTCONFIG_FILE=$build/art/fonts.conf

declare -A matrix=(
  [deuteranopia]="0.367322 0.860646 -0.227968 0 0  0.280085 0.672501 0.047413 0 0  -0.011820 0.042940 0.968881 0 0  0 0 0 1 0"
  [protanopia]="0.152286 1.052583 -0.204868 0 0  0.114503 0.786281 0.099216 0 0  -0.003882 -0.048116 1.051998 0 0  0 0 0 1 0"
)
for sheet in "$sheets"/sheet_classic_ivory.png "$sheets"/sheet_largeprint_ivory.png; do
  set_name=$(basename "$sheet" .png)
  set_name=${set_name#sheet_}
  size=$(od -An -j16 -N8 -tu1 "$sheet" | awk '{ printf "%d %d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }')
  read -r w h <<<"$size"
  for filter in deuteranopia protanopia; do
    svg=$sheets/cvd_${set_name}_${filter}.svg
    # The picture is referred to by its name: rsvg-convert reads only files beside the SVG.
    cat >"$svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="$w" height="$h">
<filter id="cvd" color-interpolation-filters="linearRGB"><feColorMatrix type="matrix" values="${matrix[$filter]}"/></filter>
<image xlink:href="$(basename "$sheet")" width="$w" height="$h" filter="url(#cvd)"/>
</svg>
SVG
    rsvg-convert "$svg" -o "${svg%.svg}.png"
    echo "${svg%.svg}.png"
  done
done

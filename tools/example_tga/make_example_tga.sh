#!/bin/sh
# Writes data/example_tile.tga, the image that the LoadTGA step of
# data/examples/textures/command_sampler.ptx reads: the picture of example_tile.ptx as an
# uncompressed 32-bit TGA of 64 x 64 pixels, bottom row first (the picture's own row order).
#   usage: tools/example_tga/make_example_tga.sh [path of quobrastine-cli]
set -eu
cli=${1:-build/src/quobrastine-cli}
here=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp)
trap 'rm -f "$tmp" "$tmp.bgra"' EXIT
"$cli" texture render "$here/data/examples/textures/example_tile.ptx" "$tmp.bgra"
# 18-byte header: no id, no colour map, type 2 (true colour), origin 0, 64 x 64, 32 bits,
# 8 alpha bits with the origin at the lower left.
printf '\000\000\002\000\000\000\000\000\000\000\000\000\100\000\100\000\040\010' > "$tmp"
cat "$tmp" "$tmp.bgra" > "$here/data/example_tile.tga"
echo "wrote $here/data/example_tile.tga"

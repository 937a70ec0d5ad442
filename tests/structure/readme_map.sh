#!/bin/bash
# The README's map of the sources names every folder under src/: a folder as "src/<name>/" and a
# folder of core as "<name>/" at the start of a line (after blanks), both in its section
# "## Map of the sources".
#
#   readme_map.sh <source dir>
#
# Prints every folder the map leaves out and fails when there is one.
set -u
root=${1:?usage: readme_map.sh <source dir>}
cd "$root" || exit 2
[[ -f README.md && -d src/core ]] || { echo "no README.md and src/core under $root"; exit 2; }

map=$(awk '/^## / { inside = ($0 == "## Map of the sources") } inside' README.md)
[[ -n $map ]] || { echo "README.md has no section \"## Map of the sources\""; exit 1; }

missing=0
folders=0
for dir in src/*/; do
    dir=${dir%/}
    folders=$((folders + 1))
    if ! grep -qF "$dir/" <<<"$map"; then
        echo "README.md: the map does not name $dir/"
        missing=$((missing + 1))
    fi
done
for dir in src/core/*/; do
    name=$(basename "$dir")
    folders=$((folders + 1))
    if ! grep -qE "^[[:space:]]+$name/([[:space:]]|$)" <<<"$map"; then
        echo "README.md: the map does not name src/core/$name/"
        missing=$((missing + 1))
    fi
done

echo "$folders folders, $missing not in the map"
[[ $folders -gt 0 && $missing -eq 0 ]]

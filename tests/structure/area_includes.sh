#!/bin/bash
# Areas meet only through routes and reply models: a file under src/<area>/ may include core,
# its own area and another area's reply models (*Models.h), nothing else of another area.
# src/app is the composition root and may include every area; the module folders build
# plug-ins over the core interface they implement.
#
#   area_includes.sh <src dir> [allowed list]
#
# Prints every other cross-area include as "file:line: include" and fails when any is found that
# the allowed list (lines "file: include", # for comments) does not name.
set -u
src=${1:?usage: area_includes.sh <src dir> [allowed list]}
allowed=${2:-}
[[ -z $allowed ]] || allowed=$(realpath "$allowed")
cd "$src" || exit 2

declare -A areas=()
for dir in */; do
    areas[${dir%/}]=1
done
roots=" core app chartModule netModule pdfViewModule videoModule "

declare -A known=()
if [[ -n $allowed ]]; then
    while IFS= read -r line; do
        line=${line%%#*}
        line=$(echo "$line" | sed -E 's/^[[:space:]]+|[[:space:]]+$//g')
        [[ -n $line ]] && known[$line]=1
    done < "$allowed"
fi

found=0
listed=0
while IFS=: read -r file number text; do
    [[ $file == */* ]] || continue
    area=${file%%/*}
    [[ $roots == *" $area "* ]] && continue
    [[ $text =~ \"([^\"]+)\" ]] || continue
    include=${BASH_REMATCH[1]}
    other=${include%%/*}
    [[ $include == */* ]] || continue
    [[ -n ${areas[$other]:-} ]] || continue
    [[ $other == "$area" || $other == core ]] && continue
    [[ $include == *Models.h ]] && continue
    if [[ -n ${known["$file: $include"]:-} ]]; then
        echo "allowed for now: $file:$number: $include"
        listed=$((listed + 1))
    else
        echo "$file:$number: includes $include of another area (open it by name, or move it to core)"
        found=$((found + 1))
    fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' --include='*.h' --include='*.cpp' . | sed 's#^\./##')

echo "$found cross-area includes, $listed allowed for now"
[[ $found -eq 0 ]]

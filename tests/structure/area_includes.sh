#!/bin/bash
# Areas meet only through screen contracts, routes and reply models, along the links that
# src/CMakeLists.txt declares:
# - a file under src/<area>/ may include core, its own area, the screen contracts (src/screens)
#   and another area's reply models (*Models.h), nothing else of another area;
# - it may include a header of another area only where its area links that area, directly or
#   through another area (vorna_area_links, and the DEPS every area gets);
# - the graph of includes between areas has no cycle.
# src/app is the composition root and may include every area; the module folders build
# plug-ins over the core interface they implement.
#
#   area_includes.sh <src dir> [allowed list]
#
# Prints every fault with the files that make it and fails when any is found. The allowed list
# (lines "file: include", # for comments) names other-area includes of screens still allowed; it
# never excuses an include without a link or a cycle.
set -u
src=${1:?usage: area_includes.sh <src dir> [allowed list]}
allowed=${2:-}
[[ -z $allowed ]] || allowed=$(realpath "$allowed")
cd "$src" || exit 2

declare -A areas=()
for dir in */; do
    areas[${dir%/}]=1
done
roots=" core app chartModule keychainModule netModule pdfViewModule videoModule "

declare -A known=()
if [[ -n $allowed ]]; then
    while IFS= read -r line; do
        line=${line%%#*}
        line=$(echo "$line" | sed -E 's/^[[:space:]]+|[[:space:]]+$//g')
        [[ -n $line ]] && known[$line]=1
    done < "$allowed"
fi

# The declared links: links[a] = " b c " (areas, without the vorna_ prefix).
declare -A links=()
cmake=$(tr '\n' ' ' < CMakeLists.txt)
every=""
pattern='vorna_area\(\$\{_area\}[[:space:]]+DEPS([^)]*)\)'
if [[ $cmake =~ $pattern ]]; then
    every=${BASH_REMATCH[1]}
fi
while read -r line; do
    [[ $line =~ ^vorna_area_links\(([A-Za-z]+)([^\)]*)\) ]] || continue
    links[${BASH_REMATCH[1]}]+=" ${BASH_REMATCH[2]} "
done < <(grep -oE 'vorna_area_links\([^)]*\)' CMakeLists.txt)
direct() { # the areas $1 links directly
    local all=" $every ${links[$1]:-} " out=" " lib
    [[ $1 == screens ]] && all=" vorna_core "
    for lib in $all; do
        lib=${lib#vorna_}
        [[ $lib == "$1" || -z ${areas[$lib]:-} ]] || out+="$lib "
    done
    echo "$out"
}
declare -A reach=()
reachable() { # every area $1 links, directly or through another
    [[ -n ${reach[$1]:-} ]] && { echo "${reach[$1]}"; return; }
    local seen=" " todo next a
    todo=$(direct "$1")
    while [[ -n ${todo// /} ]]; do
        next=""
        for a in $todo; do
            [[ $seen == *" $a "* ]] && continue
            seen+="$a "
            next+=" $(direct "$a") "
        done
        todo=$next
    done
    reach[$1]=$seen
    echo "$seen"
}

found=0
listed=0
declare -A edge=() # "a b" -> "file:line: include", the first file that makes the edge
while IFS=: read -r file number text; do
    [[ $file == */* ]] || continue
    area=${file%%/*}
    [[ $roots == *" $area "* ]] && continue
    [[ $text =~ \"([^\"]+)\" ]] || continue
    include=${BASH_REMATCH[1]}
    other=${include%%/*}
    [[ $include == */* ]] || continue
    [[ -n ${areas[$other]:-} ]] || continue
    [[ $other == "$area" ]] && continue
    if [[ $other == core ]]; then
        continue
    fi
    [[ -n ${edge["$area $other"]:-} ]] || edge["$area $other"]="$file:$number: $include"
    if [[ $(reachable "$area") != *" $other "* ]]; then
        echo "$file:$number: includes $include, but $area does not link $other (declare the link in src/CMakeLists.txt, or open it through its screen contract)"
        found=$((found + 1))
        continue
    fi
    [[ $other == screens || $include == *Models.h ]] && continue
    if [[ -n ${known["$file: $include"]:-} ]]; then
        echo "allowed for now: $file:$number: $include"
        listed=$((listed + 1))
    else
        echo "$file:$number: includes $include of another area (open it through its screen contract, or move it to core)"
        found=$((found + 1))
    fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' --include='*.h' --include='*.cpp' . | sed 's#^\./##')

# Cycles of the include graph: a depth-first walk that reports each back edge with the path it
# closes and the file behind every step.
declare -A out=()
for key in "${!edge[@]}"; do
    out[${key%% *}]+=" ${key#* }"
done
declare -A state=() # 1 on the path, 2 done
cycles=0
path=()
visit() {
    local a=$1 b i
    state[$a]=1
    path+=("$a")
    for b in ${out[$a]:-}; do
        if [[ ${state[$b]:-0} == 1 ]]; then
            echo "include cycle:"
            for ((i = 0; i < ${#path[@]}; i++)); do
                [[ ${path[i]} == "$b" ]] && break
            done
            for (( ; i < ${#path[@]} - 1; i++)); do
                echo "    ${edge["${path[i]} ${path[i + 1]}"]}"
            done
            echo "    ${edge["$a $b"]}"
            cycles=$((cycles + 1))
        elif [[ ${state[$b]:-0} == 0 ]]; then
            visit "$b"
        fi
    done
    unset 'path[${#path[@]}-1]'
    state[$a]=2
}
for a in $(printf '%s\n' "${!out[@]}" | sort); do
    [[ ${state[$a]:-0} == 0 ]] && visit "$a"
done

echo "$found cross-area includes at fault, $listed allowed for now, $cycles include cycles"
[[ $found -eq 0 && $cycles -eq 0 ]]

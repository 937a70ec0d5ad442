#!/bin/bash
# Core is below every area and knows none of them: no file under src/core names an area (its
# namespace, its folder, a class of it dressed by the style sheet) or a screen an area registers.
#
#   core_names_no_area.sh <src dir>
#
# The areas are the folders of src/ that src/CMakeLists.txt lists in VORNA_AREAS; the screens are
# the names src/app/Routes.cpp registers (ScreenRegistry::add, by name or by a contract of
# src/screens), and the classes are those the
# areas' headers declare at their top level (but for a name core gives a class of its own). An area or class reference counts in code (comments aside); a screen's
# name counts anywhere, comments included. Prints every hit as "file:line: what" and fails when
# there is one.
set -u
src=${1:?usage: core_names_no_area.sh <src dir>}
cd "$src" || exit 2
[[ -d core && -f CMakeLists.txt && -f app/Routes.cpp ]] || { echo "no core/, CMakeLists.txt and app/Routes.cpp under $src"; exit 2; }

areas=$(sed -nE 's/^set\(VORNA_AREAS ([^)]*) CACHE.*/\1/p' CMakeLists.txt)
[[ -n $areas ]] || { echo "no VORNA_AREAS in $src/CMakeLists.txt"; exit 2; }
# Registered by a name in Routes.cpp, or by a contract of src/screens, whose name is the registered one.
screens=$( (grep -ozP 'ScreenRegistry::add\w*\(\s*QStringLiteral\("\K\w+' app/Routes.cpp | tr '\0' '\n'
    grep -rhoP 'core::Screen<[^>]*>\s+\w+\s*\{\s*"\K\w+' --include='*.h' screens 2>/dev/null) | sort -u)
[[ -n $screens ]] || { echo "no registered screens in $src/app/Routes.cpp or $src/screens"; exit 2; }
declared() { grep -rhoP '^(class|struct)\s+\K[A-Z]\w+(?=\s*(final\s*)?[:{])' --include='*.h' "$@" | sort -u; }
# A class of an area's own (not one that shares its name with a class of core's).
classes=$(comm -23 <(for area in $areas; do [[ -d $area ]] && declared "$area"; done | sort -u) <(declared core))

# Every line of core's sources, as "file:line:text", and the same with comments taken out.
all=$(grep -rn '' --include='*.h' --include='*.cpp' --include='*.in' core)
code=$(sed -E 's#^([^:]*:[0-9]+:)(.*)$#\1\2#; s#/\*.*\*/##g; s#(^[^:]*:[0-9]+:([^"]*"[^"]*")*[^"]*)//.*$#\1#' <<< "$all" \
    | grep -vE '^[^:]*:[0-9]+:\s*\*')

found=0
report() { # what, lines
    [[ -z $2 ]] && return
    while IFS= read -r line; do
        echo "${line%%:*}:$(cut -d: -f2 <<< "$line"): $1"
        found=$((found + 1))
    done <<< "$2"
}

alternation=$(tr ' ' '|' <<< "$areas")
report "names an area" "$(grep -P "(\b($alternation)::|\bnamespace\s+($alternation)\b|#\s*include\s*\"($alternation)/|\b($alternation)--)" <<< "$code")"
report "names a screen an area registers" "$(grep -wF -f <(echo "$screens") <<< "$all")"
report "names a class of an area" "$(grep -wF -f <(comm -23 <(echo "$classes") <(echo "$screens")) <<< "$code")"

echo "$found names of areas in core ($(wc -w <<< "$areas") areas, $(wc -w <<< "$screens") screens, $(wc -w <<< "$classes") classes)"
[[ $found -eq 0 ]]

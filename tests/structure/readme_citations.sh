#!/bin/bash
# Every test the documents cite exists: `tst_Class` names a test program (tests/<area>/tst_Class.cpp),
# `<area>/tst_Class` one in that area, and `tst_Class::function` a test function of that class's
# file (a slot "void function()"). The documents are README.md and every docs/*.md.
#
#   readme_citations.sh <source dir>
#
# Prints every citation it cannot find as "file:line: citation" and fails when any is found, or
# when the behaviour notes (docs/behaviour.md) cite no test at all.
set -u
root=${1:?usage: readme_citations.sh <source dir>}
cd "$root" || exit 2
[[ -f README.md && -d tests && -f docs/behaviour.md ]] || { echo "no README.md, docs/behaviour.md and tests/ under $root"; exit 2; }

# Every test file by its name, once: tst_Class -> the files of that name.
declare -A byName=()
while IFS= read -r file; do
    name=$(basename "$file" .cpp)
    byName[$name]+="$file "
done < <(find tests -name 'tst_*.cpp' -print)

missing=0
checked=0
notes=0
while IFS=: read -r document number citation; do
    citation=${citation//\`/}
    area=
    name=$citation
    if [[ $name == */* ]]; then
        area=${name%%/*}
        name=${name#*/}
    fi
    class=${name%%::*}
    function=
    [[ $name == *::* ]] && function=${name#*::}
    if [[ -n $area ]]; then
        files=$(ls "tests/$area/$class.cpp" 2>/dev/null)
    else
        files=${byName[$class]:-}
    fi
    checked=$((checked + 1))
    [[ $document == docs/behaviour.md ]] && notes=$((notes + 1))
    if [[ -z $files ]]; then
        echo "$document:$number: $citation: no test file $class.cpp"
        missing=$((missing + 1))
    elif [[ -n $function ]] && ! grep -qE "^[[:space:]]*void[[:space:]]+$function[[:space:]]*\(\)" $files; then
        echo "$document:$number: $citation: $class has no test function $function"
        missing=$((missing + 1))
    fi
done < <(grep -HnoE '`([A-Za-z0-9_]+/)?tst_[A-Za-z0-9_]+(::[A-Za-z0-9_]+)?`' README.md docs/*.md)

echo "$checked cited tests ($notes in the behaviour notes), $missing not found"
[[ $notes -gt 0 && $missing -eq 0 ]]

#!/bin/bash
# Every link of README.md and docs/*.md to a file of the tree, "[text](path)", leads to a file or
# folder that exists (a path taken from the document's own folder; addresses and anchors aside).
#
#   doc_links.sh <source dir>
#
# Prints every link that leads nowhere as "file:line: path" and fails when there is one.
set -u
root=${1:?usage: doc_links.sh <source dir>}
cd "$root" || exit 2
[[ -f README.md && -d docs ]] || { echo "no README.md and docs/ under $root"; exit 2; }

broken=0
checked=0
while IFS=: read -r document number link; do
    target=${link#*](}
    target=${target%)}
    target=${target%%#*}
    [[ -z $target || $target == *://* || $target == mailto:* ]] && continue
    checked=$((checked + 1))
    if [[ ! -e "$(dirname "$document")/$target" ]]; then
        echo "$document:$number: $target leads nowhere"
        broken=$((broken + 1))
    fi
done < <(grep -HnoE '\]\([^) ]+\)' README.md docs/*.md)

echo "$checked links, $broken leading nowhere"
[[ $checked -gt 0 && $broken -eq 0 ]]

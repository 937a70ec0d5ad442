#!/bin/bash
# Every C++ source of the tree is as .clang-format writes it: running clang-format on a file
# changes nothing. Its layout differs between clang-format's versions, so the check runs the one
# version the house style was written with (scripts/deps.sh installs it).
#
#   format_check.sh <source dir>
#
# Prints every file clang-format would change, with the first lines it would change, and fails
# when there is one.
set -u
root=${1:?usage: format_check.sh <source dir>}
cd "$root" || exit 2
format=$(command -v clang-format-14 || true)
[[ -n $format ]] || { echo "clang-format-14 is not installed (scripts/deps.sh installs it)"; exit 2; }
[[ -f .clang-format ]] || { echo "no .clang-format in $root"; exit 2; }

# One clang-format a file, as many at once as the machine has cores.
export format
report=$(find src tests tools bench \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z |
    xargs -0 -n 16 -P "$(nproc 2>/dev/null || echo 2)" bash -c '
        for file; do
            if ! changes=$("$format" --style=file "$file" | diff -u "$file" -); then
                printf "%s is not as clang-format writes it:\n%s\n" "$file" "$(sed -n "3,12p" <<<"$changes")"
            fi
        done' _)
checked=$(find src tests tools bench \( -name '*.cpp' -o -name '*.h' \) | wc -l)
unformatted=$(grep -c " is not as clang-format writes it:$" <<<"$report")
[[ -n $report ]] && echo "$report"
echo "$checked files, $unformatted not formatted"
[[ $unformatted -eq 0 ]]

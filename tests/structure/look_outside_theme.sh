#!/bin/bash
# The window's look comes from the theme (src/core/ui/theme/Theme.*): no other file sets a style sheet
# or writes a colour of its own, except the files the list names, each with as many as it has.
#
#   look_outside_theme.sh <src dir> <list> [--write]
#
# The list holds lines "path: <style sheets> <colour literals>" (# for comments, and a reason for
# each line). The check fails on a file that sets more than its line allows, on a file the list
# does not name, and on a line that allows more than its file has: a file that moved onto the
# theme takes its line down with it, so the list only shrinks. --write prints the list as it
# stands today.
set -u
src=${1:?usage: look_outside_theme.sh <src dir> <list> [--write]}
list=${2:?usage: look_outside_theme.sh <src dir> <list> [--write]}
write=${3:-}
list=$(realpath "$list")
cd "$src" || exit 2

# A colour literal: a hexadecimal colour ("#1f3a5f", "#fff", "#801f3a5f"), a colour built from
# its numbers (QColor(0x1f, ...), QColor(31, ...)) or an rgb()/rgba() of a style sheet.
colour_re='#[0-9A-Fa-f]{3}([0-9A-Fa-f]{3}([0-9A-Fa-f]{2})?)?\b|QColor\((0x|[0-9])|rgba?\('
# A colour named where it is built from its numbers (const QColor kInk(0x1f, ...)), outside the
# report files.
named_re='QColor\s+\w+\s*[({]\s*(0x|[0-9])'
# In a screen (outside the kit, core/ui, and the report files, whose PDFs and CSVs keep their
# inks) also a colour the scheme cannot turn: one of Qt's named colours (Qt::transparent is
# none) and a colour set into a palette, which the style sheet overrides.
screen_re='Qt::(white|black|red|green|blue|cyan|magenta|yellow|gray|darkGray|lightGray|darkRed|darkGreen|darkBlue|darkCyan|darkMagenta|darkYellow|color0|color1)\b|setColor\(\s*QPalette::|setBrush\(\s*QPalette::'

declare -A sheets=() colours=()
# One pass over every file: "path sheets colours" for each file that has either.
while read -r file s c; do
    sheets[$file]=$s
    colours[$file]=$c
done < <(find . \( -name '*.h' -o -name '*.cpp' \) ! -path ./core/ui/theme/Theme.h ! -path ./core/ui/theme/Theme.cpp |
    sed 's#^\./##' | sort | perl -e '
        my $colour = qr/$ARGV[0]/;
        my $screen = qr/$ARGV[1]/;
        my $named = qr/$ARGV[2]/;
        while (my $file = <STDIN>) {
            chomp $file;
            open(my $in, "<", $file) or die "$file: $!";
            my ($s, $c) = (0, 0);
            while (my $line = <$in>) {
                $s++ while $line =~ /setStyleSheet\(/g;
                next if $line =~ /^\s*#\s*include/;
                $c++ while $line =~ /$colour/g;
                next if $file =~ m{^reportFiles/};
                $c++ while $line =~ /$named/g;
                next if $file =~ m{^core/ui/};
                $c++ while $line =~ /$screen/g;
            }
            print "$file $s $c\n" if $s || $c;
        }' "$colour_re" "$screen_re" "$named_re")

if [[ $write == --write ]]; then
    for file in $(printf '%s\n' "${!sheets[@]}" | sort); do
        echo "$file: ${sheets[$file]} ${colours[$file]}"
    done
    exit 0
fi

declare -A allowedSheets=() allowedColours=()
while IFS= read -r line; do
    line=${line%%#*}
    [[ $line =~ ^[[:space:]]*([^:[:space:]]+):[[:space:]]*([0-9]+)[[:space:]]+([0-9]+) ]] || continue
    allowedSheets[${BASH_REMATCH[1]}]=${BASH_REMATCH[2]}
    allowedColours[${BASH_REMATCH[1]}]=${BASH_REMATCH[3]}
done < "$list"

failed=0
totalSheets=0
totalColours=0
for file in $(printf '%s\n' "${!sheets[@]}" | sort); do
    s=${sheets[$file]}
    c=${colours[$file]}
    totalSheets=$((totalSheets + s))
    totalColours=$((totalColours + c))
    as=${allowedSheets[$file]:-0}
    ac=${allowedColours[$file]:-0}
    if [[ $s -gt $as || $c -gt $ac ]]; then
        echo "$file sets $s style sheets and $c colour literals, the list allows $as and $ac: take them from the theme"
        failed=1
    fi
done
for file in $(printf '%s\n' "${!allowedSheets[@]}" | sort); do
    s=${sheets[$file]:-0}
    c=${colours[$file]:-0}
    if [[ $s -lt ${allowedSheets[$file]} || $c -lt ${allowedColours[$file]} ]]; then
        echo "$file has $s style sheets and $c colour literals, fewer than its line allows: lower its line to \"$file: $s $c\""
        failed=1
    fi
done
echo "$totalSheets style sheets and $totalColours colour literals left outside the theme in ${#sheets[@]} files"
exit $failed

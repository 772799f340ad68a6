#!/bin/sh
# Checks a .deb's copyright file (Debian's machine-readable format) for the text of each licence
# it names: every licence of a Files paragraph has a stand-alone License paragraph, which either
# names the exact file under /usr/share/common-licenses that holds its text, and that file
# exists, or quotes the text (ten lines at least); so does one with an exception, for the
# exception's text. Every file it names under /usr/share/common-licenses must exist.
# usage: copyright.sh DPKG-DEB PACKAGE.deb
set -eu
[ $# = 2 ] || { echo "usage: copyright.sh DPKG-DEB PACKAGE.deb" >&2; exit 2; }
dpkg_deb=$1
shift
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$dpkg_deb" -x "$1" "$scratch"
copyright=$(echo "$scratch"/usr/share/doc/*/copyright)

status=0
grep -o '/usr/share/common-licenses/[^ ,;`'"'"'"]*' "$copyright" | sed 's/[.]$//' | sort -u |
    while read -r file; do
        [ -f "$file" ] || echo "$1: the copyright file names $file, which is not there" >&2
    done >"$scratch/absent" 2>&1
[ ! -s "$scratch/absent" ] || { cat "$scratch/absent" >&2; status=1; }
# One line for each licence: F NAME for a Files paragraph's, L NAME LINES COMMON for a
# stand-alone paragraph, with its number of text lines and whether it names a common licence.
awk '
    function flush() {
        if (name != "" && files) {
            n = split(name, parts, / and /)
            for (i = 1; i <= n; i++) print "F " parts[i]
        } else if (name != "") {
            print "L " name "|" lines "|" common
        }
        name = ""; files = 0; lines = 0; common = 0
    }
    /^$/ { flush(); next }
    /^Files:/ { files = 1 }
    /^License:/ { name = substr($0, 10); next }
    name != "" && /^ / { lines++; if (/\/usr\/share\/common-licenses\/[^ ]/) common = 1 }
    END { flush() }' "$copyright" >"$scratch/licences"
sed -n 's/^F //p' "$scratch/licences" | sort -u | while read -r name; do
    grep -q "^L $name|" "$scratch/licences" || echo "$name"
done >"$scratch/unexplained"
if [ -s "$scratch/unexplained" ]; then
    echo "$1: no License paragraph for: $(cat "$scratch/unexplained")" >&2
    status=1
fi
while IFS='|' read -r name lines common; do
    case $name in
    *" with "*)
        [ "$lines" -ge 10 ] || { echo "$1: $name lacks its exception's text" >&2; status=1; } ;;
    *) [ "$common" = 1 ] || [ "$lines" -ge 10 ] ||
        { echo "$1: $name has neither its text nor its file in common-licenses" >&2; status=1; } ;;
    esac
done <<EOF_
$(sed -n 's/^L //p' "$scratch/licences")
EOF_
exit $status

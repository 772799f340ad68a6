#!/bin/sh
# Checks that a .deb depends on a libc6 at least as new as every glibc version that its
# program asks for, as the image check reads those needs (tests/image/elf.sh glibc). A program
# that needs none, as a static one, passes with no libc6 in its Depends.
# usage: depends.sh SH READELF DPKG-DEB PACKAGE.deb
#   SH  the POSIX shell that runs elf.sh
set -eu
# dpkg-deb's output is read below: in the C locale, untranslated.
export LC_ALL=C
[ $# = 4 ] || { echo "usage: depends.sh SH READELF DPKG-DEB PACKAGE.deb" >&2; exit 2; }
sh=$1 readelf=$2 dpkg_deb=$3 deb=$4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$dpkg_deb" -x "$deb" "$scratch"
depends=$("$dpkg_deb" -f "$deb" Depends)
echo "Depends: $depends"
has=$(printf '%s\n' "$depends" | tr ',' '\n' | sed -n 's/^ *libc6 *(>= *\([0-9.]*\).*/\1/p')
# Without a libc6 version, the program may ask glibc for no version at all.
for program in "$scratch"/usr/bin/*; do
    "$sh" "$(dirname "$0")/../image/elf.sh" glibc "$readelf" "$program" "${has:-0}"
done

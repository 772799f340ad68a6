#!/bin/sh
# Checks that a .deb depends on a libc6 at least as new as every glibc version that its
# program asks for (readelf -V's "Version needs"), GLIBC_ABI_DT_RELR being glibc 2.36's. A
# program that needs none, as a static one, passes with any Depends.
# usage: depends.sh READELF PACKAGE.deb
set -eu
readelf=$1 deb=$2
command -v dpkg-deb >/dev/null || { echo "skipped: no dpkg-deb to open $deb"; exit 77; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$deb" "$scratch"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"

# The newest version asked for, as three numbers, or nothing.
needed=$("$readelf" -VW "$scratch"/usr/bin/* | sed -n 's/.*Name: GLIBC_\([0-9.]*\|ABI_DT_RELR\) .*/\1/p' |
    sed 's/^ABI_DT_RELR$/2.36/' | sort -t. -k1,1n -k2,2n -k3,3n | tail -n 1)
echo "needs glibc: ${needed:-none}"
[ -n "$needed" ] || exit 0
has=$(printf '%s\n' "$depends" | tr ',' '\n' | sed -n 's/^ *libc6 *(>= *\([0-9.]*\).*/\1/p')
[ -n "$has" ] || { echo "FAIL: $deb asks for no libc6 at a version" && exit 1; }
newest=$(printf '%s\n%s\n' "$has" "$needed" | sort -t. -k1,1n -k2,2n -k3,3n | tail -n 1)
[ "$newest" = "$has" ] || {
    echo "FAIL: $deb depends on libc6 (>= $has), but its program needs glibc $needed"
    exit 1
}
echo "ok: libc6 (>= $has) has glibc $needed"

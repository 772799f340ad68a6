#!/bin/sh
# Runs test_placeholder under heaptrack, as a suite that profiles its tests does. heaptrack
# waits for its library to be preloaded into the program, which a static executable never
# loads: it must end, with the program's status 0, and the line among what it writes.
#
# usage: heaptrack.sh HEAPTRACK LINE PROGRAM
#   LINE  the line the program is expected to write
set -u
# heaptrack's output is read below: in the C locale, untranslated.
export LC_ALL=C
[ $# = 3 ] || {
    echo "usage: heaptrack.sh HEAPTRACK LINE PROGRAM" >&2
    exit 2
}
heaptrack=$1 line=$2 program=$3
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT

timeout -k 5 60 "$heaptrack" -o "$work/profile" "$program" </dev/null >"$work/out" 2>&1
status=$?
cat "$work/out"
case $status in
0) ;;
124) echo "FAIL: heaptrack did not end within 60 s" && exit 1 ;;
*) echo "FAIL: exit status $status" && exit 1 ;;
esac
grep -qxF -e "$line" "$work/out" || {
    echo "FAIL: the line is not among heaptrack's output"
    exit 1
}
echo "ok: heaptrack"

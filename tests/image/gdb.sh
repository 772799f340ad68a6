#!/bin/sh
# gdb, started in a folder outside the tree as an IDE starts it, binds a breakpoint given by the
# full path of the program's source, stops there and lists the line: a Debug build's debug
# information names its source by its real path.
#
# usage: gdb.sh GDB CONFIG PROGRAM SOURCE
set -u
# gdb's output is read below: in the C locale, untranslated.
export LC_ALL=C
[ $# = 4 ] || {
    echo "usage: gdb.sh GDB CONFIG PROGRAM SOURCE" >&2
    exit 2
}
gdb=$1 config=$2 program=$3 source=$4
case $config in
[Dd][Ee][Bb][Uu][Gg]) ;;
*)
    echo "skipped: only a Debug build keeps the sources' real paths, and this is $config"
    exit 77
    ;;
esac
# The line that writes the message.
line=$(grep -n 'std::cout <<' "$source" | cut -d: -f1)
[ -n "$line" ] || {
    echo "FAIL: $source has no std::cout line"
    exit 1
}
text=$(sed -n "${line}p" "$source")
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

"$gdb" -nx -batch -iex 'set debuginfod enabled off' -ex "break $source:$line" -ex run \
    -ex "list $line,$line" "$program" </dev/null >out 2>&1
status=$?
cat out
if grep -q 'ptrace: Operation not permitted' out; then
    echo "skipped: gdb may not trace a process here (ptrace is refused)"
    exit 77
fi
[ $status = 0 ] || {
    echo "FAIL: gdb's status $status"
    exit 1
}
grep -qF "Breakpoint 1 at " out || {
    echo "FAIL: no breakpoint was bound at $source:$line"
    exit 1
}
# Where the flags optimise, the stop may be at a line near the one asked for.
grep -qF "Breakpoint 1, main () at $source:" out || {
    echo "FAIL: the program did not stop in main at $source"
    exit 1
}
grep -qxF "$line	$text" out || {
    echo "FAIL: gdb did not list line $line of $source"
    exit 1
}
echo "ok: gdb stopped at $source:$line and showed its line"

#!/bin/sh
# Runs test_placeholder as a caller would, under one group of conditions, and checks each
# case: the status is 0, stderr is empty and, where stdout can be read back, it holds the
# line byte for byte.
#
# usage: behaviour.sh GROUP LINE lf|crlf COMMAND...
#   GROUP    the group of cases to run, one of those the usage message lists
#   LINE     the line the program is expected to write, without its line end
#   lf|crlf  the line end the program's text output is expected to use
#   COMMAND  the program, after any launcher (such as an emulator)
# Exits 0 when every case passes, 1 when one fails, 77 when the group cannot run here.
set -u

usage() {
    echo "usage: behaviour.sh GROUP LINE lf|crlf COMMAND..." >&2
    echo "  GROUP: arguments environment stdin terminal stdout unwritable size-limit full" >&2
    exit 2
}
[ $# -ge 4 ] || usage
group=$1 line=$2
case $3 in
lf) line_end='\n' ;;
crlf) line_end='\r\n' ;;
*) usage ;;
esac
shift 3

skip() {
    echo "skipped: $group: $1"
    exit 77
}

# Every case is started with two GNU coreutils options that BusyBox's timeout and env lack,
# as do macOS's env and Windows's unrelated timeout.exe: without them, every case would
# report the missing option as a fault of the program.
timeout --foreground 5 true </dev/null >/dev/null 2>&1 ||
    skip "timeout --foreground (GNU coreutils) is needed to stop a case that hangs"
env --default-signal true </dev/null >/dev/null 2>&1 ||
    skip "env --default-signal (GNU coreutils 8.31 or later) is needed to reset signals"

# Quotes each argument for eval, so any launcher and path survive intact.
quote() {
    for word; do
        printf "'%s' " "$(printf '%s' "$word" | sed "s/'/'\\\\''/g")"
    done
}
command=$(quote "$@")

# A program that waits on stdin is stopped here and reported, instead of hanging the suite.
limit=${BEHAVIOUR_TIMEOUT:-20}

work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
printf '%s%b' "$line" "$line_end" >"$work/expected"
mkfifo "$work/fifo" || exit 1

# Whoever starts the program decides how its signals are handled: every case starts it
# with each signal at its default, so a parent that ignores SIGPIPE cannot hide a fault.
launch="timeout --foreground -k 5 $limit env --default-signal"

# run [ARGUMENT...]: runs the program and sets $status. $env_options (env's own options
# and assignments) sets the case's environment.
env_options=
run() {
    eval "$launch $env_options $command" '"$@"'
    status=$?
}

passed=0
failed=0
# check NAME [line]: judges the last run; with "line", its stdout too (the file out).
check() {
    problem=
    case $status in
    0) ;;
    124) problem="timed out after ${limit}s" ;;
    *) problem="exit status $status" ;;
    esac
    [ -s "$work/err" ] && problem="$problem${problem:+; }wrote to stderr"
    if [ "${2:-}" = line ] && ! cmp -s "$work/expected" "$work/out"; then
        problem="$problem${problem:+; }stdout is not the line"
    fi
    if [ -z "$problem" ]; then
        passed=$((passed + 1))
        echo "ok: $1"
        return
    fi
    failed=$((failed + 1))
    echo "FAIL: $1: $problem"
    if [ "${2:-}" = line ]; then
        echo "  expected stdout:" && od -c "$work/expected" | sed 's/^/    /'
        echo "  stdout:" && od -c "$work/out" | sed 's/^/    /'
    fi
    [ -s "$work/err" ] && echo "  stderr:" && od -c "$work/err" | sed 's/^/    /'
}

# Nothing is read unless a case asks for it: a developer's terminal must not change results.
exec </dev/null

case $group in
arguments)
    run >"$work/out" 2>"$work/err"
    check "no arguments" line
    run --help >"$work/out" 2>"$work/err"
    check "--help" line
    run -h --version -- - >"$work/out" 2>"$work/err"
    check "option-like arguments" line
    run '' '' >"$work/out" 2>"$work/err"
    check "empty arguments" line
    run "$(printf '\377\376\200')" >"$work/out" 2>"$work/err"
    check "bytes that are not UTF-8" line
    # shellcheck disable=SC2046 # one argument per number is the point
    run $(seq 1000) >"$work/out" 2>"$work/err"
    check "a thousand arguments" line
    ;;
environment)
    env_options=-i
    run >"$work/out" 2>"$work/err"
    check "empty environment" line
    env_options="LC_ALL=xx_XX.bogus LANG=tr_TR.UTF-8"
    run >"$work/out" 2>"$work/err"
    check "unknown locale" line
    env_options="BIG=$(printf '%065536d' 0)"
    run >"$work/out" 2>"$work/err"
    check "a 64 KiB variable" line
    ;;
stdin)
    # The shell holds the FIFO's write end open and never writes: a read would wait.
    exec 3<>"$work/fifo"
    run <"$work/fifo" >"$work/out" 2>"$work/err" 3>&-
    exec 3>&-
    check "a pipe that never closes" line
    run <&- >"$work/out" 2>"$work/err"
    check "closed" line
    ;;
terminal)
    # BSD's script, as on macOS, has neither -e nor -c; util-linux's fails where no
    # pseudo-terminal can be made, as in a build sandbox without /dev/pts. Its version line is
    # read in the C locale, untranslated.
    LC_ALL=C script -V 2>&1 | grep -q util-linux ||
        skip "script (util-linux) is needed for a terminal"
    script -qec true /dev/null >/dev/null 2>&1 ||
        skip "no pseudo-terminal can be made here (script -qec true fails), to be stdin"
    # script gives the program a terminal as stdin; script's own stdin is a pipe that never
    # closes, so no end-of-file reaches the terminal to end a read.
    exec 3<>"$work/fifo"
    SHELL=/bin/sh script -qec "$launch $command >$(quote "$work/out") 2>$(quote "$work/err")" \
        /dev/null <"$work/fifo" >/dev/null 2>&1 3>&-
    status=$?
    exec 3>&-
    check "a terminal" line
    ;;
stdout)
    run >"$work/out" 2>"$work/err"
    check "a regular file" line
    timeout "$limit" cat "$work/fifo" >"$work/out" &
    run >"$work/fifo" 2>"$work/err"
    wait $!
    check "a pipe" line
    ;;
unwritable)
    run >&- 2>"$work/err"
    check "closed"
    # A FIFO whose read end is already closed: the write meets a reader that has gone.
    # shellcheck disable=SC2094 # opening both ends of the FIFO here is the point
    exec 3<>"$work/fifo" 4>"$work/fifo" 3<&-
    run >&4 2>"$work/err" 4>&-
    exec 4>&-
    check "a pipe whose reader has gone"
    ;;
size-limit)
    # No byte can reach a regular file, so stderr goes through a pipe to be seen.
    timeout "$limit" cat "$work/fifo" >"$work/err" &
    (
        ulimit -f 0 || exit 99
        run >"$work/out" 2>"$work/fifo"
        exit "$status"
    )
    status=$?
    wait $!
    check "a file past the size limit"
    ;;
full)
    [ -c /dev/full ] || skip "/dev/full is needed for a full device"
    run >/dev/full 2>"$work/err"
    check "a full device"
    ;;
*) usage ;;
esac

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]

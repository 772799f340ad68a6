#!/bin/sh
# Runs the stdout cases of behaviour.sh under valgrind's memcheck, which must find no error and
# no leak of any kind (its status is then 99). valgrind's own report goes to a log, shown when
# a case fails: what it says of itself (valgrind 3.19 cannot read all of Clang 14's DWARF 5,
# and says so) is not the program's stderr, which stays judged as in every case.
#
# usage: memcheck.sh SH VALGRIND LINE PROGRAM
#   SH    the POSIX shell that runs behaviour.sh
#   LINE  the line the program is expected to write, for behaviour.sh
set -u
[ $# = 4 ] || {
    echo "usage: memcheck.sh SH VALGRIND LINE PROGRAM" >&2
    exit 2
}
sh=$1 valgrind=$2 line=$3 program=$4
# Under valgrind each case takes many times as long, more so beside other tests: a case that
# hangs is still stopped, only later.
BEHAVIOUR_TIMEOUT=${BEHAVIOUR_TIMEOUT:-120}
export BEHAVIOUR_TIMEOUT
logs=$(mktemp -d) || exit 1
trap 'rm -rf "$logs"' EXIT
"$sh" "$(dirname "$0")/behaviour.sh" stdout "$line" lf "$valgrind" -q \
    "--log-file=$logs/memcheck.%p.log" --error-exitcode=99 --leak-check=full \
    --show-leak-kinds=all --errors-for-leak-kinds=all "$program"
status=$?
if [ "$status" != 0 ]; then
    for log in "$logs"/*.log; do
        [ -s "$log" ] && echo "valgrind's report:" && sed 's/^/  /' "$log"
    done
fi
exit "$status"

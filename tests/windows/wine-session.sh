#!/bin/sh
# Starts or ends the Wine session that the Windows image's tests run in; WINEPREFIX and
# WINEDEBUG come from the environment.
# usage: wine-session.sh start WINESERVER WINE...   or   wine-session.sh stop WINESERVER
#
# A persistent server and a prefix made before the cases keep Wine's first-run messages
# and background processes out of them: those would write to a case's stderr and hold its
# streams open. Their own streams are on /dev/null for the same reason.
set -eu
[ $# -ge 2 ] || {
    echo "usage: wine-session.sh start WINESERVER WINE... | stop WINESERVER" >&2
    exit 2
}
action=$1 server=$2
shift 2
case $action in
start)
    mkdir -p "${WINEPREFIX:?WINEPREFIX is not set}" # the server runs in it
    "$server" -p </dev/null >/dev/null 2>&1
    "$@" wineboot -i </dev/null >/dev/null 2>&1
    ;;
stop)
    "$server" -k </dev/null >/dev/null 2>&1 || true # already gone is fine
    "$server" -w </dev/null >/dev/null 2>&1 || true
    ;;
*)
    echo "wine-session.sh: unknown action $action" >&2
    exit 2
    ;;
esac

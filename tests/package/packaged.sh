#!/bin/sh
# Runs one package check once the package step has made the files it reads, and skips (77)
# before then, so that a build folder's plain `ctest` passes before any `cpack`.
# usage: packaged.sh FILE... -- COMMAND...
set -u
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    [ -e "$1" ] || {
        echo "skipped: no package yet ($1): run cpack, or cmake --workflow --preset" \
            "release, first"
        exit 77
    }
    shift
done
[ $# -gt 1 ] || { echo "usage: packaged.sh FILE... -- COMMAND..." >&2; exit 2; }
shift
exec "$@"

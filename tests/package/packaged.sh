#!/bin/sh
# Runs one package check once the package step has made the packages it reads, and skips (77)
# before then, so that a build folder's plain `ctest` passes before any `cpack`. A package
# stands only beside its SBOM, which holds its SHA-256: one without the other, or an SBOM of
# other bytes, fails the check, however the check itself would go.
# usage: packaged.sh CMAKE PACKAGE... -- COMMAND...
#   CMAKE  cmake, whose -E sha256sum hashes each package
set -u
[ $# -gt 0 ] || { echo "usage: packaged.sh CMAKE PACKAGE... -- COMMAND..." >&2; exit 2; }
cmake=$1
shift
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    package=$1 sbom=$1.cdx.json
    if [ ! -e "$package" ] && [ ! -e "$sbom" ]; then
        echo "skipped: no package yet ($package): run cpack, or cmake --workflow --preset" \
            "release, first"
        exit 77
    elif [ ! -e "$package" ]; then
        echo "FAIL: $sbom stands without its package"
        exit 1
    elif [ ! -e "$sbom" ]; then
        echo "FAIL: $package stands without its SBOM, $sbom"
        exit 1
    fi
    sha256=$("$cmake" -E sha256sum "$package" | cut -d' ' -f1) || exit 1
    grep -q "\"$sha256\"" "$sbom" || {
        echo "FAIL: $sbom does not hold the SHA-256 of $package ($sha256)"
        exit 1
    }
    shift
done
[ $# -gt 1 ] || { echo "usage: packaged.sh CMAKE PACKAGE... -- COMMAND..." >&2; exit 2; }
shift
exec "$@"

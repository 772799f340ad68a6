#!/bin/sh
# Installs this build one component at a time, as a distribution splits it into packages: the
# runtime component is the program, its man page and its licence and notices, the development
# component the CMake package, each installing nothing of the other's; and an install only
# copies, writing nothing into the build folder but CMake's own install_manifest*.txt.
# usage: components.sh CMAKE BUILD CONFIG WORK PROGRAM MAN-PAGE LICENSE
#   PROGRAM, MAN-PAGE and LICENSE are where the runtime component puts them, under the prefix
set -u
[ $# = 7 ] || {
    echo "usage: components.sh CMAKE BUILD CONFIG WORK PROGRAM MAN-PAGE LICENSE" >&2
    exit 2
}
cmake=$1 build=$2 config=$3 work=$4 program=$5 man_page=$6 license=$7
rm -rf "$work" && mkdir -p "$work" || exit 1
status=0
fail() {
    echo "FAIL: $*"
    status=1
}

touch "$work/before"
for component in runtime development; do
    "$cmake" --install "$build" --config "$config" --component "$component" \
        --prefix "$work/$component" >"$work/$component.log" 2>&1 || {
        cat "$work/$component.log"
        fail "installing the $component component failed"
    }
    (cd "$work/$component" 2>/dev/null && find . -type f | sed 's|^\./||' | sort) \
        >"$work/$component.files"
    echo "$component:" && sed 's/^/  /' "$work/$component.files"
done

# expect COMPONENT FILE...: each FILE is among what COMPONENT installed.
expect() {
    component=$1
    shift
    for file; do
        grep -qxF "$file" "$work/$component.files" || fail "$component did not install $file"
    done
}
expect runtime "$program" "$man_page" "$license"
expect development lib/cmake/test_placeholder/test_placeholder-config.cmake \
    lib/cmake/test_placeholder/test_placeholder-config-version.cmake \
    lib/cmake/test_placeholder/test_placeholder-targets.cmake
grep -q '^lib/cmake/' "$work/runtime.files" && fail "runtime installed the CMake package"
grep -qv '^lib/cmake/' "$work/development.files" &&
    fail "development installed more than the CMake package"

written=$(find "$build" -maxdepth 1 -type f -newer "$work/before" ! -name 'install_manifest*.txt')
[ -z "$written" ] || fail "installing wrote into the build folder: $written"
[ $status = 0 ] && echo "ok: the components install apart, and only copy"
exit $status

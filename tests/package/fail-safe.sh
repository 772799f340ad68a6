#!/bin/sh
# A package appears under its final name only whole, beside an SBOM that matches it, however
# packing fails: cpack packs the build into a small file system at several amounts of free
# space, and from a build whose strip fails into a folder of its own and into one that holds an
# earlier run's packages. Whether a run fails or not, it must leave no package that its own tool
# cannot read whole, nor an SBOM whose package is missing or has other bytes; the strip's must
# fail and leave no package at all, an earlier run's included. (A run stopped by a signal may
# leave an SBOM without its package, which takes its name last, and never the reverse: the next
# run removes it first, and the package checks fail on it until then.)
# usage: fail-safe.sh CMAKE CPACK SOURCE BUILD CONFIG SETTINGS NAMES [CONFIGURE-OPTION...]
#   SETTINGS  the build's packaging settings, whose tools read each package whole as its kind
#             says (packaging/kinds.cmake, through whole.cmake)
#   NAMES     the names of the build's package files, separated by commas
set -u
cmake=$1 cpack=$2 source=$3 build=$4 config=$5 settings=$6 names=$7
shift 7
whole=$(dirname "$0")/whole.cmake

skip() {
    echo "skipped: $*"
    exit 77
}
for tool in mount umount sha256sum grep du; do
    command -v "$tool" >/dev/null || skip "no $tool"
done
[ "$(id -u)" = 0 ] || skip "a small file system needs root, to mount a tmpfs"

scratch=$(mktemp -d) || exit 1
trap 'umount "$scratch/fs" 2>/dev/null; rm -rf "$scratch" "$build/fail-safe-strip"' EXIT
mkdir "$scratch/fs" "$scratch/whole"
status=0
fail() {
    echo "FAIL: $*"
    status=1
}

# The package files' names, one a line.
printf '%s\n' "$names" | tr , '\n' >"$scratch/names"

# present DIR: which of the package files and their SBOMs are in DIR, one a line.
present() {
    while read -r name; do
        for file in "$name" "$name.cdx.json"; do
            [ ! -e "$1/$file" ] || echo "$file"
        done
    done <"$scratch/names"
}

# check DIR: every package there reads whole, and every SBOM names the bytes of the package
# beside it.
check() {
    while read -r name; do
        package=$1/$name sbom=$1/$name.cdx.json
        if [ -e "$package" ] && ! "$cmake" -D SETTINGS="$settings" -D PACKAGE="$package" \
            -P "$whole" </dev/null >"$scratch/whole.log" 2>&1; then
            cat "$scratch/whole.log"
            fail "$package is left, and is not whole"
        fi
        if [ ! -e "$sbom" ]; then
            continue
        elif [ ! -e "$package" ]; then
            fail "$sbom is left without its package"
        elif ! grep -q "\"$(sha256sum <"$package" | cut -d' ' -f1)\"" "$sbom"; then
            fail "$sbom does not hold the SHA-256 of $package"
        fi
    done <"$scratch/names"
}

pack() {
    "$cpack" --config "$1/CPackConfig.cmake" -C "$config" -B "$2" >"$scratch/log" 2>&1
}

# What a whole run takes, packages and CPack's staging alike: the small file systems get less.
pack "$build" "$scratch/whole" || {
    cat "$scratch/log"
    fail "packing in a folder with room failed"
    exit 1
}
needed=$(du -sk "$scratch/whole" | cut -f1)
made=$(present "$scratch/whole")
[ "$(printf '%s\n' "$made" | wc -l)" -eq $(($(wc -l <"$scratch/names") * 2)) ] ||
    fail "packing in a folder with room made only: $made"
# A run may succeed where the sizes leave it room, with every package whole; the sizes must
# make some runs fail and, where a run makes more than one package, one of them after it made
# a package, which is where a package left half-written would show.
failed=0 failed_after_one=0
for percent in 5 20 40 55 70 80 90 95; do
    size=$((needed * percent / 100))
    mount -t tmpfs -o "size=${size}k" tmpfs "$scratch/fs" || skip "cannot mount a tmpfs here"
    before=$status
    status=0
    if pack "$build" "$scratch/fs"; then
        left=$(present "$scratch/fs")
        [ "$left" = "$made" ] || fail "packing in ${size} KiB succeeded without all its packages"
        outcome="succeeded, with every package whole"
    else
        failed=$((failed + 1))
        outcome="failed, leaving only whole packages"
        if present "$scratch/fs" | grep -qv '[.]cdx[.]json$'; then
            failed_after_one=$((failed_after_one + 1))
            outcome="failed after making a package, leaving only whole packages"
        fi
    fi
    check "$scratch/fs"
    [ $status = 0 ] && echo "packing in ${size} KiB (${percent}% of ${needed}): $outcome"
    [ $before = 0 ] || status=$before
    umount "$scratch/fs"
done
[ $failed -gt 0 ] || fail "packing never ran out of room: the sizes test nothing"
packages=$(printf '%s\n' "$made" | grep -cv '[.]cdx[.]json$')
if [ "$packages" -gt 1 ] && [ $failed_after_one = 0 ]; then
    fail "no run ran out of room after making a package"
fi

# A strip that fails: no package at all, rather than one with the program unstripped, and none
# left from before either. Packed into a folder of its own, and into the one the whole run
# packed into, where a run that was stopped has also left its hidden files. Built in this
# build's folder, whose path is like the source's as the build's own is: CMake's Makefile
# generators take a "#" in it only where both folders hold it.
strip_build=$build/fail-safe-strip
rm -rf "$strip_build"
if ! "$cmake" -S "$source" -B "$strip_build" -DCMAKE_BUILD_TYPE="$config" \
    -DCMAKE_STRIP=/bin/false -DBUILD_TESTING=OFF "$@" >"$scratch/log" 2>&1 ||
    ! "$cmake" --build "$strip_build" --config "$config" >>"$scratch/log" 2>&1; then
    cat "$scratch/log"
    fail "the build with a failing strip did not build"
    exit 1
fi
for file in $made; do
    : >"$scratch/whole/.part-$file"
done
for dir in "$scratch/strip" "$scratch/whole"; do
    if pack "$strip_build" "$dir"; then
        fail "packing with a failing strip into $dir succeeded"
    fi
    while read -r name; do
        for file in "$name" "$name.cdx.json" ".part-$name" ".part-$name.cdx.json"; do
            [ ! -e "$dir/$file" ] || fail "$dir/$file is left by packing with a failing strip"
        done
    done <"$scratch/names"
done
# Nor under any other name: the folder of its own holds only CPack's work folder.
for file in "$scratch"/strip/* "$scratch"/strip/.[!.]* "$scratch"/strip/..?*; do
    [ ! -e "$file" ] || [ "$file" = "$scratch/strip/_CPack_Packages" ] ||
        fail "$file is left by packing with a failing strip"
done
[ $status = 0 ] && echo "packing with a failing strip: failed, leaving no package, old or new"
exit $status

#!/bin/sh
# Installs this build as root under umask 077, as some administrators set it, and reads what it
# installed as another user, nobody: the program runs and writes its line, LICENSE and NOTICES
# read whole, and the CMake package's folder lists and its files read. CMake gives each file
# its permissions itself, but makes folders through mkdir(), which the umask masks: every
# folder the install made must be 0755, and every file 0644 or 0755. Staged with DESTDIR in a
# folder of its own that the user nobody can reach, wherever the install folders are.
# usage: other-user.sh CMAKE BUILD CONFIG RUNUSER PREFIX PROGRAM LICENSE NOTICES LINE
#                      [EMULATOR...]
#   PROGRAM, LICENSE and NOTICES are where the install puts them: relative to PREFIX, the
#   build's CMAKE_INSTALL_PREFIX, or absolute; NOTICES is empty where the build installs none.
#   LINE is the line the program is expected to write. EMULATOR runs the program where it is
#   cross-built.
set -u
[ $# -ge 9 ] || {
    echo "usage: other-user.sh CMAKE BUILD CONFIG RUNUSER PREFIX PROGRAM LICENSE NOTICES LINE" \
        "[EMULATOR...]" >&2
    exit 2
}
cmake=$1 build=$2 config=$3 runuser=$4 prefix=$5 program=$6 license=$7 notices=$8 line=$9
shift 9
skip() {
    echo "skipped: $*"
    exit 77
}
[ "$(id -u)" = 0 ] || skip "only root can read the install as another user"
id nobody >/dev/null 2>&1 || skip "there is no user nobody"
as_nobody() {
    "$runuser" -u nobody -- "$@" </dev/null
}

work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
chmod 755 "$work" || exit 1
as_nobody ls "$work" >/dev/null 2>&1 ||
    skip "nobody cannot reach $work, made by mktemp: a folder above it lets only some through"
root=$work/root
status=0
fail() {
    echo "FAIL: $*"
    status=1
}
# staged PATH: where the install put PATH, relative to the prefix or absolute, under DESTDIR.
staged() {
    case $1 in
    /*) echo "$root$1" ;;
    *) echo "$root$prefix/$1" ;;
    esac
}

(umask 077 && DESTDIR=$root "$cmake" --install "$build" --config "$config") \
    >"$work/install.log" 2>&1 || {
    cat "$work/install.log"
    echo "FAIL: the install under umask 077 failed"
    exit 1
}
find "$root" \( \( -type d ! -perm 755 \) -o \( -type f ! -perm 644 ! -perm 755 \) \) \
    -exec ls -ld {} + >"$work/modes"
if [ -s "$work/modes" ]; then
    fail "under umask 077 the install left these folders not 0755, or files not 0644 or 0755:"
    cat "$work/modes"
fi

as_nobody "$@" "$(staged "$program")" >"$work/out" 2>"$work/err"
ran=$?
printf '%s\n' "$line" >"$work/line"
[ $ran = 0 ] || fail "the program, run by nobody, exited $ran"
cmp -s "$work/out" "$work/line" || fail "the program, run by nobody, wrote: $(cat "$work/out")"
[ -s "$work/err" ] && fail "the program, run by nobody, wrote to stderr: $(cat "$work/err")"

# reads FILE...: nobody reads each FILE whole.
reads() {
    for file; do
        if ! as_nobody cat "$file" >"$work/read" || ! cmp -s "$work/read" "$file"; then
            fail "nobody cannot read $file"
        fi
    done
}
reads "$(staged "$license")"
[ -z "$notices" ] || reads "$(staged "$notices")"
package=$(staged lib/cmake/test_placeholder)
as_nobody ls "$package" >"$work/listing" || fail "nobody cannot list $package"
grep -qx test_placeholder-config.cmake "$work/listing" ||
    fail "nobody's listing of $package has no test_placeholder-config.cmake"
while read -r file; do
    reads "$package/$file"
done <"$work/listing"
[ $status = 0 ] && echo "ok: installed under umask 077, nobody runs the program and reads its files"
exit $status

#!/bin/sh
# Checks the protections of an ELF executable as its loader sees them.
# usage: elf.sh CHECK READELF FILE [VERSION [CALLERS] | PROBE [ROOM]]
#   CHECK  pie (position-independent), relro (full RELRO: relocated data read-only and every
#          symbol bound at start), stack (not executable), textrel (no text relocations),
#          rpath (no RPATH or RUNPATH entry but those PROBE has too, a program of nothing
#          linked with the caller's compiler, flags and RPATH settings alone, and empty ones
#          where ROOM is "room"), static (no interpreter and no NEEDED entries),
#          system (no shared library but the C library's and libgcc_s) or glibc (no symbol
#          version newer than glibc VERSION, but those named in CALLERS, separated by commas,
#          which the caller's own flags ask for: they are reported, not failed)
set -u
# readelf's output is read below: in the C locale, untranslated (not Tip: for Type:).
export LC_ALL=C
case $# in
3 | 4 | 5) ;;
*)
    echo "usage: elf.sh pie|relro|stack|textrel|rpath|static|system|glibc READELF FILE [VERSION [CALLERS] | PROBE [ROOM]]" >&2
    exit 2
    ;;
esac
check=$1 readelf=$2 file=$3 oldest=${4:-} callers=${5:-}
headers=$("$readelf" -hldVW "$file") || exit 1

# fail WHAT LINES: says what is wrong and shows what the file holds instead.
fail() {
    echo "FAIL: $file: $1"
    printf '%s\n' "$2" | sed 's/^/  /'
    exit 1
}
# has REGEX: whether a line of the headers matches.
has() {
    printf '%s\n' "$headers" | grep -qE "$1"
}
# lines REGEX: the lines of the headers that match.
lines() {
    printf '%s\n' "$headers" | grep -E "$1"
}
# paths LINES: the RPATH and RUNPATH that readelf's LINES show, each as "RUNPATH [a:b]".
paths() {
    printf '%s\n' "$1" | sed -nE 's/.*\((RPATH|RUNPATH)\).*(\[.*\])$/\1 \2/p'
}
# entries PATHS: each entry of PATHS, one a line after a ">", so that an empty one shows.
entries() {
    printf '%s\n' "$1" | sed -nE 's/^[A-Z]+ \[(.*)\]$/\1/p' | tr : '\n' | sed 's/^/>/'
}

case $check in
pie)
    if ! has '^ *Type: +DYN' || ! has '\(FLAGS_1\).* PIE'; then
        fail "not a position-independent executable" "$(lines '^ *Type:|\(FLAGS_1\)')"
    fi
    ;;
relro)
    if ! has '^ *GNU_RELRO ' || ! has '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).* NOW'; then
        fail "no full RELRO (a GNU_RELRO segment and BIND_NOW)" \
            "$(lines '^ *GNU_RELRO |\((FLAGS|FLAGS_1|BIND_NOW)\)')"
    fi
    ;;
stack)
    flags=$(printf '%s\n' "$headers" | awk '$1 == "GNU_STACK" { print $7 }')
    case $flags in
    R | RW) ;;
    *) fail "the stack is executable, or no GNU_STACK segment says otherwise" "$(lines GNU_STACK)" ;;
    esac
    ;;
textrel)
    if has '\(TEXTREL\)|\(FLAGS\).*TEXTREL'; then
        fail "the code has relocations to apply at start" "$(lines TEXTREL)"
    fi
    ;;
rpath)
    # An entry is the caller's to set where the probe has it too (their CMAKE_BUILD_RPATH, an
    # -rpath of their flags or their compiler wrapper), or, where ROOM is given, where it is
    # empty: CMake pads the build tree's RUNPATH of an image it installs (not the probe's), to
    # make room for the install's.
    found=$(paths "$headers") probe=""
    if [ -n "$found" ] && [ -n "${4:-}" ]; then
        probe=$("$readelf" -dW "$4") || exit 1
        probe=$(paths "$probe")
    fi
    allowed=$(entries "$probe")
    theirs="the probe's entries: ${probe:-none}"
    if [ "${5:-}" = room ]; then
        allowed="$allowed
>"
        theirs="$theirs, and empty ones (CMake's room for the install's)"
    fi
    others=$(entries "$found" | grep -vxF "$allowed" | sort -u | sed "s/^>\(.*\)/'\1'/" |
        tr '\n' ' ')
    [ -z "$others" ] ||
        fail "names a library search path that the caller did not ask for: ${others% }" \
            "$found
the caller's: $theirs"
    [ -z "$found" ] || echo "note: $found holds only the caller's: $theirs"
    ;;
static)
    if has 'program interpreter|\(NEEDED\)'; then
        fail "needs a dynamic loader or shared libraries" "$(lines 'interpreter|\(NEEDED\)')"
    fi
    ;;
system)
    # glibc's own libraries and loader, and libgcc_s, which glibc needs itself: what every
    # glibc system has. Not libstdc++ or libc++, which differ from one system to the next.
    others=$(lines '\(NEEDED\)' |
        grep -vE '\[(libc[.]so[.]6|libm[.]so[.]6|libgcc_s[.]so[.]1|ld-linux[^]]*[.]so[.][0-9]+)\]$')
    [ -z "$others" ] || fail "needs a shared library that not every glibc system has" "$others"
    ;;
glibc)
    [ -n "$oldest" ] || {
        echo "elf.sh: glibc takes the oldest version it must run on" >&2
        exit 2
    }
    # The versions the image asks glibc for (readelf -V's "Version needs"). GLIBC_ABI_DT_RELR
    # asks the loader for packed relocations, which glibc 2.36 brought; GLIBC_PRIVATE holds
    # for one build of glibc only.
    newer=$(printf '%s\n' "$headers" | sed -n 's/.*Name: \(GLIBC_[A-Z0-9_.]*\).*/\1/p' | sort -u |
        awk -v oldest="$oldest" '
            function newer(v, o,   a, b, i) {
                split(v, a, "."); split(o, b, ".")
                for (i = 1; i <= 3; i++) if (a[i] + 0 != b[i] + 0) return a[i] + 0 > b[i] + 0
                return 0
            }
            /^GLIBC_PRIVATE$/ { print; next }
            /^GLIBC_ABI_DT_RELR$/ { if (newer("2.36", oldest)) print $0 " (glibc 2.36)"; next }
            { v = $0; sub(/^GLIBC_/, "", v); if (v !~ /^[0-9.]+$/ || newer(v, oldest)) print }')
    # What the caller's flags ask for is theirs to promise.
    for need in $(echo "$callers" | tr , ' '); do
        printf '%s\n' "$newer" | grep -q "^$need\( \|$\)" &&
            echo "note: $need, newer than glibc $oldest, is asked for by the caller's flags"
        newer=$(printf '%s\n' "$newer" | grep -v "^$need\( \|$\)")
    done
    [ -z "$newer" ] || fail "asks for more than glibc $oldest has" "$newer"
    ;;
*)
    echo "elf.sh: unknown check $check" >&2
    exit 2
    ;;
esac
echo "ok: $check"

#!/bin/sh
# Checks the protections of an ELF executable as its loader sees them.
# usage: elf.sh CHECK READELF FILE
#   CHECK  pie (position-independent), relro (full RELRO: relocated data read-only and every
#          symbol bound at start), stack (not executable), textrel (no text relocations),
#          rpath (no RPATH or RUNPATH) or static (no interpreter and no NEEDED entries)
set -u
[ $# = 3 ] || {
    echo "usage: elf.sh pie|relro|stack|textrel|rpath|static READELF FILE" >&2
    exit 2
}
check=$1 readelf=$2 file=$3
headers=$("$readelf" -hldW "$file") || exit 1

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
    if has '\((RPATH|RUNPATH)\)'; then
        fail "names a library search path" "$(lines '\((RPATH|RUNPATH)\)')"
    fi
    ;;
static)
    if has 'program interpreter|\(NEEDED\)'; then
        fail "needs a dynamic loader or shared libraries" "$(lines 'interpreter|\(NEEDED\)')"
    fi
    ;;
*)
    echo "elf.sh: unknown check $check" >&2
    exit 2
    ;;
esac
echo "ok: $check"

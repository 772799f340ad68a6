#!/bin/sh
# Checks the Windows image as its loader sees it.
# usage: image.sh CHECK OBJDUMP WINDRES IMAGE
#   CHECK  format (PE32+ for x86-64), console (console subsystem), manifest (the embedded
#          manifest asks for no elevation) or imports (only DLLs that every Windows has)
set -u
[ $# = 4 ] || {
    echo "usage: image.sh format|console|manifest|imports OBJDUMP WINDRES IMAGE" >&2
    exit 2
}
check=$1 objdump=$2 windres=$3 image=$4
headers=$("$objdump" -p "$image") || exit 1

# fail WHAT LINES: says what is wrong and shows what the image holds instead.
fail() {
    echo "FAIL: $image: $1"
    printf '%s\n' "$2" | sed 's/^/  /'
    exit 1
}

case $check in
format)
    echo "$headers" | grep -q 'file format pei-x86-64' && echo "$headers" | grep -qE '^Magic[[:space:]]+020b' ||
        fail "not a PE32+ image for x86-64" "$(echo "$headers" | grep -E 'file format|^Magic')"
    ;;
console)
    echo "$headers" | grep -qE '^Subsystem[[:space:]]+00000003' ||
        fail "not a console program" "$(echo "$headers" | grep -E '^Subsystem')"
    ;;
manifest)
    # windres prints the resource of type 24 (RT_MANIFEST) and id 1 as "1 24", then its text.
    resources=$("$windres" -i "$image" -O rc 2>&1)
    manifest=$(echo "$resources" | sed -n '/^1 24 /,/^END/p')
    element=$(echo "$manifest" | grep requestedExecutionLevel)
    echo "$element" | grep -q 'level=""asInvoker""' && echo "$element" | grep -q 'uiAccess=""false""' ||
        fail "no manifest resource that asks for asInvoker without uiAccess" "${manifest:-$resources}"
    ;;
imports)
    dlls=$(echo "$headers" | sed -n 's/^[[:space:]]*DLL Name: //p')
    foreign=$(echo "$dlls" | grep -viE '^(kernel32|msvcrt|api-ms-win-crt-[a-z0-9-]+)\.dll$')
    [ -n "$dlls" ] && [ -z "$foreign" ] || fail "imports DLLs that Windows does not have" "$dlls"
    ;;
*)
    echo "image.sh: unknown check $check" >&2
    exit 2
    ;;
esac
echo "ok: $check"

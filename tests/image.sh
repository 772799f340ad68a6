#!/bin/sh
# Checks the Windows image as its loader sees it.
# usage: image.sh CHECK OBJDUMP WINDRES IMAGE
#   CHECK  format (PE32+ for x86-64), console (console subsystem), manifest (the embedded
#          manifest asks for no elevation), imports (only DLLs that every Windows has), aslr
#          (relocatable anywhere in the 64-bit space), nx (DEP-compatible) or wx (no section
#          both writable and executable)
set -u
[ $# = 4 ] || {
    echo "usage: image.sh format|console|manifest|imports|aslr|nx|wx OBJDUMP WINDRES IMAGE" >&2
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
    if ! echo "$headers" | grep -q 'file format pei-x86-64' ||
        ! echo "$headers" | grep -qE '^Magic[[:space:]]+020b'; then
        fail "not a PE32+ image for x86-64" "$(echo "$headers" | grep -E 'file format|^Magic')"
    fi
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
    if ! echo "$element" | grep -q 'level=""asInvoker""' ||
        ! echo "$element" | grep -q 'uiAccess=""false""'; then
        fail "no manifest resource that asks for asInvoker without uiAccess" "${manifest:-$resources}"
    fi
    ;;
imports)
    dlls=$(echo "$headers" | sed -n 's/^[[:space:]]*DLL Name: //p')
    foreign=$(echo "$dlls" | grep -viE '^(kernel32|msvcrt|api-ms-win-crt-[a-z0-9-]+)\.dll$')
    if [ -z "$dlls" ] || [ -n "$foreign" ]; then
        fail "imports DLLs that Windows does not have" "$dlls"
    fi
    ;;
aslr | nx)
    # objdump lists the DllCharacteristics flags one to a line below their value.
    characteristics=$(echo "$headers" | sed -n '/^DllCharacteristics/,/^[^[:space:]]/p' | sed '$d')
    case $check in
    aslr) wanted="DYNAMIC_BASE HIGH_ENTROPY_VA" ;;
    nx) wanted=NX_COMPAT ;;
    esac
    for flag in $wanted; do
        echo "$characteristics" | grep -qw "$flag" ||
            fail "DllCharacteristics lacks $flag" "$characteristics"
    done
    ;;
wx)
    # objdump -h gives each section's flags on the line below it; READONLY means not writable.
    sections=$("$objdump" -h "$image") || exit 1
    both=$(echo "$sections" | awk '/^ *[0-9]+ / { name = $2 } / CODE/ && !/READONLY/ { print name }')
    if [ -n "$both" ]; then
        fail "sections both writable and executable:" "$both"
    fi
    ;;
*)
    echo "image.sh: unknown check $check" >&2
    exit 2
    ;;
esac
echo "ok: $check"

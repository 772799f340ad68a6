#!/bin/sh
# Switches one build folder of this project through the link options, building after each
# switch, and checks that each image is of the kind that a fresh folder with the same settings
# links: whether it has a program interpreter, the shared libraries it needs, whether it is a
# PIE, as the loader reads them. A configure keeps the answers of an earlier one in its cache,
# which must not decide the image.
#
# usage: reconfigure.sh CMAKE READELF SOURCE WORK GENERATOR CONFIG FLAGS [CONFIGURE_OPTION...]
#   WORK   a folder of this build's, made afresh, that holds the folders built
#   FLAGS  this build's CMAKE_CXX_FLAGS, to which the sanitizers' flags are added
set -u
[ $# -ge 7 ] || {
    echo "usage: reconfigure.sh CMAKE READELF SOURCE WORK GENERATOR CONFIG FLAGS" \
        "[CONFIGURE_OPTION...]" >&2
    exit 2
}
cmake=$1 readelf=$2 source=$3 work=$4 generator=$5 config=$6 flags=$7
shift 7
sanitizers="-fsanitize=address,undefined"

rm -rf "$work"
mkdir -p "$work" || exit 1

# build DIR CONFIGURE_OPTION...: configures DIR, new or not, with this step's settings
# ($self_contained, $fully_static, $sanitized) and builds it. Only the image is compared, so
# there are no tests, install rules or packages to configure.
build() {
    dir=$1 cxx_flags=$flags
    [ "$sanitized" = no ] || cxx_flags="${flags:+$flags }$sanitizers"
    shift
    log=$dir.log
    if ! "$cmake" -S "$source" -B "$dir" -G "$generator" "$@" -DCMAKE_BUILD_TYPE="$config" \
        -DBUILD_TESTING=OFF -DTEST_PLACEHOLDER_INSTALL=OFF \
        -DTEST_PLACEHOLDER_SELF_CONTAINED="$self_contained" \
        -DTEST_PLACEHOLDER_FULLY_STATIC="$fully_static" -DCMAKE_CXX_FLAGS="$cxx_flags" \
        >>"$log" 2>&1 ||
        ! "$cmake" --build "$dir" --config "$config" --verbose >>"$log" 2>&1; then
        cat "$log"
        echo "FAIL: $dir does not configure or build"
        exit 1
    fi
}

# kind DIR: the image's kind as the loader sees it, on one line.
kind() {
    headers=$(LC_ALL=C "$readelf" -hldW "$1/bin/$config/test_placeholder") || return 1
    interpreter=no pie=no
    printf '%s\n' "$headers" | grep -q 'program interpreter' && interpreter=yes
    if printf '%s\n' "$headers" | grep -qE '^ *Type: +DYN' &&
        printf '%s\n' "$headers" | grep -qE '\(FLAGS_1\).* PIE'; then
        pie=yes
    fi
    needed=$(printf '%s\n' "$headers" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p' | sort |
        tr '\n' ' ' | sed 's/ $//')
    echo "interpreter: $interpreter, PIE: $pie, needs: ${needed:-nothing}"
}

# The settings the one folder is switched through, after its first configure: each switch
# once, on or off, through every way that self-contained.cmake links.
# SELF_CONTAINED FULLY_STATIC SANITIZED WHAT
status=0 first=yes
while read -r self_contained fully_static sanitized what <&3; do
    build "$work/switched" "$@"
    switched=$(kind "$work/switched") || exit 1
    # A fresh folder is built once for each settings; the first configure is one.
    fresh=$work/fresh-$self_contained-$fully_static-$sanitized
    if [ $first = yes ]; then
        echo "$switched" >"$fresh.kind"
        first=no
    elif [ ! -f "$fresh.kind" ]; then
        build "$fresh" "$@"
        kind "$fresh" >"$fresh.kind" || exit 1
    fi
    expected=$(cat "$fresh.kind")
    if [ "$switched" = "$expected" ]; then
        echo "ok: $what: $switched"
    else
        echo "FAIL: $what: $switched"
        echo "  a fresh folder's: $expected"
        grep -F -e "-o " "$work/switched.log" | grep -F "bin/$config/test_placeholder" | tail -n 1 |
            sed 's/^/  the link: /'
        status=1
    fi
done 3<<EOF
ON OFF no the first configure (the default)
ON ON no FULLY_STATIC on
ON ON yes $sanitizers on (which a static PIE does not run with)
ON OFF yes FULLY_STATIC off
OFF OFF yes SELF_CONTAINED off (the sanitize preset)
OFF OFF no $sanitizers off
ON OFF no SELF_CONTAINED on
EOF
exit $status

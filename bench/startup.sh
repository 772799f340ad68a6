#!/bin/sh
# Measures what one run of test_placeholder costs against /bin/true, the cheapest program a
# suite could run instead: its size as built and stripped, the instructions executed
# (callgrind, the same on every run), the median wall time (hyperfine, all programs in the
# same run), and the median peak resident memory and minor page faults (GNU time). The
# Windows images, when built, get a row for their size. It prints the figures and asserts
# nothing about them.
#
# usage: bench/startup.sh [--runs N]    from the repository root, after building with
#   cmake --workflow --preset debug && cmake --workflow --preset release
set -eu

runs=1000
case ${1:-} in
--runs) runs=${2:?--runs takes a number} ;;
"") ;;
*)
    echo "usage: bench/startup.sh [--runs N]" >&2
    exit 2
    ;;
esac

reference=/bin/true
debug=build/bin/Debug/test_placeholder
release=build-release/bin/Release/test_placeholder
clang=build-clang/bin/Debug/test_placeholder # measured too when the clang preset is built

missing=
for tool in hyperfine valgrind; do
    command -v $tool >/dev/null || missing="$missing $tool"
done
command -v strip >/dev/null || missing="$missing binutils"
# GNU time, not the shell's keyword: env runs the program.
env time -f %M true >/dev/null 2>&1 || missing="$missing time"
if [ -n "$missing" ]; then
    echo "bench/startup.sh needs:$missing (on Debian: sudo apt-get install$missing)" >&2
    exit 1
fi
for program in "$debug" "$release"; do
    [ -x "$program" ] || {
        echo "bench/startup.sh: no $program; build it first:" >&2
        echo "  cmake --workflow --preset debug && cmake --workflow --preset release" >&2
        exit 1
    }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each row is NAME:PROGRAM; /bin/true comes first, as the others are measured against it.
rows="/bin/true:$reference Debug:$debug Release:$release"
[ -x "$clang" ] && rows="$rows Clang/libc++:$clang"

# Timed together, in rounds that rotate the order, so that the machine's load at the time
# and any drift weigh on all programs alike; each program's figure is the median of its
# rounds' medians.
rounds=10
per_round=$(((runs + rounds - 1) / rounds))
set --
for row in $rows; do
    set -- "$@" "${row#*:}"
done
round=0
while [ $round -lt $rounds ]; do
    hyperfine -N --style none --warmup 20 --runs "$per_round" --export-csv "$work/round.csv" \
        "$@" >"$work/hyperfine.log" 2>&1 || {
        cat "$work/hyperfine.log" >&2
        exit 1
    }
    tail -n +2 "$work/round.csv" >>"$work/times.csv"
    first=$1
    shift
    set -- "$@" "$first"
    round=$((round + 1))
done

# resources PROGRAM: the medians of its peak resident memory (KiB) and minor page faults over
# 21 runs.
resources() {
    i=0
    while [ $i -lt 21 ]; do
        env time -f '%M %R' -o "$work/usage" "$1" >/dev/null && cat "$work/usage"
        i=$((i + 1))
    done >"$work/usages"
    printf '%s %s\n' "$(cut -d' ' -f1 "$work/usages" | sort -n | sed -n 11p)" \
        "$(cut -d' ' -f2 "$work/usages" | sort -n | sed -n 11p)"
}

# sizes FILE: its size in bytes, as built and stripped.
sizes() {
    strip -o "$work/stripped" "$1"
    printf '%s %s\n' "$(wc -c <"$1")" "$(wc -c <"$work/stripped")"
}

instructions() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" 2>&1 >/dev/null |
        sed -n 's/.*Collected : *\([0-9]*\).*/\1/p'
}

# median_ms PROGRAM: the median of its rounds' medians, in milliseconds.
median_ms() {
    awk -F, -v command="$1" '$1 == command { print $4 * 1000 }' "$work/times.csv" | sort -n |
        awk '{ value[NR] = $1 } END { printf "%.3f", (value[int((NR + 1) / 2)] + value[int(NR / 2) + 1]) / 2 }'
}

echo "Start-up cost, $((per_round * rounds)) timed runs each in $rounds rounds ($(uname -m), $(nproc) cores)"
echo
echo "| program | bytes | stripped | instructions | vs /bin/true | median wall time | vs /bin/true | peak resident memory | vs /bin/true | minor page faults |"
echo "| --- | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: |"
for row in $rows; do
    name=${row%%:*} program=${row#*:}
    count=$(instructions "$program")
    ms=$(median_ms "$program")
    # shellcheck disable=SC2046 # four numbers, split into $1 to $4
    set -- $(sizes "$program") $(resources "$program")
    : "${reference_count:=$count}" "${reference_ms:=$ms}" "${reference_kib:=$3}"
    awk -v name="$name" -v bytes="$1" -v stripped="$2" -v count="$count" -v ms="$ms" \
        -v kib="$3" -v faults="$4" -v base_count="$reference_count" -v base_ms="$reference_ms" \
        -v base_kib="$reference_kib" 'BEGIN {
        printf "| %s | %d | %d | %d | %.2f | %.3f ms | %.2f | %d KiB | %.2f | %d |\n", name, bytes,
            stripped, count, count / base_count, ms, ms / base_ms, kib, kib / base_kib, faults
    }'
done
# The Windows images are only sized: under Wine, the figures would be Wine's.
for row in "Windows Debug:build-windows-debug/bin/Debug/test_placeholder.exe" \
    "Windows Release:build-windows-release/bin/Release/test_placeholder.exe"; do
    [ -f "${row#*:}" ] || continue
    # shellcheck disable=SC2046 # two numbers, split into $1 and $2
    set -- $(sizes "${row#*:}")
    echo "| ${row%%:*} | $1 | $2 | | | | | | | |"
done

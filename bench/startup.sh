#!/bin/sh
# Measures what one run of test_placeholder costs against /bin/true, the cheapest program a
# suite could run instead: instructions executed (callgrind, the same on every run) and the
# median wall time (hyperfine, all three programs in the same run). It prints the figures and
# asserts nothing about them.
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

missing=
for tool in hyperfine valgrind; do
    command -v $tool >/dev/null || missing="$missing $tool"
done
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

# Timed together, in rounds that rotate the order, so that the machine's load at the time
# and any drift weigh on all three alike; each program's figure is the median of its
# rounds' medians.
rounds=10
per_round=$(((runs + rounds - 1) / rounds))
set -- "$reference" "$debug" "$release"
round=0
while [ $round -lt $rounds ]; do
    hyperfine -N --style none --warmup 20 --runs "$per_round" --export-csv "$work/round.csv" \
        "$@" >"$work/hyperfine.log" 2>&1 || {
        cat "$work/hyperfine.log" >&2
        exit 1
    }
    tail -n +2 "$work/round.csv" >>"$work/times.csv"
    set -- "$2" "$3" "$1"
    round=$((round + 1))
done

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
echo "| program | instructions | vs /bin/true | median wall time | vs /bin/true |"
echo "| --- | ---: | ---: | ---: | ---: |"
for row in "/bin/true:$reference" "Debug:$debug" "Release:$release"; do
    name=${row%%:*} program=${row#*:}
    count=$(instructions "$program")
    ms=$(median_ms "$program")
    # The first row is /bin/true: the other rows are measured against it.
    : "${reference_count:=$count}" "${reference_ms:=$ms}"
    awk -v name="$name" -v count="$count" -v ms="$ms" \
        -v base_count="$reference_count" -v base_ms="$reference_ms" 'BEGIN {
        printf "| %s | %d | %.2f | %.3f ms | %.2f |\n", name, count, count / base_count, ms, ms / base_ms
    }'
done

#!/bin/sh
# Measures what one run of test_placeholder costs against what a suite could run instead:
# the floor of its link (a bare std::cout line linked the same way), /bin/true, BusyBox's
# true, `cmake -E true`, and the commands that write the same line
# (`cmake -E echo`, `sh -c 'echo ...'`, /usr/bin/printf, `python3 -c 'print(...)'`), each
# where installed. For each: its executable's size as built and stripped, the instructions
# executed (callgrind, the same on every run), the median wall time (hyperfine, all commands
# in the same run), and the median peak resident memory and minor page faults (GNU time),
# with ratios to the Release build. The Windows images, when built, get a row for their
# size. It prints the figures and asserts nothing about them.
#
# usage: bench/startup.sh [--runs N]    from the repository root, after building with
#   cmake --workflow --preset debug && cmake --workflow --preset release
set -eu
# The tools' output is read below (readelf's, callgrind's, hyperfine's figures), and awk's
# numbers take the locale's decimal point ("0,5" reads as 0): in the C locale, which the
# commands measured then run in too, so that the figures do not follow the machine's locale.
export LC_ALL=C

runs=1000
case ${1:-} in
--runs) runs=${2:?--runs takes a number} ;;
"") ;;
*)
    echo "usage: bench/startup.sh [--runs N]" >&2
    exit 2
    ;;
esac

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
# The line, as the Release build writes it, for the commands that write the same line.
line=$("$release")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The floor of the Release build's link: a bare std::cout line, compiled and linked the same
# way (bench/floor/), built here from that build's own settings.
floor=build-release/bin/Release/startup-floor
cmake --build build-release --config Release --target startup-floor >"$work/floor.log" 2>&1 || {
    cat "$work/floor.log" >&2
    echo "bench/startup.sh: could not build $floor" >&2
    exit 1
}

# Each row is NAME|COMMAND, the command as hyperfine -N splits it (and the shell does, below);
# no NAME holds a comma, which would split hyperfine's CSV.
# Release comes first, as the others are measured against it. The alternatives run by their
# full paths, so that every measure runs the same file; those not installed are left out, and
# named under the table.
cmake=$(command -v cmake || :)
sh=$(command -v sh || :)
busybox=$(command -v busybox || :)
# The system's interpreter where there is one: another first on PATH (pyenv's, say) is reached
# through a shim script and brings site packages of its own, which can cost several times as
# much at start-up. Otherwise the interpreter itself that python3 runs.
python=/usr/bin/python3
[ -x $python ] || python=$(python3 -c 'import sys; print(sys.executable)' 2>/dev/null || :)
left_out=
# row NAME COMMAND: printf, not echo, keeps the backslash in printf's command.
row() { printf '%s|%s\n' "$1" "$2"; }
{
    row "Release" "$release"
    row "std::cout line (same link)" "$floor"
    row "Debug" "$debug"
    [ -x "$clang" ] && row "Clang/libc++" "$clang"
    row "/bin/true" "/bin/true"
    if [ -n "$busybox" ]; then
        # Static (Debian's busybox-static) or not decides its figures, so the row says which.
        kind=static
        readelf -l "$busybox" | grep -q INTERP && kind=dynamic
        row "busybox true ($kind)" "$busybox true"
    else
        left_out="$left_out busybox"
    fi
    if [ -n "$cmake" ]; then
        row "cmake -E true" "$cmake -E true"
        row "cmake -E echo" "$cmake -E echo $line"
    else
        left_out="$left_out cmake"
    fi
    if [ -n "$sh" ]; then
        # Which shell sh is decides the figures: dash on Debian, Bash elsewhere.
        row "sh -c echo ($(basename "$(readlink -f "$sh")"))" "$sh -c 'echo $line'"
    else
        left_out="$left_out sh"
    fi
    if [ -x /usr/bin/printf ]; then
        row "/usr/bin/printf" "/usr/bin/printf '$line\n'"
    else
        left_out="$left_out /usr/bin/printf"
    fi
    if [ -n "$python" ]; then
        row "python3 -c print" "$python -c 'print(\"$line\")'"
    else
        left_out="$left_out python3"
    fi
} >"$work/rows"

# Timed together, in rounds that rotate the order, so that the machine's load at the time
# and any drift weigh on all commands alike; each command's figure is the median of its
# rounds' medians.
rounds=10
per_round=$(((runs + rounds - 1) / rounds))
commands=$(wc -l <"$work/rows")
round=0
while [ $round -lt $rounds ]; do
    first=$((round % commands))
    { tail -n +$((first + 1)) "$work/rows" && head -n $first "$work/rows"; } >"$work/order"
    set --
    while IFS='|' read -r name command; do
        set -- "$@" --command-name "$name" "$command"
    done <"$work/order"
    hyperfine -N --style none --warmup 20 --runs "$per_round" --export-csv "$work/round.csv" \
        "$@" </dev/null >"$work/hyperfine.log" 2>&1 || {
        cat "$work/hyperfine.log" >&2
        exit 1
    }
    tail -n +2 "$work/round.csv" >>"$work/times.csv"
    round=$((round + 1))
done

# The functions below take a row's COMMAND and split it as hyperfine did. Nothing they run
# reads the standard input, which is the list of rows.

# resources COMMAND: the medians of its peak resident memory (KiB) and minor page faults over
# 21 runs.
resources() {
    eval "set -- $1"
    i=0
    while [ $i -lt 21 ]; do
        env time -f '%M %R' -o "$work/usage" "$@" </dev/null >/dev/null && cat "$work/usage"
        i=$((i + 1))
    done >"$work/usages"
    printf '%s %s\n' "$(cut -d' ' -f1 "$work/usages" | sort -n | sed -n 11p)" \
        "$(cut -d' ' -f2 "$work/usages" | sort -n | sed -n 11p)"
}

# sizes COMMAND: the size in bytes of the file it runs, as built and stripped.
sizes() {
    eval "set -- $1"
    strip -o "$work/stripped" "$1"
    printf '%s %s\n' "$(wc -c <"$1")" "$(wc -c <"$work/stripped")"
}

instructions() {
    eval "set -- $1"
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" </dev/null 2>&1 >/dev/null |
        sed -n 's/.*Collected : *\([0-9]*\).*/\1/p'
}

# median_ms NAME: the median of its rounds' medians, in milliseconds.
median_ms() {
    awk -F, -v command="$1" '$1 == command { print $4 * 1000 }' "$work/times.csv" | sort -n |
        awk '{ value[NR] = $1 } END { printf "%.3f", (value[int((NR + 1) / 2)] + value[int(NR / 2) + 1]) / 2 }'
}

echo "Start-up cost, $((per_round * rounds)) timed runs each in $rounds rounds ($(uname -m), $(nproc) cores)"
echo
echo "| command | bytes | stripped | instructions | vs Release | median wall time | vs Release | peak resident memory | vs Release | minor page faults |"
echo "| --- | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: |"
while IFS='|' read -r name command; do
    count=$(instructions "$command")
    # callgrind's report is read through a pipe, which would hide its failure.
    [ -n "$count" ] || {
        echo "bench/startup.sh: callgrind counted nothing for: $command" >&2
        exit 1
    }
    ms=$(median_ms "$name")
    # shellcheck disable=SC2046 # four numbers, split into $1 to $4
    set -- $(sizes "$command") $(resources "$command")
    : "${base_count:=$count}" "${base_ms:=$ms}" "${base_kib:=$3}"
    awk -v name="$name" -v bytes="$1" -v stripped="$2" -v count="$count" -v ms="$ms" \
        -v kib="$3" -v faults="$4" -v base_count="$base_count" -v base_ms="$base_ms" \
        -v base_kib="$base_kib" 'BEGIN {
        printf "| %s | %d | %d | %d | %.2f | %.3f ms | %.2f | %d KiB | %.2f | %d |\n", name, bytes,
            stripped, count, count / base_count, ms, ms / base_ms, kib, kib / base_kib, faults
    }'
done <"$work/rows"
# The Windows images are only sized: under Wine, the figures would be Wine's.
for image in "Windows Debug|build-windows-debug/bin/Debug/test_placeholder.exe" \
    "Windows Release|build-windows-release/bin/Release/test_placeholder.exe"; do
    [ -f "${image#*|}" ] || continue
    # shellcheck disable=SC2046 # two numbers, split into $1 and $2
    set -- $(sizes "${image#*|}")
    echo "| ${image%%|*} | $1 | $2 | | | | | | | |"
done
echo
echo "Commands run:"
sed 's/^/- /; s/|/: /' "$work/rows"
[ -z "$left_out" ] || echo "Left out, as not installed:$left_out"

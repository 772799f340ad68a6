#!/bin/sh
# Times the README's test command from a fresh clone of the current commit, and sets its wall
# time beside the sum of its tests' own times: the time the same tests take one after another.
# usage: bench/test-run.sh [PRESET]    (default debug; from the repository root)
set -eu
# CTest's lines are read below, and awk's numbers take the locale's decimal point ("0,02"
# reads as 0): in the C locale, as the workflow then runs too.
export LC_ALL=C
preset=${1:-debug}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
git clone -q . "$scratch/src"
cd "$scratch/src"
start=$(date +%s)
cmake --workflow --preset "$preset" >"$scratch/log" 2>&1 || {
    cat "$scratch/log"
    exit 1
}
end=$(date +%s)
# CTest's lines: "12/45 Test #12: name ....   Passed    0.02 sec" and its own total.
sum=$(sed -n 's/^ *[0-9]*\/[0-9]* Test *#[0-9]*: .* \([0-9.]*\) sec$/\1/p' "$scratch/log" |
    awk '{ s += $1 } END { printf "%.2f", s }')
tests=$(grep -c '^ *[0-9]*/[0-9]* Test *#' "$scratch/log")
real=$(sed -n 's/^Total Test time (real) = *\([0-9.]*\) sec$/\1/p' "$scratch/log")
echo "commit $(git rev-parse --short HEAD), $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "cmake --workflow --preset $preset: $((end - start)) s in all"
echo "$tests tests: $sum s one after another, $real s real"
awk -v r="$real" -v s="$sum" 'BEGIN { printf "real / sum = %.2f\n", r / s }'

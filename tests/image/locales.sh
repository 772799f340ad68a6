#!/bin/sh
# Runs this build's image checks again under translated locales, which it builds into the build
# folder with localedef, once: a check must read its tools untranslated (LC_ALL=C), whatever
# locale the suite runs in. A locale counts only where it really translates readelf, whose
# --help it must change; the test is skipped where none does, saying why.
# usage: locales.sh LOCALEDEF READELF CTEST DIR CONFIG EXCLUDE LOCALE...
#   DIR      the image checks' build folder, where the locales are built too
#   EXCLUDE  a regular expression of the tests there that are not run again: this one, and any
#            that builds folders of its own
#   LOCALE   a locale named by its source and character map, as tr_TR.UTF-8
set -u
[ $# -ge 7 ] || {
    echo "usage: locales.sh LOCALEDEF READELF CTEST DIR CONFIG EXCLUDE LOCALE..." >&2
    exit 2
}
localedef=$1 readelf=$2 ctest=$3 dir=$4 config=$5 exclude=$6
shift 6
locales=$dir/locales
mkdir -p "$locales" || exit 1
# LANGUAGE would choose the messages' language before LC_ALL does.
unset LANGUAGE
untranslated=$(LC_ALL=C "$readelf" --help | head -n 1)

# build LOCALE: the locale, under a name of its own until it is whole; each takes seconds, so
# they are built side by side.
build() {
    rm -rf "$locales/$1.part"
    "$localedef" -i "${1%%.*}" -f "${1#*.}" "$locales/$1.part" >"$locales/$1.log" 2>&1 &&
        mv "$locales/$1.part" "$locales/$1"
}
for locale; do
    [ -d "$locales/$locale" ] || build "$locale" &
done
wait

status=0 translated=0
for locale; do
    if [ ! -d "$locales/$locale" ]; then
        echo "note: localedef cannot build $locale (are the locales' sources missing?):"
        sed 's/^/  /' "$locales/$locale.log"
        continue
    fi
    said=$(LOCPATH=$locales LC_ALL=$locale "$readelf" --help | head -n 1)
    if [ "$said" = "$untranslated" ]; then
        echo "note: $readelf says the same under $locale as in C: it is not translated" \
            "(LLVM's readelf never is; GNU's needs binutils' translations)"
        continue
    fi
    translated=$((translated + 1))
    echo "$locale: readelf says \"$said\""
    LOCPATH=$locales LC_ALL=$locale "$ctest" --test-dir "$dir" -C "$config" -L '^image$' \
        -E "$exclude" --output-on-failure --no-tests=error >"$locales/$locale.ctest" 2>&1 || {
        echo "FAIL: the image checks fail under $locale"
        status=1
    }
    sed 's/^/  /' "$locales/$locale.ctest"
done
[ $translated -gt 0 ] || {
    echo "skipped: none of $* is built and translates readelf here (see the notes above)"
    exit 77
}
exit $status

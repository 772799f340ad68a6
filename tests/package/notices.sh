#!/bin/sh
# Checks a package against the link it holds: every Debian package whose files the linker map
# shows were linked in statically must be named, with its exact version, in the package's
# NOTICES and SBOM, and in a .deb's copyright file too, whose Built-Using must name glibc's
# source at its exact version when more of glibc is linked in than its start files and
# libc_nonshared.a, which its licence lets any program link, and must not name it otherwise,
# and whose Static-Built-Using must name the source of each static library linked in. A .deb's
# documents over 4 KiB are compressed as dh_compress does (gzip -9n), NOTICES among them.
# The map is read here on its own, not through the record that made the notices, so that a
# record that drops or misstates a component is caught.
# usage: notices.sh DPKG DPKG-QUERY DPKG-DEB GZIP TAR UNZIP LINKER-MAP PACKAGE-FILE
#                   [ARCHIVE-MAP CXX [CXX-OPTION...]]
#   the tools as paths: dpkg and dpkg-query name the linked packages; the package file, a .deb,
#   .tar.gz or .zip with its .cdx.json beside, is opened with dpkg-deb and gzip, gzip and tar,
#   or unzip, and the tools that its kind does not use are not run. LINKER-MAP is GNU ld's, or
#   with ARCHIVE-MAP lld's in MinGW mode: link.exe's map beside it names the archives, which
#   CXX, with the options the build gives it (--target=...), finds as the link did
set -eu
# The dpkg tools' output is read below: in the C locale, untranslated.
export LC_ALL=C
[ $# = 8 ] || [ $# -ge 10 ] || {
    echo "usage: notices.sh DPKG DPKG-QUERY DPKG-DEB GZIP TAR UNZIP LINKER-MAP PACKAGE-FILE" \
        "[ARCHIVE-MAP CXX [CXX-OPTION...]]" >&2
    exit 2
}
dpkg=$1 dpkg_query=$2 dpkg_deb=$3 gzip=$4 tar=$5 unzip=$6 map=$7 package=$8
shift 8
archive_map=${1-} cxx=${2-}
[ $# = 0 ] || shift 2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

case $package in
*.deb)
    "$dpkg_deb" -x "$package" "$scratch/tree"
    "$dpkg_deb" -f "$package" Built-Using >"$scratch/built-using"
    "$dpkg_deb" -f "$package" Static-Built-Using >"$scratch/static-built-using"
    copyright=$(echo "$scratch"/tree/usr/share/doc/*/copyright)
    large=$(find "$scratch"/tree/usr/share/doc -type f -size +4k ! -name copyright ! -name '*.gz')
    [ -z "$large" ] || { echo "$package: documents over 4 KiB, not compressed: $large" >&2; exit 1; }
    "$gzip" -dc "$(echo "$scratch"/tree/usr/share/doc/*/NOTICES.gz)" >"$scratch/NOTICES" || exit 1
    "$gzip" -9nc "$scratch/NOTICES" | cmp -s - "$(echo "$scratch"/tree/usr/share/doc/*/NOTICES.gz)" ||
        { echo "$package: NOTICES.gz is not as gzip -9n makes it" >&2; exit 1; }
    notices=$scratch/NOTICES
    ;;
*.tar.gz)
    # The gzip given, not the one that tar -z would look up on PATH.
    "$gzip" -dc "$package" >"$scratch/package.tar"
    "$tar" -xf "$scratch/package.tar" -C "$scratch"
    notices=$(echo "$scratch"/*/NOTICES) copyright=
    ;;
*.zip) "$unzip" -q -d "$scratch" "$package" && notices=$(echo "$scratch"/*/NOTICES) copyright= ;;
*) echo "not a package: $package" >&2 && exit 2 ;;
esac

# Archives that gave a member, and objects, as the map lists them; the program's own objects
# are relative paths there. lld's map names an object by its path as
# "<address> <size> <align> <object>:(<section>)", and link.exe's an archive's member as
# "<section>:<offset> <symbol> <address> [f] [i] <archive>:<member>", the archive by its name
# alone: the compiler prints the path of one it finds, and the bare name of one it was given
# by its path (the program's own objects).
linked() {
    if [ -z "$archive_map" ]; then
        sed -n -e 's/^LOAD \(\/.*[^a]\)$/\1/p' -e 's/^\(\/[^ (]*\.a\)(.*/\1/p' "$map"
        return
    fi
    x='[0-9a-f][0-9a-f]*'
    sed -n "s/^$x  *$x  *[0-9][0-9]*  *\(\/[^:]*\):(.*/\1/p" "$map"
    sed -n "s/^ $x:$x .* \([^ :][^ :]*\):[^ :][^ :]*\$/\1.a/p" "$archive_map" |
        sort -u | while read -r archive; do
            LC_ALL=C "$cxx" "$@" -print-file-name="$archive"
        done | grep '^/'
}
linked "$@" | sort -u |
    while read -r path; do realpath "$path"; done | sort -u | grep -v '\.so[.0-9]*$' |
    xargs "$dpkg" -S 2>/dev/null >"$scratch/owners" || true
sed 's/: .*//' "$scratch/owners" | sort -u >"$scratch/packages"
[ -s "$scratch/packages" ] || { echo "the map shows no linked package: $map" >&2; exit 1; }

status=0
fail() { echo "$package: $*" >&2; status=1; }
while read -r binary; do
    # shellcheck disable=SC2016 # dpkg-query's format, not the shell's
    line=$("$dpkg_query" -W -f='${source:Package} ${source:Version} ${Package} ${Version}' \
        "$binary")
    read -r source version name binary_version <<-EOF_
	$line
	EOF_
    # As the purl libraries write it: + encoded in the name, kept in the version.
    purl="pkg:deb/debian/$(echo "$name" | sed 's/+/%2B/g')@$binary_version?"
    grep -qxF "== $source $version" "$notices" || fail "NOTICES does not name $source $version"
    grep "^From Debian's" "$notices" | grep -qF "$name $binary_version" ||
        fail "NOTICES does not name $name $binary_version"
    grep -qF "\"purl\" : \"$purl" "$package.cdx.json" || fail "the SBOM does not name $purl"
    if [ -n "$copyright" ]; then
        grep -qF " $source $version (" "$copyright" ||
            fail "the copyright file does not name $source $version"
        if grep "^$binary: " "$scratch/owners" | grep -q '\.a$'; then
            grep -qF "$source (= $version)" "$scratch/static-built-using" ||
                fail "Static-Built-Using does not name $source (= $version)"
        fi
        if [ "$source" = glibc ]; then
            if grep "^$binary: " "$scratch/owners" | sed 's/.*\///' |
                grep -qvxE 'S?r?crt1\.o|crt[in]\.o|libc_nonshared\.a'; then
                grep -qxF "glibc (= $version)" "$scratch/built-using" ||
                    fail "Built-Using is not glibc (= $version)"
            elif grep -q 'glibc' "$scratch/built-using"; then
                fail "Built-Using names glibc, of which only start files are linked in"
            fi
        fi
    fi
done <"$scratch/packages"
exit $status

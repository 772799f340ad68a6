#!/bin/sh
# Links the probe in cl-link/ with clang-cl and lld-link, as Visual Studio's ClangCL toolset
# links test_placeholder, and checks the image with pe-image: the manifest, ASLR with high
# entropy, DEP and CET compatibility.
# usage: cl-link.sh SOURCE BUILD CONFIG CMAKE GENERATOR clang-cl=PATH lld-link=PATH
#                   llvm-rc=PATH PE-IMAGE...
# A tool whose PATH ends in -NOTFOUND is missing: the test is skipped (77), saying which.
set -u
[ $# -ge 9 ] || {
    echo "usage: cl-link.sh SOURCE BUILD CONFIG CMAKE GENERATOR clang-cl=PATH lld-link=PATH" \
        "llvm-rc=PATH PE-IMAGE..." >&2
    exit 2
}
source=$1 build=$2 config=$3 cmake=$4 generator=$5
clang_cl=${6#clang-cl=} lld_link=${7#lld-link=} llvm_rc=${8#llvm-rc=}
shift 8

missing=
for tool in "clang-cl=$clang_cl" "lld-link=$lld_link" "llvm-rc=$llvm_rc"; do
    case $tool in *-NOTFOUND) missing="$missing ${tool%%=*}" ;; esac
done
if [ -n "$missing" ]; then
    echo "skipped: the cl-style link needs clang-cl, lld-link and llvm-rc; not found:$missing"
    exit 77
fi

rm -rf "$build"
mkdir -p "$build"
log=$build/build.log
if ! "$cmake" -S "$source/tests/image/cl-link" -B "$build" -G "$generator" \
    -DCMAKE_TOOLCHAIN_FILE="$source/tests/image/cl-link/toolchain.cmake" \
    -DCMAKE_CXX_COMPILER="$clang_cl" -DCMAKE_LINKER="$lld_link" -DCMAKE_RC_COMPILER="$llvm_rc" \
    -DCMAKE_BUILD_TYPE="$config" -DTEST_PLACEHOLDER_SOURCE_DIR="$source" >"$log" 2>&1 ||
    ! "$cmake" --build "$build" --config "$config" --verbose >>"$log" 2>&1; then
    cat "$log"
    echo "FAIL: the probe does not configure or link in cl's style"
    exit 1
fi
# The link line, to see what the image was given.
grep -F -e "/MANIFEST" "$log"

status=0
for check in manifest aslr nx cet; do
    "$@" "$check" "$build/bin/$config/probe.exe" || status=1
done
exit $status

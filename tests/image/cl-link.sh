#!/bin/sh
# Links the probe in cl-link/ with clang-cl and lld-link, as Visual Studio's ClangCL toolset
# links test_placeholder, and checks the image with pe-image: the manifest, ASLR with high
# entropy, DEP and CET compatibility.
# usage: cl-link.sh SOURCE BUILD CONFIG CMAKE GENERATOR MAKE-PROGRAM CLANG-CL LLD-LINK LLVM-RC
#                   PE-IMAGE...
#   GENERATOR, MAKE-PROGRAM  this build's, which the probe's build takes
#   PE-IMAGE                 the pe-image tool, after any launcher (such as an emulator)
set -u
[ $# -ge 10 ] || {
    echo "usage: cl-link.sh SOURCE BUILD CONFIG CMAKE GENERATOR MAKE-PROGRAM CLANG-CL LLD-LINK" \
        "LLVM-RC PE-IMAGE..." >&2
    exit 2
}
source=$1 build=$2 config=$3 cmake=$4 generator=$5 make_program=$6
clang_cl=$7 lld_link=$8 llvm_rc=$9
shift 9

rm -rf "$build"
mkdir -p "$build"
log=$build/build.log
if ! "$cmake" -S "$source/tests/image/cl-link" -B "$build" -G "$generator" \
    -DCMAKE_MAKE_PROGRAM="$make_program" \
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

# cmake -D RELEASE_DIR=dir -D RELEASE_URL=url [-D RELEASE_NOTES=file] -P packaging/release.cmake
#   RELEASE_DIR    where the release goes: a folder that is empty or not there yet
#   RELEASE_URL    where its assets will be downloaded from, the GitHub release of this version:
#                  https://github.com/<owner>/<repository>/releases/download/v<version>, or
#                  .../v<version>-rc.<N> for a pre-release
#   RELEASE_NOTES  where given, the file that gets the version's section of CHANGELOG.md
#
# Assembles the release of the source this script is in, a Git checkout or an unpacked source
# package. Each Release preset below is configured, built and packed as a child process in a
# scratch folder of its own, build-releasing/<preset> (never the presets' own folders, which may
# be stale), made anew; a missing preset, tool or cross compiler stops it first, naming the
# package to install. RELEASE_DIR then gets the packages under their own names (kinds.cmake),
# each beside its SBOM; the source package, Git's archive of the commit, as
# <name>-<version>-source.tar.gz, only from a checkout without changes to what Git tracks (from
# anywhere else it says so and goes on); SHA256SUMS over every file at its top, in sha256sum's
# form; and under manifests/, which SHA256SUMS leaves out, what the package managers take
# (manifests.cmake). The packages are the presets' own, copied.
#
# Before anything is built it refuses a RELEASE_DIR that holds anything, a RELEASE_URL of
# another version or host, and a version without its section in CHANGELOG.md (changelog.cmake).
# The version is project()'s in CMakeLists.txt, which each build's settings file must repeat.
cmake_policy(VERSION 3.25...4.3)
get_filename_component(source "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
include("${CMAKE_CURRENT_LIST_DIR}/kinds.cmake") # tp_kind
include("${CMAKE_CURRENT_LIST_DIR}/changelog.cmake") # tp_changelog
include("${CMAKE_CURRENT_LIST_DIR}/write.cmake") # tp_write

# The presets built, and the kinds of package the release takes from each: static's files
# would have the same names as release's, and MSVC's and ClangCL's builds need Windows.
set(presets release linux-aarch64-release windows-release)
set(kinds_release tar.gz deb)
set(kinds_linux-aarch64-release tar.gz)
set(kinds_windows-release zip)
# The tool each kind needs to make the same bytes every time, and its Debian package.
set(tool_tar.gz "GNU tar (Debian: tar)")
set(tool_zip "Info-ZIP's zip (Debian: zip)")

foreach(name IN ITEMS RELEASE_DIR RELEASE_URL)
    if("${${name}}" STREQUAL "")
        message(FATAL_ERROR "${name} is not given: cmake -D RELEASE_DIR=<folder> -D "
                            "RELEASE_URL=<url> -P packaging/release.cmake")
    endif()
endforeach()
get_filename_component(out "${RELEASE_DIR}" ABSOLUTE)
string(REGEX REPLACE "([][*?])" "[\\1]" pattern "${out}")
file(GLOB held LIST_DIRECTORIES true "${pattern}/*")
if(held OR (EXISTS "${out}" AND NOT IS_DIRECTORY "${out}"))
    message(FATAL_ERROR "RELEASE_DIR=${RELEASE_DIR} is not an empty folder: a release is made "
                        "whole into a folder of its own, never over another's files")
endif()

# The project's name and version, as its project() call gives them.
file(READ "${source}/CMakeLists.txt" top)
set(number "[0-9]+[.][0-9]+[.][0-9]+")
if(NOT top MATCHES "\nproject\\(([A-Za-z0-9_]+)[ \n]+VERSION (${number})[ \n)]")
    message(FATAL_ERROR "${source}/CMakeLists.txt has no project(<name> VERSION x.y.z ...)")
endif()
set(name "${CMAKE_MATCH_1}")
set(version "${CMAKE_MATCH_2}")
string(REPLACE "." "[.]" version_pattern "${version}")
set(repository "https://github[.]com/[A-Za-z0-9_.-]+/[A-Za-z0-9_.-]+")
if(NOT RELEASE_URL MATCHES "^(${repository})/releases/download/v${version_pattern}(-rc[.][0-9]+)?$")
    message(FATAL_ERROR "RELEASE_URL=${RELEASE_URL} is not where GitHub serves the assets of "
                        "${name} ${version}: give https://github.com/<owner>/<repository>/"
                        "releases/download/v${version}, or v${version}-rc.<N>")
endif()
set(homepage "${CMAKE_MATCH_1}")
tp_changelog(notes "${source}/CHANGELOG.md" "${version}")
if(notes STREQUAL "")
    message(FATAL_ERROR "${source}/CHANGELOG.md has no section for ${version}: add "
                        "\"## [${version}] - YYYY-MM-DD\" with its changes (docs/releasing.md)")
endif()
message(STATUS "Release of ${name} ${version} into ${out}")

# The source package is Git's archive of the commit: it is made from a checkout (where .git is)
# whose tracked files are all committed, where the packages' time is the commit's too.
set(checkout OFF)
if(EXISTS "${source}/.git")
    set(checkout ON)
    find_package(Git QUIET)
    if(NOT GIT_EXECUTABLE)
        message(FATAL_ERROR "The source package is Git's archive of the commit checked out in "
                            "${source}: it needs Git (Debian: git)")
    endif()
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C "${GIT_EXECUTABLE}" -C "${source}"
        status --porcelain --untracked-files=no RESULT_VARIABLE status OUTPUT_VARIABLE changed
        ERROR_VARIABLE error)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "Git cannot read the checkout ${source}:\n${error}")
    elseif(changed)
        message(FATAL_ERROR "${source} has changes that are not committed, which the source "
                            "package would leave out and the packages hold: commit or stash "
                            "them\n${changed}")
    endif()
else()
    message(STATUS "No source package: ${source} is not a Git checkout (Git's archive of the "
                   "commit is the source package); every other asset is made")
endif()

# The presets, as this host lists them.
execute_process(COMMAND "${CMAKE_COMMAND}" --list-presets WORKING_DIRECTORY "${source}"
    OUTPUT_VARIABLE listed COMMAND_ERROR_IS_FATAL ANY)
foreach(preset IN LISTS presets)
    if(NOT listed MATCHES "\n *\"${preset}\"")
        message(FATAL_ERROR "The preset ${preset} is not there for this host: the release is "
                            "made on Linux, from a source that has it")
    endif()
endforeach()

# seconds(out): the time now, in seconds; the environment's SOURCE_DATE_EPOCH, which
# string(TIMESTAMP) would give, is the packages' and stays theirs.
function(seconds out)
    if(DEFINED ENV{SOURCE_DATE_EPOCH})
        set(epoch "$ENV{SOURCE_DATE_EPOCH}")
        unset(ENV{SOURCE_DATE_EPOCH})
        string(TIMESTAMP now "%s")
        set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
    else()
        string(TIMESTAMP now "%s")
    endif()
    set(${out} "${now}" PARENT_SCOPE)
endfunction()

# step(what log command...): runs the command in the source folder, its output in the file
# LOG, saying when it starts and ends, with its time; where it fails, shows LOG and stops. Each
# argument reaches the command whole, ";" and all (PARSE_ARGV escapes it).
set(scratch "${source}/build-releasing")
function(step what log)
    cmake_parse_arguments(PARSE_ARGV 2 step "" "" "")
    message(STATUS "${what}...")
    seconds(start)
    execute_process(COMMAND ${step_UNPARSED_ARGUMENTS} WORKING_DIRECTORY "${source}"
        RESULT_VARIABLE status
        OUTPUT_FILE "${scratch}/${log}" ERROR_FILE "${scratch}/${log}")
    seconds(end)
    math(EXPR took "${end} - ${start}")
    if(NOT status EQUAL 0)
        file(READ "${scratch}/${log}" output)
        message("${output}")
        message(FATAL_ERROR "${what} failed (${status}) after ${took} s: its output is above, "
                            "and in ${scratch}/${log}")
    endif()
    message(STATUS "${what}: done in ${took} s")
endfunction()

# Each preset configured first, without the tests, whose tools (Wine, qemu) the packages do not
# need: a missing compiler or tool stops it before any build. Each build's settings file then
# says whether it makes the kinds asked of it, with the tools that make their bytes repeat.
file(REMOVE_RECURSE "${scratch}")
file(MAKE_DIRECTORY "${scratch}")
foreach(preset IN LISTS presets)
    step("Configuring ${preset}" ${preset}-configure.log
        "${CMAKE_COMMAND}" --preset ${preset} -B "${scratch}/${preset}" -DBUILD_TESTING=OFF)
endforeach()
foreach(preset IN LISTS presets)
    set(settings "${scratch}/${preset}/package-settings.cmake")
    include("${settings}") # tp_name, tp_version, tp_packages, tp_no_deb
    if(NOT "${tp_name} ${tp_version}" STREQUAL "${name} ${version}")
        message(FATAL_ERROR "${preset} packs ${tp_name} ${tp_version}, not ${name} ${version}")
    endif()
    foreach(kind IN LISTS kinds_${preset})
        tp_kind(package ${kind} "${settings}")
        if(kind STREQUAL "deb" AND tp_no_deb)
            message(FATAL_ERROR "${preset} makes no .deb here: ${tp_no_deb}")
        elseif(NOT kind IN_LIST tp_packages)
            message(FATAL_ERROR "${preset} makes no .${kind} here")
        elseif(NOT package_tool)
            message(FATAL_ERROR "The .${kind} of ${preset} needs ${tool_${kind}}, to repeat "
                                "its bytes")
        endif()
    endforeach()
endforeach()

foreach(preset IN LISTS presets)
    set(build "${scratch}/${preset}")
    list(JOIN kinds_${preset} ", ." made)
    step("Building ${preset}" ${preset}-build.log
        "${CMAKE_COMMAND}" --build "${build}" --config Release)
    step("Packing ${preset}: .${made}" ${preset}-pack.log
        "${CMAKE_CPACK_COMMAND}" -C Release --config "${build}/CPackConfig.cmake" -B "${build}"
        "-DTEST_PLACEHOLDER_PACKAGES=${kinds_${preset}}")
endforeach()
if(checkout)
    step("Packing the source" source-pack.log "${CMAKE_CPACK_COMMAND}"
        --config "${scratch}/release/CPackSourceConfig.cmake" -B "${scratch}/release")
endif()

# The release's folder: the assets, SHA256SUMS, the manifests and the notes.
file(MAKE_DIRECTORY "${out}")
foreach(preset IN LISTS presets)
    foreach(kind IN LISTS kinds_${preset})
        tp_kind(package ${kind} "${scratch}/${preset}/package-settings.cmake")
        set(made "${scratch}/${preset}/${package_file}")
        file(COPY "${made}" "${made}.cdx.json" DESTINATION "${out}")
    endforeach()
endforeach()
set(source_asset "")
if(checkout)
    include("${scratch}/release/package-settings.cmake") # tp_source_archive
    set(source_asset "${name}-${version}-source.tar.gz")
    file(COPY_FILE "${scratch}/release/${tp_source_archive}.tar.gz" "${out}/${source_asset}")
endif()
step("Writing the manifests" manifests.log "${CMAKE_COMMAND}"
    "-DSETTINGS=${scratch}/windows-release/package-settings.cmake" "-DDIR=${out}"
    "-DURL=${RELEASE_URL}" "-DHOMEPAGE=${homepage}" "-DSOURCE=${source_asset}"
    -P "${CMAKE_CURRENT_LIST_DIR}/manifests.cmake")
file(GLOB assets LIST_DIRECTORIES false RELATIVE "${out}" "${pattern}/*")
list(SORT assets)
set(sums "")
foreach(asset IN LISTS assets)
    file(SHA256 "${out}/${asset}" sha256)
    string(APPEND sums "${sha256}  ${asset}\n")
endforeach()
tp_write("${out}/SHA256SUMS" "${sums}")
if(RELEASE_NOTES)
    get_filename_component(notes_file "${RELEASE_NOTES}" ABSOLUTE)
    tp_write("${notes_file}" "${notes}\n")
endif()
file(REMOVE_RECURSE "${scratch}")
list(JOIN assets "\n  " listed)
message(STATUS "Release of ${name} ${version} in ${out}:\n  ${listed}\n  SHA256SUMS\n"
               "  manifests/ (for the package managers, not listed)")

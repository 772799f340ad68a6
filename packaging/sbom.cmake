# Writes <FINAL>.cdx.json, a CycloneDX 1.6 bill of materials naming the project, the SHA-256 of
# the package and each component of the link record, for each package before it takes its
# final name, in a process of its own.
#
# Reads:
#   tp_name, tp_version  of the settings file
# usage: cmake -D SETTINGS=file -D PACKAGE=file -D FINAL=file -D RECORD=file -P sbom.cmake
#          (run by publish.cmake)
#   SETTINGS  the settings file
#   PACKAGE   the package, under its hidden name
#   FINAL     the name it then takes
#   RECORD    the link record (empty for the source package, which links nothing)
#
# It holds no time and its serial number follows from the package's bytes, so it repeats as the
# package does.
cmake_policy(VERSION 3.25...4.3) # the policies of this project, not CPack's defaults
include("${SETTINGS}")
# A purl in the form the purl libraries write: the name percent-encoded, the version too but
# for its colons and plus signs. Of what Debian allows in a name (a-z 0-9 + - .) only + is
# encoded, and nothing of what it allows in a version (A-Z a-z 0-9 . + ~ - :).
function(purl out package version arch)
    string(REPLACE "+" "%2B" package "${package}")
    set(${out} "pkg:deb/debian/${package}@${version}?arch=${arch}" PARENT_SCOPE)
endfunction()
include("${CMAKE_CURRENT_LIST_DIR}/record.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/licences.cmake") # tp_licence
include("${CMAKE_CURRENT_LIST_DIR}/write.cmake") # tp_write

set(components "[]")
set(refs)
if(RECORD)
    record_read("${RECORD}" record)
    foreach(line IN LISTS record_lines)
        record_fields("${line}")
        if(package)
            purl(ref "${package}" "${version}" "${arch}")
            set(name "${package}")
        else()
            set(ref "file:${path}")
            set(name "${path}")
            set(version "${record_toolchain}")
        endif()
        if(ref IN_LIST refs)
            continue()
        endif()
        list(APPEND refs "${ref}")
        set(licence "NOASSERTION")
        if(source)
            tp_licence(row "${source}")
        endif()
        if(source AND row)
            list(GET row 1 licence)
        endif()
        set(c "{\"type\": \"library\"}")
        string(JSON c SET "${c}" bom-ref "\"${ref}\"")
        string(JSON c SET "${c}" name "\"${name}\"")
        string(JSON c SET "${c}" version "\"${version}\"")
        if(package)
            string(JSON c SET "${c}" purl "\"${ref}\"")
        else()
            string(JSON c SET "${c}" description
                "\"not from a package: the file's path and SHA-256, and the toolchain's version\"")
            string(JSON c SET "${c}" hashes "[{\"alg\": \"SHA-256\", \"content\": \"${sha256}\"}]")
        endif()
        string(JSON c SET "${c}" licenses "[{\"expression\": \"${licence}\"}]")
        set(properties "[{\"name\": \"test_placeholder:linked\", \"value\": \"${kind}\"}]")
        if(source)
            string(JSON properties SET "${properties}" 1
                "{\"name\": \"test_placeholder:source\", \"value\": \"${source} ${source_version}\"}")
        endif()
        string(JSON c SET "${c}" properties "${properties}")
        string(JSON i LENGTH "${components}")
        string(JSON components SET "${components}" ${i} "${c}")
    endforeach()
endif()

file(SHA256 "${PACKAGE}" sha256)
get_filename_component(file_name "${FINAL}" NAME)
get_filename_component(folder "${FINAL}" DIRECTORY)
string(UUID serial NAMESPACE 6ba7b811-9dad-11d1-80b4-00c04fd430c8 NAME "${sha256}" TYPE SHA1)
set(main "{\"type\": \"application\"}")
set(ref "pkg:generic/${tp_name}@${tp_version}")
string(JSON main SET "${main}" bom-ref "\"${ref}\"")
string(JSON main SET "${main}" name "\"${tp_name}\"")
string(JSON main SET "${main}" version "\"${tp_version}\"")
string(JSON main SET "${main}" licenses "[{\"license\": {\"id\": \"0BSD\"}}]")
string(JSON main SET "${main}" purl "\"${ref}\"")
string(JSON main SET "${main}" hashes "[{\"alg\": \"SHA-256\", \"content\": \"${sha256}\"}]")
string(JSON main SET "${main}" properties
    "[{\"name\": \"test_placeholder:package\", \"value\": \"${file_name}\"}]")
set(bom "{\"bomFormat\": \"CycloneDX\", \"specVersion\": \"1.6\", \"version\": 1}")
string(JSON bom SET "${bom}" serialNumber "\"urn:uuid:${serial}\"")
string(JSON bom SET "${bom}" metadata "{}")
string(JSON bom SET "${bom}" metadata component "${main}")
string(JSON bom SET "${bom}" components "${components}")
# Under a hidden name until it is whole.
set(part "${folder}/.part-${file_name}.cdx.json")
tp_write("${part}" "${bom}\n")
file(RENAME "${part}" "${folder}/${file_name}.cdx.json")

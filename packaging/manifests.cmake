# cmake -D SETTINGS=file -D DIR=dir -D URL=url -D HOMEPAGE=url [-D SOURCE=name]
#       -P manifests.cmake                          (run by release.cmake)
#   SETTINGS  the settings file of the build that made the Windows .zip
#   DIR       the release's folder, which holds the .zip and SOURCE; the manifests go to
#             DIR/manifests
#   URL       where the release's assets are downloaded from, each as URL/<its name>; it ends
#             in /v<version>, which the next release's URL has in its place
#   HOMEPAGE  the project's home page
#   SOURCE    the source package's name in DIR; without it, no Homebrew formula
#
# Writes the package managers' manifests, each naming its asset by URL and SHA-256:
#   winget/<id>.yaml, .installer.yaml, .locale.en-US.yaml   winget's multi-file manifest
#                           (1.6.0): the .zip, whose program is a portable command
#   scoop/<name>.json       Scoop's: the .zip, and how its autoupdate finds the next release's,
#                           with its hash in that release's SHA256SUMS
#   homebrew/<name>.rb      a Homebrew formula that builds the source package with CMake
# Of the settings file it reads tp_name, tp_version, tp_summary, tp_description, tp_maintainer,
# tp_archive (the .zip's top folder), tp_program, tp_processor and tp_line (the program's line),
# and kinds.cmake the .zip's name. The winget identifier is decided here, once: a package manager keeps it for good.
cmake_policy(VERSION 3.25...4.3)
include("${SETTINGS}")
include("${CMAKE_CURRENT_LIST_DIR}/kinds.cmake") # tp_kind
include("${CMAKE_CURRENT_LIST_DIR}/write.cmake") # tp_write
set(winget_id "${tp_name}.${tp_name}") # publisher.package, both the project's own name
set(licence 0BSD) # LICENSE's
# The line the program writes, which the formula's test expects.
set(line "${tp_line}")

tp_kind(zip zip "${SETTINGS}")
set(zip "${zip_file}")
file(SHA256 "${DIR}/${zip}" zip_sha256)
set(out "${DIR}/manifests")
file(REMOVE_RECURSE "${out}")
# The summary as a sentence's start, which the managers' own guides ask of a description.
string(SUBSTRING "${tp_summary}" 0 1 first)
string(SUBSTRING "${tp_summary}" 1 -1 rest)
string(TOUPPER "${first}" first)
set(summary "${first}${rest}")
string(REPLACE "\n" " " description "${tp_description}")
string(REGEX REPLACE " <.*" "" publisher "${tp_maintainer}")
# The next release's URL and folder, as Scoop's autoupdate writes them from its version.
string(REPLACE "/v${tp_version}" "/v$version" next_url "${URL}")
string(REPLACE "${tp_version}" "$version" next_zip "${zip}")
string(REPLACE "${tp_version}" "$version" next_folder "${tp_archive}")

# winget: a YAML file of each kind, every text value in single quotes (a quote doubled), so
# that no character of it means anything to YAML.
function(quoted out text)
    string(REPLACE "'" "''" text "${text}")
    set(${out} "'${text}'" PARENT_SCOPE)
endfunction()
# winget's names for the processors of Windows.
set(architecture "${tp_processor}")
if(tp_processor STREQUAL "x86_64")
    set(architecture x64)
elseif(tp_processor MATCHES "^(aarch64|arm64)$")
    set(architecture arm64)
endif()
set(schema "# yaml-language-server: $schema=https://aka.ms/winget-manifest")
set(identity "PackageIdentifier: ${winget_id}\nPackageVersion: ${tp_version}\n")
set(manifest_version "ManifestVersion: 1.6.0\n")
string(REPLACE "/" "\\" program "${tp_archive}/${tp_program}")
get_filename_component(command "${tp_program}" NAME_WE)
string(TOUPPER "${zip_sha256}" upper_sha256)
foreach(field IN ITEMS publisher tp_name summary description)
    quoted(${field}_yaml "${${field}}")
endforeach()
string(CONCAT version_yaml "${schema}.version.1.6.0.schema.json\n${identity}"
    "DefaultLocale: en-US\nManifestType: version\n${manifest_version}")
string(CONCAT installer_yaml "${schema}.installer.1.6.0.schema.json\n${identity}"
    "InstallerType: zip\nNestedInstallerType: portable\nNestedInstallerFiles:\n"
    "- RelativeFilePath: ${program}\n  PortableCommandAlias: ${command}\n"
    "Commands:\n- ${command}\n"
    "Installers:\n- Architecture: ${architecture}\n  InstallerUrl: ${URL}/${zip}\n"
    "  InstallerSha256: ${upper_sha256}\n"
    "ManifestType: installer\n${manifest_version}")
string(CONCAT locale_yaml "${schema}.defaultLocale.1.6.0.schema.json\n${identity}"
    "PackageLocale: en-US\nPublisher: ${publisher_yaml}\nPackageName: ${tp_name_yaml}\n"
    "PackageUrl: ${HOMEPAGE}\nLicense: ${licence}\nShortDescription: ${summary_yaml}\n"
    "Description: ${description_yaml}\nManifestType: defaultLocale\n${manifest_version}")
tp_write("${out}/winget/${winget_id}.yaml" "${version_yaml}")
tp_write("${out}/winget/${winget_id}.installer.yaml" "${installer_yaml}")
tp_write("${out}/winget/${winget_id}.locale.en-US.yaml" "${locale_yaml}")

# Scoop: the .zip's top folder is taken as the app's, whose bin/ holds the program.
# scoop_set(value key...): sets the string VALUE at the path KEY... of the manifest.
function(scoop_set value)
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE "\"" "\\\"" value "${value}")
    string(JSON json SET "${scoop}" ${ARGN} "\"${value}\"")
    set(scoop "${json}" PARENT_SCOPE)
endfunction()
set(scoop "{\"autoupdate\": {\"hash\": {}}, \"checkver\": {}}")
scoop_set("${tp_version}" version)
scoop_set("${summary}" description)
scoop_set("${HOMEPAGE}" homepage)
scoop_set("${licence}" license)
scoop_set("${URL}/${zip}" url)
scoop_set("${zip_sha256}" hash)
scoop_set("${tp_archive}" extract_dir)
string(REPLACE "/" "\\" bin "${tp_program}")
scoop_set("${bin}" bin)
scoop_set("${HOMEPAGE}" checkver github)
scoop_set("${next_url}/${next_zip}" autoupdate url)
scoop_set("${next_folder}" autoupdate extract_dir)
scoop_set("$baseurl/SHA256SUMS" autoupdate hash url)
tp_write("${out}/scoop/${tp_name}.json" "${scoop}\n")

# Homebrew: a formula of the source package, built and installed with CMake.
if(NOT SOURCE)
    message(STATUS "No Homebrew formula: it builds the source package, which is not here")
    return()
endif()
file(SHA256 "${DIR}/${SOURCE}" source_sha256)
# Its class is the formula's name in camel case, as Homebrew finds it.
string(REGEX MATCHALL "[A-Za-z0-9]+" words "${tp_name}")
set(class "")
foreach(word IN LISTS words)
    string(SUBSTRING "${word}" 0 1 first)
    string(SUBSTRING "${word}" 1 -1 rest)
    string(TOUPPER "${first}" first)
    string(APPEND class "${first}${rest}")
endforeach()
# In Ruby's double quotes, where "#{" would interpolate.
string(REGEX REPLACE "([\\\"#])" "\\\\\\1" desc "${summary}")
string(CONCAT formula
    "class ${class} < Formula\n"
    "  desc \"${desc}\"\n"
    "  homepage \"${HOMEPAGE}\"\n"
    "  url \"${URL}/${SOURCE}\"\n"
    "  sha256 \"${source_sha256}\"\n"
    "  license \"${licence}\"\n"
    "\n"
    "  depends_on \"cmake\" => :build\n"
    "\n"
    "  def install\n"
    "    system \"cmake\", \"-S\", \".\", \"-B\", \"build\", *std_cmake_args\n"
    "    system \"cmake\", \"--build\", \"build\"\n"
    "    system \"cmake\", \"--install\", \"build\"\n"
    "  end\n"
    "\n"
    "  test do\n"
    "    assert_equal \"${line}\\n\", shell_output(\"#{bin}/${command}\", 0)\n"
    "  end\n"
    "end\n")
tp_write("${out}/homebrew/${tp_name}.rb" "${formula}")

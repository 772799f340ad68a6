// pe-image: checks the Windows image as its loader sees it, from the PE headers and the
// resources in the file itself, so that an image from any toolchain is checked the same way.
//
// usage: pe-image CHECK IMAGE
//   CHECK  format (PE32+ for this tool's own machine, x86-64 or ARM64), console (console
//          subsystem), manifest (the embedded manifest asks for no elevation), imports (only
//          DLLs that every Windows has), aslr (relocatable anywhere in the 64-bit space), nx
//          (DEP-compatible), cet (compatible with CET shadow stacks) or wx (no section both
//          writable and executable)

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// The file's bytes and headers. Every read is bounds-checked, so that a damaged file fails
// a check instead of crashing the checker.
class Image {
  public:
    bool load(const wchar_t *path)
    {
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            return false;
        }
        bytes_.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        IMAGE_DOS_HEADER dos{};
        DWORD signature = 0;
        if (!read(0, dos) || dos.e_magic != IMAGE_DOS_SIGNATURE || !read(dos.e_lfanew, signature) ||
            signature != IMAGE_NT_SIGNATURE) {
            return false;
        }
        const std::size_t file_header_at = dos.e_lfanew + sizeof signature;
        const std::size_t optional_header_at = file_header_at + sizeof file_header_;
        if (!read(file_header_at, file_header_) || !read(optional_header_at, optional_header_)) {
            return false;
        }
        sections_.resize(file_header_.NumberOfSections);
        for (std::size_t i = 0; i < sections_.size(); ++i) {
            if (!read(optional_header_at + file_header_.SizeOfOptionalHeader +
                          i * sizeof(IMAGE_SECTION_HEADER),
                      sections_[i])) {
                return false;
            }
        }
        return true;
    }

    template <class T> bool read(std::size_t offset, T &value) const
    {
        if (offset > bytes_.size() || bytes_.size() - offset < sizeof value) {
            return false;
        }
        std::memcpy(&value, bytes_.data() + offset, sizeof value);
        return true;
    }

    // Where the address relative to the image base lies in the file, or npos.
    std::size_t offset_of(DWORD rva) const
    {
        for (const IMAGE_SECTION_HEADER &section : sections_) {
            if (rva >= section.VirtualAddress &&
                rva - section.VirtualAddress < section.SizeOfRawData) {
                return section.PointerToRawData + (rva - section.VirtualAddress);
            }
        }
        return std::string::npos;
    }

    // The null-terminated string at rva, or "" when there is none.
    std::string string_at(DWORD rva) const
    {
        const std::size_t offset = offset_of(rva);
        if (offset >= bytes_.size()) {
            return "";
        }
        const std::size_t end = bytes_.find('\0', offset);
        return end == std::string::npos ? "" : bytes_.substr(offset, end - offset);
    }

    // The data of the resource of this type and id, in its first language, or "".
    std::string resource(WORD type, WORD id) const
    {
        // Three levels of directories, by type, id and language; an entry is a name or id
        // and an offset from the root, to a subdirectory when its top bit is set.
        const std::size_t root = offset_of(
            optional_header_.DataDirectory[IMAGE_DIRECTORY_ENTRY_RESOURCE].VirtualAddress);
        if (root == std::string::npos) {
            return "";
        }
        DWORD target = subdirectory;
        for (const int level : {0, 1, 2}) {
            IMAGE_RESOURCE_DIRECTORY directory{};
            const std::size_t at = root + (target & ~subdirectory);
            if ((target & subdirectory) == 0 || !read(at, directory)) {
                return "";
            }
            const std::size_t entries = at + sizeof directory;
            const int listed = directory.NumberOfNamedEntries + directory.NumberOfIdEntries;
            const WORD wanted = level == 0 ? type : id;
            DWORD entry[2] = {};
            target = 0;
            for (int i = 0; i < listed && target == 0; ++i) {
                if (!read(entries + i * sizeof entry, entry)) {
                    return "";
                }
                if (level == 2 || entry[0] == wanted) {
                    target = entry[1];
                }
            }
        }
        IMAGE_RESOURCE_DATA_ENTRY data{};
        if (target == 0 || (target & subdirectory) != 0 || !read(root + target, data)) {
            return "";
        }
        const std::size_t offset = offset_of(data.OffsetToData);
        if (offset > bytes_.size() || bytes_.size() - offset < data.Size) {
            return "";
        }
        return bytes_.substr(offset, data.Size);
    }

    // How many resources of this type the image holds, over every id and language.
    std::size_t count(WORD type) const
    {
        const std::size_t root = offset_of(
            optional_header_.DataDirectory[IMAGE_DIRECTORY_ENTRY_RESOURCE].VirtualAddress);
        std::size_t total = 0;
        for (const Entry &by_type : entries_of(root, subdirectory)) {
            if (by_type.first == type) {
                for (const Entry &by_id : entries_of(root, by_type.second)) {
                    total += entries_of(root, by_id.second).size();
                }
            }
        }
        return total;
    }

    const IMAGE_FILE_HEADER &file_header() const { return file_header_; }
    const IMAGE_OPTIONAL_HEADER64 &optional_header() const { return optional_header_; }
    const std::vector<IMAGE_SECTION_HEADER> &sections() const { return sections_; }

  private:
    static constexpr DWORD subdirectory = 0x80000000U;

    // A resource directory's entry: its name or id, and its target, an offset from the root
    // of the directories, to a subdirectory when its top bit is set.
    using Entry = std::pair<DWORD, DWORD>;

    // The entries of the subdirectory that target names, or none.
    std::vector<Entry> entries_of(std::size_t root, DWORD target) const
    {
        std::vector<Entry> found;
        IMAGE_RESOURCE_DIRECTORY directory{};
        const std::size_t at = root + (target & ~subdirectory);
        if (root == std::string::npos || (target & subdirectory) == 0 || !read(at, directory)) {
            return found;
        }
        DWORD entry[2] = {};
        const int listed = directory.NumberOfNamedEntries + directory.NumberOfIdEntries;
        for (int i = 0; i < listed && read(at + sizeof directory + i * sizeof entry, entry); ++i) {
            found.emplace_back(entry[0], entry[1]);
        }
        return found;
    }

    std::string bytes_;
    IMAGE_FILE_HEADER file_header_{};
    IMAGE_OPTIONAL_HEADER64 optional_header_{};
    std::vector<IMAGE_SECTION_HEADER> sections_;
};

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string hex(unsigned value)
{
    std::ostringstream text;
    text << "0x" << std::hex << value;
    return text.str();
}

// The value of the attribute in the element's text, in either kind of quotes, or "".
std::string attribute(const std::string &element, const std::string &name)
{
    for (std::size_t at = element.find(name); at != std::string::npos;
         at = element.find(name, at + 1)) {
        // A whole attribute name: after a space and before the equals sign.
        if (at == 0 || std::isspace(static_cast<unsigned char>(element[at - 1])) == 0) {
            continue;
        }
        std::size_t i = at + name.size();
        while (i < element.size() && std::isspace(static_cast<unsigned char>(element[i])) != 0) {
            ++i;
        }
        if (i >= element.size() || element[i] != '=') {
            continue;
        }
        i = element.find_first_of("\"'", i);
        const std::size_t end = i == std::string::npos ? i : element.find(element[i], i + 1);
        if (end != std::string::npos) {
            return element.substr(i + 1, end - i - 1);
        }
    }
    return "";
}

// The machine the image is for: this tool's own, as it is built with the image's toolchain.
#if defined(_M_ARM64) || defined(__aarch64__)
constexpr WORD machine = IMAGE_FILE_MACHINE_ARM64;
constexpr char machine_name[] = "ARM64";
#else
constexpr WORD machine = IMAGE_FILE_MACHINE_AMD64;
constexpr char machine_name[] = "x86-64";
#endif

// Each check returns what is wrong with the image, or "".

std::string check_format(const Image &image)
{
    if (image.file_header().Machine != machine ||
        image.optional_header().Magic != IMAGE_NT_OPTIONAL_HDR64_MAGIC) {
        return std::string("not a PE32+ image for ") + machine_name + ": machine " +
               hex(image.file_header().Machine) + ", optional header magic " +
               hex(image.optional_header().Magic);
    }
    return "";
}

std::string check_console(const Image &image)
{
    const WORD subsystem = image.optional_header().Subsystem;
    if (subsystem != IMAGE_SUBSYSTEM_WINDOWS_CUI) {
        return "not a console program: subsystem " + std::to_string(subsystem);
    }
    return "";
}

std::string check_manifest(const Image &image)
{
    // The manifest Windows reads when it starts the program.
    constexpr WORD rt_manifest = 24;
    constexpr WORD createprocess_manifest_resource_id = 1;
    const std::string manifest = image.resource(rt_manifest, createprocess_manifest_resource_id);
    // Windows reads one; another, of any id or language, would be one it does not read.
    const std::size_t manifests = image.count(rt_manifest);
    if (manifests > 1) {
        return std::to_string(manifests) + " manifest resources where there should be one";
    }
    const std::size_t start = manifest.find("requestedExecutionLevel");
    const std::string element =
        start == std::string::npos ? "" : manifest.substr(start, manifest.find('>', start) - start);
    if (attribute(element, "level") != "asInvoker" || attribute(element, "uiAccess") != "false") {
        return "no manifest resource that asks for asInvoker without uiAccess:\n" +
               (manifest.empty() ? "  (no RT_MANIFEST resource 1)" : manifest);
    }
    return "";
}

std::string check_imports(const Image &image)
{
    const IMAGE_DATA_DIRECTORY &table =
        image.optional_header().DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    std::string foreign;
    std::string all;
    IMAGE_IMPORT_DESCRIPTOR import{};
    for (std::size_t at = image.offset_of(table.VirtualAddress);
         image.read(at, import) && import.Name != 0; at += sizeof import) {
        const std::string dll = image.string_at(import.Name);
        const std::string name = lower(dll);
        const bool crt =
            name.rfind("api-ms-win-crt-", 0) == 0 && name.compare(name.size() - 4, 4, ".dll") == 0;
        if (name != "kernel32.dll" && name != "msvcrt.dll" && !crt) {
            foreign += " " + dll;
        }
        all += " " + dll;
    }
    if (all.empty()) {
        return "no import table found";
    }
    if (!foreign.empty()) {
        return "imports DLLs that Windows does not have:" + foreign + " (all:" + all + ")";
    }
    return "";
}

struct Flag {
    WORD value;
    const char *name;
};

// The flags that DllCharacteristics lacks, by name, or "".
std::string lacking(const Image &image, std::initializer_list<Flag> flags)
{
    const WORD characteristics = image.optional_header().DllCharacteristics;
    std::string missing;
    for (const Flag &flag : flags) {
        if ((characteristics & flag.value) == 0) {
            missing += std::string(" ") + flag.name;
        }
    }
    return missing.empty() ? "" : "DllCharacteristics " + hex(characteristics) + " lacks" + missing;
}

std::string check_aslr(const Image &image)
{
    return lacking(image, {{IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE, "DYNAMIC_BASE"},
                           {IMAGE_DLLCHARACTERISTICS_HIGH_ENTROPY_VA, "HIGH_ENTROPY_VA"}});
}

std::string check_nx(const Image &image)
{
    return lacking(image, {{IMAGE_DLLCHARACTERISTICS_NX_COMPAT, "NX_COMPAT"}});
}

std::string check_cet(const Image &image)
{
    // The mark is not in DllCharacteristics but in the extended ones, a debug directory entry
    // of its own. MinGW's headers name neither, so the values are the PE format's.
    constexpr DWORD ex_dllcharacteristics = 20;
    constexpr DWORD cet_compat = 0x1;
    const IMAGE_DATA_DIRECTORY &table =
        image.optional_header().DataDirectory[IMAGE_DIRECTORY_ENTRY_DEBUG];
    const std::size_t start = image.offset_of(table.VirtualAddress);
    IMAGE_DEBUG_DIRECTORY entry{};
    for (std::size_t at = 0; start != std::string::npos && at + sizeof entry <= table.Size &&
                             image.read(start + at, entry);
         at += sizeof entry) {
        DWORD flags = 0;
        if (entry.Type == ex_dllcharacteristics && entry.SizeOfData >= sizeof flags &&
            image.read(entry.PointerToRawData, flags)) {
            return (flags & cet_compat) != 0
                       ? ""
                       : "extended DllCharacteristics " + hex(flags) + " lacks CET_COMPAT";
        }
    }
    return "no extended DllCharacteristics, so not marked CET-compatible";
}

std::string check_wx(const Image &image)
{
    std::string both;
    for (const IMAGE_SECTION_HEADER &section : image.sections()) {
        constexpr DWORD wx = IMAGE_SCN_MEM_WRITE | IMAGE_SCN_MEM_EXECUTE;
        if ((section.Characteristics & wx) == wx) {
            const char *name = reinterpret_cast<const char *>(section.Name);
            both += " " + std::string(name, strnlen(name, sizeof section.Name));
        }
    }
    return both.empty() ? "" : "sections both writable and executable:" + both;
}

struct Check {
    const wchar_t *name;
    std::string (*run)(const Image &);
};

const Check checks[] = {
    {L"format", check_format},   {L"console", check_console}, {L"manifest", check_manifest},
    {L"imports", check_imports}, {L"aslr", check_aslr},       {L"nx", check_nx},
    {L"cet", check_cet},         {L"wx", check_wx},
};

} // namespace

int wmain(int argc, wchar_t **argv)
{
    const Check *check = nullptr;
    for (const Check &candidate : checks) {
        if (argc == 3 && std::wcscmp(argv[1], candidate.name) == 0) {
            check = &candidate;
        }
    }
    if (check == nullptr) {
        (void)std::fputs("usage: pe-image format|console|manifest|imports|aslr|nx|cet|wx IMAGE\n",
                         stderr);
        return 2;
    }
    Image image;
    if (!image.load(argv[2])) {
        (void)std::printf("FAIL: %ls: not a PE image that can be read\n", argv[2]);
        return 1;
    }
    // Every other check reads PE32+ fields.
    std::string problem = check_format(image);
    if (problem.empty()) {
        problem = check->run(image);
    }
    if (!problem.empty()) {
        (void)std::printf("FAIL: %ls: %s\n", argv[2], problem.c_str());
        return 1;
    }
    (void)std::printf("ok: %ls\n", check->name);
    return 0;
}

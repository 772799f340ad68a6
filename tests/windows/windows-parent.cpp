// windows-parent: starts test_placeholder the way a Windows program does, with CreateProcessW,
// under each condition of one group, and checks every start: exit status 0 within the time
// limit, nothing on stderr and, where stdout can be read back, the line byte for byte.
//
// usage: windows-parent GROUP IMAGE
//   GROUP  streams, creation, command-line, environment, job or many
// Exits 0 when every row passes, 1 when one fails.

#include <windows.h>

#include <cctype>
#include <cstdio>
#include <cwchar>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The line, as the tests expect it (TEST_PLACEHOLDER_LINE, tests/windows/CMakeLists.txt), in
// text mode's CR LF.
constexpr char expected_line[] = TEST_PLACEHOLDER_LINE "\r\n";

// A program that waits on stdin is killed and reported, instead of hanging the suite. The limit
// catches a hang, not a slow start: fifty children under Wine on two busy cores have taken more
// than 20 s to let their pipes go.
constexpr ULONGLONG time_limit_s = 60;
constexpr ULONGLONG time_limit_ms = time_limit_s * 1000;

struct Closer {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using Handle = std::unique_ptr<void, Closer>;

// What the child's standard handles are. Unless a row says otherwise, stdin is a pipe that
// this process holds open and never writes (a read would wait), and stderr is a pipe.
enum class Streams {
    pipes,
    stdout_file,
    stdout_nul,
    stdout_null,
    stdout_invalid,
    all_null,
    stdout_reader_gone,
    stdout_read_only_file,
    stdout_one_byte_pipe,
};
enum class Arguments { none, empty_command_line, longest_command_line, non_ascii };
enum class Environment { inherited, empty, large };

struct Launch {
    Streams streams = Streams::pipes;
    DWORD flags = 0;
    Arguments arguments = Arguments::none;
    Environment environment = Environment::inherited;
    bool memory_limited_job = false;
    std::size_t count = 1; // started all at once, then judged one by one
};

constexpr std::size_t fifty = 50;

struct Row {
    const wchar_t *group;
    const char *name;
    void (*set)(Launch &);
};

// Wine 8.0 differs from Windows in ways these rows meet; under Wine each row is judged on
// what Wine can show:
// - it hands the child the standard handles in STARTUPINFO even without inheritance, which
//   Windows needs: every row passes them by inheritance, as a Windows parent must;
// - an "empty" environment gets nine variables of Wine's own;
// - job limits are accepted but not enforced, so the job row shows only that the program
//   runs inside a job;
// - a new console on a headless desktop may hold the child's pipes open for seconds after it
//   ends, which the time limit leaves room for.
const Row rows[] = {
    {L"streams", "stdout and stderr pipes, stdin a pipe never closed", [](Launch &) {}},
    {L"streams", "stdout a file", [](Launch &l) { l.streams = Streams::stdout_file; }},
    {L"streams", "stdout the NUL device", [](Launch &l) { l.streams = Streams::stdout_nul; }},
    {L"streams", "stdout NULL", [](Launch &l) { l.streams = Streams::stdout_null; }},
    {L"streams", "stdout INVALID_HANDLE_VALUE",
     [](Launch &l) { l.streams = Streams::stdout_invalid; }},
    {L"streams", "all three standard handles NULL",
     [](Launch &l) { l.streams = Streams::all_null; }},
    {L"streams", "stdout a pipe whose reader has gone",
     [](Launch &l) { l.streams = Streams::stdout_reader_gone; }},
    {L"streams", "stdout a file opened read-only",
     [](Launch &l) { l.streams = Streams::stdout_read_only_file; }},
    {L"streams", "stdout a one-byte pipe read while it runs",
     [](Launch &l) { l.streams = Streams::stdout_one_byte_pipe; }},
    {L"creation", "DETACHED_PROCESS", [](Launch &l) { l.flags = DETACHED_PROCESS; }},
    {L"creation", "CREATE_NO_WINDOW", [](Launch &l) { l.flags = CREATE_NO_WINDOW; }},
    {L"creation", "CREATE_NEW_CONSOLE", [](Launch &l) { l.flags = CREATE_NEW_CONSOLE; }},
    {L"command-line", "an empty command line",
     [](Launch &l) { l.arguments = Arguments::empty_command_line; }},
    {L"command-line", "a 32,766-character command line",
     [](Launch &l) { l.arguments = Arguments::longest_command_line; }},
    {L"command-line", "non-ASCII arguments", [](Launch &l) { l.arguments = Arguments::non_ascii; }},
    {L"environment", "an empty environment block",
     [](Launch &l) { l.environment = Environment::empty; }},
    {L"environment", "a large environment block",
     [](Launch &l) { l.environment = Environment::large; }},
    {L"job", "a job object with a memory limit", [](Launch &l) { l.memory_limited_job = true; }},
    {L"many", "fifty at once", [](Launch &l) { l.count = fifty; }},
};

// A pipe whose child end the child inherits; this process's end is not inherited, so that no
// other child holds it open.
bool make_pipe(Handle &ours, Handle &childs, bool child_writes, DWORD size = 0)
{
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    HANDLE reader = nullptr;
    HANDLE writer = nullptr;
    if (CreatePipe(&reader, &writer, &inherited, size) == 0) {
        return false;
    }
    ours.reset(child_writes ? reader : writer);
    childs.reset(child_writes ? writer : reader);
    return SetHandleInformation(ours.get(), HANDLE_FLAG_INHERIT, 0) != 0;
}

// An inheritable handle on a new temporary file, deleted once the last handle on it closes.
Handle temporary_file(DWORD access)
{
    wchar_t folder[MAX_PATH + 1];
    wchar_t name[MAX_PATH];
    if (GetTempPathW(MAX_PATH + 1, folder) == 0 || GetTempFileNameW(folder, L"wp", 0, name) == 0) {
        return nullptr;
    }
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    HANDLE file = CreateFileW(name, access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              &inherited, OPEN_EXISTING,
                              FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        DeleteFileW(name);
        return nullptr;
    }
    return Handle(file);
}

std::wstring command_line(Arguments arguments, const std::wstring &image)
{
    std::wstring quoted = L"\"" + image + L"\"";
    switch (arguments) {
    case Arguments::none:
        return quoted;
    case Arguments::empty_command_line:
        return L"";
    case Arguments::longest_command_line: {
        // CreateProcessW takes at most 32,767 characters with the terminating null.
        constexpr std::size_t longest = 32766;
        return quoted + L' ' + std::wstring(longest - quoted.size() - 1, L'x');
    }
    case Arguments::non_ascii: {
        // Latin, CJK, an emoji (a surrogate pair) and a lone surrogate, which is not UTF-16.
        constexpr wchar_t lone_surrogate = 0xD800;
        return quoted + L" \u00e9t\u00e9 \u65e5\u672c\u8a9e \U0001F600 " + lone_surrogate;
    }
    }
    return quoted;
}

// The block CreateProcessW takes: "name=value" strings, each ended by a null, then a null.
// Empty means the parent's own.
std::wstring environment_block(Environment environment)
{
    switch (environment) {
    case Environment::inherited:
        return L"";
    case Environment::empty:
        return std::wstring(2, L'\0');
    case Environment::large: {
        // About two megabytes: far past the 32,767 characters of one variable.
        constexpr int variables = 100;
        constexpr std::size_t value_size = 10000;
        std::wstring block;
        for (int i = 0; i < variables; ++i) {
            block += L"BIG" + std::to_wstring(i) + L'=' + std::wstring(value_size, L'x') + L'\0';
        }
        return block + L'\0';
    }
    }
    return L"";
}

struct Child {
    Handle process;
    Handle stdin_writer; // held open, never written, until the child is judged
    Handle stdout_reader;
    Handle stderr_reader;
    Handle stdout_file; // the child writes through its inherited copy; read back at the end
    Handle job;
    ULONGLONG deadline = 0;
};

// Opens the child's standard handles as the launch asks, NULL unless set; the child ends go
// in child_ends for this process to close once the child holds its copies.
bool open_streams(Streams streams, Child &child, Handle (&child_ends)[3], STARTUPINFOW &startup)
{
    if (streams == Streams::all_null) {
        return true;
    }
    if (!make_pipe(child.stdin_writer, child_ends[0], false) ||
        !make_pipe(child.stderr_reader, child_ends[2], true)) {
        return false;
    }
    startup.hStdInput = child_ends[0].get();
    startup.hStdError = child_ends[2].get();
    switch (streams) {
    case Streams::pipes:
    case Streams::stdout_one_byte_pipe:
        if (!make_pipe(child.stdout_reader, child_ends[1], true,
                       streams == Streams::pipes ? 0 : 1)) {
            return false;
        }
        startup.hStdOutput = child_ends[1].get();
        return true;
    case Streams::stdout_file:
        child.stdout_file = temporary_file(GENERIC_READ | GENERIC_WRITE);
        startup.hStdOutput = child.stdout_file.get();
        return startup.hStdOutput != nullptr;
    case Streams::stdout_read_only_file:
        child_ends[1] = temporary_file(GENERIC_READ);
        startup.hStdOutput = child_ends[1].get();
        return startup.hStdOutput != nullptr;
    case Streams::stdout_nul: {
        SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
        HANDLE nul = CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 &inherited, OPEN_EXISTING, 0, nullptr);
        if (nul == INVALID_HANDLE_VALUE) {
            return false;
        }
        child_ends[1].reset(nul);
        startup.hStdOutput = nul;
        return true;
    }
    case Streams::stdout_null:
        startup.hStdOutput = nullptr;
        return true;
    case Streams::stdout_invalid:
        startup.hStdOutput = INVALID_HANDLE_VALUE;
        return true;
    case Streams::stdout_reader_gone: {
        Handle reader;
        if (!make_pipe(reader, child_ends[1], true)) {
            return false;
        }
        startup.hStdOutput = child_ends[1].get();
        return true; // the reader closes here, before the child starts
    }
    case Streams::all_null:
        break;
    }
    return false;
}

std::string error(const char *what)
{
    return std::string(what) + " failed: error " + std::to_string(GetLastError());
}

// Starts one child as the launch asks; returns what went wrong, or "".
std::string start(const Launch &launch, const std::wstring &image, Child &child)
{
    Handle child_ends[3];
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    if (!open_streams(launch.streams, child, child_ends, startup)) {
        return error("opening the standard handles");
    }

    std::wstring command = command_line(launch.arguments, image);
    std::wstring environment = environment_block(launch.environment);
    // Suspended until it is in its job, so that it runs no instruction outside it.
    const DWORD flags = launch.flags | CREATE_UNICODE_ENVIRONMENT |
                        (launch.memory_limited_job ? CREATE_SUSPENDED : 0);
    PROCESS_INFORMATION started{};
    if (CreateProcessW(image.c_str(), command.data(), nullptr, nullptr, TRUE, flags,
                       environment.empty() ? nullptr : environment.data(), nullptr, &startup,
                       &started) == 0) {
        return error("CreateProcessW");
    }
    child.process.reset(started.hProcess);
    const Handle thread(started.hThread);
    child.deadline = GetTickCount64() + time_limit_ms;

    if (launch.memory_limited_job) {
        // Far below any machine's memory, far above what writing a line takes.
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limit{};
        limit.BasicLimitInformation.LimitFlags =
            JOB_OBJECT_LIMIT_PROCESS_MEMORY | JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        constexpr SIZE_T sixteen_mib = 16U << 20U;
        limit.ProcessMemoryLimit = sixteen_mib;
        child.job.reset(CreateJobObjectW(nullptr, nullptr));
        if (!child.job ||
            SetInformationJobObject(child.job.get(), JobObjectExtendedLimitInformation, &limit,
                                    sizeof limit) == 0 ||
            AssignProcessToJobObject(child.job.get(), child.process.get()) == 0) {
            std::string problem = error("putting it in a job");
            TerminateProcess(child.process.get(), 1);
            return problem;
        }
        ResumeThread(thread.get());
    }
    return "";
}

// Moves what the pipe holds into bytes without waiting; false once every writer is gone.
bool drain(HANDLE pipe, std::string &bytes)
{
    DWORD available = 0;
    if (PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr) == 0) {
        return false;
    }
    if (available > 0) {
        std::string chunk(available, '\0');
        DWORD got = 0;
        if (ReadFile(pipe, chunk.data(), available, &got, nullptr) == 0) {
            return false;
        }
        bytes.append(chunk, 0, got);
    }
    return true;
}

std::string read_back(HANDLE file)
{
    std::string bytes;
    constexpr DWORD chunk_size = 256;
    std::string chunk(chunk_size, '\0');
    DWORD got = 0;
    SetFilePointer(file, 0, nullptr, FILE_BEGIN);
    while (ReadFile(file, chunk.data(), chunk_size, &got, nullptr) != 0 && got > 0) {
        bytes.append(chunk, 0, got);
    }
    return bytes;
}

// The bytes in quotes with CR, LF and anything unprintable escaped, and their count.
std::string shown(const std::string &bytes)
{
    std::string text = "\"";
    for (const unsigned char byte : bytes) {
        if (byte == '\r') {
            text += "\\r";
        } else if (byte == '\n') {
            text += "\\n";
        } else if (std::isprint(byte) == 0 || byte == '\\' || byte == '"') {
            constexpr char digits[] = "0123456789abcdef";
            constexpr unsigned nibble = 0xfU;
            text += "\\x";
            text += digits[byte >> 4U];
            text += digits[byte & nibble];
        } else {
            text += static_cast<char>(byte);
        }
    }
    return text + "\" (" + std::to_string(bytes.size()) + " bytes)";
}

// Waits for the child to end and its pipes to close, reading them meanwhile; returns what
// it did wrong, or "".
std::string judge(Child &child)
{
    std::string out;
    std::string err;
    bool out_open = child.stdout_reader != nullptr;
    bool err_open = child.stderr_reader != nullptr;
    bool ended = false;
    std::string problem;
    const auto add = [&problem](const std::string &what) {
        problem += (problem.empty() ? "" : "; ") + what;
    };
    while (!ended || out_open || err_open) {
        if (out_open) {
            out_open = drain(child.stdout_reader.get(), out);
        }
        if (err_open) {
            err_open = drain(child.stderr_reader.get(), err);
        }
        ended = ended || WaitForSingleObject(child.process.get(), 1) == WAIT_OBJECT_0;
        if (GetTickCount64() > child.deadline) {
            if (!ended) {
                TerminateProcess(child.process.get(), 1);
                return "still running after " + std::to_string(time_limit_s) + " s; killed";
            }
            add("its pipes still open " + std::to_string(time_limit_s) + " s after it started");
            break;
        }
    }
    DWORD status = 0;
    GetExitCodeProcess(child.process.get(), &status);
    if (status != 0) {
        // In hex too, where Windows' own codes (such as a DLL not found) are recognised.
        std::ostringstream text;
        text << "exit status " << status << " (0x" << std::hex << status << ")";
        add(text.str());
    }
    if (!err.empty()) {
        add("stderr " + shown(err));
    }
    if (child.stdout_file) {
        out = read_back(child.stdout_file.get());
    }
    if ((child.stdout_reader || child.stdout_file) && out != expected_line) {
        add("stdout " + shown(out) + ", not " + shown(expected_line));
    }
    return problem;
}

// Starts every child the launch asks for before judging any; returns the first problem.
std::string run(const Launch &launch, const std::wstring &image)
{
    std::vector<Child> children(launch.count);
    for (Child &child : children) {
        std::string problem = start(launch, image, child);
        if (!problem.empty()) {
            return problem;
        }
    }
    std::string first;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const std::string problem = judge(children[i]);
        if (first.empty() && !problem.empty()) {
            first =
                children.size() == 1 ? problem : "child " + std::to_string(i + 1) + ": " + problem;
        }
    }
    return first;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc != 3) {
        (void)std::fputs("usage: windows-parent GROUP IMAGE\n", stderr);
        return 2;
    }
    const std::wstring group = argv[1];
    wchar_t image[MAX_PATH];
    const DWORD length = GetFullPathNameW(argv[2], MAX_PATH, image, nullptr);
    if (length == 0 || length >= MAX_PATH) {
        (void)std::fputs("windows-parent: no full path for the image within MAX_PATH\n", stderr);
        return 2;
    }
    bool known = false;
    bool failed = false;
    for (const Row &row : rows) {
        if (group != row.group) {
            continue;
        }
        known = true;
        Launch launch;
        row.set(launch);
        const std::string problem = run(launch, image);
        failed = failed || !problem.empty();
        if (problem.empty()) {
            (void)std::printf("ok: %s\n", row.name);
        } else {
            (void)std::printf("FAIL: %s: %s\n", row.name, problem.c_str());
        }
        // Each row is reported as it is judged, not when the group ends.
        (void)std::fflush(stdout);
    }
    if (!known) {
        (void)std::fputs("windows-parent: unknown group\n", stderr);
        return 2;
    }
    return failed ? 1 : 0;
}

// test_placeholder: the passing test a suite holds before its real tests exist.
// Whatever starts it, it writes one line to standard output and exits with status 0.

#include <csignal>
#include <iostream>

namespace {
// The line feed belongs to the message: one insertion writes the whole line.
constexpr char pass_message[] = "Talvex test placeholder - PASSED\n";
} // namespace

int main()
{
    // A write to a pipe whose reader has gone, or past the file-size limit, would
    // otherwise end the process by a signal instead of the status 0 it promises;
    // ignored, such a write just fails like any other. Should ignoring fail, there is
    // nothing better to do than go on.
#ifdef SIGPIPE
    (void)std::signal(SIGPIPE, SIG_IGN);
#endif
#ifdef SIGXFSZ
    (void)std::signal(SIGXFSZ, SIG_IGN);
#endif

    // Unlike most programs, a failed write (stdout closed or full) is not reported:
    // the placeholder passes on every path, so the stream's state is never checked.
    // The normal exit flushes the stream.
    std::cout << pass_message;
    return 0;
}

#include "reader/Limits.h"

#include "pictures/Logging.h"
#include "pictures/Protocol.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <new>
#include <sys/resource.h>
#include <unistd.h>

namespace reader {
namespace {

// The address sanitizer maps terabytes of shadow memory up front: under it the memory
// limit would stop the reader at once, so there it is left to the time limits.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool LimitAddressSpace = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool LimitAddressSpace = false;
#else
constexpr bool LimitAddressSpace = true;
#endif
#else
constexpr bool LimitAddressSpace = true;
#endif

bool lower(int resource, rlim_t soft, rlim_t hard, const char* name) {
    rlimit current{};
    if (::getrlimit(resource, &current) == 0) {
        // Never raise what the caller has set lower already.
        if (current.rlim_max != RLIM_INFINITY && current.rlim_max < hard)
            hard = current.rlim_max;
        if (soft > hard)
            soft = hard;
    }
    const rlimit limit{soft, hard};
    if (::setrlimit(resource, &limit) == 0)
        return true;
    qCWarning(lcReader) << "cannot limit" << name << ":" << std::strerror(errno);
    return false;
}

// The answer lines, ready before any limit is met: a signal handler only writes them.
char timeAnswer[64];
char memoryAnswer[64];
size_t timeAnswerSize = 0;
size_t memoryAnswerSize = 0;

void prepare(char* line, size_t* size, const char* reason) {
    const QByteArray answer = pictures::NoneAnswer(reason);
    std::memcpy(line, answer.constData(), size_t(answer.size()));
    *size = size_t(answer.size());
}

[[noreturn]] void answerAndEnd(const char* line, size_t size) {
    // Nothing else is written on standard output before the answer (WriteAnswer comes last).
    [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, line, size);
    ::_exit(0);
}

// SIGALRM (the wall time) and SIGXCPU (the processor time's soft limit; the hard one kills a
// second later should this not end the process).
void onTimeLimit(int) {
    answerAndEnd(timeAnswer, timeAnswerSize);
}

// Memory refused to operator new: Qt's and the readers' own allocations, Tesseract's.
void onMemoryLimit() {
    answerAndEnd(memoryAnswer, memoryAnswerSize);
}

} // namespace

bool ApplyLimits() {
    prepare(timeAnswer, &timeAnswerSize, pictures::OutOfTime);
    prepare(memoryAnswer, &memoryAnswerSize, pictures::OutOfMemory);
    struct sigaction action {};
    action.sa_handler = onTimeLimit;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGALRM, &action, nullptr);
    ::sigaction(SIGXCPU, &action, nullptr);
    std::set_new_handler(onMemoryLimit);

    bool ok = true;
    if (LimitAddressSpace)
        ok = lower(RLIMIT_AS, AddressSpaceLimit, AddressSpaceLimit, "address space") && ok;
    // The soft limit sends SIGXCPU, answered above; the hard one a second later kills.
    ok = lower(RLIMIT_CPU, CpuSecondsLimit, CpuSecondsLimit + 1, "processor time") && ok;
    // A crash on a user's picture leaves no core file with the picture in it.
    ok = lower(RLIMIT_CORE, 0, 0, "core files") && ok;
    // An alarm outlives exec(): the full reader goes on with what the first one left of it.
    const unsigned left = ::alarm(0);
    ::alarm(left > 0 && left <= WallSecondsLimit ? left : WallSecondsLimit);
    return ok;
}

void EndLimits() {
    ::alarm(0);
    sigset_t limits;
    sigemptyset(&limits);
    sigaddset(&limits, SIGALRM);
    sigaddset(&limits, SIGXCPU);
    ::sigprocmask(SIG_BLOCK, &limits, nullptr);
    std::set_new_handler(nullptr);
}

} // namespace reader

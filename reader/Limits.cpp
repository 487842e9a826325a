#include "reader/Limits.h"

#include "pictures/Logging.h"

#include <cerrno>
#include <cstring>
#include <sys/resource.h>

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

} // namespace

bool ApplyLimits() {
    bool ok = true;
    if (LimitAddressSpace)
        ok = lower(RLIMIT_AS, AddressSpaceLimit, AddressSpaceLimit, "address space") && ok;
    // The soft limit sends SIGXCPU, which ends the process; the hard one a second later kills.
    ok = lower(RLIMIT_CPU, CpuSecondsLimit, CpuSecondsLimit + 1, "processor time") && ok;
    // A crash on a user's picture leaves no core file with the picture in it.
    ok = lower(RLIMIT_CORE, 0, 0, "core files") && ok;
    return ok;
}

} // namespace reader

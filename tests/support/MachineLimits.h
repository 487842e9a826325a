#pragma once

// A child process run as on another machine: on two processors, on every one this machine has,
// or where no thread can be started at all (as under a thread limit, or an address-space
// limit with no room for another stack), whoever runs the tests. Called in the child, after
// fork and before exec (QProcess::setChildProcessModifier); what is set stays over exec.

#include <cerrno>
#include <cstddef>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>

namespace machine {

enum class Processors { Two, All, NoThreads };

// Whether this machine can refuse threads as NoThreads asks (a seccomp filter, x86-64 only).
inline constexpr bool CanRefuseThreads =
#if defined(__x86_64__)
    true;
#else
    false;
#endif

// Creating a thread fails with EAGAIN, as under RLIMIT_NPROC; processes may still be started.
// clone3 is refused as unknown, so that the C library falls back to clone, whose flags the
// filter can read.
inline bool refuseThreads() {
#if defined(__x86_64__)
    static sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_clone3, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_clone, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, CLONE_THREAD, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EAGAIN),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    static sock_fprog program = {static_cast<unsigned short>(sizeof filter / sizeof filter[0]),
                                 filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
#else
    return false;
#endif
}

// The process kept to the first two processors it may use (to one, on a machine of one).
inline bool keepToTwoProcessors() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (::sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return false;
    cpu_set_t two;
    CPU_ZERO(&two);
    int kept = 0;
    for (int cpu = 0; cpu < CPU_SETSIZE && kept < 2; ++cpu) {
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &two);
            ++kept;
        }
    }
    return ::sched_setaffinity(0, sizeof two, &two) == 0;
}

// Sets the machine up; false when it could not be (the child should then end at once).
inline bool become(Processors processors) {
    switch (processors) {
    case Processors::Two:
        return keepToTwoProcessors();
    case Processors::All:
        return true;
    case Processors::NoThreads:
        return refuseThreads();
    }
    return false;
}

} // namespace machine

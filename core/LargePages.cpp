#include "core/LargePages.h"

#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define MARQUETRIX_OWN_ALLOCATOR 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MARQUETRIX_OWN_ALLOCATOR 0
#endif
#endif
#ifndef MARQUETRIX_OWN_ALLOCATOR
#define MARQUETRIX_OWN_ALLOCATOR 1
#endif

namespace core {

void allocateInLargePages(std::size_t bytes) {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE) && MARQUETRIX_OWN_ALLOCATOR
    constexpr std::uintptr_t largePage = std::uintptr_t(2) << 20;
    // Blocks up to twice the reserve come from the heap, not from mappings of their own, and
    // the heap keeps that much free at its end instead of handing it back.
    mallopt(M_MMAP_THRESHOLD, int(2 * bytes + largePage));
    mallopt(M_TRIM_THRESHOLD, int(4 * bytes + largePage));

    // Found by taking the room and giving it back: where the heap's free end lies.
    void* probe = std::malloc(bytes + largePage);
    if (!probe)
        return;
    const auto start = reinterpret_cast<std::uintptr_t>(probe);
    const std::uintptr_t first = (start + largePage - 1) & ~(largePage - 1);
    const std::uintptr_t last = (start + bytes + largePage) & ~(largePage - 1);
    // Advice only: where it is refused, the pages stay small.
    madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
    std::free(probe);

    // A large page is only used for a 2 MB stretch of which nothing has been touched yet. The
    // blocks that follow would begin below the first boundary, in small pages, so a block
    // spanning the gap is taken and kept: address space only, never touched beyond its header.
    static void* gap = nullptr;
    constexpr std::size_t chunkHeader = 2 * sizeof(std::size_t);
    if (!gap && first - start > 2 * chunkHeader)
        gap = std::malloc(first - start - chunkHeader);
#else
    (void)bytes;
#endif
}

} // namespace core

#include "pictures/GreyImage.h"

#include <sys/mman.h>

namespace pictures {

// A large picture goes into huge pages where the system has them, mapped in a few faults
// instead of one per 4 KB: on a virtual machine each fault of a fresh page costs about as much
// as decoding a hundred lines of a photo, and the 6 MB of a 24-megapixel photo read at half its
// size cost a third of the time its decoding does in 4 KB pages. From half a huge page up, one
// huge page costs less than the faults of its 4 KB pages.
GreyImage::GreyImage(int width, int height) {
    if (width <= 0 || height <= 0)
        return;
    constexpr size_t Huge = size_t(2) << 20;
    const size_t perLine = (size_t(width) + 3) & ~size_t(3);
    const size_t bytes = perLine * size_t(height);
    void* data = nullptr;
    if (bytes < Huge / 2) {
        data = std::malloc(bytes);
    } else {
        const size_t whole = (bytes + Huge - 1) & ~(Huge - 1);
        data = std::aligned_alloc(Huge, whole);
        if (data)
            ::madvise(data, whole, MADV_HUGEPAGE);
    }
    if (!data)
        return;
    m_data.reset(static_cast<uchar*>(data));
    m_width = width;
    m_height = height;
    m_perLine = qsizetype(perLine);
}

} // namespace pictures

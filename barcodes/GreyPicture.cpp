#include "barcodes/GreyPicture.h"

#include <cstdlib>
#include <sys/mman.h>

namespace barcodes {

// On a virtual machine each fault of a fresh page costs about as much as decoding a hundred
// lines of a photo: the 6 MB of a 24-megapixel photo read at half its size cost a third of the
// time its decoding does in 4 KB pages.
QImage NewGreyPicture(int width, int height) {
    constexpr size_t Huge = size_t(2) << 20;
    const size_t perLine = (size_t(width) + 3) & ~size_t(3);
    const size_t bytes = perLine * size_t(height);
    // From half a huge page up, one huge page costs less than the faults of its 4 KB pages.
    if (bytes < Huge / 2)
        return QImage(width, height, QImage::Format_Grayscale8);
    const size_t whole = (bytes + Huge - 1) & ~(Huge - 1);
    void* data = std::aligned_alloc(Huge, whole);
    if (!data)
        return QImage();
    ::madvise(data, whole, MADV_HUGEPAGE);
    return QImage(
        static_cast<uchar*>(data), width, height, qsizetype(perLine), QImage::Format_Grayscale8,
        [](void* memory) { std::free(memory); }, data);
}

} // namespace barcodes

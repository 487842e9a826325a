#pragma once

#include <QtGlobal>
#include <cstdlib>
#include <memory>

namespace pictures {

// An 8-bit grey picture in memory of its own, lines 4-byte aligned: all that reading a code
// needs, without QtGui, so that the picture reader starts without it for JPEG photos.
class GreyImage {
public:
    GreyImage() = default;
    // Pixels not yet set; a null picture when the memory cannot be had.
    GreyImage(int width, int height);

    bool isNull() const { return !m_data; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    qsizetype bytesPerLine() const { return m_perLine; }
    uchar* scanLine(int y) { return m_data.get() + y * m_perLine; }
    const uchar* constScanLine(int y) const { return m_data.get() + y * m_perLine; }
    // Hands the pixels over, to be released with std::free (a QImage that keeps them).
    uchar* release() { return m_data.release(); }

private:
    struct Free {
        void operator()(uchar* memory) const { std::free(memory); }
    };
    std::unique_ptr<uchar, Free> m_data;
    int m_width = 0;
    int m_height = 0;
    qsizetype m_perLine = 0;
};

} // namespace pictures

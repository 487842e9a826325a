#include "pictures/GreyJpeg.h"

#include <QByteArray>
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>

namespace pictures {
namespace {

// libjpeg reports errors by calling back; the callback jumps out of the decoding.
struct ErrorJump {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void onError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1);
}

// A warning (a cut-off file, a damaged block) is as good as an error here: the general way
// decides what such a file gives.
void onMessage(j_common_ptr info, int level) {
    if (level < 0)
        std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1);
}

// The orientation tag (0x0112) of the first Exif block, walked as Qt's JPEG reader walks it: the
// chain of directories, forward only; 1 (upright) when there is none or it is malformed.
int exifOrientation(const uchar* data, size_t size) {
    constexpr size_t Header = 6; // "Exif\0\0"
    if (size < Header + 8 || std::memcmp(data, "Exif\0\0", Header) != 0)
        return 1;
    const uchar* tiff = data + Header;
    const size_t length = size - Header;
    const bool little = tiff[0] == 'I' && tiff[1] == 'I';
    if (!little && !(tiff[0] == 'M' && tiff[1] == 'M'))
        return 1;
    const auto u16 = [&](size_t at) {
        return little ? unsigned(tiff[at] | tiff[at + 1] << 8)
                      : unsigned(tiff[at] << 8 | tiff[at + 1]);
    };
    const auto u32 = [&](size_t at) {
        return little ? u16(at) | quint32(u16(at + 2)) << 16 : quint32(u16(at)) << 16 | u16(at + 2);
    };
    if (u16(2) != 0x2a)
        return 1;
    size_t directory = u32(4);
    size_t end = 8;
    for (int n = 0; n < 10 && directory >= end && directory + 2 <= length; ++n) {
        const size_t entries = u16(directory);
        for (size_t i = 0; i < entries; ++i) {
            const size_t entry = directory + 2 + 12 * i;
            if (entry + 12 > length)
                return 1;
            if (u16(entry) == 0x0112) {
                const unsigned value = u16(entry + 8);
                const bool valid =
                    u16(entry + 2) == 3 && u32(entry + 4) == 1 && value >= 1 && value <= 8;
                return valid ? int(value) : 1;
            }
        }
        end = directory + 2 + 12 * entries;
        if (end + 4 > length)
            return 1;
        directory = u32(end);
        if (directory == 0)
            return 1;
    }
    return 1;
}

// The picture as the orientation mark asks: mirrored left to right and/or flipped top to
// bottom, then turned a quarter clockwise, as Qt's automatic transformation makes it
// (a quarter to the left is half a turn and a quarter to the right).
GreyImage oriented(GreyImage picture, int orientation) {
    // By the mark, 1 to 8.
    static constexpr bool Mirror[] = {false, false, true, true, false, false, false, true, true};
    static constexpr bool Flip[] = {false, false, false, true, true, true, false, false, true};
    static constexpr bool Turn[] = {false, false, false, false, false, true, true, true, true};
    if (orientation < 2 || orientation > 8)
        return picture;
    const bool mirror = Mirror[orientation], flip = Flip[orientation], turn = Turn[orientation];
    const int w = picture.width(), h = picture.height();
    GreyImage out = turn ? GreyImage(h, w) : GreyImage(w, h);
    if (out.isNull())
        return out;
    // In square tiles, so that a turn reads the source's lines a piece at a time.
    constexpr int Tile = 64;
    for (int top = 0; top < out.height(); top += Tile) {
        for (int left = 0; left < out.width(); left += Tile) {
            for (int y = top; y < std::min(top + Tile, out.height()); ++y) {
                uchar* line = out.scanLine(y);
                for (int x = left; x < std::min(left + Tile, out.width()); ++x) {
                    // Where the pixel was before the turn, then before the mirroring.
                    int sx = turn ? y : x, sy = turn ? h - 1 - x : y;
                    if (mirror)
                        sx = w - 1 - sx;
                    if (flip)
                        sy = h - 1 - sy;
                    line[x] = picture.constScanLine(sy)[sx];
                }
            }
        }
    }
    return out;
}

// What decode() found besides the pixels.
struct Found {
    bool tooLarge = false;
    int orientation = 1;
};

// Decodes into `picture`; false on any error or warning. Kept apart from GreyJpeg, so that
// nothing with a destructor lives where the jump lands.
bool decode(jpeg_decompress_struct& info, const QByteArray& bytes, qint64 maxPixels,
            qint64 largestPixels, GreyImage& picture, Found& found) {
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_save_markers(&info, JPEG_APP0 + 1, 0xffff);
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK)
        return false;
    const QSize size(int(info.image_width), int(info.image_height));
    if (qint64(size.width()) * size.height() > largestPixels) {
        found.tooLarge = true;
        return false;
    }
    if (info.jpeg_color_space != JCS_YCbCr && info.jpeg_color_space != JCS_GRAYSCALE)
        return false;
    for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next) {
        if (marker->marker == JPEG_APP0 + 1 && marker->data_length >= 6 &&
            std::memcmp(marker->data, "Exif\0\0", 6) == 0) {
            found.orientation = exifOrientation(marker->data, marker->data_length);
            break;
        }
    }
    info.out_color_space = JCS_GRAYSCALE;
    info.scale_num = static_cast<unsigned>(JpegReadingEighths(size, maxPixels));
    info.scale_denom = 8;
    jpeg_start_decompress(&info);
    picture = GreyImage(int(info.output_width), int(info.output_height));
    if (picture.isNull())
        return false;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = picture.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

} // namespace

bool IsJpeg(const QByteArray& bytes) {
    return bytes.startsWith("\xff\xd8\xff");
}

int JpegReadingEighths(QSize size, qint64 maxPixels) {
    int eighths = 8;
    while (eighths > 1) {
        const double w = (size.width() * eighths + 7) / 8, h = (size.height() * eighths + 7) / 8;
        if (w * h <= double(maxPixels))
            break;
        eighths /= 2;
    }
    return eighths;
}

GreyImage GreyJpeg(const QByteArray& bytes, qint64 maxPixels, qint64 largestPixels,
                   bool* tooLarge) {
    jpeg_decompress_struct info{};
    ErrorJump error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = onError;
    error.manager.emit_message = onMessage;
    GreyImage picture;
    Found found;
    volatile bool ok = false;
    if (setjmp(error.jump) == 0) {
        jpeg_create_decompress(&info);
        ok = decode(info, bytes, maxPixels, largestPixels, picture, found);
    }
    jpeg_destroy_decompress(&info);
    if (tooLarge)
        *tooLarge = found.tooLarge;
    return ok ? oriented(std::move(picture), found.orientation) : GreyImage();
}

} // namespace pictures

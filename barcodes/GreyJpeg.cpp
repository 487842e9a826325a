#include "barcodes/GreyJpeg.h"

#include <QByteArray>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace barcodes {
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

// Decodes into `picture`; false on any error or warning. Kept apart from GreyJpeg, so that
// nothing with a destructor lives where the jump lands.
bool decode(jpeg_decompress_struct& info, const QByteArray& bytes, int eighths, QImage& picture) {
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK)
        return false;
    if (info.jpeg_color_space != JCS_YCbCr && info.jpeg_color_space != JCS_GRAYSCALE)
        return false;
    info.out_color_space = JCS_GRAYSCALE;
    info.scale_num = static_cast<unsigned>(eighths);
    info.scale_denom = 8;
    jpeg_start_decompress(&info);
    picture = QImage(int(info.output_width), int(info.output_height), QImage::Format_Grayscale8);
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

QImage GreyJpeg(const QByteArray& bytes, int eighths) {
    jpeg_decompress_struct info{};
    ErrorJump error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = onError;
    error.manager.emit_message = onMessage;
    QImage picture;
    volatile bool ok = false;
    if (setjmp(error.jump) == 0) {
        jpeg_create_decompress(&info);
        ok = decode(info, bytes, eighths, picture);
    }
    jpeg_destroy_decompress(&info);
    return ok ? picture : QImage();
}

} // namespace barcodes

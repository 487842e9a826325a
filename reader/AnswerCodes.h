#pragma once

#include "barcodes/ReaderCodes.h"
#include "pictures/Protocol.h"

#include <QByteArray>
#include <cstring>

namespace reader {

// The answer to a barcode or marking request: a product code for "barcode"; for "marking" a
// 2-D code or a Code 128, else a product code. `findProduct` and `findData` look for each kind
// on the picture. A photo without a code is answered as quickly as before: a barcode request
// does not look for 2-D codes, whose looks take several times as long.
template <typename FindProduct, typename FindData>
QByteArray AnswerCodes(const char* request, FindProduct findProduct, FindData findData) {
    if (std::strcmp(request, pictures::MarkingRequest) == 0) {
        if (const auto data = findData())
            return barcodes::CodeAnswer(*data);
    }
    if (const auto product = findProduct())
        return barcodes::CodeAnswer(*product);
    return pictures::NoneAnswer(pictures::NoCode);
}

} // namespace reader

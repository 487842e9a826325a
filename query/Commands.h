#pragma once

#include "additives/CurrentList.h"
#include "barcodes/BarcodeDrawing.h"
#include "barcodes/DataCode.h"
#include "query/Arguments.h"
#include "query/Output.h"
#include "query/Status.h"

#include <functional>
#include <optional>

namespace query {

// Each command checks its own arguments, writes its results to `out` and reports wrong usage
// with Complain().
Status RunAdditive(const Arguments& args, Output& out);

// The JSON fields both additive commands give a code: "name", "function", "permitted_eaeu" and
// "permitted_eu" (true, false, or null where no source says).
void AddFacts(QJsonObject* object, const QString& name, const QString& function,
              additives::Permit eaeu, additives::Permit eu);
Status RunPhone(const Arguments& args, Output& out);

// Writes the drawing of a barcode as a BMP file; gives the failure's message, or an empty text
// on success.
using PictureWriter =
    std::function<QString(const barcodes::BarcodeDrawing& drawing, const QString& path)>;

// What the window's reader made of a picture file.
struct PictureReading {
    QString failure; // why the file could not be opened, in Russian; empty when it was read
    QString problem; // why the picture could not be looked at (pictures::ReadingProblem)
    std::optional<barcodes::BarcodeType> type; // of the code found; none when there is none
    QString digits;
    std::optional<barcodes::DataCode> dataCode; // a 2-D code or a Code 128 found instead
};
// `name`: the file's name as the system gave it, or "-" for standard input.
using PictureReader = std::function<PictureReading(const QByteArray& name)>;

// What the window's reader recognised on a photo of an ingredient list.
struct TextReading {
    QString failure; // why the file could not be opened, in Russian; empty when it was read
    QString problem; // why the picture could not be looked at (pictures::ReadingProblem)
    QString text;    // empty when the picture carries none
};
using TextReader = std::function<TextReading(const QByteArray& name)>;

// "На картинке не найден текст.", as the window says it.
extern const QString NoTextOnPicture;

// The additives of an ingredient list: a text file, standard input, or with --picture a photo
// of the label, read by `readText`.
Status RunIngredients(const Arguments& args, Output& out, const TextReader& readText);

// "На картинке не найден штрих-код EAN-13, EAN-8, UPC-12 или UPC-E.", as the window says it.
extern const QString NoCodeOnPicture;

// `writePicture` serves --bmp and `readPicture` --picture; each is only called when its option
// was given.
Status RunBarcode(const Arguments& args, Output& out, const PictureWriter& writePicture,
                  const PictureReader& readPicture);

// Wrong usage: the reason and where to read more; always Usage.
Status UsageError(const QString& reason);

} // namespace query

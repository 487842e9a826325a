#include "core/Version.h"
#include "query/Arguments.h"
#include "query/Commands.h"
#include "query/Output.h"
#include "query/PictureFile.h"
#ifdef MARQUETRIX_QUERY_DRAWS
#include "query/DrawnPicture.h"
#else
#include "query/DrawingTool.h"
#endif
#include "query/Streams.h"
#include "query/Usage.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <memory>

using namespace query;

// marquetrix-query: the program's reference answers for scripts, without a window.
int main(int argc, char* argv[]) {
    GuardStandardStreams();
    QByteArrayList words;
    for (int i = 1; i < argc; ++i)
        words.append(QByteArray(argv[i]));
    const Arguments args = ParseArguments(words);

    if (args.help) {
        Output out(stdout);
        out.line(UsageText().chopped(1));
        return Finish(out, Found);
    }
    if (!args.error.isEmpty())
        return UsageError(args.error);
    if (args.version) {
        Output out(stdout);
        out.line(QStringLiteral("marquetrix-query ") + core::version().trimmed());
        return Finish(out, Found);
    }
    if (args.command.isEmpty())
        return UsageError(
            QStringLiteral("не указана команда: additive, barcode, ingredients или phone"));

        // Only drawing needs more than QtCore: a GUI application on the offscreen platform, in
        // the drawing tool (this same program built with QtGui), so that every other run starts
        // without loading QtGui.
#ifdef MARQUETRIX_QUERY_DRAWS
    std::unique_ptr<QCoreApplication> app = StartDrawingApplication(argv[0]);
    const PictureWriter writePicture = WriteBarcodePicture;
#else
    if (args.command == u"barcode" && args.has(QStringLiteral("bmp")))
        return BecomeDrawingTool(argv);
    static int coreArgc = 1;
    auto app = std::make_unique<QCoreApplication>(coreArgc, argv);
    const PictureWriter writePicture; // never asked for: a run that draws is the tool's
#endif

    // The log is for the window's developers; here the results and the program's own Russian
    // messages speak, unless it is asked for (QT_LOGGING_RULES of the user's own decide last).
    QLoggingCategory::setFilterRules(args.verbose ? QStringLiteral("marquetrix.*.info=true")
                                                  : QStringLiteral("marquetrix.*.warning=false"));
    SetReaderLog(args.verbose);

    Output out(stdout, args.json);
    Status status = Found;
    if (args.command == u"additive")
        status = RunAdditive(args, out);
    else if (args.command == u"barcode")
        status = RunBarcode(args, out, writePicture, ReadBarcodePicture);
    else if (args.command == u"ingredients")
        status = RunIngredients(args, out, ReadPictureText);
    else
        status = RunPhone(args, out);

    return Finish(out, status);
}

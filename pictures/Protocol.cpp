#include "pictures/Protocol.h"

#include <cstdio>
#include <cstring>

namespace pictures {

QByteArray CodeAnswer(const CodeWords& code) {
    return "code " + code.format.toUtf8() + ' ' + code.text.toUtf8() + '\n';
}

QByteArray NoneAnswer(const char* reason) {
    return QByteArray("none ") + reason + '\n';
}

QByteArray TextAnswer(const QString& text) {
    return "text\n" + text.toUtf8();
}

bool WriteAnswer(const QByteArray& answer) {
    return std::fwrite(answer.constData(), 1, size_t(answer.size()), stdout) ==
               size_t(answer.size()) &&
           std::fflush(stdout) == 0;
}

const char* RequestFromArguments(int argc, char* argv[]) {
    if (argc == 3 && std::strcmp(argv[1], BarcodeRequest) == 0)
        return BarcodeRequest;
    if (argc == 3 && std::strcmp(argv[1], TextRequest) == 0)
        return TextRequest;
    std::fputs("usage: marquetrix-reader barcode|text FILE|-\n", stderr);
    return nullptr;
}

qint64 MaxAnswerBytes(const char* request) {
    // A label holds a few thousand characters; a megabyte is far above any of them.
    return qstrcmp(request, TextRequest) == 0 ? 1 << 20 : 4096;
}

Answer ParseAnswer(const QByteArray& output) {
    Answer answer;
    const qsizetype end = output.indexOf('\n');
    if (end < 0) {
        answer.failure = QStringLiteral("the reader gave no answer line");
        return answer;
    }
    QStringList words = QString::fromUtf8(output.left(end)).split(u' ');
    answer.kind = words.takeFirst();
    answer.words = words;
    answer.answered = answer.kind == u"code" || answer.kind == u"none" || answer.kind == u"text";
    if (answer.kind == u"text")
        answer.body = QString::fromUtf8(output.mid(end + 1));
    if (!answer.answered)
        answer.failure = QStringLiteral("the reader answered something unknown: ") + answer.kind;
    return answer;
}

std::optional<CodeWords> CodeOf(const Answer& answer) {
    if (!answer.answered || answer.kind != u"code" || answer.words.size() < 2)
        return std::nullopt;
    return CodeWords{answer.words.first(), answer.words.mid(1).join(u' ')};
}

std::optional<QString> TextFrom(const Answer& answer) {
    if (!answer.answered || answer.kind != u"text" || !answer.words.isEmpty())
        return std::nullopt;
    return answer.body;
}

} // namespace pictures

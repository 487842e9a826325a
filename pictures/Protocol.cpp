#include "pictures/Protocol.h"

#include <cstdio>
#include <cstring>

namespace pictures {

namespace {

bool escaped(char c) {
    return c == '%' || uchar(c) < 0x20 || c == 0x7f;
}

// A code's text on the answer line: "%" and control characters as %XX.
QByteArray lineText(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    out.reserve(utf8.size());
    for (const char c : utf8) {
        if (escaped(c))
            out += '%' + QByteArray::number(uchar(c), 16).toUpper().rightJustified(2, '0');
        else
            out += c;
    }
    return out;
}

} // namespace

QByteArray CodeAnswer(const CodeWords& code) {
    return "code " + code.format.toUtf8() + ' ' + lineText(code.text) + '\n';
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
    if (argc == 3 && std::strcmp(argv[1], MarkingRequest) == 0)
        return MarkingRequest;
    if (argc == 3 && std::strcmp(argv[1], TextRequest) == 0)
        return TextRequest;
    std::fputs("usage: marquetrix-reader barcode|marking|text FILE|-\n", stderr);
    return nullptr;
}

qint64 MaxAnswerBytes(const char* request) {
    // A label holds a few thousand characters; a megabyte is far above any of them. A 2-D
    // code holds at most a few thousand characters too, each written in three at most.
    return qstrcmp(request, TextRequest) == 0 ? 1 << 20 : 32 * 1024;
}

Answer ParseAnswer(const QByteArray& output) {
    Answer answer;
    const qsizetype end = output.indexOf('\n');
    if (end < 0) {
        answer.failure = QStringLiteral("the reader gave no answer line");
        answer.failed = Failure::NoAnswer;
        return answer;
    }
    QStringList words = QString::fromUtf8(output.left(end)).split(u' ');
    answer.kind = words.takeFirst();
    answer.words = words;
    answer.answered = answer.kind == u"code" || answer.kind == u"none" || answer.kind == u"text";
    if (answer.kind == u"text")
        answer.body = QString::fromUtf8(output.mid(end + 1));
    if (!answer.answered) {
        answer.failure = QStringLiteral("the reader answered something unknown: ") + answer.kind;
        answer.failed = Failure::NoAnswer;
    }
    return answer;
}

std::optional<CodeWords> CodeOf(const Answer& answer) {
    if (!answer.answered || answer.kind != u"code" || answer.words.size() < 2)
        return std::nullopt;
    const QByteArray text = answer.words.mid(1).join(u' ').toUtf8();
    return CodeWords{answer.words.first(),
                     QString::fromUtf8(QByteArray::fromPercentEncoding(text))};
}

std::optional<QString> TextFrom(const Answer& answer) {
    if (!answer.answered || answer.kind != u"text" || !answer.words.isEmpty())
        return std::nullopt;
    return answer.body;
}

} // namespace pictures

#include "query/Output.h"

#include "core/FileErrors.h"
#include "query/Status.h"
#include "query/Streams.h"

#include <QJsonDocument>
#include <cerrno>

namespace query {
namespace {

constexpr qsizetype SpillSize = 64 * 1024;

// Escaped as QJsonDocument escapes: quote, backslash and control characters; everything else
// as UTF-8. The encoder holds nothing over from one string to the next.
void appendJsonString(QByteArray& buffer, QStringEncoder& utf8, QStringView text) {
    static constexpr char Hex[] = "0123456789abcdef";
    buffer.append('"');
    qsizetype i = 0;
    while (i < text.size()) {
        const char16_t c = text[i].unicode();
        if (c >= 0x80) {
            // A run of non-ASCII text, surrogate pairs kept together.
            qsizetype end = i + 1;
            while (end < text.size() && text[end].unicode() >= 0x80)
                ++end;
            const QStringView run = text.sliced(i, end - i);
            const qsizetype used = buffer.size();
            buffer.resize(used + utf8.requiredSpace(run.size()));
            char* out = utf8.appendToBuffer(buffer.data() + used, run);
            buffer.resize(out - buffer.constData());
            i = end;
            continue;
        }
        switch (c) {
        case u'"':
            buffer.append("\\\"");
            break;
        case u'\\':
            buffer.append("\\\\");
            break;
        case u'\b':
            buffer.append("\\b");
            break;
        case u'\f':
            buffer.append("\\f");
            break;
        case u'\n':
            buffer.append("\\n");
            break;
        case u'\r':
            buffer.append("\\r");
            break;
        case u'\t':
            buffer.append("\\t");
            break;
        default:
            if (c < 0x20) {
                const char escape[] = {'\\', 'u', '0', '0', Hex[c >> 4], Hex[c & 0xf]};
                buffer.append(escape, sizeof escape);
            } else {
                buffer.append(char(c));
            }
        }
        ++i;
    }
    buffer.append('"');
}

} // namespace

QByteArray JsonString(QStringView text) {
    QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    QByteArray out;
    appendJsonString(out, utf8, text);
    return out;
}

void Output::line(QStringView text) {
    if (m_failed)
        return;
    // Encoded straight into the buffer: a long run writes millions of lines.
    const qsizetype used = m_buffer.size();
    m_buffer.resize(used + m_utf8.requiredSpace(text.size()) + 1);
    char* end = m_utf8.appendToBuffer(m_buffer.data() + used, text);
    *end++ = '\n';
    m_buffer.resize(end - m_buffer.constData());
    spill();
}

void Output::object(const QJsonObject& object) {
    if (m_failed)
        return;
    m_buffer.append(QJsonDocument(object).toJson(QJsonDocument::Compact));
    m_buffer.append('\n');
    spill();
}

void Output::fields(std::span<const Field> fields) {
    if (m_failed)
        return;
    m_buffer.append('{');
    bool first = true;
    for (const Field& field : fields) {
        if (!first)
            m_buffer.append(',');
        first = false;
        m_buffer.append('"').append(field.key).append("\":");
        if (const auto* text = std::get_if<QStringView>(&field.value))
            appendJsonString(m_buffer, m_jsonUtf8, *text);
        else if (const auto* number = std::get_if<qint64>(&field.value))
            m_buffer.append(QByteArray::number(*number));
        else
            m_buffer.append(std::get<bool>(field.value) ? "true" : "false");
    }
    m_buffer.append("}\n");
    spill();
}

char* Output::room(qsizetype size) {
    const qsizetype used = m_buffer.size();
    m_buffer.resize(used + size);
    return m_buffer.data() + used;
}

void Output::commit(const char* end) {
    m_buffer.resize(end - m_buffer.constData());
    spill();
}

void Output::spill() {
    if (m_buffer.size() >= SpillSize)
        flush();
}

bool Output::flush() {
    if (m_failed)
        return false;
    if (m_stream == stdout && StandardOutputClosed()) {
        m_failed = true;
        m_error = EBADF;
        return false;
    }
    errno = 0;
    if (!m_buffer.isEmpty() && std::fwrite(m_buffer.constData(), 1, size_t(m_buffer.size()),
                                           m_stream) != size_t(m_buffer.size()))
        m_failed = true;
    m_buffer.resize(0);
    if (!m_failed && std::fflush(m_stream) != 0)
        m_failed = true;
    if (m_failed)
        m_error = errno != 0 ? errno : EIO;
    return !m_failed;
}

void Complain(const QString& message) {
    const QByteArray text = QStringLiteral("marquetrix-query: %1\n").arg(message).toUtf8();
    std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
    std::fflush(stderr);
}

int Finish(Output& out, int status) {
    if (out.flush())
        return status;
    Complain(QStringLiteral("результаты не записаны: %1")
                 .arg(fileio::reasonText(out.error(), fileio::Access::Write)));
    return Usage;
}

} // namespace query

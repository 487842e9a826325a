#include "query/Output.h"

#include <QJsonDocument>

namespace query {
namespace {

constexpr qsizetype SpillSize = 64 * 1024;

} // namespace

void Output::line(QStringView text) {
    // Encoded straight into the buffer: a long run writes millions of lines.
    const qsizetype used = m_buffer.size();
    m_buffer.resize(used + m_utf8.requiredSpace(text.size()) + 1);
    char* end = m_utf8.appendToBuffer(m_buffer.data() + used, text);
    *end++ = '\n';
    m_buffer.resize(end - m_buffer.constData());
    spill();
}

void Output::object(const QJsonObject& object) {
    m_buffer.append(QJsonDocument(object).toJson(QJsonDocument::Compact));
    m_buffer.append('\n');
    spill();
}

void Output::spill() {
    if (m_buffer.size() >= SpillSize)
        flush();
}

bool Output::flush() {
    if (!m_buffer.isEmpty()) {
        if (std::fwrite(m_buffer.constData(), 1, size_t(m_buffer.size()), m_stream) !=
            size_t(m_buffer.size()))
            m_failed = true;
        m_buffer.resize(0);
    }
    if (std::fflush(m_stream) != 0)
        m_failed = true;
    return !m_failed;
}

void Complain(const QString& message) {
    const QByteArray text = QStringLiteral("marquetrix-query: %1\n").arg(message).toUtf8();
    std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
    std::fflush(stderr);
}

} // namespace query

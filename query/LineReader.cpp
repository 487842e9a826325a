#include "query/LineReader.h"

#include <QIODevice>
#include <cstring>

namespace query {
namespace {

constexpr qsizetype BlockSize = 64 * 1024;

// Text gathered between the blanks of a line: blanks after text are held back until more
// text follows, so trailing blanks never count.
struct Gather {
    Line& line;
    qint64 heldBlanks = 0;
    bool seenText = false;

    void blank() {
        if (seenText)
            ++heldBlanks;
    }
    void text(char c) {
        while (heldBlanks > 0) {
            put(' ');
            --heldBlanks;
            // Past the head only the length counts.
            if (line.trimmedLength > Line::HeadLimit) {
                line.trimmedLength += heldBlanks;
                heldBlanks = 0;
            }
        }
        put(c);
        seenText = true;
    }
    void put(char c) {
        if (line.trimmedLength < Line::HeadLimit)
            line.head[line.headSize++] = c;
        ++line.trimmedLength;
    }
};

} // namespace

LineReader::LineReader(QIODevice& device)
    : m_device(device), m_block(BlockSize, Qt::Uninitialized) {}

bool LineReader::fill() {
    m_pos = 0;
    m_end = 0;
    if (m_atEnd)
        return false;
    const qint64 n = m_device.read(m_block.data(), m_block.size());
    if (n <= 0) {
        m_atEnd = true;
        if (n < 0)
            m_error = m_device.errorString();
        return false;
    }
    m_end = qsizetype(n);
    return true;
}

void LineReader::skipByteOrderMark() {
    // The mark may arrive in pieces from a pipe: gather three bytes before looking.
    while (m_end < 3 && !m_atEnd) {
        const qint64 n = m_device.read(m_block.data() + m_end, m_block.size() - m_end);
        if (n <= 0) {
            m_atEnd = true;
            if (n < 0)
                m_error = m_device.errorString();
        } else {
            m_end += qsizetype(n);
        }
    }
    if (m_end >= 3 && std::memcmp(m_block.constData(), "\xEF\xBB\xBF", 3) == 0)
        m_pos = 3;
}

bool LineReader::takeWholeLine(Line& line) {
    // The common case, a line that ends inside the block, is trimmed in one go; a line that
    // runs past the block goes byte by byte below.
    const char* begin = m_block.constData() + m_pos;
    const char* const blockEnd = m_block.constData() + m_end;
    const auto* lf = static_cast<const char*>(std::memchr(begin, '\n', size_t(blockEnd - begin)));
    if (!lf)
        return false;
    m_pos = lf - m_block.constData() + 1;
    const char* end = lf;
    if (end > begin && end[-1] == '\r')
        --end;
    while (begin < end && *begin == ' ')
        ++begin;
    while (end > begin && end[-1] == ' ')
        --end;
    line.trimmedLength = end - begin;
    if (line.complete()) {
        line.headSize = int(line.trimmedLength);
        std::memcpy(line.head, begin, size_t(line.headSize));
    } else {
        line.headSize = Line::HeadLimit;
        std::memcpy(line.head, begin, Line::HeadLimit);
    }
    return true;
}

bool LineReader::next(Line& line) {
    if (!m_started) {
        m_started = true;
        skipByteOrderMark();
        if (!m_error.isEmpty())
            return false;
    }

    line.number = m_number + 1;
    line.trimmedLength = 0;
    line.headSize = 0;
    if (takeWholeLine(line)) {
        ++m_number;
        return true;
    }
    Gather gather{line};
    bool any = false;
    bool heldCR = false;
    for (;;) {
        if (m_pos >= m_end && !fill()) {
            if (!m_error.isEmpty() || !any)
                return false;
            break; // a last line without a line end; a CR before the end is dropped
        }
        any = true;
        const char c = m_block.constData()[m_pos++];
        if (c == '\n')
            break;
        if (heldCR) {
            gather.text('\r');
            heldCR = false;
        }
        if (c == '\r')
            heldCR = true;
        else if (c == ' ')
            gather.blank();
        else
            gather.text(c);
    }
    ++m_number;
    return true;
}

} // namespace query

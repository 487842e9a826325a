#include "additives/CurrentList.h"

#include "additives/Logging.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <vector>

namespace additives {
namespace {

Permit permitOf(QStringView text) {
    if (text == u"да")
        return Permit::Yes;
    if (text == u"нет")
        return Permit::No;
    return Permit::Unknown;
}

// "E160a(ii)": the number, the letter, the Roman sub-kind.
bool readCode(const QString& text, ListedAdditive* row) {
    static const QRegularExpression code(
        QStringLiteral("^E(\\d{3,4})([a-h]?)(?:\\(([ivx]+)\\))?$"));
    const QRegularExpressionMatch match = code.match(text);
    if (!match.hasMatch())
        return false;
    const QString letter = match.captured(2);
    row->code = CodeValue::of(match.captured(1).toLongLong(),
                              letter.isEmpty() ? 0 : letter.front().unicode() - u'a' + 1);
    row->subKind = match.captured(3);
    return true;
}

struct List {
    std::vector<ListedAdditive> rows;
    QHash<qint64, size_t> ownRow; // code -> its row without a Roman sub-kind
};

const List& list() {
    static const List loaded = [] {
        List out;
        QFile file(QStringLiteral(":/additives/additives.tsv"));
        if (!file.open(QIODevice::ReadOnly)) {
            qCWarning(lcAdditives) << "the additive list cannot be read:" << file.errorString();
            return out;
        }
        const QString text = QString::fromUtf8(file.readAll());
        for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
            if (line.startsWith(u'#'))
                continue;
            const QStringList fields = line.split(u'\t');
            ListedAdditive row;
            if (fields.size() < 5 || !readCode(fields[0], &row)) {
                qCWarning(lcAdditives) << "additive list: a line is not read:" << line;
                continue;
            }
            row.name = fields[1];
            row.functions = fields[2].split(QStringLiteral(", "), Qt::SkipEmptyParts);
            row.eaeu = permitOf(fields[3]);
            row.eu = permitOf(fields[4]);
            if (row.subKind.isEmpty())
                out.ownRow.insert(row.code.tenths, out.rows.size());
            out.rows.push_back(std::move(row));
        }
        return out;
    }();
    return loaded;
}

} // namespace

QString ListedAdditive::codeName() const {
    const QString name = CanonicalName(code);
    return subKind.isEmpty() ? name : name + u'(' + subKind + u')';
}

std::span<const ListedAdditive> CurrentList() {
    return list().rows;
}

const ListedAdditive* FindListed(CodeValue code) {
    const List& l = list();
    const auto row = l.ownRow.constFind(code.tenths);
    return row == l.ownRow.cend() ? nullptr : &l.rows[*row];
}

} // namespace additives

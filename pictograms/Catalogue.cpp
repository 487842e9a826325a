#include "pictograms/Catalogue.h"

#include "pictograms/CatalogueRows.h"

namespace pictograms {
namespace {

const std::array<const char16_t*, 4> GroupNames{
    u"Знаки соответствия качества и стандартов",
    u"Экологическое маркирование",
    u"Предупреждающие знаки",
    u"Упаковочные знаки",
};

} // namespace

QList<Pictogram> catalogue() {
    QList<Pictogram> all;
    all.reserve(RowCount);
    all += rows::quality();
    all += rows::ecological();
    all += rows::warning();
    all += rows::packaging();
    return all;
}

QString groupOf(int row) {
    int last = 0;
    for (size_t group = 0; group < GroupRows.size(); ++group) {
        last += GroupRows[group];
        if (row <= last)
            return QString::fromUtf16(GroupNames[group]);
    }
    return QString::fromUtf16(GroupNames.back());
}

QString asOneLine(const QString& text) {
    QString line = text;
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" \t"));
    return line;
}

} // namespace pictograms

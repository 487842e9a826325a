#include "phonecodes/CodeTable.h"
#include "phonecodes/OtherNames.h"
#include "phonecodes/QuickSearch.h"
#include "phonecodes/RecordReader.h"
#include "phonecodes/SearchPattern.h"
#include "phonecodes/Tables.h"
#include "query/Commands.h"

#include <QJsonObject>

namespace query {
namespace {

struct Table {
    QString resourceType;
    QStringList fieldNames; // the JSON keys, in field order
    QStringList byNames;    // --by values, in field order
};

const Table Cities{phonecodes::CityResourceType,
                   {QStringLiteral("city"), QStringLiteral("region"), QStringLiteral("code")},
                   {QStringLiteral("name"), QStringLiteral("region"), QStringLiteral("code")}};
const Table Countries{phonecodes::CountryResourceType,
                      {QStringLiteral("country"), QStringLiteral("code")},
                      {QStringLiteral("name"), QStringLiteral("code")}};

} // namespace

Status RunPhone(const Arguments& args, Output& out) {
    if (args.positionals.isEmpty())
        return UsageError(QStringLiteral("не указан список: city или country"));
    const QString& which = args.positionals[0];
    if (which != u"city" && which != u"country")
        return UsageError(
            QStringLiteral("неизвестный список «%1»: допустимы city и country").arg(which));
    if (args.positionals.size() > 2)
        return UsageError(QStringLiteral("лишний аргумент «%1»").arg(args.positionals[2]));
    const Table& table = which == u"city" ? Cities : Countries;

    // The chosen option both sorts the list and names the column searched, as in the window.
    int field = 0;
    if (args.has(QStringLiteral("by"))) {
        QString by = args.value(QStringLiteral("by"));
        if (by == which) // "--by city" and "--by country" name the list's own column
            by = QStringLiteral("name");
        field = int(table.byNames.indexOf(by));
        if (field < 0)
            return UsageError(QStringLiteral("для списка %1 параметр «--by» принимает: %2")
                                  .arg(which, table.byNames.join(QStringLiteral(", "))));
    }

    // An invalid pattern would select the window's first row; a script is told instead.
    const QString typed = args.positionals.value(1);
    if (!phonecodes::SearchPattern(phonecodes::QuickSearchPattern(typed)).isValid())
        return UsageError(
            QStringLiteral("образец «%1» записан неверно: «[» без «]» или диапазон вида «[Я-А]»")
                .arg(typed));

    // The same embedded table the window reads, straight from memory.
    phonecodes::Records records = phonecodes::ReadResourceRecords(
        phonecodes::TableResourceId, table.resourceType, int(table.fieldNames.size()));
    phonecodes::CodeTable rows = which == u"city" ? phonecodes::CityTable(std::move(records))
                                                  : phonecodes::CountryTable(std::move(records));
    rows.sortBy(field);

    const QList<int> found = phonecodes::QuickFindAll(rows, typed, field);
    for (int row : found) {
        if (out.json()) {
            QJsonObject object;
            for (int f = 0; f < rows.fieldCount(); ++f)
                object.insert(table.fieldNames[f], rows.text(row, f).toString());
            out.object(object);
        } else {
            QString line;
            for (int f = 0; f < rows.fieldCount(); ++f) {
                if (f > 0)
                    line += u'\t';
                line += rows.text(row, f);
            }
            out.line(line);
        }
    }
    if (found.isEmpty()) {
        Complain(QStringLiteral("ничего не найдено"));
        return NotFound;
    }
    return Found;
}

} // namespace query

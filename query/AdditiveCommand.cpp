#include "additives/AdditiveTable.h"
#include "additives/Categories.h"
#include "additives/ENumber.h"
#include "additives/Opis.h"
#include "query/Commands.h"

#include <QJsonObject>
#include <algorithm>

namespace query {
namespace {

using namespace additives;

// PLACEHOLDER until the lookup lives in additives_core.
struct Lookup {
    bool found = false;
    QString message;
    std::array<QString, 6> results;
    bool restricted = false;
};
Lookup lookupPlaceholder(const QString& typed) {
    Lookup l;
    if (typed.trimmed().isEmpty()) {
        l.message =
            QStringLiteral("Ничего не введено!\r\nВведите или выберите код пищевой добавки.");
        return l;
    }
    const std::optional<CodeValue> value = ENumber(typed);
    if (value && *value < CodeValue::of(1)) {
        l.message =
            QStringLiteral("Строка '") + typed + QStringLiteral("' не может быть обработана!");
        return l;
    }
    const Opis opis = value ? GetOpis(*value) : Opis{};
    if (opis.group.isEmpty()) {
        l.message = QStringLiteral("Пищевая добавка с кодом '") + typed +
                    QStringLiteral("' не найдена в базе программы!");
        return l;
    }
    const QString none = QStringLiteral("Нет сведений");
    l.found = true;
    l.results = {NormalName(*value),
                 opis.group,
                 opis.purpose.isEmpty() ? none : opis.purpose,
                 opis.action.isEmpty() ? none : opis.action,
                 opis.danger.isEmpty() ? none : opis.danger,
                 findBrothers(*value).isEmpty() ? QStringLiteral("Нет") : findBrothers(*value)};
    l.restricted = opis.restricted;
    return l;
}
const QString Warning = QStringLiteral("Запрещен или не разрешен в России / Украине");

// Captions of the six result rows and their JSON keys.
const std::array<QString, 6> Captions{
    QStringLiteral("Пищевая добавка:"), QStringLiteral("Группа:"),    QStringLiteral("Назначение:"),
    QStringLiteral("Действие:"),        QStringLiteral("Опасность:"), QStringLiteral("Подвиды:")};
const std::array<QString, 6> Keys{QStringLiteral("code"),    QStringLiteral("group"),
                                  QStringLiteral("purpose"), QStringLiteral("action"),
                                  QStringLiteral("danger"),  QStringLiteral("subkinds")};

// A message box's line break is a line end on the console.
QString consoleText(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

Status decode(const QString& typed, Output& out) {
    const Lookup result = lookupPlaceholder(typed);
    if (!result.found) {
        const QString message = consoleText(result.message);
        if (out.json())
            out.object({{QStringLiteral("input"), typed},
                        {QStringLiteral("found"), false},
                        {QStringLiteral("message"), message}});
        else
            out.line(message);
        return NotFound;
    }
    if (out.json()) {
        QJsonObject object{{QStringLiteral("found"), true}};
        for (size_t i = 0; i < Keys.size(); ++i)
            object.insert(Keys[i], result.results[i]);
        object.insert(QStringLiteral("restricted"), result.restricted);
        object.insert(QStringLiteral("warning"), result.restricted ? Warning : QString());
        out.object(object);
    } else {
        for (size_t i = 0; i < Captions.size(); ++i)
            out.line(Captions[i] + u' ' + result.results[i]);
        if (result.restricted)
            out.line(Warning);
    }
    return Found;
}

// The categories in the order the list shows them: sorted by their list entries.
std::vector<Category> sortedCategories() {
    std::vector<Category> sorted(Categories.begin(), Categories.end());
    std::sort(sorted.begin(), sorted.end(), [](const Category& a, const Category& b) {
        return categoryEntry(a) < categoryEntry(b);
    });
    return sorted;
}

void writeCategory(const Category& category, bool withText, Output& out) {
    const QString name = QString::fromUtf16(category.name);
    const QString text = categoryText(category.number);
    if (out.json())
        out.object({{QStringLiteral("category"), name}, {QStringLiteral("text"), text}});
    else
        out.line(withText ? text : name);
}

Status category(const QString& name, Output& out) {
    for (const Category& category : Categories) {
        if (QString::compare(QString::fromUtf16(category.name), name.trimmed(),
                             Qt::CaseInsensitive) == 0) {
            writeCategory(category, true, out);
            return Found;
        }
    }
    const QString message = QStringLiteral("Категория «%1» не найдена.").arg(name);
    if (out.json())
        out.object({{QStringLiteral("input"), name},
                    {QStringLiteral("found"), false},
                    {QStringLiteral("message"), message}});
    else
        out.line(message);
    return NotFound;
}

// The code list: every table entry without its flags, sorted, each once.
Status list(Output& out) {
    QStringList codes;
    for (const QString& entry : scanEntries())
        codes.append(OnlyE(entry));
    codes.sort();
    codes.removeDuplicates();
    for (const QString& code : codes) {
        if (out.json())
            out.object({{QStringLiteral("code"), code}});
        else
            out.line(code);
    }
    return Found;
}

} // namespace

Status RunAdditive(const Arguments& args, Output& out) {
    const int modes = int(args.has(QStringLiteral("category"))) +
                      int(args.has(QStringLiteral("categories"))) +
                      int(args.has(QStringLiteral("list")));
    if (modes > 1)
        return UsageError(
            QStringLiteral("«--category», «--categories» и «--list» не сочетаются друг с другом"));
    if (modes == 1 && !args.positionals.isEmpty())
        return UsageError(QStringLiteral("лишний аргумент «%1»").arg(args.positionals[0]));
    if (args.has(QStringLiteral("category")))
        return category(args.value(QStringLiteral("category")), out);
    if (args.has(QStringLiteral("categories"))) {
        for (const Category& c : sortedCategories())
            writeCategory(c, false, out);
        return Found;
    }
    if (args.has(QStringLiteral("list")))
        return list(out);

    if (args.positionals.isEmpty())
        return UsageError(QStringLiteral("не указан код пищевой добавки"));
    if (args.positionals.size() > 1)
        return UsageError(QStringLiteral("лишний аргумент «%1»").arg(args.positionals[1]));
    return decode(args.positionals[0], out);
}

} // namespace query

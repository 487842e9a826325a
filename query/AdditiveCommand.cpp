#include "additives/Categories.h"
#include "additives/ENumber.h"
#include "additives/Ingredients.h"
#include "additives/Lookup.h"
#include "query/Commands.h"

#include <QJsonArray>
#include <QJsonObject>

namespace query {
namespace {

using namespace additives;

// JSON keys of the six result rows.
const std::array<QString, 6> Keys{QStringLiteral("code"),    QStringLiteral("group"),
                                  QStringLiteral("purpose"), QStringLiteral("action"),
                                  QStringLiteral("danger"),  QStringLiteral("subkinds")};

constexpr size_t SubkindsRow = 5;
const QString NoSubkinds = QStringLiteral("Нет");

QJsonValue PermitValue(Permit permit) {
    switch (permit) {
    case Permit::Yes:
        return true;
    case Permit::No:
        return false;
    case Permit::Unknown:
        break;
    }
    return QJsonValue::Null;
}

} // namespace

void AddFacts(QJsonObject* object, const QString& name, const QString& function,
              additives::Permit eaeu, additives::Permit eu) {
    object->insert(QStringLiteral("name"), name);
    object->insert(QStringLiteral("function"), function);
    object->insert(QStringLiteral("permitted_eaeu"), PermitValue(eaeu));
    object->insert(QStringLiteral("permitted_eu"), PermitValue(eu));
}

namespace {

// A message box's line break is a line end on the console.
QString consoleText(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

Status decode(const QString& typed, Output& out) {
    const LookupResult result = Lookup(typed);
    if (!result.ok()) {
        const QString message = consoleText(LookupErrorMessage(result.error, typed).text);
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
            object.insert(Keys[i], result.texts[i]);
        // The subkinds as a list of codes; the text shows "Нет" for none.
        const QString& subkinds = result.texts[SubkindsRow];
        object.insert(Keys[SubkindsRow],
                      QJsonArray::fromStringList(subkinds == NoSubkinds
                                                     ? QStringList()
                                                     : subkinds.split(QStringLiteral(", "))));
        object.insert(QStringLiteral("safe"), result.safe);
        object.insert(QStringLiteral("restricted"), result.restricted);
        object.insert(QStringLiteral("warning"), result.restricted ? RestrictedWarning : QString());
        // As the ingredient list's entry for the same code says.
        const FoundAdditive entry = DescribeFound(*ParseENumber(typed));
        AddFacts(&object, entry.name, entry.function, entry.eaeu, entry.eu);
        object.insert(QStringLiteral("banned"), entry.banned);
        out.object(object);
    } else {
        for (size_t i = 0; i < FieldCaptions.size(); ++i)
            out.line(FieldCaptions[i] + u' ' + result.texts[i]);
        if (result.restricted)
            out.line(RestrictedWarning);
    }
    return Found;
}

void writeCategory(const Category& category, bool withText, Output& out) {
    const QString name = categoryName(category);
    const QString text = categoryText(category.number);
    if (out.json())
        out.object({{QStringLiteral("category"), name}, {QStringLiteral("text"), text}});
    else
        out.line(withText ? text : name);
}

Status category(const QString& name, Output& out) {
    for (const Category& category : Categories) {
        if (QString::compare(categoryName(category), name.trimmed(), Qt::CaseInsensitive) == 0) {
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

Status list(Output& out) {
    for (const QString& code : CodeList()) {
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
        for (const Category& c : CategoriesByName())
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

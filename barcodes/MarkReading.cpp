#include "barcodes/MarkReading.h"

#include "barcodes/ApplicationIdentifiers.h"
#include "barcodes/ElementValue.h"
#include "barcodes/MarkingCode.h"

namespace barcodes {

using namespace gs1;

const QString MarkingHeading = QStringLiteral("Код маркировки «Честный знак»");

namespace {

const QString SignatureNote = QStringLiteral(
    "Код проверки — криптографическая подпись оператора системы маркировки. Программа "
    "проверяет строение кода и контрольную цифру GTIN; подпись проверяет только приложение "
    "«Честный знак».");

MarkRow rowOf(const Element& e, QDate today, bool marking) {
    MarkRow row;
    row.ai = QString::fromLatin1(e.row->ai);
    const QString markingMeaning = marking ? MarkingMeaning(*e.row) : QString();
    row.meaning = markingMeaning.isEmpty() ? AiMeaning(*e.row) : markingMeaning;
    row.value = VisibleControls(e.value);
    row.explained = ExplainValue(e, today);
    return row;
}

bool isHttpAddress(QStringView text) {
    return text.startsWith(u"http://", Qt::CaseInsensitive) ||
           text.startsWith(u"https://", Qt::CaseInsensitive);
}

QString gs1Heading(Form form, const QString& symbology) {
    if (form == Form::DigitalLink)
        return QStringLiteral("Код GS1: адрес GS1 Digital Link");
    return QStringLiteral("Код GS1 (%1)")
        .arg(symbology.isEmpty() ? QStringLiteral("DataMatrix/QR/GS1-128") : symbology);
}

} // namespace

MarkReading ReadMark(QStringView text, QDate today, const QString& symbology) {
    MarkReading r;
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return r;
    const std::optional<Form> form = ElementStringForm(text);
    // Data read from a symbol is GS1 data only when the symbol says so (FNC1 first, its
    // identifier in front); a web address may still be a Digital Link.
    const bool unmarked = !symbology.isEmpty() && form == Form::Raw && !HasGs1Identifier(text);
    if ((!form || unmarked) && trimmed.size() <= MaxElementStringLength) {
        r.text = VisibleControls(trimmed);
        const QString code =
            symbology.isEmpty() ? QStringLiteral("Код") : QStringLiteral("Код %1").arg(symbology);
        if (isHttpAddress(trimmed)) {
            r.kind = MarkKind::Link;
            r.heading = code + QStringLiteral(" без данных GS1: в нём адрес в интернете");
            r.notes.append(QStringLiteral("Программа ссылки не открывает. Адрес: %1").arg(r.text));
        } else {
            r.kind = MarkKind::Text;
            r.heading = code + QStringLiteral(" без данных GS1: в нём текст");
            r.notes.append(QStringLiteral("Текст кода: %1").arg(r.text));
            if (unmarked && ParseElementString(text).ok())
                r.notes.append(QStringLiteral(
                    "Текст похож на данные GS1, но символ не помечен как код GS1 (в его начале "
                    "нет FNC1). Код маркировки, как его описывает оператор, начинается с FNC1."));
        }
        return r;
    }

    const ElementString parsed = ParseElementString(text);
    const marking::Match match = marking::MatchMarking(parsed.elements);
    for (const Element& e : parsed.elements)
        r.rows.append(rowOf(e, today, match.marking && !parsed.fault));
    if (parsed.fault) {
        r.kind = MarkKind::Malformed;
        r.fault = parsed.fault;
        r.heading = QStringLiteral("Ошибка в коде GS1");
        r.notes.append(parsed.fault->message);
        if (parsed.fault->element) {
            MarkRow bad = rowOf(*parsed.fault->element, today, false);
            bad.explained = parsed.fault->message;
            bad.faulty = true;
            r.rows.append(bad);
        }
        return r;
    }
    if (match.marking) {
        r.kind = MarkKind::Marking;
        r.heading = MarkingHeading;
        r.groups = match.groups;
        if (r.groups.size() == 1)
            r.notes.append(QStringLiteral("Товарная группа: %1.").arg(r.groups[0]));
        else if (r.groups.size() > 1)
            r.notes.append(QStringLiteral("Строение кода совпадает с описанным для групп: %1.")
                               .arg(r.groups.join(QStringLiteral(", "))));
        else
            r.notes.append(QStringLiteral("Товарную группу по строению этого кода не определить."));
        r.notes.append(SignatureNote);
        return r;
    }
    r.kind = MarkKind::Gs1;
    r.heading = gs1Heading(parsed.form, symbology);
    if (!match.hint.isEmpty())
        r.notes.append(match.hint);
    if (parsed.form == Form::DigitalLink)
        r.notes.append(QStringLiteral("Программа ссылки не открывает."));
    return r;
}

QString MarkKindName(MarkKind kind) {
    switch (kind) {
    case MarkKind::Empty:
        return QStringLiteral("empty");
    case MarkKind::Marking:
        return QStringLiteral("marking");
    case MarkKind::Gs1:
        return QStringLiteral("gs1");
    case MarkKind::Malformed:
        return QStringLiteral("malformed");
    case MarkKind::Link:
        return QStringLiteral("link");
    case MarkKind::Text:
        return QStringLiteral("text");
    }
    return {};
}

} // namespace barcodes

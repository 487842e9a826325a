#include "barcodes/ElementValue.h"

#include "barcodes/ApplicationIdentifiers.h"
#include "barcodes/BarcodeType.h"
#include "barcodes/CheckDigits.h"
#include "barcodes/Decode.h"
#include "barcodes/ElementChecks.h"
#include "barcodes/Gs1Dates.h"
#include "barcodes/IsoCodeTable.h"

#include <algorithm>
#include <cstring>

namespace barcodes::gs1 {

namespace {

QString nameIn(const std::vector<IsoName>& table, int code) {
    const auto it = std::lower_bound(table.begin(), table.end(), code,
                                     [](const IsoName& n, int c) { return n.code < c; });
    return it != table.end() && it->code == code ? QString::fromUtf8(it->name) : QString();
}

// "001250" with three decimals: "1,250" (the Russian decimal comma).
QString withDecimals(QStringView digits, int decimals) {
    QString whole = digits.left(digits.size() - decimals).toString();
    while (whole.size() > 1 && whole.startsWith(u'0'))
        whole.remove(0, 1);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    if (decimals <= 0)
        return whole;
    return whole + u',' + digits.right(decimals).toString();
}

bool isAi(const AiRow& row, const char* ai) {
    return std::strcmp(row.ai, ai) == 0;
}

bool isFamily(const AiRow& row, const char* family) {
    return std::strlen(row.ai) == 4 && std::strncmp(row.ai, family, 3) == 0;
}

QString countryText(QStringView digits) {
    const int code = digits.toInt();
    const QString name = CountryName(code);
    return name.isEmpty() ? QStringLiteral("код страны %1 (нет в таблице ISO 3166)").arg(digits)
                          : name;
}

QString amountText(const AiRow& row, QStringView value) {
    const int decimals = ImpliedDecimals(row);
    const bool withCurrency = isFamily(row, "391") || isFamily(row, "393");
    if (!withCurrency)
        return withDecimals(value, decimals);
    const QStringView currency = value.left(3);
    const QString name = CurrencyName(currency.toInt());
    return withDecimals(value.mid(3), decimals) + u' ' +
           (name.isEmpty() ? QStringLiteral("(валюта %1)").arg(currency) : name);
}

} // namespace

QString CountryName(int code) {
    return nameIn(CountryNames, code);
}

QString CurrencyName(int code) {
    return nameIn(CurrencyNames, code);
}

QString ExplainGtin(const QString& gtin) {
    // A GTIN-13, GTIN-12 or GTIN-8 stands in the 14 digits of AI (01) with zeros before it
    // (GS1 General Specifications, the GTIN in a 14-digit field); a GTIN-14's first digit marks
    // a packaging level, and its company prefix follows that digit.
    QString prefix;
    BarcodeType type = BarcodeType::Ean13;
    QString code;
    if (gtin.startsWith(QStringLiteral("000000"))) {
        type = BarcodeType::Ean8;
        code = gtin.right(8);
    } else if (gtin.startsWith(QStringLiteral("00"))) {
        type = BarcodeType::Upc12;
        code = gtin.right(12);
    } else if (gtin.startsWith(u'0')) {
        code = gtin.right(13);
    } else {
        prefix = QStringLiteral("упаковка товаров, индикатор %1; ").arg(gtin[0]);
        code = gtin.mid(1, 12);
        code += CheckDigitEan13(code);
    }
    const DecodeResult r = Decode(type, code, false);
    QString text = prefix + TypeName(type) + u' ' + code + QStringLiteral("; ") + r.country +
                   QStringLiteral("; производитель ") + r.maker + QStringLiteral("; товар ") +
                   r.product;
    const bool genuine = Gs1CheckDigit(gtin) == gtin.back().unicode() - u'0';
    return text + QStringLiteral("; ") + (genuine ? TextGenuine : TextCounterfeit);
}

QString ExplainValue(const Element& element, QDate today) {
    const AiRow& row = *element.row;
    const QString& v = element.value;
    if (isAi(row, "01") || isAi(row, "02") || isAi(row, "03"))
        return ExplainGtin(v);
    if (*row.dateForm)
        return DateText(QLatin1StringView(row.dateForm), v, today);
    if (row.ai[0] == '3' && std::strlen(row.ai) == 4 && row.ai[1] >= '1' && row.ai[1] <= '6') {
        const QString unit = MeasureUnit(row);
        const QString number = withDecimals(v, ImpliedDecimals(row));
        return unit.isEmpty() ? number : number + u' ' + unit;
    }
    if (isFamily(row, "390") || isFamily(row, "391") || isFamily(row, "392") ||
        isFamily(row, "393") || isFamily(row, "395"))
        return amountText(row, v);
    if (isFamily(row, "394"))
        return withDecimals(v, ImpliedDecimals(row)) + QStringLiteral(" %");
    if (isAi(row, "422") || isAi(row, "424") || isAi(row, "426"))
        return countryText(v);
    if (isAi(row, "423") || isAi(row, "425")) {
        QStringList names;
        for (qsizetype i = 0; i + 3 <= v.size(); i += 3)
            names.append(countryText(QStringView(v).mid(i, 3)));
        return names.join(QStringLiteral(", "));
    }
    return {};
}

} // namespace barcodes::gs1

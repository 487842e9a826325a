// The embedded tables against Google's libphonenumber (Debian libphonenumber-dev), a source
// independent of our own reading: every city code must begin valid fixed-line numbers of its
// country, every country code must be the country's calling code.
#include "phonecodes/RecordReader.h"
#include "phonecodes/Tables.h"

#include <QFile>
#include <QHash>
#include <QTest>

#if MARQUETRIX_HAVE_LIBPHONENUMBER
#include <phonenumbers/geocoding/phonenumber_offline_geocoder.h>
#include <phonenumbers/phonenumberutil.h>
#include <unicode/locid.h>

using i18n::phonenumbers::PhoneNumber;
using i18n::phonenumbers::PhoneNumberOfflineGeocoder;
using i18n::phonenumbers::PhoneNumberUtil;
#endif

using namespace phonecodes;

namespace {

// Region and country names -> ISO region (the fixture says where each comes from).
QHash<QString, QString> territories() {
    QHash<QString, QString> out;
    QFile file(QStringLiteral(MARQUETRIX_FIXTURES "/phonecodes/territories.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        return out;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QStringList f = line.split(u'\t');
        if (!line.startsWith(u'#') && f.size() >= 2)
            out.insert(f[0], f[1]);
    }
    return out;
}

#if MARQUETRIX_HAVE_LIBPHONENUMBER
// Numbers that begin with the code: a few fillers to every length; where none of them is a
// valid number, the same after every continuation of 3 digits (4 after a 1-digit code), for
// codes whose numbers lie in narrow ranges.
template <typename Check> bool anyNumber(const std::string& code, Check check) {
    static const char* const fills[] = {"2345678901234", "7123456789012", "5555555555555",
                                        "3000000000000", "9876543210987", "6200000000000",
                                        "0000000000000", "4444444444444"};
    auto tryHead = [&](const std::string& head) {
        for (size_t length = head.size() + 1; length <= 13; ++length)
            for (const char* fill : fills)
                if (check(head + std::string(fill).substr(0, length - head.size())))
                    return true;
        return false;
    };
    if (tryHead(code))
        return true;
    const int width = code.size() == 1 ? 4 : 3;
    const int count = width == 4 ? 10000 : 1000;
    for (int ext = 0; ext < count; ++ext) {
        const std::string digits = std::to_string(count + ext).substr(1);
        for (const char* fill : {"0000000000", "2345678901", "5555555555"})
            for (size_t length = code.size() + width + 1; length <= 13; ++length)
                if (check((code + digits + fill).substr(0, length)))
                    return true;
    }
    return false;
}

bool isFixedLine(PhoneNumberUtil::PhoneNumberType type) {
    return type == PhoneNumberUtil::FIXED_LINE || type == PhoneNumberUtil::FIXED_LINE_OR_MOBILE;
}
#endif

} // namespace

class TestLibphonenumber : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cityCodesBeginFixedLineNumbersOfTheirCountry();
    void countryCodesAreCallingCodes();
    void geocoderNamesTheCity_data();
    void geocoderNamesTheCity();
};

void TestLibphonenumber::init() {
#if !MARQUETRIX_HAVE_LIBPHONENUMBER
    QSKIP("libphonenumber-dev was not found when this test was built; tools/setup installs it");
#endif
}

void TestLibphonenumber::cityCodesBeginFixedLineNumbersOfTheirCountry() {
#if MARQUETRIX_HAVE_LIBPHONENUMBER
    const QHash<QString, QString> iso = territories();
    QVERIFY(!iso.isEmpty());
    const Records cities = ReadResourceRecords(TableResourceId, CityResourceType, CityFieldCount);
    QVERIFY(cities.rowCount() > 20000);
    const PhoneNumberUtil* util = PhoneNumberUtil::GetInstance();
    QStringList wrong;
    QHash<QString, bool> checked; // region + code: rows share codes
    for (int row = 0; row < cities.rowCount(); ++row) {
        const QString region = cities.value(row, 1).toString();
        const QString code = cities.value(row, 2).toString();
        QVERIFY2(iso.contains(region), qPrintable(region));
        const std::string isoRegion = iso[region].toStdString();
        const QString key = region + u'\t' + code;
        if (!checked.contains(key)) {
            const std::string cc = std::to_string(util->GetCountryCodeForRegion(isoRegion));
            checked[key] = anyNumber(code.toStdString(), [&](const std::string& national) {
                PhoneNumber n;
                return util->Parse("+" + cc + national, "ZZ", &n) ==
                           PhoneNumberUtil::NO_PARSING_ERROR &&
                       util->IsValidNumberForRegion(n, isoRegion) &&
                       isFixedLine(util->GetNumberType(n));
            });
        }
        if (!checked[key])
            wrong << cities.value(row, 0).toString() + u' ' + key;
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u", ")));
#endif
}

// "1" is the USA's and Canada's; the other members of the North American plan have "1" and
// their area code.
void TestLibphonenumber::countryCodesAreCallingCodes() {
#if MARQUETRIX_HAVE_LIBPHONENUMBER
    const QHash<QString, QString> iso = territories();
    const Records countries =
        ReadResourceRecords(TableResourceId, CountryResourceType, CountryFieldCount);
    QVERIFY(countries.rowCount() > 240);
    const PhoneNumberUtil* util = PhoneNumberUtil::GetInstance();
    QStringList wrong;
    for (int row = 0; row < countries.rowCount(); ++row) {
        const QString name = countries.value(row, 0).toString();
        const QString code = countries.value(row, 1).toString();
        QVERIFY2(iso.contains(name), qPrintable(name));
        const std::string isoRegion = iso[name].toStdString();
        const int cc = util->GetCountryCodeForRegion(isoRegion);
        bool ok = code == QString::number(cc);
        if (!ok && cc == 1 && code.size() == 4) {
            ok = anyNumber(code.mid(1).toStdString(), [&](const std::string& national) {
                PhoneNumber n;
                return util->Parse("+1" + national, "ZZ", &n) ==
                           PhoneNumberUtil::NO_PARSING_ERROR &&
                       util->IsValidNumberForRegion(n, isoRegion);
            });
        }
        if (!ok)
            wrong << name + u' ' + code;
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u", ")));
#endif
}

void TestLibphonenumber::geocoderNamesTheCity_data() {
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::newRow("Kyiv") << "Украина"
                          << "Київ"
                          << "uk"
                          << "м. Київ";
    QTest::newRow("Kyiv oblast") << "Украина"
                                 << "Київська область"
                                 << "uk"
                                 << "Боярка/Вишневе, Київ";
    QTest::newRow("Odesa") << "Украина"
                           << "Одеса"
                           << "uk"
                           << "Одеса";
    QTest::newRow("Kharkiv") << "Украина"
                             << "Харків"
                             << "uk"
                             << "Харків";
    QTest::newRow("Lviv") << "Украина"
                          << "Львів"
                          << "uk"
                          << "Львів/Львівська";
    QTest::newRow("Dnipro") << "Украина"
                            << "Дніпро"
                            << "uk"
                            << "Дніпропетро\u0301вськ/Дніпро";
    QTest::newRow("Zaporizhzhia") << "Украина"
                                  << "Запоріжжя"
                                  << "uk"
                                  << "Запоріжжя/Запорізька";
    QTest::newRow("Donetsk") << "Украина"
                             << "Донецьк"
                             << "uk"
                             << "Донецьк";
    QTest::newRow("Chernihiv") << "Украина"
                               << "Чернігів"
                               << "uk"
                               << "Чернігів";
    QTest::newRow("Petrykivka") << "Украина"
                                << "Петриківка (Дніпро)"
                                << "uk"
                                << "Петриківка, Дніпро";
    QTest::newRow("Paris") << "Франция"
                           << "Paris"
                           << "en"
                           << "Paris";
    QTest::newRow("Lyon") << "Франция"
                          << "Lyon"
                          << "en"
                          << "Lyon";
}

// The mended rows name the place that libphonenumber's offline geocoder gives for some number
// of their code.
void TestLibphonenumber::geocoderNamesTheCity() {
#if MARQUETRIX_HAVE_LIBPHONENUMBER
    QFETCH(QString, region);
    QFETCH(QString, city);
    QFETCH(QString, language);
    QFETCH(QString, text);
    const Records cities = ReadResourceRecords(TableResourceId, CityResourceType, CityFieldCount);
    QString code;
    for (int row = 0; row < cities.rowCount() && code.isEmpty(); ++row) {
        if (cities.value(row, 0) == city && cities.value(row, 1) == region)
            code = cities.value(row, 2).toString();
    }
    QVERIFY2(!code.isEmpty(), qPrintable(city));
    const PhoneNumberUtil* util = PhoneNumberUtil::GetInstance();
    const PhoneNumberOfflineGeocoder geocoder;
    const icu::Locale locale(language.toLatin1().constData());
    const std::string cc =
        std::to_string(util->GetCountryCodeForRegion(territories().value(region).toStdString()));
    const std::string wanted = text.toStdString();
    QVERIFY(anyNumber(code.toStdString(), [&](const std::string& national) {
        PhoneNumber n;
        return util->Parse("+" + cc + national, "ZZ", &n) == PhoneNumberUtil::NO_PARSING_ERROR &&
               util->IsValidNumber(n) && geocoder.GetDescriptionForNumber(n, locale) == wanted;
    }));
#endif
}

QTEST_GUILESS_MAIN(TestLibphonenumber)
#include "test_phonecodes_libphonenumber.moc"

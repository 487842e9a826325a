// marquetrix-query run as a process: exact output and exit status of each command, its JSON
// read back, and bad input of every kind.

#include "QueryProcess.h"
#include "core/Version.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

const QString E13Message = QStringLiteral("Введите код из 13 цифр, не содержащий пробелов и букв!");

QByteArray lines(std::initializer_list<const char*> texts) {
    QByteArray all;
    for (const char* t : texts)
        all += QByteArray(t) + '\n';
    return all;
}

QJsonObject decoded(qint64 line, const char* code, const char* type, const char* country,
                    const char* maker, const char* product, bool genuine) {
    QJsonObject o{{"valid", true},
                  {"code", code},
                  {"type", type},
                  {"country", QString::fromUtf8(country)},
                  {"maker", QString::fromUtf8(maker)},
                  {"product", QString::fromUtf8(product)},
                  {"verdict", genuine ? QStringLiteral("Подлинный") : QStringLiteral("Поддельный")},
                  {"genuine", genuine}};
    if (line > 0)
        o.insert("line", line);
    return o;
}

QJsonObject notCode(qint64 line, const QString& message = E13Message) {
    return {{"line", line}, {"valid", false}, {"message", message}};
}

} // namespace

class TestQueryCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void plain_data();
    void plain();
    void json_data();
    void json();
    void usageErrors_data();
    void usageErrors();
    void checkKeepsOneResultPerLine();
    void unreadableInput();
    void helpAndVersion();
};

void TestQueryCommands::plain_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("out");
    QTest::addColumn<int>("status");

    QTest::newRow("additive lettered, no warning")
        << QStringList{"additive", "e160b"} << QByteArray()
        << "Пищевая добавка: E160b\nГруппа: Пищевые красители\n"
           "Назначение: Усиливают или восстанавливают цвет продукта.\nДействие: Нет сведений\n"
           "Опасность: Нет сведений\nПодвиды: E160, E160d, E160f\n"
        << 0;
    QTest::newRow("additive restricted, not in the list")
        << QStringList{"additive", "E943a"} << QByteArray()
        << "Пищевая добавка: E943a\n"
           "Группа: Пеногасители, глазирователи, подсластители, разрыхлители, регуляторы "
           "кислотности и др.\nНазначение: Пропеллент (бутан)\nДействие: Нет сведений\n"
           "Опасность: Нет сведений\nПодвиды: E943, E943b\n"
           "Запрещен или не разрешен в России / Украине\n"
        << 0;
    QTest::newRow("additive named code")
        << QStringList{"additive", "E121"} << QByteArray()
        << "Пищевая добавка: E121\nГруппа: Пищевые красители\n"
           "Назначение: Краситель цитрусовый красный 2\nДействие: Нет сведений\n"
           "Опасность: Может вызывать злокачественные опухоли\nПодвиды: Нет\n"
           "Запрещен или не разрешен в России / Украине\n"
        << 0;
    QTest::newRow("additive not in the base")
        << QStringList{"additive", "E199a"} << QByteArray()
        << "Пищевая добавка с кодом 'E199a' не найдена в базе программы!\n"
        << 1;
    QTest::newRow("additive more digits than any code")
        << QStringList{"additive", "E99999999999999999999"} << QByteArray()
        << "Пищевая добавка с кодом 'E99999999999999999999' не найдена в базе программы!\n"
        << 1;
    QTest::newRow("additive blanks only")
        << QStringList{"additive", "   "} << QByteArray()
        << "Ничего не введено!\nВведите или выберите код пищевой добавки.\n"
        << 1;
    QTest::newRow("additive not a code") << QStringList{"additive", "abc"} << QByteArray()
                                         << "Строка 'abc' не может быть обработана!\n"
                                         << 1;
    QTest::newRow("additive code starting with a dash")
        << QStringList{"additive", "--", "-E"} << QByteArray()
        << "Строка '-E' не может быть обработана!\n"
        << 1;
    QTest::newRow("category") << QStringList{"additive", "--category", "Запрещены"} << QByteArray()
                              << "E121, E123, E181, E201, E203, E230, E236, E240, E264, E328\n"
                              << 0;
    QTest::newRow("category, any case")
        << QStringList{"additive", "--category=усилители вкуса и аромата"} << QByteArray()
        << "Улучшают вкусовые качества: От E600 до E699\n"
        << 0;
    QTest::newRow("category unknown") << QStringList{"additive", "--category", "Полезные"}
                                      << QByteArray() << "Категория «Полезные» не найдена.\n"
                                      << 1;

    QTest::newRow("barcode EAN-13")
        << QStringList{"barcode", "4601234567893"} << QByteArray()
        << "Тип штрих-кода: EAN-13\nСтрана-производитель: Россия (46)\n"
           "Код компании-производителя: 01234\nКод товара: 56789\nПодлинность кода: Подлинный\n"
        << 0;
    QTest::newRow("barcode under licence")
        << QStringList{"barcode", "--licence", "4601234567893"} << QByteArray()
        << "Тип штрих-кода: EAN-13\n"
           "Страна-производитель: Россия (46) (изготовлен по лицензии)\n"
           "Код компании-производителя: 01234\nКод товара: 56789\nПодлинность кода: Подлинный\n"
        << 0;
    QTest::newRow("barcode counterfeit")
        << QStringList{"barcode", "4600000000003"} << QByteArray()
        << "Тип штрих-кода: EAN-13\nСтрана-производитель: Россия (46)\n"
           "Код компании-производителя: 00000\nКод товара: 00000\nПодлинность кода: Поддельный\n"
        << 1;
    QTest::newRow("barcode unknown prefix under licence")
        << QStringList{"barcode", "--licence", "4720000000003"} << QByteArray()
        << "Тип штрих-кода: EAN-13\nСтрана-производитель: Нет сведений\n"
           "Код компании-производителя: Нет сведений\nКод товара: 00000\n"
           "Подлинность кода: Подлинный\n"
        << 0;
    QTest::newRow("barcode EAN-8 by its length")
        << QStringList{"barcode", "01234565"} << QByteArray()
        << "Тип штрих-кода: EAN-8\nСтрана-производитель: *Kод для внутреннего пользования (0)\n"
           "Код компании-производителя: 1234\nКод товара: 56\nПодлинность кода: Подлинный\n"
        << 0;
    QTest::newRow("barcode UPC-12 under licence")
        << QStringList{"barcode", "012345678905", "--licence"} << QByteArray()
        << "Тип штрих-кода: UPC-12\n"
           "Страна-производитель: Не поддерживается (изготовлен по лицензии)\n"
           "Код компании-производителя: Не поддерживается\nКод товара: 67890\n"
           "Подлинность кода: Подлинный\n"
        << 0;
    // The short code of small goods, shown as the UPC-A it stands for (GS1 General
    // Specifications 2.1.3.3; written out by the rule of EN 797).
    QTest::newRow("barcode UPC-E, 8 digits that fail as EAN-8")
        << QStringList{"barcode", "04963406"} << QByteArray()
        << "Тип штрих-кода: UPC-E\nUPC-E 04963406 = UPC-A 049000006346\n"
           "Страна-производитель: Не поддерживается\n"
           "Код компании-производителя: Не поддерживается\nКод товара: 00634\n"
           "Подлинность кода: Подлинный\n"
        << 0;
    QTest::newRow("barcode UPC-E asked for, check digit wrong")
        << QStringList{"barcode", "--type", "UPC-E", "04963405"} << QByteArray()
        << "Тип штрих-кода: UPC-E\n"
           "UPC-E 04963405 = UPC-A 049000006345: контрольная цифра должна быть 6\n"
           "Страна-производитель: Не поддерживается\n"
           "Код компании-производителя: Не поддерживается\nКод товара: 00634\n"
           "Подлинность кода: Поддельный\n"
        << 1;
    QTest::newRow("barcode 8 digits, neither EAN-8 nor UPC-E")
        << QStringList{"barcode", "04963405"} << QByteArray()
        << "Тип штрих-кода: EAN-8\n"
           "Контрольная цифра не сходится ни как у EAN-8, ни как у UPC-E\n"
           "Страна-производитель: *Kод для внутреннего пользования (0)\n"
           "Код компании-производителя: 4963\nКод товара: 40\nПодлинность кода: Поддельный\n"
        << 1;
    QTest::newRow("barcode type given, length wrong")
        << QStringList{"barcode", "--type", "ean-8", "4601234567893"} << QByteArray()
        << "Введите код из 8 цифр, не содержащий пробелов и букв!\n"
        << 1;
    QTest::newRow("barcode blanks around")
        << QStringList{"barcode", "  4601234567893 "} << QByteArray()
        << "Тип штрих-кода: EAN-13\nСтрана-производитель: Россия (46)\n"
           "Код компании-производителя: 01234\nКод товара: 56789\nПодлинность кода: Подлинный\n"
        << 0;
    QTest::newRow("barcode with a letter")
        << QStringList{"barcode", "460123456789x"} << QByteArray() << E13Message + '\n'
        << 1;

    QTest::newRow("make, first range")
        << QStringList{"barcode", "--make", "*Kод для внутреннего пользования",
                       "20",      "12345",  "67890"}
        << QByteArray() << "2012345678903\n"
        << 0;
    QTest::newRow("make, two-digit prefix")
        << QStringList{"barcode", "--make", "США", "03", "12345", "67890"} << QByteArray()
        << "0312345678906\n"
        << 0;
    // The internal-use range's name typed as people type it: Cyrillic К, no star, any case.
    QTest::newRow("make, Cyrillic К without the star")
        << QStringList{"barcode", "--make", "Код для внутреннего пользования",
                       "20",      "12345",  "67890"}
        << QByteArray() << "2012345678903\n"
        << 0;
    QTest::newRow("make, capitals and a Cyrillic К after the star")
        << QStringList{"barcode", "--make", "*КОД ДЛЯ ВНУТРЕННЕГО ПОЛЬЗОВАНИЯ",
                       "29",      "12345",  "67890"}
        << QByteArray() << "2912345678906\n"
        << 0;
    QTest::newRow("make EAN-8, internal use")
        << QStringList{"barcode", "--type", "EAN-8", "--make", "*kод для внутреннего пользования",
                       "0",       "1234",   "56"}
        << QByteArray() << "01234565\n"
        << 0;
    QTest::newRow("make EAN-8, Russia")
        << QStringList{"barcode", "--type=ean-8", "--make", "Россия", "46", "123", "56"}
        << QByteArray() << "46123565\n"
        << 0;

    QTest::newRow("check: all genuine")
        << QStringList{"barcode", "--check", "-"} << lines({"4601234567893", "46012340"})
        << "4601234567893\tEAN-13\tРоссия (46)\t01234\t56789\tПодлинный\n"
           "46012340\tEAN-8\tРоссия (46)\t012\t34\tПодлинный\n"
        << 0;
    // Eight digits that fail as an EAN-8 but are a genuine UPC-E, between codes of the hot path.
    QTest::newRow("check: a UPC-E among EAN-8 codes")
        << QStringList{"barcode", "--check", "-"}
        << lines({"46012340", "04963406", "04963405", "01234565"})
        << "46012340\tEAN-8\tРоссия (46)\t012\t34\tПодлинный\n"
           "04963406\tUPC-E\tНе поддерживается\tНе поддерживается\t00634\tПодлинный\n"
           "04963405\tEAN-8\t*Kод для внутреннего пользования (0)\t4963\t40\tПоддельный\n"
           "01234565\tEAN-8\t*Kод для внутреннего пользования (0)\t1234\t56\tПодлинный\n"
        << 1;
    QTest::newRow("check: empty input")
        << QStringList{"barcode", "--check", "-"} << QByteArray() << QString() << 0;
    QTest::newRow("check: BOM, CRLF, blanks, no final line end")
        << QStringList{"barcode", "--check", "-"}
        << QByteArray("\xEF\xBB\xBF"
                      "4601234567893\r\n  012345678905 \r\n4600000000003")
        << "4601234567893\tEAN-13\tРоссия (46)\t01234\t56789\tПодлинный\n"
           "012345678905\tUPC-12\tНе поддерживается\tНе поддерживается\t67890\tПодлинный\n"
           "4600000000003\tEAN-13\tРоссия (46)\t00000\t00000\tПоддельный\n"
        << 1;
    QTest::newRow("check: lines that are no codes")
        << QStringList{"barcode", "--check", "-"}
        << QByteArray("\n"                 // empty
                      "\t460123456789\n"   // a tab before twelve digits: a UPC-12 that fails
                      "46012345\r67893\n"  // a CR inside the line
                      "\xD0\x9F\xFF\xFE\n" // invalid UTF-8
                      "4601234\0"
                      "567893\n" // a NUL byte
                      "\xEF\xBB\xBF"
                      "46012340\n" // a BOM after the first line is text
                      "46012340\n",
                      71)
        << "Строка 1: " + E13Message +
               "\n460123456789\tUPC-12\tНе поддерживается\tНе поддерживается\t45678\tПоддельный"
               "\nСтрока 3: " +
               E13Message + "\nСтрока 4: " + E13Message + "\nСтрока 5: " + E13Message +
               "\nСтрока 6: " + E13Message + "\n46012340\tEAN-8\tРоссия (46)\t012\t34\tПодлинный\n"
        << 1;
    QTest::newRow("check: a type for every line")
        << QStringList{"barcode", "--check", "-", "--type", "UPC-12", "--licence"}
        << lines({"012345678905", "4601234567893"})
        << "012345678905\tUPC-12\tНе поддерживается (изготовлен по лицензии)\t"
           "Не поддерживается\t67890\tПодлинный\n"
           "Строка 2: Введите код из 12 цифр, не содержащий пробелов и букв!\n"
        << 1;
    QTest::newRow("check: binary input")
        << QStringList{"barcode", "--check", "-"} << QByteArray("\x00\x01\x02\xFF\n\x7F", 6)
        << "Строка 1: " + E13Message + "\nСтрока 2: " + E13Message + '\n'
        << 1;

    QTest::newRow("phone city, by name") << QStringList{"phone", "city", "москва"} << QByteArray()
                                         << "Москва\tРоссия\t495\nМосква\tРоссия\t499\n"
                                            "Москва и ближнее Подмосковье\tРоссия\t495\n"
                                         << 0;
    QTest::newRow("phone city, wildcards")
        << QStringList{"phone", "city", "моск?а*ПОДМ"} << QByteArray()
        << "Москва и ближнее Подмосковье\tРоссия\t495\n"
        << 0;
    QTest::newRow("phone country, by code") << QStringList{"phone", "country", "--by", "code", "7"}
                                            << QByteArray() << "Казахстан\t7\nРоссия\t7\n"
                                            << 0;
    QTest::newRow("phone country, no name begins with a digit")
        << QStringList{"phone", "country", "#"} << QByteArray() << QString() << 1;

    // What a Russian speaker types first: the Russian name, the table's own, a Latin one.
    QTest::newRow("phone city, Киев") << QStringList{"phone", "city", "Киев"} << QByteArray()
                                      << "Киев (Київ)\tУкраина\t44\n"
                                         "Киевская область (Київська область)\tУкраина\t45\n"
                                      << 0;
    QTest::newRow("phone city, Київ")
        << QStringList{"phone", "city", "Київ"} << QByteArray()
        << "Киев (Київ)\tУкраина\t44\nКиевская область (Київська область)\tУкраина\t45\n"
        << 0;
    QTest::newRow("phone city, Kyiv")
        << QStringList{"phone", "city", "KYIV"} << QByteArray()
        << "Киев (Київ)\tУкраина\t44\nКиевская область (Київська область)\tУкраина\t45\n"
        << 0;
    QTest::newRow("phone city, Одесса")
        << QStringList{"phone", "city", "одесса"} << QByteArray() << "Одесса (Одеса)\tУкраина\t48\n"
        << 0;
    QTest::newRow("phone city, Харьков") << QStringList{"phone", "city", "харьков"} << QByteArray()
                                         << "Харьков (Харків)\tУкраина\t57\n"
                                         << 0;
    QTest::newRow("phone city, Львов")
        << QStringList{"phone", "city", "львов"} << QByteArray() << "Львов (Львів)\tУкраина\t32\n"
        << 0;
    QTest::newRow("phone city, Днепр")
        << QStringList{"phone", "city", "днепр"} << QByteArray() << "Днепр (Дніпро)\tУкраина\t56\n"
        << 0;
    QTest::newRow("phone city, Париж")
        << QStringList{"phone", "city", "париж"} << QByteArray() << "Париж (Paris)\tФранция\t1\n"
        << 0;
    QTest::newRow("phone city, Paris")
        << QStringList{"phone", "city", "paris"} << QByteArray() << "Париж (Paris)\tФранция\t1\n"
        << 0;
    QTest::newRow("phone city, Ташкент")
        << QStringList{"phone", "city", "ташкент"} << QByteArray() << "Ташкент\tУзбекистан\t71\n"
        << 0;
    QTest::newRow("phone country, США")
        << QStringList{"phone", "country", "сша"} << QByteArray() << "Соединенные Штаты\t1\n"
        << 0;
    QTest::newRow("phone country, Белоруссия")
        << QStringList{"phone", "country", "белоруссия"} << QByteArray() << "Беларусь\t375\n"
        << 0;
    QTest::newRow("phone country, Молдавия")
        << QStringList{"phone", "country", "молдавия"} << QByteArray() << "Молдова\t373\n"
        << 0;
    QTest::newRow("phone country, Корея: both")
        << QStringList{"phone", "country", "корея"} << QByteArray()
        << "КНДР\t850\nРеспублика Корея\t82\n"
        << 0;
}

void TestQueryCommands::plain() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    QFETCH(QString, out);
    QFETCH(int, status);
    const QueryRun run = runQuery(args, input);
    QCOMPARE(QString::fromUtf8(run.out), out);
    QCOMPARE(run.status, status);
}

void TestQueryCommands::json_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QJsonArray>("objects");
    QTest::addColumn<int>("status");

    QTest::newRow("additive")
        << QStringList{"--json", "additive", "E320"} << QByteArray()
        << QJsonArray{QJsonObject{
               {"found", true},
               {"code", "E320"},
               {"group", "Антиоксиданты"},
               {"purpose", "Защищают от окисления, например, от прогоркания жиров и изменения "
                           "цвета"},
               {"action", "Частично положительное действие на организм. Могут быть вредными при "
                          "термообработке"},
               {"danger", "Вреден для здоровья, Является аллергеном (Могут вызывать болезни "
                          "печени и почек)"},
               {"subkinds", QJsonArray{}},
               {"safe", false},
               {"restricted", false},
               {"warning", ""},
               // The current list's row E320 (ТР ТС 029/2012 names it, so permitted in the EAEU).
               {"name", "Бутилгидроксианизол"},
               {"function", "Антиокислитель"},
               {"permitted_eaeu", true},
               {"permitted_eu", QJsonValue::Null},
               {"banned", false}}}
        << 0;
    QTest::newRow("additive with subkinds: a list of codes")
        << QStringList{"additive", "--json", "e160b"} << QByteArray()
        << QJsonArray{QJsonObject{{"found", true},
                                  {"code", "E160b"},
                                  {"group", "Пищевые красители"},
                                  {"purpose", "Усиливают или восстанавливают цвет продукта."},
                                  {"action", "Нет сведений"},
                                  {"danger", "Нет сведений"},
                                  {"subkinds", QJsonArray{"E160", "E160d", "E160f"}},
                                  {"safe", false},
                                  {"restricted", false},
                                  {"warning", ""},
                                  {"name", "Экстракты аннато"},
                                  {"function", "Краситель"},
                                  {"permitted_eaeu", true},
                                  {"permitted_eu", true},
                                  {"banned", false}}}
        << 0;
    QTest::newRow("additive not found")
        << QStringList{"additive", "E700", "--json"} << QByteArray()
        << QJsonArray{QJsonObject{
               {"input", "E700"},
               {"found", false},
               {"message", "Пищевая добавка с кодом 'E700' не найдена в базе программы!"}}}
        << 1;
    QTest::newRow("categories") << QStringList{"additive", "--categories", "--json"} << QByteArray()
                                << QJsonArray{}
                                << 0; // filled in below: only the count and order are checked there
    QTest::newRow("barcode") << QStringList{"barcode", "--json", "4820000000001"} << QByteArray()
                             << QJsonArray{decoded(0, "4820000000001", "EAN-13", "Украина (482)",
                                                   "0000", "00000", false)}
                             << 1;
    QTest::newRow("barcode UPC-E")
        << QStringList{"barcode", "--json", "0496-3406"} << QByteArray() << QJsonArray{[] {
               QJsonObject o = decoded(0, "04963406", "UPC-E", "Не поддерживается",
                                       "Не поддерживается", "00634", true);
               o.insert("upca", "049000006346");
               o.insert("note", "UPC-E 04963406 = UPC-A 049000006346");
               return o;
           }()}
        << 0;
    QTest::newRow("barcode not a code")
        << QStringList{"barcode", "--json", "12 34"} << QByteArray()
        << QJsonArray{QJsonObject{{"input", "12 34"}, {"valid", false}, {"message", E13Message}}}
        << 1;
    QTest::newRow("make") << QStringList{"barcode", "--json", "--make", "ISBN - Книжная продукция",
                                         "978",     "5000",   "12345"}
                          << QByteArray()
                          << QJsonArray{QJsonObject{{"valid", true},
                                                    {"code", "9785000123454"},
                                                    {"type", "EAN-13"},
                                                    {"range", "ISBN - Книжная продукция"},
                                                    {"prefix", "978"}}}
                          << 0;
    QTest::newRow("check lines")
        << QStringList{"barcode", "--json", "--check", "-"}
        << lines({"0012345000003", "", "00123450000", "4601234567893"})
        << QJsonArray{decoded(1, "0012345000003", "EAN-13", "США (00)", "12345", "00000", true),
                      notCode(2), notCode(3),
                      decoded(4, "4601234567893", "EAN-13", "Россия (46)", "01234", "56789", true)}
        << 1;
    QTest::newRow("ranges of EAN-8")
        << QStringList{"barcode", "--json", "--ranges", "--type", "EAN-8"} << QByteArray()
        << QJsonArray{} << 0;
    QTest::newRow("phone") << QStringList{"phone", "country", "--json", "россия"} << QByteArray()
                           << QJsonArray{QJsonObject{{"country", "Россия"}, {"code", "7"}}} << 0;
}

void TestQueryCommands::json() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    QFETCH(QJsonArray, objects);
    QFETCH(int, status);
    const QueryRun run = runQuery(args, input);
    QCOMPARE(run.status, status);
    QVERIFY(run.out.endsWith('\n'));

    QJsonArray got;
    for (const QByteArray& line : run.out.chopped(1).split('\n')) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
        QVERIFY2(error.error == QJsonParseError::NoError && doc.isObject(), line.constData());
        got.append(doc.object());
    }
    if (QByteArray(QTest::currentDataTag()) == "categories") {
        QCOMPARE(got.size(), 27);
        QCOMPARE(got.first()["category"].toString(), QStringLiteral("Аллергенны"));
        QCOMPARE(got.last()["category"].toString(), QStringLiteral("Эмульгаторы"));
        QCOMPARE(got[21].toObject()["text"].toString(),
                 QStringLiteral("Пеногасители, глазирователи, подсластители, разрыхлители, "
                                "регуляторы кислотности и др.: От E900 и выше..."));
        return;
    }
    if (QByteArray(QTest::currentDataTag()) == "ranges of EAN-8") {
        // By GS1's rule for 8 digits: nothing from 977 on, 0 and 2 for internal use.
        QCOMPARE(got.size(), 127);
        QCOMPARE(got.first().toObject(), (QJsonObject{{"range", "*Kод для внутреннего пользования"},
                                                      {"prefixes", QJsonArray{"0", "2"}}}));
        QCOMPARE(got[1].toObject(),
                 (QJsonObject{{"range", "Австралия"}, {"prefixes", QJsonArray{"93"}}}));
        return;
    }
    QCOMPARE(got, objects);
}

void TestQueryCommands::usageErrors_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");

    QTest::newRow("nothing") << QStringList{}
                             << "не указана команда: additive, barcode, ingredients или phone";
    QTest::newRow("unknown command") << QStringList{"prices"} << "неизвестная команда «prices»";
    QTest::newRow("unknown option") << QStringList{"barcode", "--colour", "4601234567893"}
                                    << "неизвестный параметр «--colour» команды «barcode»";
    QTest::newRow("option of another command")
        << QStringList{"additive", "--check", "-"}
        << "неизвестный параметр «--check» команды «additive»";
    QTest::newRow("command option first")
        << QStringList{"--list", "additive"} << "параметр «--list» указан раньше команды";
    QTest::newRow("misspelt option first")
        << QStringList{"--jsn", "additive", "E100"} << "неизвестный параметр «--jsn»";
    QTest::newRow("short option") << QStringList{"barcode", "-x"} << "неизвестный параметр «-x»";
    QTest::newRow("value missing")
        << QStringList{"barcode", "--check"} << "параметру «--check» нужно значение";
    QTest::newRow("value given twice")
        << QStringList{"barcode", "--type", "EAN-8", "--type=EAN-13", "46012340"}
        << "параметр «--type» указан дважды";
    QTest::newRow("value to a flag") << QStringList{"barcode", "--licence=yes", "4601234567893"}
                                     << "параметру «--licence» не нужно значение";
    QTest::newRow("unknown type")
        << QStringList{"barcode", "--type", "ISBN", "4601234567893"}
        << "неизвестный тип штрих-кода «ISBN»: допустимы EAN-13, EAN-8, UPC-12 и UPC-E";
    QTest::newRow("no code") << QStringList{"barcode"} << "не указан код";
    QTest::newRow("two codes") << QStringList{"barcode", "4601234567893", "46012340"}
                               << "лишний аргумент «46012340»";
    QTest::newRow("make, three fields")
        << QStringList{"barcode", "--make", "Россия", "46", "12345"}
        << "«--make» ждёт четыре аргумента: ДИАПАЗОН ПРЕФИКС ПРОИЗВОДИТЕЛЬ ТОВАР";
    // Wrong --make arguments are wrong usage, like a missing one.
    QTest::newRow("make, maker too long for a three-digit prefix")
        << QStringList{"barcode", "--make", "Болгария", "380", "12345", "67890"}
        << "Введите в поле ''Код компании-производителя'' код из 4 цифр, не содержащий пробелов "
           "и букв!";
    QTest::newRow("make, product with a letter")
        << QStringList{"barcode", "--make", "Россия", "46", "12345", "6789a"}
        << "Введите в поле ''Код продукта'' код из 5 цифр, не содержащий пробелов и букв!";
    QTest::newRow("make, unknown range")
        << QStringList{"barcode", "--json", "--make", "Атлантида", "46", "12345", "67890"}
        << "Диапазон «Атлантида» не найден.";
    // The former «США, Канада» is GS1 US alone now, and named so.
    QTest::newRow("make, a name GS1 no longer bears out")
        << QStringList{"barcode", "--make", "США, Канада", "05", "12345", "67890"}
        << "Диапазон «США, Канада» не найден.";
    QTest::newRow("make EAN-8, ISBN never has 8 digits")
        << QStringList{"barcode", "--type", "EAN-8", "--make", "ISBN - Книжная продукция",
                       "978",     "12",     "34"}
        << "Диапазон «ISBN - Книжная продукция» не найден.";
    QTest::newRow("make, prefix of another range")
        << QStringList{"barcode", "--make", "Япония", "46", "12345", "67890"}
        << "Префикс «46» не входит в диапазон «Япония»; в нём: 45, 49.";
    QTest::newRow("make UPC-12") << QStringList{"barcode", "--type", "upc-12", "--make",
                                                "Россия",  "46",     "12345",  "67890"}
                                 << "для UPC-12 коды не составляются";
    QTest::newRow("ranges of UPC-E") << QStringList{"barcode", "--type", "upc-e", "--ranges"}
                                     << "для UPC-E коды не составляются";
    QTest::newRow("check and make")
        << QStringList{"barcode", "--check", "-", "--make", "a", "b", "c", "d"}
        << "«--check», «--make», «--ranges» и «--picture» не сочетаются друг с другом";
    QTest::newRow("bmp with check")
        << QStringList{"barcode", "--check", "-", "--bmp", "x.bmp"}
        << "«--bmp» сохраняет рисунок одного кода: расшифрованного или составленного";
    QTest::newRow("licence with make")
        << QStringList{"barcode", "--licence", "--make", "Россия", "46", "12345", "67890"}
        << "«--licence» относится только к расшифровке кода";
    QTest::newRow("additive modes")
        << QStringList{"additive", "--list", "--categories"}
        << "«--category», «--categories» и «--list» не сочетаются друг с другом";
    QTest::newRow("additive, no code")
        << QStringList{"additive"} << "не указан код пищевой добавки";
    QTest::newRow("phone, no list") << QStringList{"phone"} << "не указан список: city или country";
    QTest::newRow("phone, unknown list")
        << QStringList{"phone", "streets"}
        << "неизвестный список «streets»: допустимы city и country";
    QTest::newRow("phone, country by region")
        << QStringList{"phone", "country", "--by", "region", "Р"}
        << "для списка country параметр «--by» принимает: name, code";
    QTest::newRow("phone, open list")
        << QStringList{"phone", "city", "[АБ"}
        << "образец «[АБ» записан неверно: «[» без «]» или диапазон вида «[Я-А]»";
    QTest::newRow("phone, range backwards")
        << QStringList{"phone", "country", "[Я-А]"}
        << "образец «[Я-А]» записан неверно: «[» без «]» или диапазон вида «[Я-А]»";
    QTest::newRow("check, quiet without check")
        << QStringList{"barcode", "--quiet", "4601234567893"}
        << "«--quiet» и «--csv» относятся только к «--check»";
    QTest::newRow("check, csv without check") << QStringList{"barcode", "--csv", "--ranges"}
                                              << "«--quiet» и «--csv» относятся только к «--check»";
    QTest::newRow("check, csv and json")
        << QStringList{"barcode", "--check", "-", "--csv", "--json"}
        << "«--csv» и «--json» не сочетаются друг с другом";
}

void TestQueryCommands::usageErrors() {
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const QueryRun run = runQuery(args);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(QString::fromUtf8(run.err),
             "marquetrix-query: " + message + "\nсправка: marquetrix-query --help\n");
}

// A megabyte-long line, one made of blanks around a code, and a long run of lines: every input
// line gets exactly one result line, in order.
void TestQueryCommands::checkKeepsOneResultPerLine() {
    QByteArray input = "4601234567893\n";
    input += QByteArray(1 << 20, '7') + '\n';
    input += QByteArray(1 << 20, ' ') + "46012340" + QByteArray(1 << 20, ' ') + "\r\n";
    input += "4601234567893" + QByteArray(40, ' ') + "1\n";
    for (int i = 0; i < 20000; ++i)
        input += i % 2 ? "4601234567893\n" : "4601234567890\n";
    const QueryRun run = runQuery({"barcode", "--check", "-"}, input);
    QCOMPARE(run.status, 1);
    const QList<QByteArray> out = run.out.split('\n');
    QCOMPARE(out.size(), 4 + 20000 + 1);
    QCOMPARE(QString::fromUtf8(out[1]), "Строка 2: " + E13Message);
    QCOMPARE(QString::fromUtf8(out[2]),
             QStringLiteral("46012340\tEAN-8\tРоссия (46)\t012\t34\tПодлинный"));
    QCOMPARE(QString::fromUtf8(out[3]), "Строка 4: " + E13Message);
    QVERIFY(out[4].endsWith("\tПоддельный"));
    QVERIFY(out[20003].startsWith("4601234567893\t"));
    QVERIFY(out[20003].endsWith("\tПодлинный"));
}

void TestQueryCommands::unreadableInput() {
    QTemporaryDir dir;
    // The reasons in the program's own words, not the system's.
    const QueryRun missing = runQuery({"barcode", "--check", dir.filePath("none.txt")});
    QCOMPARE(missing.status, 2);
    QCOMPARE(QString::fromUtf8(missing.err), "marquetrix-query: не удаётся открыть «" +
                                                 dir.filePath("none.txt") + "»: файл не найден\n");

    const QueryRun folder = runQuery({"barcode", "--check", dir.path()});
    QCOMPARE(folder.status, 2);
    QCOMPARE(QString::fromUtf8(folder.err),
             "marquetrix-query: не удаётся открыть «" + dir.path() + "»: это папка\n");

    // A device or a named pipe is refused before anything opens it (a pipe would keep the tool
    // waiting for a reader).
    QVERIFY(::mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600) == 0);
    for (const QString& target : {QStringLiteral("/dev/full"), dir.filePath("pipe")}) {
        const QueryRun special = runQuery({"barcode", "4601234567893", "--bmp", target});
        QCOMPARE(special.status, 2);
        QCOMPARE(QString::fromUtf8(special.err),
                 "marquetrix-query: рисунок не сохранён в «" + target +
                     "»: это не обычный файл, а канал, устройство или сокет\n");
    }
}

void TestQueryCommands::helpAndVersion() {
    const QueryRun help = runQuery({"barcode", "--help", "--no-such-option"});
    QCOMPARE(help.status, 0);
    QVERIFY(QString::fromUtf8(help.out).startsWith(QStringLiteral("Использование:\n")));
    QVERIFY(help.out.contains("--check"));
    QCOMPARE(help.err, QByteArray());

    const QueryRun version = runQuery({"--version"});
    QCOMPARE(version.status, 0);
    QCOMPARE(QString::fromUtf8(version.out).trimmed(),
             QStringLiteral("marquetrix-query ") + core::version().trimmed());
}

QTEST_GUILESS_MAIN(TestQueryCommands)
#include "test_query_commands.moc"

#include "caresymbols/CareCatalogue.h"

namespace caresymbols {

// The meanings are data, every letter Cyrillic, the "С" of the temperatures too. They say what
// ISO 3758 says today: the tub's number is the highest washing temperature, the square with a
// circle is tumble drying, P is tetrachloroethene and the solvents of F, F hydrocarbons only.
const std::array<CareSymbol, 39> Catalogue{{
    {45, "01_wash.svg", u"Можно стирать"},
    {45, "02_wash_gentle.svg",
     u"Щадящая стирка. Точно выдерживать температуру воды, не подвергать сильной механической "
     u"обработке, при отжиме - медленный режим центрифуги."},
    {45, "03_wash_delicate.svg",
     u"Деликатная стирка. Большое количество воды, минимальная механическая обработка, быстрое "
     u"полоскание."},
    {45, "04_wash_forbidden.svg", u"Стирка запрещена"},
    {45, "05_wash_30.svg", u"Стирать в холодной воде (до 30 С)"},
    {45, "06_wash_40.svg", u"Стирать в теплой воде (до 40 С)"},
    {45, "07_wash_50.svg", u"Стирать в горячей воде (до 50 С)"},
    {40, "08_wash_hand.svg",
     u"Только ручная стирка. Не тереть, не отжимать. Максимальная температура - 40 С."},
    {45, "09_wring_forbidden.svg", u"Не отжимать"},
    {45, "10_tumble.svg", u"Можно сушить в барабанной сушильной машине"},
    {45, "11_tumble_forbidden.svg", u"Нельзя сушить в барабанной сушильной машине"},
    {45, "12_tumble_low.svg", u"Сушить при низкой температуре"},
    {45, "13_tumble_medium.svg", u"Сушить при средней температуре"},
    {45, "14_tumble_high.svg", u"Сушить при высокой температуре"},
    {40, "15_tumble_gentle.svg", u"Щадящая сушка в барабанной сушильной машине"},
    {35, "16_tumble_delicate.svg", u"Деликатная сушка в барабанной сушильной машине"},
    {45, "17_dry.svg", u"Можно сушить"},
    {45, "18_dry_forbidden.svg", u"Не сушить (применяется вместе с \"Не стирать\")"},
    {45, "19_dry_line.svg", u"Вертикальная сушка"},
    {45, "20_dry_drip.svg", u"Сушить без отжима"},
    {45, "21_dry_flat.svg", u"Сушить на горизонтальной поверхности"},
    {45, "22_dry_shade.svg", u"Сушить в тени"},
    {40, "23_dryclean.svg", u"Сухая чистка (химчистка)"},
    {40, "24_dryclean_a.svg", u"Химчистка с любым растворителем"},
    {40, "25_dryclean_p.svg",
     u"Чистка с использованием тетрахлорэтилена и углеводородных растворителей"},
    {40, "26_dryclean_f.svg", u"Чистка только с использованием углеводородных растворителей"},
    {40, "27_dryclean_forbidden.svg", u"Химчистка не разрешена"},
    {33, "28_dryclean_p_gentle.svg",
     u"Щадящая чистка с использованием тетрахлорэтилена и углеводородных растворителей"},
    {33, "29_dryclean_f_gentle.svg",
     u"Щадящая чистка только с использованием углеводородных растворителей"},
    {45, "30_bleach.svg", u"Можно отбеливать"},
    {45, "31_bleach_chlorine.svg", u"Можно отбеливать с применением хлора"},
    {45, "32_bleach_no_chlorine.svg", u"Отбеливать только без хлора"},
    {45, "33_bleach_forbidden.svg", u"Нельзя отбеливать"},
    {45, "34_iron.svg", u"Можно гладить"},
    {45, "35_iron_forbidden.svg", u"Не гладить"},
    {45, "36_iron_high.svg", u"Гладить при высокой температуре (до 200 С)"},
    {45, "37_iron_medium.svg", u"Гладить при средней температуре (до 150 С)"},
    {45, "38_iron_low.svg", u"Гладить при низкой температуре (до 110 С)"},
    {45, "39_steam_forbidden.svg", u"Не отпаривать"},
}};

const CareSymbol& Entry(int index) {
    return Catalogue.at(size_t(index - 1));
}

QString Meaning(int index) {
    return QString::fromUtf16(Entry(index).meaning);
}

QString PicturePath(const CareSymbol& symbol) {
    return QStringLiteral(":/caresymbols/") + QLatin1String(symbol.picture);
}

} // namespace caresymbols

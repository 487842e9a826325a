#include "pictograms/CatalogueRows.h"

namespace pictograms::rows {
namespace {

// A hazard pictogram of the UN's Globally Harmonized System (GHS): what it warns of, then what
// the Russian standard on warning labels of chemical products (GOST 31340) adds to it.
Pictogram hazard(const QString& symbol, const QString& warnsOf, const QString& picture) {
    return {
        QStringLiteral("''%1'' (СГС)").arg(symbol),
        text({QStringLiteral("Пиктограмма опасности Согласованной на глобальном уровне системы "
                             "классификации опасности и маркировки химической продукции (СГС) "
                             "ООН. ") +
                  warnsOf,
              QStringLiteral("В России пиктограммы СГС установлены ГОСТ 31340 ''Предупредительная "
                             "маркировка химической продукции'': черный символ на белом фоне в "
                             "красной рамке. Пиктограмма показывает вид опасности, а не ее "
                             "степень: о степени говорит сигнальное слово рядом - ''Опасно'' "
                             "или ''Осторожно''.")}),
        picture};
}

// The signs of the former European directive on dangerous substances, black on orange.
QString formerSign(const QString& letter, const QString& name, const QString& symbol) {
    return QStringLiteral("Прежний европейский знак опасности %1 (''%2''): %3 черным на "
                          "оранжевом квадрате в черной рамке. Такие знаки для опасных "
                          "веществ устанавливала директива 67/548/EEC.")
        .arg(letter, name, symbol);
}

QString replacedBy(const QString& pictogram) {
    return QStringLiteral("Их заменили пиктограммы СГС в красной рамке по регламенту (EC) No "
                          "1272/2008 (CLP): для смесей - с 1 июня 2015 года, а выпущенные раньше "
                          "товары со старой маркировкой можно было продавать до 1 июня 2017 года. "
                          "Сейчас о той же опасности предупреждает пиктограмма ''%1''.")
        .arg(pictogram);
}

} // namespace

// Warning signs: the bin of electrical waste, two signs of the former European directive and
// the nine hazard pictograms of the GHS; sources in pictograms/README.md.
QList<Pictogram> warning() {
    return {
        {QStringLiteral("''Не выбрасывать!''"),
         text({QStringLiteral("Перечеркнутый мусорный бак на колесах означает, что изделие после "
                              "использования нельзя выбрасывать вместе с несортированными бытовыми "
                              "отходами: его сдают в пункт раздельного сбора, чтобы извлечь "
                              "полезные материалы и не допустить попадания вредных веществ в "
                              "окружающую среду."),
               QStringLiteral("Знак требует директива Европейского союза об отходах "
                              "электрического и электронного оборудования 2012/19/EU (прежде "
                              "2002/96/EC); сплошная полоса под баком означает, что изделие "
                              "выпущено на рынок после 13 августа 2005 года. Такой же знак, но по "
                              "другой директиве, ставится на батарейки и аккумуляторы.")}),
         QStringLiteral("weee.svg")},
        {QStringLiteral("Огнеопасно"),
         text({formerSign(QStringLiteral("F"), QStringLiteral("легковоспламеняющееся"),
                          QStringLiteral("пламя")),
               replacedBy(QStringLiteral("пламя"))}),
         QStringLiteral("flammable_old.svg")},
        {QStringLiteral("Осторожно кислота"),
         text({formerSign(QStringLiteral("C"), QStringLiteral("едкое"),
                          QStringLiteral("жидкость из двух пробирок, разъедающая металл и руку,")) +
                   QStringLiteral(" Так отмечали едкие вещества, которые разрушают металлы и "
                                  "тяжело повреждают кожу и глаза, - не только кислоты."),
               replacedBy(QStringLiteral("коррозия"))}),
         QStringLiteral("corrosive_old.svg")},
        hazard(QStringLiteral("Взрывающаяся бомба"),
               QStringLiteral("Предупреждает о взрывчатых веществах и изделиях, а также о "
                              "самореактивных веществах и органических пероксидах, которые могут "
                              "взорваться от огня, нагрева, удара или трения. Пример - "
                              "пиротехнические изделия."),
               QStringLiteral("ghs01_explosive.svg")),
        hazard(QStringLiteral("Пламя"),
               QStringLiteral("Предупреждает о воспламеняющихся газах, аэрозолях, жидкостях и "
                              "твердых веществах, о самонагревающихся и пирофорных веществах и о "
                              "веществах, выделяющих горючие газы при контакте с водой. Примеры - "
                              "спирт, ацетон, аэрозольные краски."),
               QStringLiteral("ghs02_flammable.svg")),
        hazard(QStringLiteral("Пламя над окружностью"),
               QStringLiteral("Предупреждает об окисляющих газах, жидкостях и твердых веществах: "
                              "они могут вызывать или усиливать горение других "
                              "материалов. Примеры - чистый кислород, хлор."),
               QStringLiteral("ghs03_oxidising.svg")),
        hazard(QStringLiteral("Газовый баллон"),
               QStringLiteral("Предупреждает о газах под давлением - сжатых, сжиженных, "
                              "охлажденных сжиженных и растворенных: при нагревании баллон может "
                              "взорваться."),
               QStringLiteral("ghs04_gas.svg")),
        hazard(QStringLiteral("Коррозия"),
               QStringLiteral("Предупреждает о веществах, которые вызывают химические ожоги кожи "
                              "и серьезные повреждения глаз или разъедают металлы. Пример - "
                              "средства для прочистки труб."),
               QStringLiteral("ghs05_corrosive.svg")),
        hazard(QStringLiteral("Череп и скрещенные кости"),
               QStringLiteral("Предупреждает об острой токсичности: вещество может вызвать "
                              "смертельное или тяжелое отравление при проглатывании, вдыхании или "
                              "попадании на кожу."),
               QStringLiteral("ghs06_toxic.svg")),
        hazard(QStringLiteral("Восклицательный знак"),
               QStringLiteral("Предупреждает о менее сильном вредном действии: вредно при "
                              "проглатывании, вдыхании или попадании на кожу, раздражает кожу, "
                              "глаза и дыхательные пути, может вызвать аллергическую реакцию кожи, "
                              "сонливость или головокружение; обозначает и опасность для озонового "
                              "слоя. Если на маркировке есть ''череп и скрещенные кости'', этот "
                              "знак не ставится. Пример - средства для мытья посуды."),
               QStringLiteral("ghs07_harmful.svg")),
        hazard(QStringLiteral("Опасность для здоровья человека"),
               QStringLiteral("Предупреждает о серьезной опасности для здоровья, которая может "
                              "проявиться не сразу: вещество может вызывать рак или генетические "
                              "дефекты, вредить способности к деторождению, поражать органы, "
                              "вызывать аллергию или затрудненное дыхание при вдыхании, быть "
                              "смертельным при попадании в дыхательные пути. Пример - "
                              "растворители для красок."),
               QStringLiteral("ghs08_health.svg")),
        hazard(QStringLiteral("Окружающая среда"),
               QStringLiteral("Предупреждает об опасности для водной среды: вещество токсично для "
                              "рыб и других водных организмов, в том числе с долгосрочными "
                              "последствиями. Пример - средства защиты растений."),
               QStringLiteral("ghs09_environment.svg")),
    };
}

} // namespace pictograms::rows

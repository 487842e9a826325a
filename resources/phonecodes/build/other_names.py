#!/usr/bin/env python3
"""Writes ../OtherNames.tsv: the names people look for rows of the tables by, besides the
tables' own, each line with its source.

Lines: list, region, name (the table's text), kind, text, source (tab-separated, UTF-8).
  city    a city row of `region`: "shown" = its Russian name, shown first; "found" = a
          further name the search finds it by
  country a country row: "found" names
  region  the region field of city rows: "found" names (a country's names apply too)

Sources:
  * Unicode CLDR 41 (Debian unicode-cldr-core): Russian and English exemplar cities of the
    time zones (common/main/{ru,en}.xml; the English name defaults to the zone id's last
    part), each zone's country from the tz database (zone.tab, backward links of
    tzdata.zi); Russian territory names and their alt="short"/"variant" forms.
  * The tables below, written for this data set from well-known facts, each line checked:
    Russian names of Ukrainian oblast centres, of French cities and of capitals and large
    cities that CLDR does not name, Latin names of Ukrainian
    cities from libphonenumber's English geocoder text of their codes, common Russian names of
    countries.
"""
import collections
import os
import re
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
CLDR = "/usr/share/unicode/cldr/common"
OUT = os.path.join(HERE, "..", "OtherNames.tsv")

CLDR_CITY = "CLDR 41 exemplar city"
GEO_EN = "libphonenumber geocoder (en)"
FACT = "well-known Russian name"
TZ = "tz database zone name"

# Ukraine: table name -> (Russian name, source), Latin names (source).
UKRAINE = {
    "Київ": ("Киев", CLDR_CITY + " Europe/Kiev", [("Kyiv", GEO_EN), ("Kiev", TZ + " Europe/Kiev")]),
    "Київська область": ("Киевская область", FACT, [("Kyiv oblast", GEO_EN)]),
    "Одеса": ("Одесса", FACT, [("Odesa", GEO_EN), ("Odessa", FACT + " (Latin)")]),
    "Харків": ("Харьков", FACT, [("Kharkiv", GEO_EN)]),
    "Львів": ("Львов", FACT, [("Lviv", GEO_EN)]),
    "Дніпро": ("Днепр", FACT, [("Dnipro", GEO_EN), ("Дніпропетровськ", "libphonenumber geocoder (uk)"),
                                ("Днепропетровск", FACT + " until 2016"),
                                ("Dnipropetrovsk", GEO_EN)]),
    "Запоріжжя": ("Запорожье", CLDR_CITY + " Europe/Zaporozhye", [("Zaporizhzhia", GEO_EN)]),
    "Донецьк": ("Донецк", FACT, [("Donetsk", GEO_EN)]),
    "Луганськ": ("Луганск", FACT, [("Luhansk", GEO_EN)]),
    "Вінниця": ("Винница", FACT, [("Vinnytsia", GEO_EN)]),
    "Луцьк": ("Луцк", FACT, [("Lutsk", GEO_EN)]),
    "Житомир": (None, None, [("Zhytomyr", GEO_EN)]),
    "Ужгород": (None, None, [("Uzhhorod", GEO_EN)]),
    "Івано-Франківськ": ("Ивано-Франковск", FACT, [("Ivano-Frankivsk", GEO_EN)]),
    "Кропивницький": ("Кропивницкий", FACT, [("Kropyvnytskyi", GEO_EN),
                                            ("Кировоград", FACT + " until 2016")]),
    "Миколаїв": ("Николаев", FACT, [("Mykolayiv", GEO_EN)]),
    "Полтава": (None, None, [("Poltava", GEO_EN)]),
    "Рівне": ("Ровно", FACT, [("Rivne", GEO_EN)]),
    "Суми": ("Сумы", FACT, [("Sumy", GEO_EN)]),
    "Тернопіль": ("Тернополь", FACT, [("Ternopil", GEO_EN)]),
    "Херсон": (None, None, [("Kherson", GEO_EN)]),
    "Хмельницький": ("Хмельницкий", FACT, [("Khmelnytskyi", GEO_EN)]),
    "Черкаси": ("Черкассы", FACT, [("Cherkasy", GEO_EN)]),
    "Чернівці": ("Черновцы", FACT, [("Chernivtsi", GEO_EN)]),
    "Чернігів": ("Чернигов", FACT, [("Chernihiv", GEO_EN)]),
}
# France: table name -> Russian name (Paris comes from CLDR).
FRANCE = {"Nantes": "Нант", "Rennes": "Ренн", "Rouen": "Руан", "Caen": "Кан", "Lille": "Лилль",
          "Strasbourg": "Страсбург", "Reims": "Реймс", "Dijon": "Дижон", "Lyon": "Лион",
          "Marseille": "Марсель", "Nice": "Ницца", "Grenoble": "Гренобль",
          "Montpellier": "Монпелье", "Toulon": "Тулон", "Bordeaux": "Бордо",
          "Toulouse": "Тулуза", "Limoges": "Лимож"}
# Capitals and large cities that CLDR does not name: (region, table name) -> Russian name.
WORLD = {
    ("Албания", "Tirana"): "Тирана", ("Палестина", "Jerusalem"): "Иерусалим",
    ("Израиль", "Tel Aviv"): "Тель-Авив", ("Индия", "New Delhi"): "Нью-Дели",
    ("Индия", "Mumbai"): "Мумбаи", ("Йемен", "Sanaa"): "Сана", ("Китай", "Beijing"): "Пекин",
    ("Марокко", "Rabat"): "Рабат", ("Новая Зеландия", "Wellington"): "Веллингтон",
    ("Пакистан", "Islamabad"): "Исламабад", ("Пакистан", "Lahore"): "Лахор",
    ("Танзания", "Dodoma"): "Додома", ("Турция", "Ankara"): "Анкара",
    ("Турция", "Izmir"): "Измир", ("Швейцария", "Geneva"): "Женева",
    ("ЮАР", "Cape Town"): "Кейптаун", ("Южная Корея", "Busan"): "Пусан",
    ("Япония", "Osaka"): "Осака", ("Япония", "Kyoto"): "Киото",
    ("Германия", "Munich"): "Мюнхен", ("Германия", "Hamburg"): "Гамбург",
    ("Германия", "Cologne"): "Кёльн", ("Италия", "Milan"): "Милан",
    ("Италия", "Naples"): "Неаполь", ("Испания", "Barcelona"): "Барселона",
    ("Великобритания", "Manchester"): "Манчестер",
    ("Великобритания", "Birmingham"): "Бирмингем", ("Великобритания", "Glasgow"): "Глазго",
    ("Великобритания", "Edinburgh"): "Эдинбург", ("Бразилия", "Rio de Janeiro"): "Рио-де-Жанейро",
    ("Нидерланды", "Rotterdam"): "Роттердам", ("Бельгия", "Antwerp"): "Антверпен",
    ("Польша", "Krakow"): "Краков", ("Польша", "Gdansk"): "Гданьск",
    ("Португалия", "Porto"): "Порту", ("Греция", "Thessaloniki"): "Салоники",
    ("Египет", "Alexandria"): "Александрия", ("Мьянма (Бирма)", "Yangon"): "Янгон",
    ("Австрия", "Salzburg"): "Зальцбург", ("Австрия", "Graz"): "Грац",
    ("Колумбия", "Medellin"): "Медельин", ("Швеция", "Gothenburg"): "Гётеборг",
}
# Countries: table name -> common Russian names.
COUNTRIES = {
    "Соединенные Штаты": ["Америка", "Соединенные Штаты Америки", "Штаты"],
    "Беларусь": ["Белоруссия"],
    "Молдова": ["Молдавия"],
    "Киргизия": ["Кыргызстан"],
    "Туркменистан": ["Туркмения"],
    "Великобритания": ["Англия", "Соединенное Королевство"],
    "Нидерланды": ["Голландия"],
    "Республика Корея": ["Корея", "Южная Корея"],
    "КНДР": ["Корея", "Северная Корея"],
    "Германия": ["ФРГ"],
    "Россия": ["Российская Федерация", "РФ"],
    "Китай": ["КНР"],
    "ОАЭ": ["Объединенные Арабские Эмираты", "Эмираты"],
    "Южно-Африканская Республика": ["ЮАР"],
    "Центрально-Африканская Республика": ["ЦАР"],
    "Кот-д’Ивуар": ["Берег Слоновой Кости"],
    "Мьянма (Бирма)": ["Бирма"],
    "Северная Македония": ["Македония"],
    "Кабо-Верде": ["Острова Зеленого Мыса"],
    "Федеративные Штаты Микронезии": ["Микронезия"],
    "Доминиканская Республика": ["Доминикана"],
    "Бруней-Даруссалам": ["Бруней"],
    "Босния и Герцеговина": ["Босния"],
    "Папуа — Новая Гвинея": ["Папуа-Новая Гвинея", "Новая Гвинея"],
    "Конго - Киншаса": ["ДР Конго", "Демократическая Республика Конго"],
}
# Regions of the city table written shorter than the country's name.
REGIONS = {"США": ["Америка", "Соединенные Штаты"], "Южная Корея": ["Корея"],
           "Босния и Герц.": ["Босния и Герцеговина"], "Сев. Македония": ["Македония"]}
# Short region names written for the data set (its README): the ISO region they stand for.
WRITTEN_REGIONS = {"ЮАР": "ZA", "Южная Корея": "KR", "ЦАР": "CF", "Респ. Конго": "CG",
                   "Босния и Герц.": "BA", "Сев. Македония": "MK", "Папуа-Н. Гвинея": "PG",
                   "Сауд. Аравия": "SA", "Вирг.о-ва (США)": "VI", "Тёркс и Кайкос": "TC",
                   "Доминик. Респ.": "DO", "Шпицберген": "SJ", "Бонэйр и др.": "BQ",
                   "Фр. Полинезия": "PF", "Брит. терр. в Индийском океане": "IO"}


def read_table(name, fields):
    data = open(os.path.join(HERE, "..", name), "rb").read().rstrip(b"\x00").decode("cp1251")
    pattern = r'"([^"]*)",' * (fields - 1) + r'"?([^"]*)"?'
    return [re.fullmatch(pattern, l).groups() for l in data.split("\r\n") if l]


def territories():
    root = ET.parse(f"{CLDR}/main/ru.xml").getroot()
    out = collections.defaultdict(dict)
    for t in root.iter("territory"):
        if re.fullmatch(r"[A-Z]{2}", t.get("type") or ""):
            out[t.get("type")][t.get("alt") or "std"] = t.text.strip()
    return out


def exemplar_cities():
    """ISO region -> [(English exemplar city, Russian exemplar city, zone)]."""
    def cities(locale):
        root = ET.parse(f"{CLDR}/main/{locale}.xml").getroot()
        return {z.get("type"): e.text.strip() for z in root.iter("zone")
                for e in z.findall("exemplarCity") if e.get("alt") is None}
    country = {}
    for line in open("/usr/share/zoneinfo/zone.tab", encoding="utf-8"):
        if not line.startswith("#"):
            cc, _, zone = line.rstrip("\n").split("\t")[:3]
            country[zone] = cc
    for line in open("/usr/share/zoneinfo/tzdata.zi", encoding="utf-8"):
        if line.startswith("L "):
            _, target, alias = line.split()
            if target in country:
                country.setdefault(alias, country[target])
    ru, en = cities("ru"), cities("en")
    out = collections.defaultdict(list)
    for zone, ru_name in ru.items():
        if zone in country:
            out[country[zone]].append((en.get(zone, zone.split("/")[-1].replace("_", " ")),
                                       ru_name, zone))
    return out


def main():
    cities = read_table("CityCode.csv", 3)
    countries = read_table("CntrCode.csv", 2)
    terr = territories()
    iso_of = {}
    for iso, names in terr.items():
        for n in names.values():
            iso_of.setdefault(n, iso)
    iso_of.update(WRITTEN_REGIONS)
    zones = exemplar_cities()
    lines = []
    city_names = {(c, r) for c, r, _ in cities}

    # Cities: CLDR exemplar cities, by English name (shown) or by Russian name (found).
    for city, region in sorted(city_names, key=lambda k: (k[1], k[0])):
        iso = iso_of.get(region)
        if region in ("Россия", "Украина") or iso is None:
            continue
        for en, ru, zone in zones.get(iso, []):
            if city == en and ru != en:
                lines.append(("city", region, city, "shown", ru, f"{CLDR_CITY} {zone}"))
            elif city == ru and en != ru and en.isascii():
                lines.append(("city", region, city, "found", en, f"{CLDR_CITY} {zone} (en)"))
    for city, (ru, source, latin) in UKRAINE.items():
        assert (city, "Украина") in city_names, city
        if ru:
            lines.append(("city", "Украина", city, "shown", ru, source))
        for text, src in latin:
            lines.append(("city", "Украина", city, "found", text, src))
    for city, ru in FRANCE.items():
        assert (city, "Франция") in city_names, city
        lines.append(("city", "Франция", city, "shown", ru, FACT))
    for (region, city), ru in WORLD.items():
        assert (city, region) in city_names, city
        lines.append(("city", region, city, "shown", ru, FACT))

    # Countries: CLDR's other forms of the name, then the common names above.
    for name in sorted({n for n, _ in countries}):
        iso = iso_of.get(name)
        for alt, text in sorted(terr.get(iso, {}).items()):
            if text != name and alt != "std":
                lines.append(("country", "", name, "found", text, f"CLDR 41 territory {iso} alt={alt}"))
        for text in COUNTRIES.get(name, []):
            lines.append(("country", "", name, "found", text, "common Russian name of the country"))
    for region, texts in REGIONS.items():
        assert any(r == region for _, r, _ in cities), region
        for text in texts:
            lines.append(("region", "", region, "found", text, "the country's full or common name"))
    for name in COUNTRIES:
        assert any(n == name for n, _ in countries), name

    seen = set()
    with open(OUT + ".tmp", "w", encoding="utf-8", newline="\n") as f:
        f.write("# Other names of the rows of CityCode.csv and CntrCode.csv; sources in README.md.\n"
                "# Written by build/other_names.py.\n"
                "# list\tregion\tname\tkind\ttext\tsource\n")
        for line in lines:
            if line[:5] not in seen:
                seen.add(line[:5])
                f.write("\t".join(line) + "\n")
    os.replace(OUT + ".tmp", OUT)
    print(len(seen), "lines")

    # For the tests: the ISO region of every region and country name of the tables.
    fixture = os.path.join(HERE, "..", "..", "..", "tests", "fixtures", "phonecodes",
                           "territories.tsv")
    names = sorted({r for _, r, _ in cities} | {n for n, _ in countries})
    with open(fixture + ".tmp", "w", encoding="utf-8", newline="\n") as f:
        f.write("# The ISO region of each region and country name of the telephone tables:\n"
                "# Unicode CLDR 41 ru.xml territory names (standard, alt=short, alt=variant),\n"
                "# or a short form written for the data set (resources/phonecodes/README.md).\n"
                "# Written by resources/phonecodes/build/other_names.py.\n")
        for name in names:
            iso = iso_of.get(name)
            assert iso, name
            source = "written for the data set" if name in WRITTEN_REGIONS else "CLDR 41"
            f.write(f"{name}\t{iso}\t{source}\n")
    os.replace(fixture + ".tmp", fixture)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Mends rows of ../CityCode.csv and checks every changed or added code with Debian's
libphonenumber (lpn_check.cc, built by this script; package libphonenumber-dev).

Each change names its source. Ukraine: the offline geocoder's Ukrainian text for numbers
of the code (printed by lpn_check) names the place. France and Uzbekistan: the
geocoder names only the country; the codes are the countries' numbering zones (well-known
facts, listed below) and libphonenumber must accept them as fixed-line numbers.

The table keeps its byte format (Windows-1251, quoted fields, CR LF, two NUL bytes at the
end) and its order: Russia first, then by country, city and code, by code point.
Run: python3 mend_tables.py   (idempotent: a second run changes nothing)
"""
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, "..", "CityCode.csv")
CALLING = {"Украина": "380", "Франция": "33", "Узбекистан": "998"}
ISO = {"Украина": "UA", "Франция": "FR", "Узбекистан": "UZ"}

GEO_UK = "libphonenumber geocoder (uk)"
# (region, name, code) -> (new name, new code), why.
CHANGE = [
    ("Украина", "м. Київ", "44", "Київ", "44", GEO_UK + ": «м. Київ», м. = місто (the city)"),
    ("Украина", "Київ", "45", "Київська область", "45",
     GEO_UK + ": «Київ» is the region of the oblast's towns (45: «Боярка/Вишневе, Київ»)"),
    ("Украина", "Харків", "572", "Харків", "57",
     GEO_UK + ": «Харків» for 57 7…/57 9…; 572 is a block of it shared with Мерефа"),
    ("Украина", "Запорожье", "612", "Запоріжжя", "61",
     GEO_UK + ": «Запоріжжя/Запорізька» for 61 0…; the Russian name is shown from CLDR"),
    ("Украина", "Кропивницький (Кіровоград)", "522", "Кропивницький", "522",
     GEO_UK + ": «Кропивницький, Кіровоград», the note is the oblast"),
    ("Украина", "Ужгород", "3122", "Ужгород", "312",
     GEO_UK + ": «Ужгород» for 312 2… and 312 6… (the oblast centre's 3-digit code)"),
    ("Украина", "Петриківка (Дніпро)", "56", "Петриківка (Дніпро)", "5634",
     GEO_UK + ": «Петриківка, Дніпро» for 5634; 56 is Дніпро itself"),
    ("Украина", "Петропавлівка (Дніпро)", "56", "Петропавлівка (Дніпро)", "5631",
     GEO_UK + ": «Петропавлівка, Дніпро» for 5631"),
    ("Украина", "Юр'ївка (Дніпро)", "56", "Юр'ївка (Дніпро)", "5635",
     GEO_UK + ": «Юрʼївка, Дніпро» for 5635"),
]
# Rows whose name is a city but whose code is a district of its oblast that the geocoder does
# not name (its text is «Львів/Львівська», «Дніпропетро́вськ/Дніпро», «Донецьк», «Луганськ»:
# the oblast), or a block of the city's own code: they go.
DROP = (
    [("Украина", "Львів", c) for c in
     "3232 3233 3235 3237 3240 3242 3243 3246 3250 3253 3258 3262 3267 3268".split()]
    + [("Украина", n, c) for n in ("Дніпро", "Дніпропетровськ") for c in ("5651", "5655", "5659")]
    + [("Украина", "Дніпропетровськ (Дніпро)", "562"),
       ("Украина", "Донецьк", "622"), ("Украина", "Донецьк", "6251"),
       ("Украина", "Донецьк", "6258")]
    + [("Украина", "Луганськ", c) for c in
       "6430 6437 6438 6439 6440 6447 6448 6449 6450 6457 6458 6459 6460 6467 6468 6469".split()]
)
# Added rows: (region, name, code, source).
FR_ZONES = ("France's five geographic numbering zones (ARCEP): 01 Île-de-France, 02 north-west,"
            " 03 north-east, 04 south-east, 05 south-west")
UZ_CODES = "Uzbekistan's area codes (well-known: the city's or region's code)"
ADD = [
    ("Украина", "Одеса", "48", GEO_UK + ": «Одеса» for 48 2…/48 7…"),
    ("Украина", "Львів", "32", GEO_UK + ": «Львів/Львівська», «Брюховичі/Львів» for 32 …"),
    ("Украина", "Дніпро", "56", GEO_UK + ": «Дніпропетро́вськ/Дніпро» for 56 …"),
    ("Украина", "Вінниця", "432", GEO_UK + ": «Вінниця»"),
    ("Украина", "Луцьк", "332", GEO_UK + ": «Луцьк, Волинська»"),
    ("Украина", "Житомир", "412", GEO_UK + ": «Житомир»"),
    ("Украина", "Івано-Франківськ", "342", GEO_UK + ": «Івано-Франківська» (en «Ivano-Frankivsk»)"),
    ("Украина", "Миколаїв", "512", GEO_UK + ": «Миколаїв»"),
    ("Украина", "Полтава", "532", GEO_UK + ": «Полтава»"),
    ("Украина", "Рівне", "362", GEO_UK + ": «Рівне»"),
    ("Украина", "Суми", "542", GEO_UK + ": «Суми»"),
    ("Украина", "Тернопіль", "352", GEO_UK + ": «Тернопіль»"),
    ("Украина", "Херсон", "552", GEO_UK + ": «Херсон»"),
    ("Украина", "Хмельницький", "382", GEO_UK + ": «Хмельницький»"),
    ("Украина", "Черкаси", "472", GEO_UK + ": «Черкаси»"),
    ("Украина", "Чернівці", "372", GEO_UK + ": «Чернівці»"),
    ("Украина", "Чернігів", "462", GEO_UK + ": «Чернігів»"),
    ("Франция", "Paris", "1", FR_ZONES),
    ("Франция", "Nantes", "2", FR_ZONES),
    ("Франция", "Rennes", "2", FR_ZONES),
    ("Франция", "Rouen", "2", FR_ZONES),
    ("Франция", "Caen", "2", FR_ZONES),
    ("Франция", "Lille", "3", FR_ZONES),
    ("Франция", "Strasbourg", "3", FR_ZONES),
    ("Франция", "Reims", "3", FR_ZONES),
    ("Франция", "Dijon", "3", FR_ZONES),
    ("Франция", "Lyon", "4", FR_ZONES),
    ("Франция", "Marseille", "4", FR_ZONES),
    ("Франция", "Nice", "4", FR_ZONES),
    ("Франция", "Grenoble", "4", FR_ZONES),
    ("Франция", "Montpellier", "4", FR_ZONES),
    ("Франция", "Toulon", "4", FR_ZONES),
    ("Франция", "Bordeaux", "5", FR_ZONES),
    ("Франция", "Toulouse", "5", FR_ZONES),
    ("Франция", "Limoges", "5", FR_ZONES),
    ("Узбекистан", "Ташкент", "71", UZ_CODES),
    ("Узбекистан", "Нукус", "61", UZ_CODES),
    ("Узбекистан", "Ургенч", "62", UZ_CODES),
    ("Узбекистан", "Бухара", "65", UZ_CODES),
    ("Узбекистан", "Самарканд", "66", UZ_CODES),
    ("Узбекистан", "Гулистан", "67", UZ_CODES),
    ("Узбекистан", "Наманган", "69", UZ_CODES),
    ("Узбекистан", "Джизак", "72", UZ_CODES),
    ("Узбекистан", "Фергана", "73", UZ_CODES),
    ("Узбекистан", "Андижан", "74", UZ_CODES),
    ("Узбекистан", "Карши", "75", UZ_CODES),
    ("Узбекистан", "Термез", "76", UZ_CODES),
    ("Узбекистан", "Навои", "79", UZ_CODES),
]
# The Ukrainian text the geocoder must give for some number of each Ukrainian code.
def expected_uk(name):
    return {"Київська область": "Київ", "Дніпро": "Дніпро", "Запоріжжя": "Запоріжжя",
            "Івано-Франківськ": "Івано-Франків"}.get(name, name.split(" (")[0].replace("'", "ʼ"))


def read_rows():
    data = open(TABLE, "rb").read()
    assert data.endswith(b"\r\n\x00\x00")
    lines = data[:-2].decode("cp1251").split("\r\n")[:-1]
    return [re.fullmatch(r'"([^"]*)","([^"]*)","([^"]*)"', l).groups() for l in lines]


def write_rows(rows):
    rows = sorted(rows, key=lambda r: (r[1] != "Россия", r[1], r[0], r[2]))
    text = "".join(f'"{c}","{r}","{k}"\r\n' for c, r, k in rows)
    tmp = TABLE + ".tmp"
    with open(tmp, "wb") as f:
        f.write(text.encode("cp1251") + b"\x00\x00")
    os.replace(tmp, TABLE)
    return rows


def check(rows):
    exe = os.path.join(tempfile.gettempdir(), "lpn_check")
    subprocess.run(["g++", "-O2", "-o", exe, os.path.join(HERE, "lpn_check.cc"),
                    "-lphonenumber", "-lgeocoding", "-licuuc"], check=True)
    todo = sorted({(r, c, n) for n, r, c in rows})
    out = subprocess.run([exe], input="".join(f"{CALLING[r]}\t{c}\n" for r, c, _ in todo),
                         capture_output=True, text=True, check=True).stdout.splitlines()
    bad = 0
    for (region, code, name), line in zip(todo, out):
        f = line.split("\t")
        ok = int(f[2]) > 0 and f[4] == ISO[region]
        if region == "Украина":
            ok = ok and expected_uk(name) in f[5].split(" | ")[0]
        print(("ok  " if ok else "BAD ") + f"{region} {code} {name}: {f[2]}/{f[3]} valid, "
              f"{f[4]}, geocoder: {f[5][:160]}")
        bad += not ok
    return bad


def main():
    rows = read_rows()
    index = {r: i for i, r in enumerate(rows)}
    for region, name, code, new_name, new_code, _ in CHANGE:
        i = index.get((name, region, code))
        if i is not None:
            rows[i] = (new_name, region, new_code)
    drop = {(n, r, c) for r, n, c in DROP}
    rows = [r for r in rows if r not in drop]
    have = set(rows)
    rows += [(n, r, c) for r, n, c, _ in ADD if (n, r, c) not in have]
    touched = [(nn, r, nc) for r, _, _, nn, nc, _ in CHANGE] + [(n, r, c) for r, n, c, _ in ADD]
    missing = [t for t in touched if t not in set(rows)]
    assert not missing, missing
    bad = check(touched)
    if bad:
        print(f"{bad} code(s) not confirmed; the table was not written")
        return 1
    rows = write_rows(rows)
    print(f"{len(rows)} rows written")
    return 0


if __name__ == "__main__":
    sys.exit(main())

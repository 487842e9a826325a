#include "additives/AdditiveNames.h"

#include "additives/CurrentList.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace additives {
namespace {

// Case endings of nouns and adjectives in a list, longest first; one is taken off a word.
constexpr std::array<std::u16string_view, 44> Endings{
    u"ами", u"ями", u"ого", u"его", u"ому", u"ему", u"ыми", u"ими", u"иям", u"иях", u"ая",
    u"яя",  u"ое",  u"ее",  u"ые",  u"ие",  u"ый",  u"ий",  u"ой",  u"ей",  u"ых",  u"их",
    u"ым",  u"им",  u"ую",  u"юю",  u"ом",  u"ем",  u"ам",  u"ям",  u"ах",  u"ях",  u"ия",
    u"ью",  u"ов",  u"ев",  u"а",   u"я",   u"о",   u"е",   u"ы",   u"и",   u"у",   u"ь"};

// A stem keeps at least this many letters: "калия" gives "кал", not less.
constexpr size_t MinStem = 3;

// The word and each of its stems, as lengths of the word's first letters. Two forms of one
// word share a key: "лимонной" and "лимонная" share "лимонн", "аспартама" and "аспартам"
// share "аспартам".
struct Keys {
    std::array<size_t, Endings.size() + 1> lengths{};
    size_t count = 0;
};

Keys keysOf(std::u16string_view word) {
    Keys keys;
    keys.lengths[keys.count++] = word.size();
    for (std::u16string_view ending : Endings)
        if (word.size() >= MinStem + ending.size() && word.ends_with(ending))
            keys.lengths[keys.count++] = word.size() - ending.size();
    return keys;
}

// A text word and a name's word are forms of one word when they share a key.
bool shareKey(std::u16string_view word, const Keys& keys, const std::vector<std::u16string>& name) {
    for (size_t k = 0; k < keys.count; ++k)
        if (std::find(name.begin(), name.end(), word.substr(0, keys.lengths[k])) != name.end())
            return true;
    return false;
}

// A word of the text; its letters, lower case with ё as е, are kept apart.
struct Word {
    qsizetype start = 0;
    qsizetype end = 0;
    bool followsClosely = false; // only blanks, line ends, hyphens or quotes since the last word
};

// The Russian alphabet is read without Qt's character tables, which a long text would ask
// for every letter.
bool isLetter(QChar c) {
    return (c.unicode() >= 0x0400 && c.unicode() <= 0x045F) || c.isLetter();
}

char16_t normalised(QChar c) {
    const char16_t u = c.unicode();
    char16_t lower = 0;
    if (u < 0x80)
        lower = u >= u'A' && u <= u'Z' ? char16_t(u + 0x20) : u;
    else if (u >= 0x0410 && u <= 0x042F) // А to Я
        lower = char16_t(u + 0x20);
    else if (u >= 0x0400 && u <= 0x040F) // Ѐ to Џ, Ё among them
        lower = char16_t(u + 0x50);
    else if (u >= 0x0430 && u <= 0x045F)
        lower = u;
    else
        lower = c.toLower().unicode();
    return lower == u'ё' ? u'е' : lower;
}

bool isHyphen(QChar c) {
    return c == u'-' || c == u'\u2010' || c == u'\u2011';
}

// Characters between the words of one name.
bool keepsNameTogether(QChar c) {
    return c.isSpace() || isHyphen(c) || c == u'"' || c == u'«' || c == u'»' || c == u'\'' ||
           c == u'“' || c == u'”' || c == u'„' || c == u'\u00AD';
}

// The position after a hyphen that ends a line within a word ("лимон-\nной"), or -1. Empty
// lines may come between the two parts: OCR puts them between the lines of a paragraph.
qsizetype afterLineEndHyphen(QStringView text, qsizetype i) {
    if (!isHyphen(text[i]) && text[i] != u'\u00AD')
        return -1;
    qsizetype j = i + 1;
    while (j < text.size() && (text[j] == u' ' || text[j] == u'\t'))
        ++j;
    if (j < text.size() && text[j] == u'\r')
        ++j;
    if (j >= text.size() || text[j] != u'\n')
        return -1;
    ++j;
    while (j < text.size() &&
           (text[j] == u' ' || text[j] == u'\t' || text[j] == u'\r' || text[j] == u'\n'))
        ++j;
    return j < text.size() && text[j].isLower() ? j : -1;
}

// The text's words one after the other, each word's letters into a buffer of the caller's.
class WordReader {
public:
    explicit WordReader(QStringView text) : m_text(text) {}

    bool next(Word* word, std::u16string* letters) {
        letters->clear();
        const QStringView text = m_text;
        qsizetype i = m_pos;
        while (i < text.size() && !isLetter(text[i])) {
            m_close = m_close && keepsNameTogether(text[i]);
            ++i;
        }
        if (i >= text.size()) {
            m_pos = i;
            return false;
        }
        word->start = i;
        word->followsClosely = m_close;
        while (i < text.size()) {
            if (isLetter(text[i])) {
                letters->push_back(normalised(text[i]));
                word->end = ++i;
            } else if (text[i] == u'\u00AD' && i + 1 < text.size() && isLetter(text[i + 1])) {
                ++i; // a soft hyphen is no character of the word
            } else if (const qsizetype next = afterLineEndHyphen(text, i); next >= 0) {
                i = next;
            } else {
                break;
            }
        }
        m_pos = i;
        m_close = true;
        return true;
    }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
    bool m_close = false; // no word yet, or only name-joining characters since the last one
};

// One way of writing a name: its words' keys in order.
struct NameForm {
    CodeValue code;
    std::vector<std::vector<std::u16string>> words;
};

std::vector<std::u16string> keyTexts(std::u16string_view word) {
    const Keys keys = keysOf(word);
    std::vector<std::u16string> out;
    for (size_t k = 0; k < keys.count; ++k)
        out.emplace_back(word.substr(0, keys.lengths[k]));
    return out;
}

// The first n letters of a word, n at most 4, as one number.
quint64 packed(std::u16string_view word, size_t n) {
    quint64 out = 0;
    for (size_t i = 0; i < n; ++i)
        out = (out << 16) | word[i];
    return out;
}

// Which words may start a name: those sharing a key with a name's first word. A key of four
// letters or more begins with the word's first four; one of three is the word's first three;
// a shorter one is the whole word. So a word whose first letters no such key has is passed by
// before its keys are made, the work of most words of a list.
struct FirstWords {
    std::unordered_set<quint64> four;
    std::unordered_set<quint64> three;
    std::unordered_set<std::u16string> whole;

    void add(const std::u16string& key) {
        if (key.size() >= 4)
            four.insert(packed(key, 4));
        else if (key.size() == 3)
            three.insert(packed(key, 3));
        else
            whole.insert(key);
    }
    bool mayStart(std::u16string_view word) const {
        if (word.size() >= 4 && four.contains(packed(word, 4)))
            return true;
        if (word.size() >= 3)
            return three.contains(packed(word, 3));
        return whole.contains(std::u16string(word));
    }
};

// Keys are looked up by the text's letters without copying them.
struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::u16string_view key) const {
        return std::hash<std::u16string_view>{}(key);
    }
};

struct NameIndex {
    std::vector<NameForm> forms;
    // A key of the first word -> forms, in the table's order.
    std::unordered_map<std::u16string, std::vector<size_t>, KeyHash, std::equal_to<>> byFirstKey;
    FirstWords firstWords;
    size_t longestName = 1; // in words
};

// The table's names, each also in the reverse order when it has two words: lists write
// "кислота лимонная" and "натрия бензоат" as often as the other way round.
const NameIndex& nameIndex() {
    static const NameIndex index = [] {
        NameIndex out;
        for (const AdditiveName& entry : AdditiveNames()) {
            NameForm form{entry.code, {}};
            // Words as the text's are read: "бета-каротин" is two.
            const QString name = QString::fromUtf16(entry.name);
            WordReader reader(name);
            Word word;
            std::u16string letters;
            while (reader.next(&word, &letters))
                form.words.push_back(keyTexts(letters));
            out.forms.push_back(form);
            if (form.words.size() == 2)
                out.forms.push_back(NameForm{entry.code, {form.words[1], form.words[0]}});
            out.longestName = std::max(out.longestName, form.words.size());
        }
        for (size_t f = 0; f < out.forms.size(); ++f) {
            for (const std::u16string& key : out.forms[f].words.front()) {
                out.byFirstKey[key].push_back(f);
                out.firstWords.add(key);
            }
        }
        return out;
    }();
    return index;
}

// The words a name may take, read ahead of the one that may start it; a ring, so that a long
// text costs no allocation per word.
class WordWindow {
public:
    WordWindow(QStringView text, size_t size) : m_reader(text), m_slots(size) {}

    // Reads ahead until the window is full or the text ends; the words in it.
    size_t fill() {
        while (m_count < m_slots.size()) {
            Slot& slot = m_slots[(m_head + m_count) % m_slots.size()];
            if (!m_reader.next(&slot.word, &slot.letters))
                break;
            slot.keysMade = false;
            ++m_count;
        }
        return m_count;
    }
    void drop(size_t n) {
        m_head = (m_head + n) % m_slots.size();
        m_count -= n;
    }
    const Word& word(size_t k) const { return slot(k).word; }
    std::u16string_view letters(size_t k) const { return slot(k).letters; }
    // Keys are made only for words that may start or continue a name: most words of a list
    // start no name, and making keys is most of the work.
    const Keys& keys(size_t k) {
        Slot& s = slot(k);
        if (!s.keysMade) {
            s.keys = keysOf(s.letters);
            s.keysMade = true;
        }
        return s.keys;
    }

private:
    struct Slot {
        Word word;
        std::u16string letters;
        Keys keys;
        bool keysMade = false;
    };
    Slot& slot(size_t k) { return m_slots[(m_head + k) % m_slots.size()]; }
    const Slot& slot(size_t k) const { return m_slots[(m_head + k) % m_slots.size()]; }

    WordReader m_reader;
    std::vector<Slot> m_slots;
    size_t m_head = 0;
    size_t m_count = 0;
};

// Names of the list that labels write otherwise or that are words of other meanings: "жирные
// кислоты" stand in every nutrition table, "золото" would be read in "золотистый", potassium
// iodate and iodide iodise salt.
const QSet<QString>& namesLeftOut() {
    static const QSet<QString> out{QStringLiteral("жирные кислоты"),
                                   QStringLiteral("золото"),
                                   QStringLiteral("серебро"),
                                   QStringLiteral("шафран"),
                                   QStringLiteral("желатин"),
                                   QStringLiteral("этанол"),
                                   QStringLiteral("хлор"),
                                   QStringLiteral("сандаловое дерево"),
                                   QStringLiteral("никотиновая кислота"),
                                   QStringLiteral("йодат калия"),
                                   QStringLiteral("йодид калия")};
    return out;
}

// A list's name split where it gives other names after commas ("Азорубин, кармуазин"); none
// where a comma adds how it is made ("Сахарный колер II, полученный по ...").
QStringList alternativesOf(const QString& name) {
    static const QStringList madeHow{QStringLiteral("полученн"), QStringLiteral("обработанн"),
                                     QStringLiteral("гидролизов"), QStringLiteral("этерифицир"),
                                     QStringLiteral("калиевая")};
    const QStringList parts = name.split(QStringLiteral(", "));
    for (qsizetype i = 1; i < parts.size(); ++i)
        for (const QString& how : madeHow)
            if (parts[i].startsWith(how))
                return {};
    return parts;
}

QString folded(const QString& name) {
    QString out = name.toLower();
    out.replace(u'ё', u'е');
    return out;
}

// A name's words cut to their shortest stems: two names with one signature are read as one.
std::u16string signatureOf(const QString& name) {
    std::u16string out;
    WordReader reader(name);
    Word word;
    std::u16string letters;
    while (reader.next(&word, &letters)) {
        const Keys keys = keysOf(letters);
        size_t shortest = keys.lengths[0];
        for (size_t k = 1; k < keys.count; ++k)
            shortest = std::min(shortest, keys.lengths[k]);
        out.append(letters, 0, shortest);
        out.push_back(u' ');
    }
    return out;
}

} // namespace

std::span<const AdditiveName> AdditiveNames() {
    static const std::vector<AdditiveName> names = [] {
        std::vector<AdditiveName> out(HandNames().begin(), HandNames().end());
        out.insert(out.end(), LabelNames().begin(), LabelNames().end());
        // Each signature stands for one number: the hand table's, else the list's own rows',
        // else its Roman sub-kinds'; a name that two of the list's numbers share names neither.
        std::unordered_map<std::u16string, qint64> numberOf;
        for (const AdditiveName& entry : out)
            numberOf.emplace(signatureOf(QString::fromUtf16(entry.name)), entry.code.number());
        std::vector<std::pair<QString, CodeValue>> added;
        std::unordered_set<std::u16string> shared;
        for (const bool subKinds : {false, true}) {
            for (const ListedAdditive& row : CurrentList()) {
                // Brackets, quotes and digits ("Желтый 2G") part a name's words on a label.
                if (row.subKind.isEmpty() == subKinds || row.name.contains(u'(') ||
                    row.name.contains(u'«') ||
                    std::any_of(row.name.begin(), row.name.end(),
                                [](QChar c) { return c.isDigit(); }))
                    continue;
                for (const QString& part : alternativesOf(row.name)) {
                    const QString name = folded(part);
                    if (namesLeftOut().contains(name))
                        continue;
                    const std::u16string signature = signatureOf(name);
                    const auto known = numberOf.find(signature);
                    if (known == numberOf.end()) {
                        numberOf.emplace(signature, row.code.number());
                        added.emplace_back(name, row.code);
                    } else if (known->second != row.code.number() && !subKinds) {
                        shared.insert(signature);
                    }
                }
            }
        }
        static std::vector<std::u16string> texts;
        texts.reserve(added.size());
        for (const auto& [name, code] : added) {
            if (shared.contains(signatureOf(name)))
                continue;
            texts.emplace_back(reinterpret_cast<const char16_t*>(name.utf16()),
                               size_t(name.size()));
            out.push_back({texts.back().c_str(), code});
        }
        return out;
    }();
    return names;
}

QString NameOfCode(CodeValue code) {
    for (const AdditiveName& entry : AdditiveNames())
        if (entry.code == code)
            return QString::fromUtf16(entry.name);
    return {};
}

void VisitWrittenNames(QStringView text, const MentionVisitor& visit) {
    const NameIndex& index = nameIndex();
    WordWindow window(text, index.longestName);
    while (const size_t count = window.fill()) {
        const std::u16string_view first = window.letters(0);
        if (!index.firstWords.mayStart(first)) {
            window.drop(1);
            continue;
        }
        const NameForm* best = nullptr;
        const Keys& firstKeys = window.keys(0);
        for (size_t k = 0; k < firstKeys.count; ++k) {
            const auto candidates = index.byFirstKey.find(first.substr(0, firstKeys.lengths[k]));
            if (candidates == index.byFirstKey.end())
                continue;
            for (size_t f : candidates->second) {
                const NameForm& form = index.forms[f];
                const size_t n = form.words.size();
                if ((best && n <= best->words.size()) || n > count)
                    continue;
                bool matches = true;
                for (size_t j = 1; j < n && matches; ++j)
                    matches = window.word(j).followsClosely &&
                              shareKey(window.letters(j), window.keys(j), form.words[j]);
                if (matches)
                    best = &form;
            }
        }
        if (!best) {
            window.drop(1);
            continue;
        }
        const size_t n = best->words.size();
        const qsizetype start = window.word(0).start;
        visit(Mention{best->code, start, window.word(n - 1).end - start});
        window.drop(n);
    }
}

std::vector<WrittenName> FindWrittenNames(QStringView text) {
    std::vector<WrittenName> found;
    VisitWrittenNames(text, [&](const Mention& name) {
        found.push_back(
            {name.code, name.position, text.mid(name.position, name.length).toString()});
    });
    return found;
}

} // namespace additives

#include "additives/AdditiveNames.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <array>
#include <optional>

namespace additives {
namespace {

// Case endings of nouns and adjectives in a list, longest first; one is taken off a word.
constexpr std::array<QStringView, 44> Endings{
    u"ами", u"ями", u"ого", u"его", u"ому", u"ему", u"ыми", u"ими", u"иям", u"иях", u"ая",
    u"яя",  u"ое",  u"ее",  u"ые",  u"ие",  u"ый",  u"ий",  u"ой",  u"ей",  u"ых",  u"их",
    u"ым",  u"им",  u"ую",  u"юю",  u"ом",  u"ем",  u"ам",  u"ям",  u"ах",  u"ях",  u"ия",
    u"ью",  u"ов",  u"ев",  u"а",   u"я",   u"о",   u"е",   u"ы",   u"и",   u"у",   u"ь"};

// A stem keeps at least this many letters: "калия" gives "кал", not less.
constexpr qsizetype MinStem = 3;

// The word and each of its stems. Two forms of one word share a key: "лимонной" and
// "лимонная" share "лимонн", "аспартама" and "аспартам" share "аспартам".
QStringList keysOf(QStringView word) {
    QStringList keys{word.toString()};
    for (QStringView ending : Endings)
        if (word.size() - ending.size() >= MinStem && word.endsWith(ending))
            keys.append(word.left(word.size() - ending.size()).toString());
    return keys;
}

bool shareKey(const QStringList& a, const QStringList& b) {
    for (const QString& key : a)
        if (b.contains(key))
            return true;
    return false;
}

// A word of the text; its letters, lower case with ё as е, stand in the words' common
// buffer, so that a long text costs no allocation per word.
struct Word {
    qsizetype letters = 0; // where its letters start in the buffer
    qsizetype length = 0;
    qsizetype start = 0;
    qsizetype end = 0;
    bool followsClosely = false; // only blanks, line ends, hyphens or quotes since the last word
};

QChar normalised(QChar c) {
    const QChar lower = c.toLower();
    return lower == u'ё' ? QChar(u'е') : lower;
}

bool isHyphen(QChar c) {
    return c == u'-' || c == u'\u2010' || c == u'\u2011';
}

// Characters between the words of one name.
bool keepsNameTogether(QChar c) {
    return c.isSpace() || isHyphen(c) || c == u'"' || c == u'«' || c == u'»' || c == u'\'' ||
           c == u'“' || c == u'”' || c == u'„' || c == u'\u00AD';
}

// The position after a hyphen that ends a line within a word ("лимон-\nной"), or -1.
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
    while (j < text.size() && (text[j] == u' ' || text[j] == u'\t'))
        ++j;
    return j < text.size() && text[j].isLower() ? j : -1;
}

struct Words {
    QString letters;
    std::vector<Word> list;
    QStringView text(const Word& word) const {
        return QStringView(letters).mid(word.letters, word.length);
    }
};

Words wordsOf(QStringView text) {
    Words out;
    out.letters.reserve(text.size());
    std::vector<Word>& words = out.list;
    bool close = false;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (!c.isLetter()) {
            close = close && keepsNameTogether(c);
            ++i;
            continue;
        }
        Word word;
        word.letters = out.letters.size();
        word.start = i;
        word.followsClosely = close && !words.empty();
        while (i < text.size()) {
            if (text[i].isLetter()) {
                out.letters.append(normalised(text[i]));
                ++word.length;
                word.end = ++i;
            } else if (text[i] == u'\u00AD' && i + 1 < text.size() && text[i + 1].isLetter()) {
                ++i; // a soft hyphen is no character of the word
            } else if (const qsizetype next = afterLineEndHyphen(text, i); next >= 0) {
                i = next;
            } else {
                break;
            }
        }
        words.push_back(word);
        close = true;
    }
    return out;
}

// One way of writing a name: its words' keys in order.
struct NameForm {
    CodeValue code;
    std::vector<QStringList> words;
};

// A word's first letters, up to MinStem of them, as one number: every key of a word starts
// with them, so a word whose start no name's first word has can be passed by unread.
quint64 startOf(QStringView word) {
    quint64 start = quint64(std::min(word.size(), MinStem));
    for (qsizetype i = 0; i < std::min(word.size(), MinStem); ++i)
        start = (start << 16) | word[i].unicode();
    return start;
}

struct NameIndex {
    std::vector<NameForm> forms;
    QHash<QString, std::vector<int>> byFirstKey; // a key of the first word -> forms
    QSet<quint64> firstWordStarts;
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
            const Words words = wordsOf(name);
            for (const Word& word : words.list)
                form.words.push_back(keysOf(words.text(word)));
            out.forms.push_back(form);
            out.firstWordStarts.insert(startOf(words.text(words.list.front())));
            if (form.words.size() == 2) {
                out.forms.push_back(NameForm{entry.code, {form.words[1], form.words[0]}});
                out.firstWordStarts.insert(startOf(words.text(words.list.back())));
            }
        }
        for (int f = 0; f < int(out.forms.size()); ++f)
            for (const QString& key : out.forms[size_t(f)].words.front())
                out.byFirstKey[key].push_back(f);
        return out;
    }();
    return index;
}

} // namespace

QString NameOfCode(CodeValue code) {
    for (const AdditiveName& entry : AdditiveNames())
        if (entry.code == code)
            return QString::fromUtf16(entry.name);
    return {};
}

std::vector<WrittenName> FindWrittenNames(QStringView text) {
    const NameIndex& index = nameIndex();
    const Words read = wordsOf(text);
    const std::vector<Word>& words = read.list;
    // Keys are made only for words that may start or continue a name: most words of a list
    // start no name, and making keys is most of the work.
    std::vector<std::optional<QStringList>> keys(words.size());
    const auto keysAt = [&](size_t i) -> const QStringList& {
        if (!keys[i])
            keys[i] = keysOf(read.text(words[i]));
        return *keys[i];
    };

    std::vector<WrittenName> found;
    size_t i = 0;
    while (i < words.size()) {
        if (!index.firstWordStarts.contains(startOf(read.text(words[i])))) {
            ++i;
            continue;
        }
        const NameForm* best = nullptr;
        for (const QString& key : keysAt(i)) {
            const auto candidates = index.byFirstKey.constFind(key);
            if (candidates == index.byFirstKey.cend())
                continue;
            for (int f : *candidates) {
                const NameForm& form = index.forms[size_t(f)];
                const size_t n = form.words.size();
                if ((best && n <= best->words.size()) || i + n > words.size())
                    continue;
                bool matches = true;
                for (size_t j = 1; j < n && matches; ++j)
                    matches = words[i + j].followsClosely && shareKey(keysAt(i + j), form.words[j]);
                if (matches)
                    best = &form;
            }
        }
        if (!best) {
            ++i;
            continue;
        }
        const Word& first = words[i];
        const Word& last = words[i + best->words.size() - 1];
        found.push_back(WrittenName{best->code, first.start,
                                    text.mid(first.start, last.end - first.start).toString()});
        i += best->words.size();
    }
    return found;
}

} // namespace additives

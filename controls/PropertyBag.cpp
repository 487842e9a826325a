#include "controls/PropertyBag.h"

#include <QStringList>

PropertyBag::PropertyBag(std::initializer_list<Entry> entries) {
    for (const Entry& e : entries)
        write(e.first, e.second);
}

qsizetype PropertyBag::indexOf(const QString& name) const {
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        if (m_entries.at(i).first.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

std::optional<QVariant> PropertyBag::value(const QString& name) const {
    const qsizetype i = indexOf(name);
    if (i < 0)
        return std::nullopt;
    return m_entries.at(i).second;
}

void PropertyBag::write(const QString& name, const QVariant& value) {
    const qsizetype i = indexOf(name);
    if (i < 0)
        m_entries.append({name, value});
    else
        m_entries[i].second = value;
}

QStringList PropertyBag::names() const {
    QStringList out;
    for (const Entry& e : m_entries)
        out << e.first;
    return out;
}

#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <initializer_list>
#include <optional>

// The saved properties of one control in a window definition: names with values, in the order
// written. Names match without regard to case ("hovercolor" finds "HoverColor").
class PropertyBag {
public:
    using Entry = QPair<QString, QVariant>;

    PropertyBag() = default;
    PropertyBag(std::initializer_list<Entry> entries);

    // The value saved under name, or nothing when the definition leaves it out.
    std::optional<QVariant> value(const QString& name) const;
    bool contains(const QString& name) const { return value(name).has_value(); }

    // Saves a value; a name already present (in any case) is replaced in place.
    void write(const QString& name, const QVariant& value);

    const QList<Entry>& entries() const { return m_entries; }
    QStringList names() const;
    bool isEmpty() const { return m_entries.isEmpty(); }

private:
    qsizetype indexOf(const QString& name) const;
    QList<Entry> m_entries;
};

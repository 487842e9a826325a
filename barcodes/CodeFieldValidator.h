#pragma once

#include <QValidator>

// The decoding field's input rule: a code typed or pasted as printed under the bars, in groups
// parted by blanks or hyphens ("4 601234 567893"), is kept as its digits; and, as a maximum
// length would, the field takes no more than the code's digit count, counted in digits, while
// a longer text already in it stays.
class CodeFieldValidator : public QValidator {
    Q_OBJECT
public:
    explicit CodeFieldValidator(QObject* parent = nullptr);

    // The digit count; 0 for no limit.
    void setLimit(int digits);
    int limit() const { return m_limit; }
    // The field's text before an edit, which a longer text may keep its length from.
    void setCurrent(const QString& text) { m_current = text; }

    State validate(QString& input, int& pos) const override;

private:
    int m_limit = 0;
    QString m_current;
};

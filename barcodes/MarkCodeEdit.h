#pragma once

#include <QPlainTextEdit>

namespace barcodes {

// The field of a code's text: each group separator (GS, byte 29) that a scanner types (as
// Ctrl+]) or a paste brings is shown as its visible sign, and copied back as GS; Enter, which
// scanners send after a code, adds no line.
class MarkCodeEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MarkCodeEdit(QWidget* parent = nullptr);

    // The text with its separators as GS.
    QString codeText() const;
    void setCodeText(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void showSeparators();
};

} // namespace barcodes

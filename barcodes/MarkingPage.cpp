#include "barcodes/MarkingPage.h"

#include "barcodes/BarcodeType.h"
#include "barcodes/Logging.h"
#include "barcodes/MarkCodeEdit.h"
#include "barcodes/ReaderCodes.h"
#include "controls/Colors.h"
#include "controls/Geometry.h"
#include "pictures/PictureDropTarget.h"
#include "pictures/Protocol.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

namespace barcodes {

namespace {

enum Column { AiColumn, MeaningColumn, ValueColumn, ExplainedColumn };

const QString Hint = QStringLiteral(
    "Отсканируйте код маркировки или вставьте его текст: как его выдал сканер, в виде "
    "«(01)04601234567893(21)…» или адресом GS1 Digital Link. Сюда можно перетащить или "
    "вставить фото кода (DataMatrix, QR, Aztec, GS1-128).");

const QString Idle = QStringLiteral(
    "Здесь появится, что это за код: код маркировки «Честный знак», другой код GS1 или "
    "просто текст.");

// A product code read instead of a 2-D one, as the GS1 element string of its GTIN.
QString gtinElement(const FoundCode& code) {
    const int zeros = 14 - int(code.digits.size());
    if (code.type == BarcodeType::UpcE || zeros < 0)
        return {};
    return QStringLiteral("(01)") + QString(zeros, u'0') + code.digits;
}

} // namespace

MarkingPage::MarkingPage(QWidget* parent) : QWidget(parent), m_today(QDate::currentDate()) {}

MarkingPage::~MarkingPage() = default;

void MarkingPage::build() {
    m_codeEdit = placeControl<MarkCodeEdit>(this, QStringLiteral("TextMark"), 0, 0, 6825, 900);
    m_codeEdit->setPlaceholderText(Hint);
    m_codeEdit->setAccessibleName(QStringLiteral("Код маркировки или код GS1"));
    connect(m_codeEdit, &QPlainTextEdit::textChanged, this, &MarkingPage::explain);

    m_summary = placeLabel(this, QStringLiteral("LabelMark"), Idle, 0, 975, 6825, 1380);
    m_summary->setWordWrap(true);
    m_summary->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_summary->setTextFormat(Qt::PlainText);

    m_elements = placeControl<QTreeWidget>(this, QStringLiteral("ListMark"), 0, 2430, 6825, 2685);
    m_elements->setAccessibleName(QStringLiteral("Элементы кода"));
    m_elements->setHeaderLabels({QStringLiteral("AI"), QStringLiteral("Значение AI"),
                                 QStringLiteral("Как записано"), QStringLiteral("Что означает")});
    m_elements->setRootIsDecorated(false);
    // What a value says runs to several lines (a GTIN's country, maker and verdict).
    m_elements->setWordWrap(true);
    m_elements->setColumnWidth(AiColumn, twips::size(480, 0).width());
    m_elements->setColumnWidth(MeaningColumn, twips::size(1950, 0).width());
    m_elements->setColumnWidth(ValueColumn, twips::size(1650, 0).width());
    m_elements->setColumnWidth(ExplainedColumn, twips::size(2460, 0).width());
    // A widened column moves the others to the right, where the scroll bar reaches them.
    m_elements->header()->setStretchLastSection(false);
    m_elements->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    m_pictures = new pictures::PictureDropTarget(
        this, pictures::MarkingRequest,
        {QStringLiteral("Открыть фото кода…"), QStringLiteral("Открыть фото кода"),
         QStringLiteral("На картинке не найден код DataMatrix, QR, Aztec, GS1-128 или штрих-код "
                        "товара.")},
        lcBarcodes(), [this](const pictures::Answer& answer) { return takeCode(answer); });
    m_pictures->setFrame(m_codeEdit);
    connect(m_pictures, &pictures::PictureDropTarget::readingChanged, this, [this](bool reading) {
        // The field waits for the code: no typing that the answer would overwrite.
        m_codeEdit->setReadOnly(reading);
        Q_EMIT readingPictureChanged(reading);
    });
}

void MarkingPage::takePicturesFrom(QWidget* area) {
    m_pictures->watch(area);
}

QString MarkingPage::codeText() const {
    return m_codeEdit->codeText();
}

void MarkingPage::setCodeText(const QString& text) {
    m_codeEdit->setCodeText(text);
}

void MarkingPage::setToday(QDate today) {
    m_today = today;
    explain();
}

bool MarkingPage::isReadingPicture() const {
    return m_pictures && m_pictures->isReading();
}

bool MarkingPage::takeCode(const pictures::Answer& answer) {
    QString text;
    QString symbology;
    if (const std::optional<DataCode> data = DataCodeFrom(answer)) {
        text = data->text;
        symbology = DataCodeFormatName(data->format);
    } else if (const std::optional<FoundCode> product = CodeFrom(answer)) {
        text = gtinElement(*product);
        symbology = TypeName(product->type);
    }
    if (text.isEmpty())
        return false;
    setCodeText(text);
    // The symbol's name stands while its text does.
    m_symbology = symbology;
    m_reading = ReadMark(text, m_today, m_symbology);
    show(m_reading);
    return true;
}

void MarkingPage::explain() {
    m_symbology.clear();
    m_reading = ReadMark(m_codeEdit->codeText(), m_today);
    show(m_reading);
}

void MarkingPage::show(const MarkReading& r) {
    QStringList lines;
    if (r.kind != MarkKind::Empty)
        lines << r.heading;
    lines << r.notes;
    m_summary->setText(lines.isEmpty() ? Idle : lines.join(u'\n'));
    const bool bad = r.kind == MarkKind::Malformed;
    QPalette palette = m_summary->palette();
    palette.setColor(QPalette::WindowText,
                     bad ? toQColor(colors::DarkRed) : palette.color(QPalette::Text));
    m_summary->setPalette(palette);

    m_elements->clear();
    QList<QTreeWidgetItem*> rows;
    rows.reserve(r.rows.size());
    for (const MarkRow& element : r.rows) {
        auto* row = new QTreeWidgetItem(
            QStringList{element.ai, element.meaning, element.value, element.explained});
        // Every cell's whole text on hover, however narrow its column.
        for (int c = AiColumn; c <= ExplainedColumn; ++c)
            row->setToolTip(c, row->text(c));
        if (element.faulty) {
            for (int c = AiColumn; c <= ExplainedColumn; ++c)
                row->setForeground(c, toQColor(colors::DarkRed));
        }
        rows << row;
    }
    m_elements->addTopLevelItems(rows);
    if (!rows.isEmpty())
        m_elements->setCurrentItem(rows.front());
    Q_EMIT readingChanged();
}

} // namespace barcodes

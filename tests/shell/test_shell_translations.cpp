// Qt's own texts in Russian, whatever the system's language: the save dialog's overwrite
// question and the context menu of a text field.
#include "controls/FileDialog.h"
#include "shell/QtTranslations.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

class TestShellTranslations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        // The tests run under LC_ALL=C.UTF-8: nothing Russian comes from the system.
        loadQtTranslations();
    }

    void overwriteQuestionIsRussian() {
        QTemporaryDir dir;
        const QString existing = dir.filePath(QStringLiteral("4601234567893.bmp"));
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        QString question;
        QStringList buttons;
        // The dialog accepts the proposed name; the question comes up over it and is answered.
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            QTimer::singleShot(0, this, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box)
                    return;
                question = box->text();
                for (QAbstractButton* b : box->buttons())
                    buttons << b->text();
                box->button(QMessageBox::Yes)->click();
            });
            // As the user would: Enter in the name field.
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
            // Whatever happened, the dialog does not stay open.
            if (dialog->isVisible())
                dialog->reject();
        });
        filedialog::SaveRequest request;
        request.title = QStringLiteral("Сохранить как");
        request.filter = QStringLiteral("Изображение BMP (*.bmp)");
        request.defaultSuffix = QStringLiteral("bmp");
        request.proposedName = existing;
        const QString chosen = filedialog::getSaveFileName(request);

        QCOMPARE(question, QStringLiteral("4601234567893.bmp уже существует.\nЗаменить его?"));
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"&Да", "&Нет"}));
        QCOMPARE(chosen, existing);
    }

    void textFieldContextMenuIsRussian() {
        QLineEdit field;
        std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        QStringList texts;
        for (QAction* a : menu->actions())
            if (!a->isSeparator())
                texts << a->text().section(QLatin1Char('\t'), 0, 0);
        QCOMPARE(texts, (QStringList{"&Отменить действие", "&Повторить действие", "&Вырезать",
                                     "&Копировать", "В&ставить", "Удалить", "Выделить всё"}));
    }
};

QTEST_MAIN(TestShellTranslations)
#include "test_shell_translations.moc"

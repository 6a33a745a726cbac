#include "ui/common/MessageBoxPrompt.h"
#include "ui/app/QtFileChooser.h"
#include "settings/ProgramLanguage.h"
#include "calc/CalculationTexts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A button's caption as the user reads it, without the mnemonic marker.
QString caption(const QAbstractButton *button)
{
    return button->text().remove(u'&');
}

QStringList captions(const QList<QAbstractButton *> &buttons)
{
    QStringList out;
    for (const QAbstractButton *b : buttons)
        out << caption(b);
    out.sort();
    return out;
}

} // namespace

// Qt's own texts around the program's windows read in Turkish once the start-up installs Qt's
// Turkish translation, as the program does.
class PlatformTextsTest : public QObject
{
    Q_OBJECT

    // Runs the action on the message box as soon as it is shown, and records its buttons.
    static void whenMessageBoxShows(QStringList &buttons, const QString &press)
    {
        QTimer::singleShot(0, qApp, [&buttons, press] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            buttons = captions(box->buttons());
            // A box without the expected button still closes, so the comparison can report it.
            QAbstractButton *target = box->buttons().constFirst();
            for (QAbstractButton *b : box->buttons()) {
                if (caption(b) == press)
                    target = b;
            }
            QTest::mouseClick(target, Qt::LeftButton);
        });
    }

private slots:
    void initTestCase() { QVERIFY(ProgramLanguage::apply(ProgramLanguage::Language::Turkish)); }

    void hicariyeQuestionAnswersEvetOrHayir()
    {
        MessageBoxPrompt prompt;
        QStringList buttons;
        whenMessageBoxShows(buttons, u"Hayır"_s);
        const bool yes = prompt.askYesNo(CalculationTexts::hicariyeCaption(), CalculationTexts::hicariyeQuestion());
        QCOMPARE(buttons, (QStringList{u"Evet"_s, u"Hayır"_s}));
        QVERIFY(!yes); // the button read "Hayır" is the No answer

        whenMessageBoxShows(buttons, u"Evet"_s);
        QVERIFY(prompt.askYesNo(CalculationTexts::hicariyeCaption(), CalculationTexts::hicariyeQuestion()));
    }

    void messageBoxSaysTamam()
    {
        MessageBoxPrompt prompt;
        QStringList buttons;
        whenMessageBoxShows(buttons, u"Tamam"_s);
        prompt.showMessage(u"Deneme"_s);
        QCOMPARE(buttons, QStringList{u"Tamam"_s});
    }

    void printDialogButtonsAreTurkish()
    {
        QPrinter printer;
        QPrintDialog dialog(&printer);
        QStringList buttons;
        for (const QAbstractButton *b : dialog.findChildren<QAbstractButton *>()) {
            if (b->isVisibleTo(&dialog) && qobject_cast<const QPushButton *>(b))
                buttons << caption(b);
        }
        QVERIFY2(buttons.contains(u"Yazdır"_s), qPrintable(buttons.join(u", "_s)));
        QVERIFY2(buttons.contains(u"İptal"_s), qPrintable(buttons.join(u", "_s)));
    }

    // Qt's own file dialog under a machine locale that is not Turkish (the tests run under
    // C.UTF-8): Turkish dates and sizes, "Klasör", and the case files by their own name.
    void fileDialogColumnsAreTurkish()
    {
        QVERIFY2(QLocale::system().language() != QLocale::Turkish, "the test needs a non-Turkish system locale");
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(u"belgeler"_s));
        QFile file(folder.filePath(u"miras.varzun"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // An SQLite header, so that nothing but the suffix tells what the file is.
        file.write(QByteArray("SQLite format 3").append('\0').append(QByteArray(36 * 1024 - 16, 'x')));
        file.close();
        const QDateTime modified = QFileInfo(file.fileName()).lastModified();

        QStringList fileRow, folderRow, headers, filters;
        QTimer::singleShot(0, qApp, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            // Whatever is found, the dialog closes, so a failure cannot hang the test.
            const auto close = qScopeGuard([dialog] { dialog->reject(); });
            // The file list as its detail view shows it.
            auto *view = dialog->findChild<QAbstractItemView *>(u"treeView"_s);
            QVERIFY(view);
            const QAbstractItemModel *model = view->model();
            const auto row = [&](const QString &name) {
                QStringList cells;
                const QModelIndex root = view->rootIndex();
                for (int r = 0; r < model->rowCount(root); ++r) {
                    if (model->index(r, 0, root).data().toString() != name)
                        continue;
                    for (int c = 0; c < 4; ++c)
                        cells << model->index(r, c, root).data().toString();
                }
                return cells;
            };
            QTRY_VERIFY(!row(u"miras.varzun"_s).isEmpty() && !row(u"belgeler"_s).isEmpty());
            fileRow = row(u"miras.varzun"_s);
            folderRow = row(u"belgeler"_s);
            for (int c = 0; c < 4; ++c)
                headers << model->headerData(c, Qt::Horizontal).toString();
            filters = dialog->nameFilters();
        });
        QCOMPARE(QtFileChooser::instance().openCasePath(nullptr, folder.path()), QString());
        QCOMPARE(fileRow, (QStringList{u"miras.varzun"_s, u"36,00 KiB"_s, u"Varzun miras dosyası"_s,
                                       QLocale(QLocale::Turkish).toString(modified, QLocale::ShortFormat)}));
        QCOMPARE(folderRow.value(2), u"Klasör"_s);
        // The date reads day.month.year.
        QVERIFY2(fileRow.value(3).startsWith(modified.toString(u"dd.MM.yyyy"_s)), qPrintable(fileRow.value(3)));
        QVERIFY2(!headers.contains(u"Size"_s) && !headers.contains(u"Date Modified"_s), qPrintable(headers.join(u',')));
        QCOMPARE(filters.value(0), u"Varzun miras dosyası (*.varzun)"_s);
    }

    void textFieldMenuIsTurkish()
    {
        QLineEdit edit(u"250000"_s);
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList items;
        for (const QAction *a : menu->actions()) {
            if (!a->isSeparator())
                items << a->text().remove(u'&').section(u'\t', 0, 0);
        }
        QVERIFY2(!items.contains(u"Paste"_s) && !items.contains(u"Undo"_s), qPrintable(items.join(u", "_s)));
        QVERIFY2(items.contains(u"Yapıştır"_s), qPrintable(items.join(u", "_s)));
    }
};

QTEST_MAIN(PlatformTextsTest)
#include "tst_platformtexts.moc"

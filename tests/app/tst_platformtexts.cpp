#include "app/MessageBoxPrompt.h"
#include "app/QtTurkish.h"
#include "calc/CalculationTexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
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
    void initTestCase() { QVERIFY(QtTurkish::install()); }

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

#include "MainWindowHarness.h"
#include "ModalScript.h"
#include "Named.h"
#include "ui/app/QtTurkish.h"
#include "settlement/Settlement.h"

#include <QDir>
#include <QTabWidget>

using namespace Qt::StringLiterals;

// Takes the README's screenshots from the windows as they are, on a fresh data folder: the home
// page, the calculator with a settled estate, the settlement page and a teaching window.
class Screenshots : public QObject
{
    Q_OBJECT

    static QString target(const QString &name)
    {
        const QString folder =
            qEnvironmentVariable("VARZUN_SCREENSHOT_FOLDER", QStringLiteral(VARZUN_SCREENSHOT_FOLDER));
        QDir().mkpath(folder);
        return QDir(folder).filePath(name);
    }

    static void save(QWidget *window, const QString &name)
    {
        QCoreApplication::processEvents();
        QVERIFY2(window->grab().save(target(name)), qPrintable(target(name)));
    }

private slots:
    void initTestCase() { QtTurkish::install(); }

    void takeAll()
    {
        MainWindowHarness h(u"screenshots"_s);
        QVERIFY(h.isActive());
        TAnaF &w = *h.window;
        save(&w, u"home.png"_s);

        // A wife, the father, the mother, a daughter and two sons; 250.000 with the funeral costs
        // and a debt entered in the data form.
        QTimer::singleShot(0, &w, [&w] {
            auto *form = childWindow<TBilgiF>(&w, u"BilgiF"_s);
            QTest::keyClicks(named<QLineEdit>(form, u"AdiSoyadi"_s), u"Ali Veli"_s);
            MainWindowHarness::typeAmounts(
                form, {{u"Tutar"_s, u"250.000"_s}, {u"Techiz"_s, u"10.000"_s}, {u"Borc"_s, u"15.000"_s}});
            save(form, u"data-form.png"_s);
            QTest::mouseClick(named<QPushButton>(form, u"Button1"_s), Qt::LeftButton);
        });
        h.control<QAction>(u"DirektHesaplama1"_s)->trigger();
        w.activateWindow();
        for (int code : {5, 6, 7, 14, 16, 16})
            h.addFirstList(code);
        MainWindowHarness::clickRow(h.control<QTableWidget>(u"StringGrid1"_s), 4);
        save(&w, u"calculator.png"_s);

        // A third to a foundation, allowed by nobody: the third of what the debts leave.
        Bequest toFoundation;
        toFoundation.beneficiary = u"Vakıf"_s;
        toFoundation.numerator = 1;
        toFoundation.denominator = 3;
        h.session->setBequests({toFoundation});
        w.ListeAl_Turkce();
        auto *pages = h.control<QTabWidget>(u"PageControl2"_s);
        pages->setCurrentWidget(h.control(u"settlementPanel"_s));
        save(&w, u"settlement.png"_s);

        // The full sister's teaching window, from the heirs page.
        pages->setCurrentIndex(0);
        h.control<QAction>(u"EshablVarzun1"_s)->trigger();
        ModalScript script;
        script.expect(u"ABKKF"_s, [](QDialog *d) {
            d->resize(d->sizeHint().expandedTo(d->size()));
            save(d, u"teaching-window.png"_s);
            d->reject();
        });
        w.findChild<QWidget *>(u"Label29"_s)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(script.finished());
    }
};

QTEST_MAIN(Screenshots)
#include "screenshots.moc"

#include "calc/Calculation.h"
#include "case/HeirRows.h"
#include "storage/HisseRow.h"
#include "storage/Td.h"
#include "teaching/TeachingExamples.h"
#include "ScriptedPrompt.h"

#include <QMap>
#include <QTest>

using namespace Qt::StringLiterals;

// Every worked example of the teaching windows, entered as a case and run through the calculation:
// the numbers the windows and their solution messages show must be the ones the program computes.
class ExamplesEngineTest : public QObject
{
    Q_OBJECT

private slots:
    void examplesMatchTheCalculation_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("index");
        for (const TeachingWindowText &text : TeachingExamples::windows()) {
            for (int i = 0; i < text.examples.size(); ++i)
                QTest::addRow("%s %d", qPrintable(text.window), i + 1) << text.window << i;
        }
    }
    void examplesMatchTheCalculation()
    {
        QFETCH(QString, window);
        QFETCH(int, index);
        const WorkedExample &example = TeachingExamples::find(window)->examples[index];

        static int serial = 0;
        Td db(u"examples-"_s + QString::number(++serial));
        db.openInMemory();
        ScriptedPrompt prompt; // an unexpected question fails the test
        for (const ExampleHeir &h : example.heirs) {
            for (int n = 0; n < h.count; ++n)
                HeirRows::append(db, h.murisId);
        }
        Calculation calc(db, prompt);
        calc.HisseleriYaz();
        QVERIFY(prompt.messages.isEmpty());
        QVERIFY(prompt.questions.isEmpty());

        // Sum the rows of each kind; every row that receives carries the example's denominator.
        struct Sums
        {
            qint64 ef = 0, as = 0, red = 0, ze = 0;
            QList<qint64> totals;
        };
        QMap<qint64, Sums> byKind;
        db.islemT.setSql(u"SELECT * FROM Hisse ORDER BY ID"_s);
        db.islemT.open();
        for (db.islemT.first(); !db.islemT.eof(); db.islemT.next()) {
            const HisseRow r = HisseRow::read(db.islemT);
            Sums &s = byKind[r.MurisID];
            s.ef += r.Hisse_EF;
            s.as += r.Hisse_AS;
            s.red += r.Hisse_Red;
            s.ze += r.Hisse_ZE;
            s.totals << r.Hisse_TP;
            QCOMPARE(r.Payda, r.Hisse_TP == 0 ? 0 : example.denominator);
        }
        db.islemT.close();

        QCOMPARE(byKind.size(), example.heirs.size());
        for (const ExampleHeir &h : example.heirs) {
            const Sums s = byKind.value(h.murisId);
            const QString who = h.name + u" ("_s + QString::number(h.murisId) + u')';
            QVERIFY2(s.totals.size() == h.count, qPrintable(who));
            QCOMPARE(u"%1: EF %2, AS %3, RED %4"_s.arg(who).arg(s.ef).arg(s.as).arg(s.red),
                     u"%1: EF %2, AS %3, RED %4"_s.arg(who).arg(h.ef).arg(h.as).arg(h.red));
            QCOMPARE(s.ze, 0);
            for (qint64 total : s.totals)
                QCOMPARE(total, h.total() / h.count);
        }
        // The note's remainder is the one the calculation leaves to the residuaries.
        if (example.remainderRule() == RemainderRule::Residuary && example.denominator == example.okek)
            QCOMPARE(calc.Edit9, QString::number(example.remainder()));
        if (example.remainderRule() == RemainderRule::Awl) {
            QCOMPARE(calc.Edit2, u"1"_s);
            QCOMPARE(calc.Edit3, QString::number(example.okek));
            QCOMPARE(calc.Edit4, QString::number(example.denominator));
        }
    }
};

QTEST_GUILESS_MAIN(ExamplesEngineTest)
#include "tst_examplesengine.moc"

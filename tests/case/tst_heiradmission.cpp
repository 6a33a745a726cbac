/*
 * Checks which heir kinds may join a case and the exact refusal text for each case, against an
 * in-memory Td database filled through HeirRows::append. HeirAdmission::refusal reads the rows
 * already stored, so every test writes its rows first and only then asks. An empty QString means
 * the kind is admitted. The last test reads a stored row back and removes it, tying HeirRows and
 * HeirAdmission::countOfKind to the same table.
 */
#include "case/HeirAdmission.h"
#include "case/HeirRows.h"
#include "storage/Td.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Which kinds may be added to a case, and the exact refusal texts.
class HeirAdmissionTest : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives the kinds already present, the kind to add and the expected answer. Limits
    // differ by kind: three wives admit a fourth but four refuse a fifth, three sons still admit a
    // fourth, and 65 may repeat, while the single kinds refuse any second one.
    void refusals_data()
    {
        QTest::addColumn<QList<int>>("present");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("first husband") << QList<int>{} << 4 << QString();
        QTest::newRow("second husband") << QList<int>{4} << 4 << u"Kocası zaten listede!"_s;
        QTest::newRow("husband beside a wife") << QList<int>{5} << 4 << u"Hanımı varken Kocasını Ekleyemezsiniz."_s;
        QTest::newRow("wife beside a husband") << QList<int>{4} << 5 << u"Kocası varken Hanımını Ekleyemezsiniz."_s;
        QTest::newRow("fourth wife") << QList<int>{5, 5, 5} << 5 << QString();
        QTest::newRow("fifth wife") << QList<int>{5, 5, 5, 5} << 5 << u"4 ten fazla Hanımı olamaz."_s;
        QTest::newRow("second father") << QList<int>{6} << 6 << u"Baba zaten listede!"_s;
        QTest::newRow("second mother") << QList<int>{7} << 7 << u"Anne zaten listede!"_s;
        QTest::newRow("second paternal grandfather") << QList<int>{1} << 1 << u"Dede (Babanın Babası) zaten listede!"_s;
        QTest::newRow("second paternal grandmother") << QList<int>{2} << 2 << u"Nine (Babanın Annesi) zaten listede!"_s;
        QTest::newRow("second maternal grandmother") << QList<int>{3} << 3 << u"Nine (Annenin Annesi) zaten listede!"_s;
        QTest::newRow("second mother's father") << QList<int>{50} << 50 << u"Dede (Annenin Babası) zaten listede!"_s;
        QTest::newRow("second kind 53") << QList<int>{53} << 53 << u"Nine (Ananın Babasının Anası) zaten listede!"_s;
        QTest::newRow("second kind 54") << QList<int>{54} << 54 << u"Dede (Ananın Anasının Babası) zaten listede!"_s;
        QTest::newRow("fourth son") << QList<int>{16, 16, 16} << 16 << QString();
        QTest::newRow("second full sister's son") << QList<int>{65} << 65 << QString();
    }

    void refusals()
    {
        QFETCH(QList<int>, present);
        QFETCH(int, kind);
        QFETCH(QString, message);
        Td d(u"adm"_s);
        d.openInMemory();
        // Rows are appended with default answers.
        for (int k : present)
            HeirRows::append(d, k);
        QCOMPARE(HeirAdmission::refusal(d, kind), message);
    }

    // A father marked not Muslim still blocks a second father, so the refusal counts rows of a
    // kind whatever their answers are.
    void ineligibleRowsStillCount()
    {
        Td d(u"adm2"_s);
        d.openInMemory();
        HeirAnswers notMuslim;
        notMuslim.Musluman = false;
        HeirRows::append(d, 6, notMuslim);
        QCOMPARE(HeirAdmission::refusal(d, 6), u"Baba zaten listede!"_s);
    }

    void rowsCarryKindAndAnswers()
    {
        Td d(u"adm3"_s);
        d.openInMemory();
        HeirAnswers a;
        a.EvVer = true;
        const qint64 id = HeirRows::append(d, 65, a);
        d.HisseT.setSql(u"SELECT * FROM Hisse"_s);
        d.HisseT.open();
        // The table holds only the one appended row, so this reads exactly that row.
        const HisseRow r = HisseRow::read(d.HisseT);
        d.HisseT.close();
        QCOMPARE(r.ID, id);
        // Kind 65 is stored as this Turu and Tipi pair, not as 65 itself.
        QCOMPARE(r.Turu, 3);
        QCOMPARE(r.Tipi, 64);
        // Musluman is 1 though only EvVer was set, so a default HeirAnswers is Muslim.
        QCOMPARE(r.Musluman, 1);
        QCOMPARE(r.EvVer, 1);
        // The other flags and the denominator stay zero until a calculation writes them.
        QCOMPARE(r.EvAl + r.OlumSebep + r.Payda, 0);
        HeirRows::remove(d, id);
        QCOMPARE(HeirAdmission::countOfKind(d, 65), 0);
    }
};

QTEST_GUILESS_MAIN(HeirAdmissionTest)
#include "tst_heiradmission.moc"

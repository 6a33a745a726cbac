/*
 * Checks the heir catalogue against fixed facts: two ordered lists that hold 80 kinds between
 * them, no code used twice, each kind's group head found by its own code, and the class and group
 * of sample kinds looked up by code.
 */
#include "case/HeirCatalogue.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

// The 80 kinds: their lists, numbers, classes and groups.
class HeirCatalogueTest : public QObject
{
    Q_OBJECT
private slots:
    void listsHaveTheirKindsInOrder()
    {
        const QList<HeirKind> first = HeirCatalogue::list(1);
        const QList<HeirKind> second = HeirCatalogue::list(2);
        QCOMPARE(first.size(), 25);
        QCOMPARE(second.size(), 55);
        for (int r = 0; r < first.size(); ++r) {
            // In the first list row, number and code agree.
            QCOMPARE(first[r].listNo, r + 1);
            QCOMPARE(first[r].MurisID, r + 1);
        }
        for (int r = 0; r < second.size(); ++r) {
            QCOMPARE(second[r].listNo, r + 1);
            QCOMPARE(second[r].Turu, 3);
        }
        // In the second list the codes stop following the position: rows 34, 35 and 55 (indices
        // 33, 34 and 54) hold codes 102, 103 and 101.
        QCOMPARE(second[33].MurisID, 102);
        QCOMPARE(second[34].MurisID, 103);
        QCOMPARE(second[54].MurisID, 101);
        QCOMPARE(first[2].listName, u"Ninesi (Annesinin Annesi) "_s);
    }

    void groupsAreNamedByTheirFirstKind()
    {
        QSet<int> codes;
        for (const HeirKind &k : HeirCatalogue::kinds()) {
            QVERIFY2(!codes.contains(k.MurisID), "duplicate code");
            codes.insert(k.MurisID);
            // A kind's Tipi is itself a code in the catalogue, and the kind found under that code
            // belongs to its own group.
            const HeirKind *head = HeirCatalogue::find(k.Tipi);
            QVERIFY(head);
            QCOMPARE(head->Tipi, k.Tipi);
            // So a group's head has the lowest code in its group, except in group 80, which may
            // hold kinds with lower codes.
            QVERIFY(k.Tipi <= k.MurisID || k.Tipi == 80);
        }
        QCOMPARE(codes.size(), 80);
    }

    void classes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("turu");
        QTest::addColumn<int>("tipi");
        // Each row gives a code with its expected Turu and Tipi. For example, the full sister,
        // code 11, is Turu 1 but sits in group 10 beside the full brother, who is Turu 2.
        QTest::newRow("grandfather") << 1 << 1 << 1;
        QTest::newRow("maternal grandmother") << 3 << 1 << 2;
        QTest::newRow("wife") << 5 << 1 << 4;
        QTest::newRow("father") << 6 << 1 << 6;
        QTest::newRow("full brother") << 10 << 2 << 10;
        QTest::newRow("full sister") << 11 << 1 << 10;
        QTest::newRow("son's son's daughter") << 19 << 1 << 14;
        QTest::newRow("son") << 16 << 2 << 14;
        QTest::newRow("consanguine uncle's son") << 23 << 2 << 20;
        QTest::newRow("consanguine brother's son") << 25 << 2 << 24;
        QTest::newRow("full uncle's daughter") << 102 << 3 << 80;
        QTest::newRow("mother's mother's father") << 54 << 3 << 51;
        QTest::newRow("uterine maternal aunt's daughter") << 101 << 3 << 90;
    }

    void classes()
    {
        QFETCH(int, code);
        QFETCH(int, turu);
        QFETCH(int, tipi);
        const HeirKind *k = HeirCatalogue::find(code);
        QVERIFY(k);
        QCOMPARE(k->Turu, turu);
        QCOMPARE(k->Tipi, tipi);
        // Code 26 comes right after the first list's last code, 25, and no kind has it.
        QVERIFY(!HeirCatalogue::find(26));
    }
};

QTEST_GUILESS_MAIN(HeirCatalogueTest)
#include "tst_heircatalogue.moc"

/*
 * Checks that FamilyEdits changes a family one person at a time, and that HeirDerivation then
 * gives the expected heir rows for person 1 or the edit is refused with a VarzunError. Each case
 * is a list of steps in the small word language read by applyStep. The steps start from the lone
 * deceased built by deceasedMan, and only the last step is allowed to be refused. A second test
 * names a placeholder parent and checks that he stops being one. A third builds one family twice
 * through CaseSession, once by admitting kinds and once by tree edits, and requires the same
 * result lines from both.
 */
#include "ResultLines.h"
#include "ScriptedPrompt.h"
#include "case/CaseSession.h"
#include "family/FamilyEdits.h"
#include "family/HeirDerivation.h"
#include "storage/Td.h"
#include "storage/VarzunError.h"

#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The deceased alone: person 1, a man who died on 1 January 2020.
Family deceasedMan()
{
    Family f;
    Person d;
    d.name = u"Muris"_s;
    d.sex = Sex::Male;
    d.dead = true;
    // derived() passes this date as the moment heirs are judged at, so the 2010 death given by a
    // "dead" step falls before it and removes that person from the heirs.
    d.death = GenealogyDate::parse(u"1 JAN 2020"_s);
    f.add(d);
    return f;
}

// One edit written as words: "son 1" (a son for person 1), "brother 1 father" (sharing the father
// only), "dead 2", "male 2", "adopt 2", "kills 2 1", "remove 2", "merge 3 5".
Family applyStep(const Family &f, const QString &step)
{
    // Words are split on single spaces. QStringList::value gives an empty string past the end, so
    // missing numbers read as 0: "spouse 1" gives a = 1, b = 0.
    const QStringList w = step.split(u' ');
    const int a = w.value(1).toInt(), b = w.value(2).toInt();
    // Built once on the first call and shared by every later call.
    static const QHash<QString, Relative> relatives = {
        {u"father"_s, Relative::Father}, {u"mother"_s, Relative::Mother},     {u"spouse"_s, Relative::Spouse},
        {u"son"_s, Relative::Son},       {u"daughter"_s, Relative::Daughter}, {u"brother"_s, Relative::Brother},
        {u"sister"_s, Relative::Sister}};
    if (relatives.contains(w[0])) {
        // Only the third word chooses the shared parents. Anything but "father" or "mother",
        // including nothing, shares both, so "sister 1" adds a full sister.
        const SharedParents shared = w.value(2) == u"father"_s   ? SharedParents::FatherOnly
                                     : w.value(2) == u"mother"_s ? SharedParents::MotherOnly
                                                                 : SharedParents::Both;
        // Only the family is kept and the new person's number is dropped, so the rows depend on
        // the numbering order described in edits_data.
        return FamilyEdits::addRelative(f, a, relatives[w[0]], {}, shared).family;
    }
    if (w[0] == u"dead"_s || w[0] == u"male"_s) {
        // Starts from the person's current fields so that only the death date or the sex changes.
        // The pointer is dereferenced as is, so a must name an existing person.
        PersonFields fields = FamilyEdits::fieldsOf(*f.person(a));
        if (w[0] == u"dead"_s)
            fields.death = GenealogyDate::parse(u"1 JAN 2010"_s);
        else
            fields.sex = Sex::Male;
        // For "male 2" on a wife this call is what the "a wife made a man" row expects to throw.
        return FamilyEdits::editPerson(f, a, fields);
    }
    if (w[0] == u"adopt"_s)
        return FamilyEdits::setAdopted(f, a, true);
    if (w[0] == u"kills"_s)
        return FamilyEdits::setCausedDeath(f, a, b, true);
    if (w[0] == u"remove"_s)
        return FamilyEdits::remove(f, a, 1);
    if (w[0] == u"merge"_s)
        return FamilyEdits::merge(f, a, b);
    // An unknown verb aborts the whole test run instead of failing one row.
    qFatal("unknown step %s", qPrintable(step));
}

// "person:kind" of every row the tree gives the deceased, sorted; "s" after one who caused the death.
QStringList derived(const Family &f)
{
    QStringList out;
    // Heirs are derived for person 1 with a context of person 1 and his death date, last member
    // left empty. A son numbered 2 of kind 16 who caused the death gives "2:16s".
    for (const DerivedHeir &h : HeirDerivation::derive(f, 1, {1, f.person(1)->death, {}}).heirs)
        out << u"%1:%2%3"_s.arg(h.person).arg(h.kind).arg(h.answers.OlumSebep ? u"s"_s : QString());
    // Sorting as strings makes the comparison independent of the derivation's order; with ten or
    // more persons "10:…" would sort before "2:…".
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

// Person by person changes of a family: what each makes of the deceased's heirs, and what the tree's
// rules refuse.
class FamilyEditsTest : public QObject
{
    Q_OBJECT

    int m_serial = 0;

private slots:
    // An empty refusal means the last step must succeed and its rows must match. A non-empty
    // refusal means the step must throw, and then rows is not checked.
    void edits_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("rows"); // person:kind after the last step
        QTest::addColumn<QString>("refusal");  // the last step's refusal, a part of its words

        // New persons are numbered in order; a brother's or sister's missing parents come after him.
        QTest::newRow("wife, son and daughter") << QStringList{u"spouse 1"_s, u"son 1"_s, u"daughter 1"_s}
                                                << QStringList{u"2:5"_s, u"3:16"_s, u"4:14"_s} << QString();
        // Person 2 is the sister, and her placeholder father and mother become 3 and 4.
        QTest::newRow("full sister: both parents put in as placeholders, no heirs")
            << QStringList{u"sister 1"_s} << QStringList{u"2:11"_s} << QString();
        QTest::newRow("brother by the father only")
            << QStringList{u"brother 1 father"_s} << QStringList{u"2:12"_s} << QString();
        QTest::newRow("sister by the mother only")
            << QStringList{u"sister 1 mother"_s} << QStringList{u"2:9"_s} << QString();
        // The first sister is 2 with placeholder mother 3. The second sister is 4, not 5, showing
        // that she reuses mother 3 and no new mother was inserted.
        QTest::newRow("second half sister by the mother shares the placeholder mother")
            << QStringList{u"sister 1 mother"_s, u"sister 1 mother"_s} << QStringList{u"2:9"_s, u"4:9"_s} << QString();
        // The son is 2 and his son is 3. Once 2 dies in 2010, before the deceased, only the
        // grandson 3 remains as an heir.
        QTest::newRow("son's son through a dead son")
            << QStringList{u"son 1"_s, u"son 2"_s, u"dead 2"_s} << QStringList{u"3:17"_s} << QString();
        // The sister takes 2 and her placeholder parents 3 and 4, so the father named next is
        // person 5.
        QTest::newRow("father named where the placeholder stood")
            << QStringList{u"sister 1"_s, u"father 1"_s} << QStringList{u"2:11"_s, u"5:6"_s} << QString();
        // The brother is 2 and his placeholder father 3. "father 2" adds person 4, and 4 then
        // appears as the deceased's father too, showing the father is shared.
        QTest::newRow("the shared father named from the brother's side")
            << QStringList{u"brother 1 father"_s, u"father 2"_s} << QStringList{u"2:12"_s, u"4:6"_s} << QString();
        // The father is 2 and the grandfather 3. After the father's 2010 death, the grandfather is
        // the only heir row.
        QTest::newRow("grandfather above the father")
            << QStringList{u"father 1"_s, u"father 2"_s, u"dead 2"_s} << QStringList{u"3:1"_s} << QString();
        QTest::newRow("adopted son inherits nothing")
            << QStringList{u"son 1"_s, u"adopt 2"_s} << QStringList{} << QString();
        QTest::newRow("son who caused the death") << QStringList{u"son 1"_s, u"daughter 1"_s, u"kills 2 1"_s}
                                                  << QStringList{u"2:16s"_s, u"3:14"_s} << QString();
        QTest::newRow("removed son") << QStringList{u"son 1"_s, u"daughter 1"_s, u"remove 2"_s}
                                     << QStringList{u"3:14"_s} << QString();
        QTest::newRow("four wives") << QStringList{u"spouse 1"_s, u"spouse 1"_s, u"spouse 1"_s, u"spouse 1"_s}
                                    << QStringList{u"2:5"_s, u"3:5"_s, u"4:5"_s, u"5:5"_s} << QString();
        // "spouse 2" gives the wife a husband, person 3, who is no heir of person 1.
        QTest::newRow("widow married again")
            << QStringList{u"spouse 1"_s, u"spouse 2"_s} << QStringList{u"2:5"_s} << QString();

        QTest::newRow("fifth standing wife refused")
            << QStringList{u"spouse 1"_s, u"spouse 1"_s, u"spouse 1"_s, u"spouse 1"_s, u"spouse 1"_s} << QStringList{}
            << u"beşinci bir hanım"_s;
        // The wife 2 already has husband 3, so a second spouse for her is refused.
        QTest::newRow("second standing husband refused")
            << QStringList{u"spouse 1"_s, u"spouse 2"_s, u"spouse 2"_s} << QStringList{} << u"ikinci bir koca"_s;
        QTest::newRow("second father refused")
            << QStringList{u"father 1"_s, u"father 1"_s} << QStringList{} << u"ikinci bir baba"_s;
        QTest::newRow("second mother refused")
            << QStringList{u"mother 1"_s, u"mother 1"_s} << QStringList{} << u"ikinci bir anne"_s;
        // "sister 1" makes placeholder father 3 and mother 4, and "son 1" makes 5. Merging 3 with
        // 5 would make the son his own ancestor.
        QTest::newRow("the father merged into the son: his own ancestor")
            << QStringList{u"sister 1"_s, u"son 1"_s, u"merge 3 5"_s} << QStringList{} << u"kendi atası"_s;
        QTest::newRow("a wife made a man")
            << QStringList{u"spouse 1"_s, u"male 2"_s} << QStringList{} << u"evli olduğu için"_s;
        // Person 1 is the deceased himself.
        QTest::newRow("the deceased removed")
            << QStringList{u"son 1"_s, u"remove 1"_s} << QStringList{} << u"Muris silinemez"_s;
        // Neither the son 2 nor the daughter 3 is a placeholder.
        QTest::newRow("a person merged who is no placeholder")
            << QStringList{u"son 1"_s, u"daughter 1"_s, u"merge 2 3"_s} << QStringList{} << u"yer tutucu"_s;
    }

    void edits()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, rows);
        QFETCH(QString, refusal);
        Family f = deceasedMan();
        // Every step but the last runs outside the try, so a refusal there escapes the test and
        // fails it.
        for (qsizetype i = 0; i + 1 < steps.size(); ++i)
            f = applyStep(f, steps[i]);
        const Family before = f;
        try {
            f = applyStep(f, steps.last());
        } catch (const VarzunError &e) {
            // A refusal passes only if the row expected one and the message contains the fragment;
            // the message is printed when it fails.
            QVERIFY2(!refusal.isEmpty(), qPrintable(e.message()));
            QVERIFY2(e.message().contains(refusal), qPrintable(e.message()));
            return;
        }
        // Reaching here means the last step succeeded, which counts as a failure for a row that
        // expected a refusal.
        QVERIFY2(refusal.isEmpty(), qPrintable(u"not refused: "_s + refusal));
        QCOMPARE(derived(f), rows);
        // Placeholders stand only where a brother or sister needed a parent and nobody took his place.
        for (const Person &p : std::as_const(f.persons))
            QVERIFY(!p.placeholder || p.dead);
    }

    void addingToAPlaceholderNamesHimByHisPlace()
    {
        // The brother takes number 2, and the placeholder father his parents needed comes after
        // him as 3.
        const FamilyEdits::Added a =
            FamilyEdits::addRelative(deceasedMan(), 1, Relative::Brother, {}, SharedParents::FatherOnly);
        QCOMPARE(a.person, 2);
        const Person *father = a.family.person(3);
        QVERIFY(father && father->placeholder && father->dead);
        QCOMPARE(father->sex, Sex::Male);
        QCOMPARE(father->name, u"Muris → Babası (vefat etmiş)"_s);
        // Named and given dates by the editor, he is a person of his own.
        PersonFields fields = FamilyEdits::fieldsOf(*father);
        // A real name and a living state turn the placeholder into a person of his own. He then
        // derives as an heir beside the brother, as in the edits rows.
        fields.name = u"Hasan"_s;
        fields.dead = false;
        const Family named = FamilyEdits::editPerson(a.family, 3, fields);
        QVERIFY(!named.person(3)->placeholder);
        QCOMPARE(derived(named), QStringList({u"2:12"_s, u"3:6"_s}));
        // An edit that changes nothing leaves even the placeholder as he was.
        QCOMPARE(FamilyEdits::editPerson(a.family, 3, FamilyEdits::fieldsOf(*father)), a.family);
    }

    // The same family built by the family page's edits and by the heir lists divides alike.
    void sameDivisionAsTheLists_data()
    {
        // kinds are admitted one by one in the lists session and steps build the same persons in
        // the tree session. Both results must equal expected.
        QTest::addColumn<QList<qint64>>("kinds");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("expected");
        // Wife 1/8, father 1/6, mother 1/6, son and daughter the rest 13/24 as 2:1 → of 72:
        // 9, 12+0, 12, 26, 13.
        QTest::newRow("wife, parents, son and daughter")
            << QList<qint64>{5, 6, 7, 16, 14}
            << QStringList{u"spouse 1"_s, u"father 1"_s, u"mother 1"_s, u"son 1"_s, u"daughter 1"_s}
            << QStringList{u"5 9/72 1.080,00"_s, u"6 12/72 1.440,00"_s, u"7 12/72 1.440,00"_s, u"14 13/72 1.560,00"_s,
                           u"16 26/72 3.120,00"_s};
        // Wife 1/4; full brother and the father's daughter: the brother takes the rest, 3/4.
        QTest::newRow("wife, full brother, sister by the father")
            << QList<qint64>{5, 10, 13} << QStringList{u"spouse 1"_s, u"brother 1"_s, u"sister 1 father"_s}
            << QStringList{u"5 1/4 2.160,00"_s, u"10 3/4 6.480,00"_s, u"13 0/0 -"_s};
    }

    void sameDivisionAsTheLists()
    {
        QFETCH(QList<qint64>, kinds);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expected);
        // Only the name and the death date, in dotted form, are filled; the other particulars stay
        // empty.
        const Particulars who{u"Muris"_s, {}, {}, {}, u"01.01.2020"_s, {}};

        // The counter is shared by all rows and bumped twice per row, so no two in-memory
        // databases ever share a name.
        Td listsDb(u"edits-lists-"_s + QString::number(++m_serial));
        listsDb.openInMemory();
        ScriptedPrompt listsPrompt;
        CaseSession lists(listsDb, listsPrompt);
        // Both sessions compute in Direct mode on the amount 8640, so the expected amounts are
        // shares of it: 9/72 of 8640 is 1080.
        lists.startMode(CalculationMode::Direct, who, u"8640"_s);
        for (qint64 kind : std::as_const(kinds))
            QCOMPARE(lists.admit(kind), QString());

        Td treeDb(u"edits-tree-"_s + QString::number(++m_serial));
        treeDb.openInMemory();
        ScriptedPrompt treePrompt;
        CaseSession tree(treeDb, treePrompt);
        tree.startMode(CalculationMode::Direct, who, u"8640"_s);
        // The tree session starts with the deceased as person 1. The steps assume a man, as
        // deceasedMan does, so his sex is set first as a history step of its own.
        const int deceased = tree.state().deceased;
        QCOMPARE(deceased, 1);
        PersonFields man = FamilyEdits::fieldsOf(*tree.state().family.person(deceased));
        man.sex = Sex::Male;
        tree.changeFamily(FamilyEdits::editName(), FamilyEdits::editPerson(tree.state().family, deceased, man));
        for (const QString &step : std::as_const(steps))
            tree.changeFamily(step, applyStep(tree.state().family, step));

        // Both sessions are compared to the same lines, so the tree and the lists must divide
        // alike.
        QCOMPARE(resultLines(tree.result()), expected);
        QCOMPARE(resultLines(lists.result()), expected);
        // Each step is one step of the history, named as given.
        QCOMPARE(tree.undoText(), steps.last());
    }
};

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(FamilyEditsTest)
#include "tst_familyedits.moc"

#include "CaseGenerator.h"
#include "LegacyCaseFile.h"
#include "ScriptedPrompt.h"
#include "case/CaseSession.h"
#include "casefile/CaseDocument.h"
#include "division/DivisionEngine.h"
#include "storage/Td.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// "kind answers total/denominator" of every line, sorted: what a division gives, whoever holds it.
QStringList sharesOf(const CaseResult &result)
{
    QStringList out;
    for (const ResultRow &r : result.rows) {
        out << u"%1 %2%3%4%5 %6/%7"_s.arg(r.murisId)
                   .arg(r.answers.Musluman)
                   .arg(r.answers.OlumSebep)
                   .arg(r.answers.EvAl)
                   .arg(r.answers.EvVer)
                   .arg(r.total())
                   .arg(r.denominator);
    }
    out.sort();
    return out;
}

// A family of four generations around one man who died in 2000: grandparents, parents with their
// brothers and sisters and their children, his own brothers and sisters (some of a second marriage of
// his father or mother), wives, children and grandchildren; some relatives died before him, a few are of
// another faith, one may have caused his death, one may be adopted.
struct RandomFamily
{
    Family family;
    int deceased = 0;

    explicit RandomFamily(quint32 seed)
    {
        QRandomGenerator r(seed);
        const auto chance = [&r](int percent) { return int(r.bounded(100)) < percent; };
        const auto person = [&](Sex sex, bool mayBeDead = true) {
            Person p;
            p.sex = sex;
            p.name = u"K%1"_s.arg(family.nextId());
            if (mayBeDead && chance(25)) {
                p.dead = true;
                p.death = GenealogyDate::fromDay(1960 + int(r.bounded(39)), 1, 1);
            }
            if (chance(4))
                p.religion = Religion::Other;
            return family.add(p);
        };
        const auto sexOf = [&] { return chance(50) ? Sex::Male : Sex::Female; };
        const auto child = [&](int father, int mother, Sex sex) {
            const int c = person(sex);
            if (father)
                family.parentTies << ParentTie{father, c, ParentTieKind::Blood, false};
            if (mother)
                family.parentTies << ParentTie{mother, c, ParentTieKind::Blood, false};
            return c;
        };
        const auto couple = [&](int husband, int wife) {
            family.marriages << Marriage{husband, wife, MarriageState::Standing, {}, {}};
        };
        // Children of a couple, with children of their own now and then.
        const std::function<void(int, int, int)> children = [&](int father, int mother, int depth) {
            for (int n = int(r.bounded(3)); n > 0; --n) {
                const int c = child(father, mother, sexOf());
                if (depth > 0 && chance(40)) {
                    const bool man = family.person(c)->sex == Sex::Male;
                    const int spouse = person(man ? Sex::Female : Sex::Male);
                    couple(man ? c : spouse, man ? spouse : c);
                    children(man ? c : spouse, man ? spouse : c, depth - 1);
                }
            }
        };
        const int ff = person(Sex::Male), fm = person(Sex::Female), mf = person(Sex::Male), mm = person(Sex::Female);
        couple(ff, fm);
        couple(mf, mm);
        const int father = child(ff, fm, Sex::Male), mother = child(mf, mm, Sex::Female);
        couple(father, mother);
        children(ff, fm, 1); // the father's brothers and sisters, and their children
        children(mf, mm, 1); // the mother's
        Person d;
        d.sex = Sex::Male;
        d.name = u"Muris"_s;
        d.dead = true;
        d.death = GenealogyDate::fromDay(2000, 6, 1);
        deceased = family.add(d);
        family.parentTies << ParentTie{father, deceased, ParentTieKind::Blood, false}
                          << ParentTie{mother, deceased, ParentTieKind::Blood, false};
        children(father, mother, 1); // his full brothers and sisters
        if (chance(30))
            children(father, person(Sex::Female, false), 1); // a second wife of his father
        if (chance(30))
            children(person(Sex::Male, false), mother, 1); // a husband of his mother before
        for (int n = int(r.bounded(3)); n > 0; --n) {
            const int wife = person(Sex::Female);
            couple(deceased, wife);
            children(deceased, wife, 1);
        }
        const QList<Person> persons = family.persons;
        if (chance(10))
            family.killings << Killing{persons[r.bounded(int(persons.size()))].id, deceased};
        if (chance(10))
            family.parentTies << ParentTie{deceased, person(sexOf(), false), ParentTieKind::Adoptive, false};
    }
};

} // namespace

// The divisions a case derives from its family are the divisions of the flat lists of the heir kinds the
// family gives: the family as a tree changes nothing of the shares; and the files of the heir lists open
// as trees with the shares they had.
class CaseDivisionsTest : public QObject
{
    Q_OBJECT

private slots:
    void treeDividesAsItsLists()
    {
        int divided = 0;
        for (quint32 seed = 1; seed <= 200; ++seed) {
            RandomFamily f(seed);
            Td db(u"tree"_s);
            db.openInMemory();
            ScriptedPrompt prompt;
            for (int i = 0; i < 4; ++i)
                prompt.queueAnswer(seed % 2 == 0);
            CaseSession tree(db, prompt);
            CaseState state;
            state.family = f.family;
            state.deceased = f.deceased;
            state.mode = CalculationMode::Direct;
            state.estates[f.deceased].settlement.grossDigits = u"100000"_s;
            tree.load(state, {});

            // The heir kinds the family gives, as a list, divided alone.
            CaseDocument lists;
            lists.settlement.grossDigits = u"100000"_s;
            lists.hicariyeAnswer = tree.state().estateOf(f.deceased).hicariye;
            for (const DerivedHeir &h : tree.division(0).derivation.heirs)
                lists.heirs << CaseHeir{h.kind, h.answers, 0, 0, 0, 0, 0};
            Td db2(u"lists"_s);
            db2.openInMemory();
            ScriptedPrompt prompt2;
            CaseSession flat(db2, prompt2);
            flat.load(lists, {});
            QVERIFY2(sharesOf(tree.result(0)) == sharesOf(flat.result(0)), qPrintable(u"seed %1"_s.arg(seed)));
            QCOMPARE(tree.result(0).moneyTotal(), flat.result(0).moneyTotal());
            divided += tree.result(0).rows.isEmpty() ? 0 : 1;
        }
        QVERIFY(divided > 150);
    }

    void filesOfTheListsOpenWithTheirShares()
    {
        QTemporaryDir dir;
        CaseGenerator generator(23);
        for (int n = 0; n < 150; ++n) {
            const CaseGenerator::Case c = generator.next();
            CaseDocument lists;
            lists.settlement.grossDigits = u"90000"_s;
            lists.method = c.method;
            lists.hicariyeAnswer = c.hicariyeYes;
            for (const QString &item : c.heirs.split(u' ', Qt::SkipEmptyParts)) {
                const QStringList head = item.split(u':');
                const QStringList kindCount = head[0].split(u'x');
                const QString flags = head.value(1);
                const HeirAnswers answers{!flags.contains(u'g'), flags.contains(u's'), flags.contains(u'a'),
                                          flags.contains(u'v')};
                for (int i = 0; i < kindCount.value(1, u"1"_s).toInt(); ++i)
                    lists.heirs << CaseHeir{kindCount[0].toLongLong(), answers, 0, 0, 0, 0, 0};
            }
            // The lists divided as the calculation always divided them.
            Td engineDb(u"engine"_s);
            engineDb.openInMemory();
            ScriptedPrompt enginePrompt;
            DivisionEngine engine(engineDb, enginePrompt);
            QList<EngineRow> rows;
            for (const CaseHeir &h : std::as_const(lists.heirs))
                rows << EngineRow{rows.size() + 1, h.kind, h.answers};
            const DivisionOutcome expected = engine.run(rows, c.method, c.hicariyeYes);
            QStringList want;
            for (const DivisionOutcome::Row &r : expected.rows)
                want << u"%1 %2/%3"_s.arg(r.hisse.MurisID).arg(r.hisse.Hisse_TP).arg(r.hisse.Payda);
            want.sort();

            const QString file = dir.filePath(u"eski.varzun"_s);
            LegacyCaseFile::write(lists, file, 1 + n % 4);
            Td db(u"opened"_s);
            db.openInMemory();
            ScriptedPrompt prompt;
            CaseSession opened(db, prompt);
            opened.open(file);
            QStringList got;
            for (const ResultRow &r : opened.result(0).rows)
                got << u"%1 %2/%3"_s.arg(r.murisId).arg(r.total()).arg(r.denominator);
            got.sort();
            QVERIFY2(got == want, qPrintable(c.commandLine()));
            QVERIFY(prompt.questions.isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(CaseDivisionsTest)
#include "tst_casedivisions.moc"

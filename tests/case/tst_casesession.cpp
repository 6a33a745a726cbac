#include "ScriptedPrompt.h"
#include "case/CaseSession.h"
#include "guided/IStepAsker.h"
#include "storage/Td.h"
#include "storage/VarzunError.h"

#include <QMap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The step windows' answers from a script: the sex, and per kind the answers of each heir line.
class ScriptedAsker : public IStepAsker
{
public:
    std::optional<int> sex = 1;
    QMap<int, QList<HeirAnswers>> lines;
    int cancelAt = -1;

    std::optional<int> askSex() override { return sex; }
    std::optional<QList<HeirAnswers>> askStep(const StepRequest &request) override
    {
        if (request.MurisID == cancelAt)
            return std::nullopt;
        return lines.value(request.MurisID);
    }
};

// "kind fixed+residuary+radd+kindred/denominator money" of every line.
QStringList shares(const CaseResult &result)
{
    QStringList out;
    for (const ResultRow &r : result.rows)
        out << u"%1 %2/%3 %4"_s.arg(r.murisId).arg(r.total()).arg(r.denominator).arg(r.money);
    return out;
}

} // namespace

// The open case driven as the windows and the command line drive it, without any widget.
class CaseSessionTest : public QObject
{
    Q_OBJECT

    int m_serial = 0;

    struct Fixture
    {
        Td db;
        ScriptedPrompt prompt;
        CaseSession session{db, prompt};
        explicit Fixture(int serial) : db(u"session-"_s + QString::number(serial)) { db.openInMemory(); }
    };

private slots:
    // Father's father, father and daughter with 1200: the father takes 1/6 and the rest 2/6, the
    // daughter 1/2, the grandfather nothing.
    void wholeCaseThroughTheSession()
    {
        Fixture f(++m_serial);
        const Particulars who{u"Ali Veli"_s, {}, {}, {}, {}, {}};
        f.session.startMode(CalculationMode::Direct, who, u"1200"_s);
        QCOMPARE(f.session.mode(), CalculationMode::Direct);
        QVERIFY(f.session.isModified());
        for (qint64 kind : {1, 6, 14})
            QCOMPARE(f.session.admit(kind), QString());
        QCOMPARE(f.session.admit(6), u"Baba zaten listede!"_s);

        const CaseResult &r = f.session.result();
        QCOMPARE(shares(r), (QStringList{u"1 0/0 -"_s, u"6 3/6 600,00"_s, u"14 3/6 600,00"_s}));
        QCOMPARE(r.rows[1].fixed, 1);
        QCOMPARE(r.rows[1].residuary, 2);
        QCOMPARE(r.rows[1].percent, u"50,00 %"_s);
        QCOMPARE(r.rows[1].lineNo, 2);
        QCOMPARE(r.rows[1].name, u"Babası"_s);
        QCOMPARE(r.totals.total(), 6);
        QVERIFY(!r.withAnswerColumns);

        QCOMPARE(*f.session.explain(r.rows[0].id),
                 QStringList{u"- Babası olduğu için Dedesi, Mahcub olur ve hisse alamaz."_s});
        QCOMPARE(f.session.explain(0)->size(), 0);
        const QStringList report = f.session.report(ResultReport::Kind::WithExplanations);
        QCOMPARE(report[1], u"Adı Soyadı\t: Ali Veli"_s);
        QVERIFY(report.contains(u"- Babası ASABE olarak kalan 2/6 hissenin tümünü alır."_s));

        // The money follows the estate at once; the shares are not calculated again.
        QVERIFY(f.session.setEstate(u"600"_s));
        QVERIFY(!f.session.setEstate(u"600"_s));
        QCOMPARE(shares(f.session.result()), (QStringList{u"1 0/0 -"_s, u"6 3/6 300,00"_s, u"14 3/6 300,00"_s}));
        QVERIFY_THROWS_EXCEPTION(VarzunError, f.session.setEstate(u"12a"_s));
        QVERIFY_THROWS_EXCEPTION(VarzunError, f.session.setEstate(u"1234567890123"_s));
        QCOMPARE(f.session.estateDigits(), u"600"_s);

        // Without the father the grandfather takes his place.
        f.session.remove(f.session.result().rows[1].id);
        QCOMPARE(shares(f.session.result()), (QStringList{u"1 3/6 300,00"_s, u"14 3/6 300,00"_s}));
        f.session.removeAll();
        QVERIFY(f.session.result().rows.isEmpty());
        QVERIFY(f.prompt.messages.isEmpty());
    }

    void stepByStepEntersThroughTheAsker()
    {
        Fixture f(++m_serial);
        f.session.startMode(CalculationMode::StepByStep, {}, u"0"_s);
        QVERIFY(!f.session.isModified());
        ScriptedAsker asker;
        // A wife, two sons of whom one is not a Muslim.
        asker.lines[5] = {HeirAnswers{}};
        asker.lines[16] = {HeirAnswers{}, HeirAnswers{false, false, false, false}};
        QCOMPARE(f.session.runGuidedFlow(asker), GuidedFlow::End::Finished);
        QCOMPARE(shares(f.session.result()), (QStringList{u"5 1/8 0,00"_s, u"16 7/8 0,00"_s, u"16 0/0 -"_s}));
        QVERIFY(f.session.result().withAnswerColumns);
        QVERIFY(f.session.isModified());

        // A list double click in this mode asks the count through the step window.
        ScriptedAsker more;
        more.lines[14] = {HeirAnswers{}};
        QCOMPARE(f.session.admitFromList(14, more), QString());
        QCOMPARE(shares(f.session.result()).size(), 4);
        QCOMPARE(f.session.admitFromList(4, more), u"Hanımı varken Kocasını Ekleyemezsiniz."_s);
        more.cancelAt = 14;
        QCOMPARE(f.session.admitFromList(14, more), QString());
        QCOMPARE(shares(f.session.result()).size(), 4);
    }

    // Settling around the division: every change shows at once, and heirs who leave the case take
    // their part in it with them.
    void settlementFollowsTheHeirs()
    {
        Fixture f(++m_serial);
        f.session.startMode(CalculationMode::Direct, {}, u"240000"_s);
        for (qint64 kind : {5, 16, 14})
            f.session.admit(kind);
        // Bequests and consent name heirs by person; removal and explanations take a list line's row.
        const qint64 daughter = f.session.result().rows[1].person, son = f.session.result().rows[2].person;
        const qint64 daughterRow = f.session.result().rows[1].id, sonRow = f.session.result().rows[2].id;
        f.session.setBequests({{u"Kızı"_s, daughter, u"24000"_s, 0, 0}});
        f.session.setConsent(ConsentMode::Selected, {son});
        QCOMPARE(f.session.result().settlement.bequestsPaid, 2100000);
        QCOMPARE(f.session.result().rows[1].kurus, 6300000);
        QVERIFY(f.session.result().rows[2].bearsBequest);
        QVERIFY(f.session.explain(sonRow)->last().contains(u"İzin verdiği vasiyetin"_s));
        QVERIFY_THROWS_EXCEPTION(VarzunError, f.session.setBequests({{u"X"_s, 999, u"5"_s, 0, 0}}));
        QVERIFY_THROWS_EXCEPTION(VarzunError, f.session.setFuneral(u"1a"_s));
        // The report opens with the way from the gross estate to the heirs' share.
        const QStringList report = f.session.report(ResultReport::Kind::Summary);
        QVERIFY(std::any_of(report.cbegin(), report.cend(), [](const QString &line) {
            return line.startsWith(u"= Mirasçılara kalan"_s) && line.endsWith(u" 219.000,00"_s);
        }));

        // Without the son nobody allows the bequest to the daughter; without the daughter it is a
        // bequest to someone who does not inherit, within the third.
        f.session.remove(sonRow);
        QVERIFY(f.session.settlementInput().consentingHeirs.isEmpty());
        QCOMPARE(f.session.result().settlement.bequestsPaid, 0);
        f.session.remove(daughterRow);
        QCOMPARE(f.session.settlementInput().bequests[0].heirId, 0);
        QCOMPARE(f.session.result().settlement.bequestsPaid, 2400000);
        QCOMPARE(f.session.result().rows[0].kurus, 21600000);
    }

    void modifiedStateAndFile()
    {
        Fixture f(++m_serial);
        QSignalSpy modified(&f.session, &CaseSession::modifiedChanged);
        QSignalSpy file(&f.session, &CaseSession::filePathChanged);
        QVERIFY(!f.session.hasCase());
        f.session.startMode(CalculationMode::Direct, {}, u"0"_s);
        QVERIFY(f.session.hasCase());
        QVERIFY(!f.session.isModified());
        f.session.admit(16);
        QVERIFY(f.session.isModified());
        QCOMPARE(modified.size(), 1);

        QTemporaryDir dir;
        const QString path = dir.filePath(u"a.varzun"_s);
        f.session.save(path);
        QVERIFY(!f.session.isModified());
        QCOMPARE(file.size(), 1);
        QCOMPARE(f.session.filePath(), path);
        f.session.setMethod(Calculation::KindredMethod::EbuYusuf);
        QVERIFY(f.session.isModified());

        // A new mode leaves the file; a new case leaves everything.
        f.session.newCase();
        QVERIFY(!f.session.isModified());
        QVERIFY(f.session.filePath().isEmpty());
        QCOMPARE(f.session.mode(), CalculationMode::None);
        QCOMPARE(f.session.method(), Calculation::KindredMethod::Muhammed);
        QVERIFY(f.session.result().rows.isEmpty());
        QVERIFY(!f.session.hasCase());
    }
};

QTEST_GUILESS_MAIN(CaseSessionTest)
#include "tst_casesession.moc"

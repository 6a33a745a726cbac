/*
 * Saves and reopens case files through CaseSession and CaseFile, and checks what must come back:
 * entered heirs, answers, method, settlement deductions and later deaths. It also checks that
 * damaged, foreign, oversized or hostile files are refused with their path and a reason, leaving
 * the file, its folder and the open case untouched. Cases are either entered into a Session on its
 * own in-memory database, or written in an older format with LegacyCaseFile. Raw SQL then alters
 * them before they are read back. Save failures must keep the old file's bytes and leave no
 * temporary file in the folder.
 */
#include "LegacyCaseFile.h"
#include "ScriptedPrompt.h"
#include "SqliteFile.h"
#include "case/CaseSession.h"
#include "casefile/CaseDocument.h"
#include "casefile/CaseFile.h"
#include "storage/Td.h"
#include "storage/VarzunError.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace Qt::StringLiterals;

// Lets CalculationMode serve as a QTest data column in roundTrip_data.
Q_DECLARE_METATYPE(CalculationMode)

namespace {

// One case session on a private in-memory database.
struct Session
{
    // Gives each Td a distinct name ("casefile-1", "casefile-2", …), so sessions that live at the
    // same time, such as first and second in roundTrip, never share one.
    static inline int serial = 0;
    Td db{u"casefile-"_s + QString::number(++serial)};
    ScriptedPrompt prompt;
    // Members are built in declaration order, so db and prompt exist before CaseSession takes
    // them.
    CaseSession session{db, prompt};

    // The database is opened in the body, after the session has been built on it.
    Session() { db.openInMemory(); }

    // "5 6 16:g" as in the command line: a kind, a count and the flags g, s, a, v.
    void enter(CalculationMode mode, const QString &heirs, const Particulars &particulars = {},
               const QString &estate = u"0"_s,
               Calculation::KindredMethod method = Calculation::KindredMethod::Muhammed)
    {
        // Example: "16x3:g 7:s" admits kind 16 three times with the first answer false, then kind
        // 7 once with the second answer true. An item without x counts once. Without g the first
        // answer is true. Each admit must return an empty string, so any refusal text fails the
        // test.
        session.startMode(mode, particulars, estate);
        session.setMethod(method);
        for (const QString &item : heirs.split(u' ', Qt::SkipEmptyParts)) {
            const QStringList head = item.split(u':');
            const QStringList kindCount = head[0].split(u'x');
            const QString flags = head.value(1);
            const HeirAnswers answers{!flags.contains(u'g'), flags.contains(u's'), flags.contains(u'a'),
                                      flags.contains(u'v')};
            for (int i = 0; i < kindCount.value(1, u"1"_s).toInt(); ++i)
                QCOMPARE(session.admit(kindCount[0].toLongLong(), answers), QString());
        }
    }
};

// The Hicariye answer kept with the first deceased's division.
std::optional<bool> hicariyeOf(const CaseSession &session)
{
    // Holds no value when the question was never asked, which roundTrip uses to tell -1 from an
    // answer.
    return session.state().estateOf(session.state().deceased).hicariye;
}

// The heirs of a saved file's first division, as its table for other readers holds them.
int savedHeirs(const QString &path)
{
    // Counts the rows of the heirs table straight from the file, without opening it as a case.
    return SqliteFile::column(path, u"SELECT count(*) FROM heirs"_s).value(0).toInt();
}

// A case of the heir lists: "5 16 14" as the command line writes heirs.
CaseDocument listsOf(const QString &heirs, const QString &estate = u"0"_s)
{
    // Builds the case as a plain document, with no session or database, so LegacyCaseFile can
    // write it in any older format. Each heir carries only its kind, with all shares zero. The x
    // count works as in Session::enter.
    CaseDocument d;
    d.particulars = Particulars{u"Ayşe Öztürk"_s, u"12345678901"_s, u"Fatma-İsmail"_s, u"01.02.1940"_s,
                                u"03.04.2024"_s, u"05:06"_s};
    d.settlement.grossDigits = estate;
    for (const QString &item : heirs.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList kindCount = item.split(u'x');
        for (int i = 0; i < kindCount.value(1, u"1"_s).toInt(); ++i)
            d.heirs << CaseHeir{kindCount[0].toLongLong(), {}, 0, 0, 0, 0, 0};
    }
    return d;
}

// "kind EF AS RD ZE/Payda yüzde hisse" per line, without the identifiers a new database renumbers.
QStringList lines(const CaseResult &result)
{
    // Person identifiers are left out, so results computed on two different databases can be
    // compared line by line.
    QStringList out;
    for (const ResultRow &r : result.rows)
        out << u"%1 %2 %3 %4 %5/%6 %7 %8"_s.arg(r.murisId)
                   .arg(r.fixed)
                   .arg(r.residuary)
                   .arg(r.radd)
                   .arg(r.kindred)
                   .arg(r.denominator)
                   .arg(r.percent, r.money);
    return out;
}

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    // A missing file reads as empty, so a file that was never there must still be missing
    // afterwards.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Changes a saved file with plain SQL, as another program or a damaged disk might.
void alter(const QString &path, const QStringList &statements)
{
    // The connection name comes from the path, so it cannot clash with a session's database. The
    // inner block destroys the QSqlDatabase handle before removeDatabase, which Qt wants closed
    // and released first.
    const QString name = u"alter-"_s + path;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setDatabaseName(path);
        QVERIFY(db.open());
        for (const QString &sql : statements) {
            QSqlQuery q(db);
            QVERIFY2(q.exec(sql), qPrintable(sql + u": "_s + q.lastError().text()));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// The particulars saved with round-trip cases and compared after reopening.
const Particulars someone{u"Ayşe Öztürk"_s, u"12345678901"_s, u"Fatma-İsmail"_s, u"01.02.1940"_s, u"03.04.2024"_s,
                          u"05:06"_s};

} // namespace

// The case file: what a saved case holds when it is opened again, which files are refused and why,
// and that saving replaces the old file only when the new one is complete.
class CaseFileTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Files live in m_dir, which lasts as long as the test object, so files from earlier rows stay
    // unless removed.
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // A refused file names itself and the reason, and leaves the file, its folder and the open case
    // as they were.
    void refusedLeavesAllAsItWas(const QString &file, const QString &reason)
    {
        // The bytes and the folder listing are taken before the open case is built. Being in
        // memory, the case adds no file of its own.
        const QByteArray before = bytesOf(file);
        const auto listing = [this] { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); };
        const QStringList filesBefore = listing();

        Session open;
        open.enter(CalculationMode::Direct, u"6 7 16x3"_s, {}, u"600"_s);
        const QStringList caseBefore = lines(open.session.result());
        const CaseState stateBefore = open.session.state();
        try {
            // The message must begin with the file's path in native separators, and the full text
            // must contain the row's reason.
            open.session.open(file);
            QFAIL("the file was opened");
        } catch (const VarzunError &e) {
            QVERIFY2(e.message().startsWith(u"Dosya açılamadı: "_s + QDir::toNativeSeparators(file)),
                     qPrintable(e.message()));
            QVERIFY2(e.fullText().contains(reason), qPrintable(e.fullText()));
        }
        // Result, state, estate and the empty file path together show the failed open changed
        // nothing in the session.
        QCOMPARE(lines(open.session.result()), caseBefore);
        QCOMPARE(open.session.state(), stateBefore);
        QCOMPARE(open.session.estateDigits(), u"600"_s);
        QVERIFY(open.session.filePath().isEmpty());
        QCOMPARE(bytesOf(file), before);
        QCOMPARE(listing(), filesBefore); // no journal beside it either
    }

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<CalculationMode>("mode");
        QTest::addColumn<QString>("heirs");
        QTest::addColumn<bool>("yusuf");
        QTest::addColumn<QString>("estate");
        // hicariye is -1 when the heirs never raise the question; 0 or 1 is queued as the answer.
        QTest::addColumn<int>("hicariye"); // -1 not asked, 0 No, 1 Yes
        QTest::newRow("direct, twelve-digit estate")
            << CalculationMode::Direct << u"5 6 7 16x2 14"_s << false << u"999999999999"_s << -1;
        QTest::newRow("step by step with answers")
            << CalculationMode::StepByStep << u"4 16 16:g 14:v 7:s"_s << false << u"250000"_s << -1;
        // The same heirs under both kindred methods: the method is saved, so each must come back
        // with its own division.
        QTest::newRow("distant kindred, Muhammed") << CalculationMode::Direct << u"30 31x2 60"_s << false << u"900"_s
                                                   << -1;
        QTest::newRow("distant kindred, Ebu Yusuf") << CalculationMode::Direct << u"30 31x2 60"_s << true << u"900"_s
                                                    << -1;
        // Husband, mother, two uterine brothers and a full brother: the shared-brothers question.
        QTest::newRow("Hicariye answered Yes") << CalculationMode::Direct << u"4 7 8x2 10"_s << false << u"0"_s << 1;
        QTest::newRow("Hicariye answered No") << CalculationMode::Direct << u"4 7 8x2 10"_s << false << u"0"_s << 0;
    }

    void roundTrip()
    {
        QFETCH(CalculationMode, mode);
        QFETCH(QString, heirs);
        QFETCH(bool, yusuf);
        QFETCH(QString, estate);
        QFETCH(int, hicariye);

        Session first;
        // The question comes once, with the full brother entered last.
        if (hicariye >= 0)
            first.prompt.queueAnswer(hicariye == 1);
        first.enter(mode, heirs, someone, estate,
                    yusuf ? Calculation::KindredMethod::EbuYusuf : Calculation::KindredMethod::Muhammed);
        // questions records what the prompt was asked: one question for the two Hicariye rows,
        // none for the others.
        QCOMPARE(first.prompt.questions.size(), qsizetype(hicariye >= 0 ? 1 : 0));
        QCOMPARE(hicariyeOf(first.session).has_value(), hicariye >= 0);
        QVERIFY(first.session.isModified());
        const QStringList expected = lines(first.session.result());
        QVERIFY(!expected.isEmpty());

        // Each data row gets its own file named from its tag, e.g. "Hicariye answered Yes" becomes
        // Hicariye_answered_Yes.varzun.
        const QString file = path(QString::fromUtf8(QTest::currentDataTag()).replace(u' ', u'_') + u".varzun"_s);
        first.session.save(file);
        QVERIFY(!first.session.isModified());
        QCOMPARE(first.session.filePath(), file);

        // A fresh program opens it: no question is asked again, the same division comes out.
        Session second;
        // The second session has no queued answers, so a question asked on opening would show up
        // in its questions list.
        second.session.open(file);
        QVERIFY(second.prompt.questions.isEmpty());
        QCOMPARE(lines(second.session.result()), expected);
        QCOMPARE(second.session.particulars(), someone);
        QCOMPARE(second.session.estateDigits(), estate);
        QCOMPARE(second.session.mode(), mode);
        QCOMPARE(second.session.method(), first.session.method());
        QCOMPARE(hicariyeOf(second.session), hicariyeOf(first.session));
        // The whole state is compared, not just the division, so unseen saved values must survive
        // too.
        QCOMPARE(second.session.state(), first.session.state());
        QCOMPARE(second.session.result().withAnswerColumns, first.session.result().withAnswerColumns);
        QVERIFY(!second.session.isModified());
        QCOMPARE(second.session.filePath(), file);
    }

    // Everything that comes out of the estate before the division is kept, heirs named by their
    // place in the file; a file of the first format opens with its estate as the gross, nothing taken out.
    void settlementRoundTrip()
    {
        Session first;
        first.enter(CalculationMode::Direct, u"5 16 14"_s, someone, u"240000"_s);
        const QList<ResultRow> rows = first.session.result().rows; // wife, daughter, son (a copy: every change recomputes)
        // After each setter the result is recomputed, which is why the rows above were copied
        // first.
        first.session.setFuneral(u"1000"_s);
        first.session.setCreditors({{u"Banka"_s, u"4000"_s}, {u"Ali"_s, u"5000"_s}});
        // Bequests and consent name heirs by person.
        first.session.setBequests({{u"Kızı"_s, rows[1].person, u"24000"_s, 0, 0}, {u"Vakıf"_s, 0, QString(), 1, 2}});
        first.session.setConsent(ConsentMode::Selected, {rows[2].person});
        first.session.setBequestView(BequestView::Imameyn);
        const QStringList expected = lines(first.session.result());
        const QString file = path(u"settlement.varzun"_s);
        first.session.save(file);

        Session second;
        second.session.open(file);
        QCOMPARE(lines(second.session.result()), expected);
        const SettlementInput s = second.session.settlementInput();
        QCOMPARE(s.funeralDigits, u"1000"_s);
        QCOMPARE(s.creditors.size(), 2);
        QCOMPARE(s.creditors[1].name, u"Ali"_s);
        QCOMPARE(s.bequests.size(), 2);
        // Reopening renumbers persons, so the bequest's heir is matched against the reopened
        // result's row, not the first session's.
        QCOMPARE(s.bequests[0].heirId, second.session.result().rows[1].person);
        QCOMPARE(s.bequests[1].heirId, 0);
        QCOMPARE(s.bequests[1].denominator, 2);
        QCOMPARE(s.consent, ConsentMode::Selected);
        QCOMPARE(s.consentingHeirs, QSet<qint64>{second.session.result().rows[2].person});
        QCOMPARE(s.view, BequestView::Imameyn);
        QCOMPARE(second.session.result().settlement.bequestsPaid, first.session.result().settlement.bequestsPaid);

        // The first format as its writer left it: no deductions, no later deaths.
        LegacyCaseFile::write(listsOf(u"5 16 14"_s, u"240000"_s), file, 1);
        Session old;
        old.session.open(file);
        QCOMPARE(old.session.estateDigits(), u"240000"_s);
        QVERIFY(!old.session.settlementInput().hasDeductions());
        // Amounts are compared at 100 times the entered digits: 240000 gives a net of 24000000,
        // equal to the gross since nothing is deducted.
        QCOMPARE(old.session.result().settlement.net, 24000000);

        // Leading zeros count as nothing: eighteen characters, six digits.
        alter(file, {u"UPDATE case_data SET estate_digits='000000000000240000'"_s});
        Session zeros;
        zeros.session.open(file);
        QCOMPARE(zeros.session.estateDigits(), u"240000"_s);
        QCOMPARE(zeros.session.result().settlement.net, 24000000);
    }

    // A dead heir's own deductions are kept by his death's position, his heirs by their place among
    // his own; a format-3 file, which has no such tables, opens with nothing taken out.
    void deathSettlements()
    {
        // Heirs are numbered by position: person 1 is the daughter (kind 14) and person 2 the son
        // (kind 16), who is the one who dies here.
        CaseDocument lists = listsOf(u"14 16"_s, u"1200"_s);
        DeathDocument son;
        son.deceasedPerson = 2;
        son.ownPropertyDigits = u"600"_s;
        son.heirs = {CaseHeir{5, {}, 0, 0, 0, 0, 0}, CaseHeir{11, {}, 0, 0, 0, 0, 0}};
        son.heirPersons = {0, 1}; // his widow, new; his sister, the daughter
        son.settlement.grossDigits = u"600"_s;
        son.settlement.funeralDigits = u"100"_s;
        son.settlement.creditors = {{u"Banka"_s, u"200"_s}};
        // Inside a death, bequests and consent name heirs by position among his own heirs. Heir 2
        // is kind 11, his sister, who is person 1 by heirPersons.
        son.settlement.bequests = {{u"Vakıf"_s, 0, QString(), 1, 2}, {u"Kız kardeşi"_s, 2, u"50"_s, 0, 0}};
        son.settlement.consent = ConsentMode::Selected;
        son.settlement.consentingHeirs = {2};
        lists.deaths << son;
        const QString file = path(u"deaths.varzun"_s);
        // Format 4 is the format with the death settlement tables that this test reads.
        LegacyCaseFile::write(lists, file, 4);

        Session second;
        second.session.open(file);
        const SettlementInput s = second.session.settlementInput(1);
        QCOMPARE(s.funeralDigits, u"100"_s);
        QCOMPARE(s.creditors, (QList<Creditor>{{u"Banka"_s, u"200"_s}}));
        QCOMPARE(s.bequests.size(), 2);
        // The position 2 that was written comes back as person 1, through heirPersons. Consent {2}
        // maps the same way, to {1}.
        QCOMPARE(s.bequests[1].heirId, 1); // his second heir: the daughter, person 1
        QCOMPARE(s.consent, ConsentMode::Selected);
        QCOMPARE(s.consentingHeirs, QSet<qint64>{1});
        const CaseResult &his = second.session.result(1);
        QCOMPARE(his.settlement.gross, 140000); // 600 of his own and his 800
        // 1400 less 100 for the funeral and 200 for the creditor leaves 1100, here 110000.
        QCOMPARE(his.settlement.remaining, 110000);

        // Format 3 had none of these: his whole estate goes to his heirs.
        LegacyCaseFile::write(lists, file, 3);
        Session old;
        old.session.open(file);
        QVERIFY(!old.session.settlementInput(1).hasDeductions());
        // With no deductions the net equals his whole 1400, as 140000.
        QCOMPARE(old.session.result(1).settlement.net, 140000);
    }

    void badDeathSettlementsAreRefused_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("reason");
        // Each statement alters a good format-4 file whose one death has two heirs. Heir position
        // 3, consenting heir 7, a fraction of 3 over 2 and death 4 all point past what the file
        // holds.
        QTest::newRow("unknown consent") << u"UPDATE death_settlements SET consent_mode=5"_s
                                         << u"1. vefatın tereke bilgileri geçersiz"_s;
        QTest::newRow("a debt that is not a number") << u"INSERT INTO death_creditors VALUES (1, 1, 'A', '12a')"_s
                                                     << u"tutarlardan biri geçersiz"_s;
        QTest::newRow("a bequest to an heir he does not have")
            << u"INSERT INTO death_bequests VALUES (1, 1, 'X', 3, '10', NULL, NULL)"_s
            << u"listede olmayan bir mirasçıya"_s;
        QTest::newRow("a fraction above the whole")
            << u"INSERT INTO death_bequests VALUES (1, 1, 'X', NULL, NULL, 3, 2)"_s
            << u"1. vefatın tereke bilgileri geçersiz"_s;
        QTest::newRow("consent of an heir he does not have") << u"INSERT INTO death_consents VALUES (1, 7)"_s
                                                             << u"1. vefatın tereke bilgileri geçersiz"_s;
        QTest::newRow("a settlement of no death") << u"INSERT INTO death_creditors VALUES (4, 1, 'A', '1')"_s
                                                  << u"Dosya bozuk"_s;
    }

    // Reads through CaseFile::read directly, with no session, and checks only the reason.
    void badDeathSettlementsAreRefused()
    {
        QFETCH(QString, statement);
        QFETCH(QString, reason);
        const QString file = path(u"bad-death.varzun"_s);
        // Every data row writes to the same path, so the file from the previous row is removed
        // first.
        QFile::remove(file);
        CaseDocument lists = listsOf(u"16x2"_s, u"1000"_s);
        DeathDocument son;
        son.deceasedPerson = 1;
        son.heirs = {CaseHeir{16, {}, 0, 0, 0, 0, 0}, CaseHeir{14, {}, 0, 0, 0, 0, 0}};
        // Both of his heirs are new persons, not heirs of the first death.
        son.heirPersons = {0, 0};
        lists.deaths << son;
        LegacyCaseFile::write(lists, file, 4);
        alter(file, {statement});
        try {
            CaseFile::read(file);
            QFAIL("the file was read");
        } catch (const VarzunError &e) {
            QVERIFY2(e.fullText().contains(reason), qPrintable(e.fullText()));
        }
    }

    void badFilesAreRefused_data()
    {
        // Either statements run on a good format-4 case, or, when they are empty, the file is
        // written whole from content.
        QTest::addColumn<QStringList>("statements"); // on a good saved case
        QTest::addColumn<QByteArray>("content");     // or the whole file instead
        QTest::addColumn<QString>("reason");
        // The content is unused on rows that give statements.
        const QByteArray none;
        QTest::newRow("text file") << QStringList() << QByteArray("Bu bir metin dosyasıdır.\n")
                                   << u"Varzun miras dosyası değil"_s;
        QTest::newRow("empty file") << QStringList() << QByteArray("") << u"Varzun miras dosyası değil"_s;
        QTest::newRow("another program's database")
            << QStringList{u"PRAGMA application_id=0"_s} << none << u"Varzun miras dosyası değil"_s;
        QTest::newRow("newer format") << QStringList{u"UPDATE varzun_file SET format_version=99"_s} << none
                                      << u"daha yeni bir sürümüyle"_s;
        QTest::newRow("no case values") << QStringList{u"DELETE FROM case_data"_s} << none << u"Dosya bozuk"_s;
        QTest::newRow("missing table") << QStringList{u"DROP TABLE heirs"_s} << none << u"Dosya bozuk"_s;
        // 26 is one past the highest code in the first heir list, and no kind has it.
        QTest::newRow("unknown heir code") << QStringList{u"UPDATE heirs SET kind=26 WHERE position=2"_s} << none
                                           << u"2. varisin türü bilinmiyor (kod 26)"_s;
        QTest::newRow("answer that is not 0 or 1") << QStringList{u"UPDATE heirs SET muslim=2 WHERE position=1"_s}
                                                   << none << u"1. varisin cevapları geçersiz"_s;
        QTest::newRow("estate that is not a number") << QStringList{u"UPDATE case_data SET estate_digits='12a'"_s}
                                                     << none << u"tutarlardan biri geçersiz"_s;
        QTest::newRow("estate of thirteen digits after zeros")
            << QStringList{u"UPDATE case_data SET estate_digits='0001000000000000'"_s} << none
            << u"tutarlardan biri geçersiz"_s;
        QTest::newRow("unknown mode") << QStringList{u"UPDATE case_data SET mode=2"_s} << none
                                      << u"hesap ayarları geçersiz"_s;
        // Fills the twelve columns: a position, a kind, 1 in the next column and zero for the
        // rest. Positions from 10 on lie past the three heirs listsOf writes (wife at 1, son at 2
        // and 14 at 3).
        const QString insert = u"INSERT INTO heirs VALUES (%1, %2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0)"_s;
        QTest::newRow("two husbands") << QStringList{u"UPDATE heirs SET kind=4 WHERE position=1"_s,
                                                     insert.arg(10).arg(4)}
                                      << none << u"Kocası zaten listede!"_s;
        QTest::newRow("husband beside a wife")
            << QStringList{u"UPDATE heirs SET kind=4 WHERE position=2"_s} << none
            << u"Hanımı varken Kocasını Ekleyemezsiniz."_s;
        QTest::newRow("five wives") << QStringList{insert.arg(10).arg(5), insert.arg(11).arg(5), insert.arg(12).arg(5),
                                                   insert.arg(13).arg(5)}
                                    << none << u"4 ten fazla Hanımı olamaz."_s;
        QTest::newRow("two fathers") << QStringList{insert.arg(10).arg(6), insert.arg(11).arg(6)} << none
                                     << u"Baba zaten listede!"_s;
        // Positions 100 to 1100 add 1001 sons to the one already at position 2.
        QTest::newRow("more sons than the program takes")
            << QStringList{u"WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i+1 FROM n WHERE i < 1100) "
                           u"INSERT INTO heirs SELECT i, 16, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 FROM n"_s}
            << none << u"1000 varisten fazlası"_s;

        // Files made by someone else to stop the program: each is refused before a row is read.
        const QString altered = u"Dosyanın içi programın yazdığı gibi değil"_s;
        // The recursive view never ends, so any attempt to read its rows would not return. The
        // refusal must come from the table definitions alone.
        QTest::newRow("endless view in place of the heirs")
            << QStringList{u"DROP TABLE heirs"_s,
                           u"CREATE VIEW heirs AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c) "
                           u"SELECT x AS position, 16 AS kind, 1 AS muslim, 0 AS caused_death, 0 AS adopted_in, "
                           u"0 AS given_away, 0 AS fixed_share, 0 AS residuary_share, 0 AS radd_share, "
                           u"0 AS kindred_share, 0 AS denominator, 0 AS consents FROM c"_s}
            << none << altered;
        QTest::newRow("trigger on a table")
            << QStringList{u"CREATE TRIGGER t AFTER UPDATE ON heirs BEGIN SELECT 1; END"_s} << none << altered;
        QTest::newRow("extra table") << QStringList{u"CREATE TABLE notes (text TEXT)"_s} << none << altered;
        QTest::newRow("extra column") << QStringList{u"ALTER TABLE heirs ADD COLUMN note TEXT"_s} << none << altered;
        QTest::newRow("generated column")
            << QStringList{u"ALTER TABLE heirs ADD COLUMN twice INTEGER GENERATED ALWAYS AS (kind * 2)"_s} << none
            << altered;
        QTest::newRow("index on an expression")
            << QStringList{u"CREATE INDEX twice ON heirs (kind * 2)"_s} << none << altered;
        // The tables are format 4's, so a stamp of 1 does not match what the file holds.
        QTest::newRow("tables of a later format under an earlier stamp")
            << QStringList{u"UPDATE varzun_file SET format_version=1"_s} << none << altered;
        // The 50 MB value in an extra column exceeds the 16 MB limit named in the reason before
        // the extra column is noticed.
        QTest::newRow("extra column holding 50 MB of text")
            << QStringList{u"ALTER TABLE case_data ADD COLUMN note TEXT"_s,
                           u"UPDATE case_data SET note = printf('%.*c', 50000000, 'x')"_s}
            << none << u"olamayacak kadar büyük (en çok 16 MB olabilir)"_s;
        // 5000000 characters in one field exceeds the 32767 allowed for each text.
        QTest::newRow("a name of 5 MB")
            << QStringList{u"UPDATE case_data SET full_name = printf('%.*c', 5000000, 'x')"_s} << none
            << u"her yazı en çok 32767 karakter olabilir"_s;
        // 80 kinds of heirs, at most 1000 of each.
        QTest::newRow("more heirs than all kinds together")
            << QStringList{u"WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i+1 FROM n WHERE i < 200000) "
                           u"INSERT INTO heirs SELECT i, 16, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 FROM n"_s}
            << none << u"en çok 80000 varis olabilir"_s;
        // Every case table is dropped and an unrelated table is made with a row in it. The file
        // must be refused as not a case file at all, rather than as a damaged case.
        QTest::newRow("the mark of a case file on another program's tables")
            << QStringList{u"DROP TABLE varzun_file"_s,
                           u"DROP TABLE case_data"_s,
                           u"DROP TABLE heirs"_s,
                           u"DROP TABLE creditors"_s,
                           u"DROP TABLE bequests"_s,
                           u"DROP TABLE deaths"_s,
                           u"DROP TABLE death_heirs"_s,
                           u"CREATE TABLE Musteri (Ad TEXT, Borc INTEGER)"_s,
                           u"INSERT INTO Musteri VALUES ('Ali', 5)"_s}
            << none << u"Varzun miras dosyası değil"_s;
    }

    // Each refused file names itself and the reason, and leaves both the file and the open case as
    // they were.
    void badFilesAreRefused()
    {
        QFETCH(QStringList, statements);
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);

        const QString file = path(u"bad.varzun"_s);
        QFile::remove(file);
        // Without statements the raw content is the whole file. The QFile closes when the block
        // ends, before the file is opened.
        if (statements.isEmpty()) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        } else {
            LegacyCaseFile::write(listsOf(u"5 16 14"_s, u"1000"_s), file, 4);
            alter(file, statements);
        }
        refusedLeavesAllAsItWas(file, reason);
    }

    // A file of the family: persons and ties the program did not write are refused the same way.
    void badFamilyFilesAreRefused_data()
    {
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<QString>("reason");
        const QString invalid = u"aile bilgileri geçersiz"_s;
        // Person 99 does not exist in the saved family.
        QTest::newRow("a tie to nobody") << QStringList{u"INSERT INTO parent_ties VALUES (1, 99, 0, 0)"_s} << invalid;
        QTest::newRow("a sex that is none") << QStringList{u"UPDATE persons SET sex=7 WHERE id=1"_s} << invalid;
        QTest::newRow("a deceased not in the file") << QStringList{u"UPDATE case_data SET deceased_person=99"_s}
                                                    << invalid;
        QTest::newRow("the estate of nobody")
            << QStringList{u"INSERT INTO estates VALUES (99, '0', '0', 0, 0, NULL)"_s} << invalid;
        // The listed heirship is made first, so the only fault left is the row's kind, 26.
        QTest::newRow("a listed row of no kind")
            << QStringList{u"INSERT INTO listed_heirships VALUES (1, 4)"_s,
                           u"INSERT INTO listed_rows VALUES (1, 4, 1, 26, 1, 0, 0, 0)"_s}
            << invalid;
        QTest::newRow("an estate that is not a number")
            << QStringList{u"UPDATE estates SET gross_digits='12a'"_s} << u"tutarlardan biri geçersiz"_s;
        // Person 1, the wife; 2 the daughter, 3 the son; 4 the deceased. A second father for the son is
        // a fault the division cannot be made with.
        QTest::newRow("two fathers of an heir")
            << QStringList{u"INSERT INTO persons VALUES (9, 'Ahmet', 0, '', NULL, '', NULL, 0, 0, 0, '', '', '', 0, 0, "
                           u"0, 0, 0)"_s,
                           u"INSERT INTO parent_ties VALUES (9, 3, 0, 0)"_s}
            << u"Ahmet"_s;
        // Positions 100 to 100100 add 100001 persons to the four already there, past the 100000
        // limit.
        QTest::newRow("more persons than a file takes")
            << QStringList{u"WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i+1 FROM n WHERE i < 100100) "
                           u"INSERT INTO persons SELECT i, '', 2, '', NULL, '', NULL, 0, 0, 0, '', '', '', 0, 0, 0, 0, "
                           u"0 FROM n"_s}
            << u"en çok 100000 kişi olabilir"_s;
        QTest::newRow("a view in place of the persons")
            << QStringList{u"DROP TABLE persons"_s,
                           u"CREATE VIEW persons AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c) "
                           u"SELECT x AS id FROM c"_s}
            << u"Dosyanın içi programın yazdığı gibi değil"_s;
    }
    // Family tables exist only in what a session saves, so the good file comes from load and save,
    // not from LegacyCaseFile.
    void badFamilyFilesAreRefused()
    {
        QFETCH(QStringList, statements);
        QFETCH(QString, reason);
        const QString file = path(u"bad-family.varzun"_s);
        QFile::remove(file);
        Session source;
        source.session.load(listsOf(u"5 16 14"_s, u"1000"_s), {});
        source.session.save(file);
        alter(file, statements);
        refusedLeavesAllAsItWas(file, reason);
    }

    void failedSaveKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("reason");
        // Each row names a way the save fails and the reason the error text must contain.
        QTest::newRow("the writer fails before the rename") << u"writer"_s << u"Diskte yer kalmadı."_s;
        QTest::newRow("a folder has the name") << u"folder"_s << u"Bu ad bir klasörün adı."_s;
        QTest::newRow("the folder is read-only") << u"read-only"_s << u"yazma izniniz yok"_s;
        // What a file may hold is what it may be read with: no file is written that would be refused.
        QTest::newRow("more creditors than a file takes")
            << u"creditors"_s << u"Bir miras dosyasında en çok 1000 alacaklı olabilir."_s;
    }

    void failedSaveKeepsTheOldFile()
    {
        QFETCH(QString, failure);
        QFETCH(QString, reason);
        // Running as root (effective uid 0) ignores folder permissions, so this row could not
        // fail.
        if (failure == u"read-only"_s && ::geteuid() == 0)
            QSKIP("root writes into read-only folders");

        // A folder of its own, so the permission change and the listing concern this test alone.
        QTemporaryDir folder;
        QString file = folder.filePath(u"miras.varzun"_s);
        Session s;
        s.enter(CalculationMode::Direct, u"4 14"_s, someone, u"800"_s);
        CaseFile::WriteHooks hooks;
        // When a folder already has the file's name, nothing is saved first. In the other cases a
        // saved file exists, and admitting son 16 afterwards makes the state differ from it, so a
        // save that did go through would change its bytes.
        if (failure == u"folder"_s) {
            file = folder.filePath(u"klasor.varzun"_s);
            QVERIFY(QDir().mkdir(file));
        } else {
            s.session.save(file);
            s.session.admit(16);
        }
        if (failure == u"writer"_s)
            hooks.beforeReplace = [](const QString &) { throw VarzunError(u"Diskte yer kalmadı."_s); };
        if (failure == u"read-only"_s)
            QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
        const QByteArray before = bytesOf(file);
        const QStringList entriesBefore = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden);

        CaseState state = s.session.state();
        // 1001 creditors are put straight into the state, past what a session would let through.
        // The writer must refuse a file its own reader would refuse.
        if (failure == u"creditors"_s)
            state.estates[state.deceased].settlement.creditors = QList<Creditor>(1001, Creditor{u"Banka"_s, u"10"_s});
        try {
            CaseFile::write(state, {}, file, hooks);
            QFAIL("the file was written");
        } catch (const VarzunError &e) {
            QVERIFY2(e.message().startsWith(u"Dosya kaydedilemedi: "_s + QDir::toNativeSeparators(file)),
                     qPrintable(e.message()));
            QVERIFY2(e.fullText().contains(reason), qPrintable(e.fullText()));
        }
        // Write permission is given back so the checks below and QTemporaryDir's removal of the
        // folder can proceed.
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(bytesOf(file), before);
        // No temporary file is left behind.
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden), entriesBefore);
        // The old file still holds only the husband and the daughter saved before son 16 was
        // admitted.
        if (failure == u"writer"_s)
            QCOMPARE(savedHeirs(file), 2);
    }

    void savingReplacesAndKeepsPermissions()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(u"miras"_s);
        // withSuffix adds .varzun to a name that has no suffix.
        QCOMPARE(CaseFile::withSuffix(file), file + u".varzun"_s);
        Session s;
        s.enter(CalculationMode::Direct, u"16"_s);
        s.session.save(CaseFile::withSuffix(file));
        const QString saved = CaseFile::withSuffix(file);
        // Owner read-write and group read, with no read for others, is the pattern the replaced
        // file must keep.
        QVERIFY(QFile::setPermissions(saved, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        s.session.admit(14);
        s.session.save(saved);
        // Two heirs show the second save really replaced the first file, whose one heir was son
        // 16.
        QCOMPARE(savedHeirs(saved), 2);
        QCOMPARE(QFile::permissions(saved) & (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                              QFile::ReadOther),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    }
};

QTEST_GUILESS_MAIN(CaseFileTest)
#include "tst_casefile.moc"

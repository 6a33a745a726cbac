/*
 * Writes a GEDCOM text to a temporary file and drives the window's GEDCOM actions and
 * `GedcomTransfer` through a real `CaseSession`. Import runs through a scripted
 * `GedcomImportDialog`, where the deceased is picked, and the test then checks the session's
 * particulars, undo text and division. A damaged file must leave the case state equal to a
 * snapshot and produce exactly one message. Export writes a built family to a file, runs
 * `HesapCommandLine` on that file, and compares its JSON rows with the session's rows.
 * `sessionLines` and `commandLineLines` build the same line format for that comparison. Each test
 * builds its own `Fixture`, named by a rising serial.
 */
#include "ModalScript.h"
#include "Named.h"
#include "ScriptedPrompt.h"
#include "app/hesap/HesapCommandLine.h"
#include "case/CaseSession.h"
#include "family/FamilyEdits.h"
#include "gedcom/GedcomWriter.h"
#include "storage/Td.h"
#include "ui/family/GedcomImportDialog.h"
#include "ui/family/GedcomTransfer.h"

#include <QAction>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Ali Yılmaz (died 15 January 2024), his wife Ayşe Yılmaz, their son Mehmet and daughter Zeynep, and
// Veli Demir, not related.
const char familyText[] = "0 HEAD\n1 SOUR Test\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n1 CHAR UTF-8\n"
                          "0 @I1@ INDI\n1 NAME Ali /Yılmaz/\n1 SEX M\n1 BIRT\n2 DATE 3 FEB 1950\n"
                          "1 DEAT\n2 DATE 15 JAN 2024\n"
                          "0 @I2@ INDI\n1 NAME Ayşe /Yılmaz/\n1 SEX F\n"
                          "0 @I3@ INDI\n1 NAME Mehmet /Yılmaz/\n1 SEX M\n"
                          "0 @I4@ INDI\n1 NAME Zeynep /Yılmaz/\n1 SEX F\n"
                          "0 @I5@ INDI\n1 NAME Veli /Demir/\n1 SEX M\n"
                          "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n1 CHIL @I4@\n"
                          "0 TRLR\n";

// Stops the whole run with `qFatal` if the file cannot be opened or is written short, so no test
// goes on with a partial file.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// "MurisID total/Payda kuruş name" of every line of each division, as the session and as the command
// line give them.
QStringList sessionLines(const CaseSession &s)
{
    // Walks every division in index order and every row within it; a row whose person is not in
    // the family gets an empty name. The format must match `commandLineLines` character for
    // character, because the test compares the two lists whole.
    QStringList out;
    for (int d = 0; d < s.divisionCount(); ++d) {
        for (const ResultRow &r : s.result(d).rows) {
            const Person *p = s.state().family.person(r.person);
            out << u"%1: %2 %3/%4 %5 %6"_s.arg(d)
                       .arg(r.murisId)
                       .arg(r.total())
                       .arg(r.denominator)
                       .arg(r.kurus)
                       .arg(p ? p->name : QString());
        }
    }
    return out;
}

QStringList commandLineLines(const QJsonObject &o)
{
    QStringList out;
    // Output with "bolumler" carries several divisions; otherwise the object itself is taken as
    // division 0, so single-division output lines up with the session's first division.
    const QJsonArray divisions = o.contains(u"bolumler"_s) ? o[u"bolumler"_s].toArray() : QJsonArray{o};
    for (qsizetype d = 0; d < divisions.size(); ++d) {
        // A key missing from a heir object reads as an undefined value, giving 0 or an empty
        // string, so a missing field shows up as a mismatch in the comparison.
        for (const QJsonValue &v : divisions[d].toObject()[u"varisler"_s].toArray()) {
            const QJsonObject h = v.toObject();
            out << u"%1: %2 %3/%4 %5 %6"_s.arg(d)
                       .arg(h[u"MurisID"_s].toInteger())
                       .arg(h[u"Hisse_TP"_s].toInteger())
                       .arg(h[u"Payda"_s].toInteger())
                       .arg(h[u"kurus"_s].toInteger())
                       .arg(h[u"isim"_s].toString());
        }
    }
    return out;
}

} // namespace

// Genealogy files in the window: choosing the deceased among a file's persons, refusing a damaged file
// without touching the case, and an exported file that the command line divides as the window does.
class GedcomTransferTest : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        // db and prompt are declared before session, so both exist when session is built from
        // them; the constructor body opens the database in memory only after that.
        Td db;
        ScriptedPrompt prompt;
        CaseSession session{db, prompt};
        explicit Fixture(int serial) : db(u"gedcom-ui-"_s + QString::number(serial)) { db.openInMemory(); }
    };

    // Raised once per test, so each Fixture's database gets a name of its own.
    int m_serial = 0;

private slots:
    void chooseTheDeceasedFromTheList()
    {
        Fixture f(++m_serial);
        QTemporaryDir dir;
        const QString path = writeFile(dir, u"aile.ged"_s, familyText);
        QWidget window;
        GedcomActions actions(f.session, f.prompt, &window,
                              [&path](QWidget *, bool save) { return save ? QString() : path; });
        QCOMPARE(actions.importAction()->text(), u"GEDCOM..."_s);
        // With no case yet, there is nothing to export.
        QVERIFY(!actions.exportAction()->isEnabled());

        // The lambda runs when the named dialog opens; comparisons that fail inside it are read
        // back afterwards from script.failures.
        ModalScript script;
        script.expect(u"GedcomImportDialog"_s, [](QDialog *d) {
            auto *dialog = static_cast<GedcomImportDialog *>(d);
            auto *table = named<QTableWidget>(d, u"personTable"_s);
            // All five persons of the file are listed before any search text is entered.
            QCOMPARE(dialog->shownPersons(), (QList<int>{1, 2, 3, 4, 5}));
            // Dates in Turkish form.
            QCOMPARE(table->item(0, 1)->text(), u"03.02.1950"_s);
            QCOMPARE(table->item(0, 2)->text(), u"15.01.2024"_s);
            QCOMPARE(table->item(0, 3)->text(), u"@I1@"_s);
            // Typing part of a name keeps the persons whose names contain it, in any case, with the
            // Turkish dotless i.
            QTest::keyClicks(named<QLineEdit>(d, u"searchEdit"_s), u"dem"_s);
            QCOMPARE(dialog->shownPersons(), QList<int>{5});
            // `setText` replaces the typed "dem" instead of appending to it.
            named<QLineEdit>(d, u"searchEdit"_s)->setText(u"YILMAZ"_s);
            QCOMPARE(dialog->shownPersons(), (QList<int>{1, 2, 3, 4}));
            named<QLineEdit>(d, u"searchEdit"_s)->setText(u"ali"_s);
            QCOMPARE(dialog->shownPersons(), QList<int>{1});
            QVERIFY(named<QPushButton>(d, u"okButton"_s)->isEnabled());
            // Return accepts the dialog with the one person still shown as the deceased.
            QTest::keyClick(named<QLineEdit>(d, u"searchEdit"_s), Qt::Key_Return);
        });
        actions.importAction()->trigger();
        QVERIFY(script.finished());
        QVERIFY2(script.failures.isEmpty(), qPrintable(script.failures.join(u", "_s)));
        QCOMPARE(f.prompt.messages, QStringList());

        QCOMPARE(f.session.state().deceased, 1);
        QCOMPARE(f.session.particulars().AdiSoyadi, u"Ali Yılmaz"_s);
        QCOMPARE(f.session.particulars().OlumTarihi, u"15.01.2024"_s);
        // The whole import is a single undoable step.
        QCOMPARE(f.session.undoText(), u"GEDCOM İçe Aktar"_s);
        QVERIFY(actions.exportAction()->isEnabled());
        // Wife 1/8; the son and the daughter 7/8 as 2 to 1: 14/24 and 7/24; Veli is no relative.
        QStringList lines;
        for (const ResultRow &r : f.session.result().rows)
            lines << u"%1 %2/%3"_s.arg(r.murisId).arg(r.total()).arg(r.denominator);
        // 3 + 7 + 14 = 24: the wife's 3/24 comes first, then the daughter's 7/24, then the son's
        // 14/24.
        QCOMPARE(lines, (QStringList{u"5 3/24"_s, u"14 7/24"_s, u"16 14/24"_s}));
    }

    // A damaged file is refused with its line, and the open case stays as it was.
    void readErrorLeavesTheCase()
    {
        Fixture f(++m_serial);
        f.session.startMode(CalculationMode::Direct, {u"Eski Muris"_s, {}, {}, {}, {}, {}}, u"100"_s);
        QVERIFY(f.session.admit(16).isEmpty());
        const CaseState before = f.session.state();
        QTemporaryDir dir;
        QByteArray damaged(familyText);
        // The NAME line under @I5@, the 24th line of the text, becomes level 3 directly after a
        // level 0 record.
        damaged.replace("0 @I5@ INDI\n1 NAME", "0 @I5@ INDI\n3 NAME");
        const QString path = writeFile(dir, u"bozuk.ged"_s, damaged);
        ModalScript script;
        // No dialog appears (`script.shown` stays empty): the file is refused before any person
        // can be chosen.
        QVERIFY(!GedcomTransfer::importFile(f.session, f.prompt, path, nullptr));
        QCOMPARE(script.shown, QStringList());
        QCOMPARE(f.prompt.messages.size(), 1);
        // The twenty-fourth line holds the level that jumps.
        QVERIFY2(f.prompt.messages.first().contains(u"bozuk.ged"_s) &&
                     f.prompt.messages.first().contains(u"24. satır"_s),
                 qPrintable(f.prompt.messages.first()));
        // The whole state, as it stood after `admit`, must come through the failed import
        // unchanged.
        QVERIFY(f.session.state() == before);
    }

    // The exported file holds every person with his dates, and the command line divides it exactly as
    // the session does, a later death's division included.
    void exportDividesAsTheWindow()
    {
        Fixture f(++m_serial);
        f.session.startMode(CalculationMode::Direct, {u"Kemal Ak"_s, {}, {}, u"01.02.1940"_s, u"10.03.2020"_s, {}},
                            u"2400"_s);
        const int deceased = f.session.state().deceased;
        Family family = f.session.state().family;
        PersonFields man = FamilyEdits::fieldsOf(*family.person(deceased));
        man.sex = Sex::Male;
        family = FamilyEdits::editPerson(family, deceased, man);
        const auto add = [&](Relative relative, const QString &name, int to) {
            PersonFields fields;
            fields.name = name;
            fields.birth = GenealogyDate::parse(u"1975"_s);
            const FamilyEdits::Added a = FamilyEdits::addRelative(family, to, relative, fields);
            family = a.family;
            return a.person;
        };
        add(Relative::Spouse, u"Nur Ak"_s, deceased);
        const int son = add(Relative::Son, u"Can Ak"_s, deceased);
        add(Relative::Daughter, u"Ece Ak"_s, deceased);
        add(Relative::Brother, u"Cem Ak"_s, deceased);
        // Efe is the son's own son, so the son's later death has an heir to divide to.
        add(Relative::Son, u"Efe Ak"_s, son);
        f.session.changeFamily(u"Aile"_s, family);
        QCOMPARE(f.session.markDead(son, u"0"_s, false), 1);

        QTemporaryDir dir;
        const QString path = dir.filePath(u"ak.ged"_s);
        QVERIFY(GedcomTransfer::exportFile(f.session, f.prompt, path));
        QCOMPARE(f.prompt.messages, QStringList());
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray text = written.readAll();
        // The writer ends lines with CR LF, and the death date 10.03.2020 appears in GEDCOM month
        // form.
        QVERIFY2(text.contains("1 DEAT\r\n2 DATE 10 MAR 2020"), text.constData());
        QVERIFY(text.contains("2 DATE 1 FEB 1940"));
        // Nur, Can, Ece, Cem and Efe were each given a 1975 birth, hence five.
        QCOMPARE(text.count("2 DATE 1975"), 5);

        // The command line names the deceased by the xref the writer gave him in the file.
        const QString xref = GedcomWriter::xrefs(f.session.state().family).value(deceased);
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        const int code = HesapCommandLine().run(
            {u"--json"_s, u"--gedcom"_s, path, u"--muris"_s, xref, u"--tereke"_s, u"2400"_s}, outStream, errStream);
        // `QTextStream` buffers its text, so out is complete only after the flush.
        outStream.flush();
        QCOMPARE(code, 0);
        const QJsonObject o = QJsonDocument::fromJson(out.toUtf8()).object();
        const QStringList window = sessionLines(f.session);
        // The four heirs of the first division plus the son's later division give more than four
        // lines.
        QVERIFY(window.size() > 4);
        QCOMPARE(commandLineLines(o), window);
    }

    // "varzun DOSYA.ged" is told from a case file by its ending.
    void gedcomArguments()
    {
        // The ".ged" ending is matched in any letter case; "--ged" has no dot and so is not a
        // file.
        QVERIFY(GedcomTransfer::isGedcomArgument(u"/ev/aile.ged"_s));
        QVERIFY(GedcomTransfer::isGedcomArgument(u"AILE.GED"_s));
        QVERIFY(!GedcomTransfer::isGedcomArgument(u"hesap.vrz"_s));
        QVERIFY(!GedcomTransfer::isGedcomArgument(u"--ged"_s));
    }
};

QTEST_MAIN(GedcomTransferTest)
#include "tst_gedcomtransfer.moc"

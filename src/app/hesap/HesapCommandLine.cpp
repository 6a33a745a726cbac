/*
 * Runs the Hanafi share calculator from the command line. run first settles the language. parse
 * turns the arguments into Options: heirs, deductions, later deaths, suppositions and files.
 * buildCase makes a CaseState from a genealogy file, a saved case or bare heir lists. A
 * CaseSession on an in-memory database then calculates it. The result is written either as aligned
 * text tables or as one indented JSON object, with explanations, later divisions, the combined
 * table and the Civil Code comparison added when asked for. Every failure is written to err and
 * ends the run with BadInput, CalculationFailed or SaveFailed.
 */
#include "HesapCommandLine.h"

#include "case/CaseSession.h"
#include "case/HeirAdmission.h"
#include "case/HeirCatalogue.h"
#include "case/IUserPrompt.h"
#include "casefile/CaseDocument.h"
#include "casefile/CaseFile.h"
#include "civilcode/CivilCodeComparison.h"
#include "family/PersonNames.h"
#include "results/ResultList.h"
#include "results/TurkishNumber.h"
#include "settlement/Money.h"
#include "settlement/SettlementTexts.h"
#include "storage/Td.h"
#include "storage/VarzunError.h"
#include "casefile/FlatCaseState.h"
#include "gedcom/GedcomReader.h"
#include "gedcom/GedcomXref.h"
#include "suppositions/HeirPairs.h"
#include "suppositions/SuppositionReport.h"

#include "settings/ProgramLanguage.h"

#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

// The cap on heirs of one kind. parseHeir uses it for the count after "x", and addLists for the
// running per-kind counters, so a count that passes parsing can still be refused once earlier
// heirs of that kind are added.
constexpr int maxCount = HeirAdmission::maxOfOneKind;

// An argument quoted in a message, cut to a readable length: a pasted 60,000-character argument
// must not become a 240 KB error line.
QString echoed(const QString &argument)
{
    // Arguments of 60 UTF-16 units or fewer are echoed whole. A longer one is cut to 60 units plus
    // an ellipsis. If the 60th unit opens a surrogate pair, the cut moves back one unit so no half
    // pair is left before the ellipsis, giving 59 units plus the ellipsis.
    constexpr qsizetype shown = 60;
    if (argument.size() <= shown)
        return argument;
    const qsizetype cut = argument.at(shown - 1).isHighSurrogate() ? shown - 1 : shown;
    return argument.left(cut) + u'…';
}

// An error for the user: the Turkish message, and the engine's text (SQL, the driver's words) only
// when --ayrinti asks for it.
void printError(QTextStream &err, const QString &message, const QString &detail, bool withDetail)
{
    // Every message starts with the program's name. The detail follows only when --ayrinti was
    // given and there is any detail.
    err << u"varzun-hesap: "_s << message << Qt::endl;
    if (withDetail && !detail.isEmpty())
        err << QCoreApplication::translate("HesapCommandLine", "\nAyrıntılar:\n") << detail << Qt::endl;
}

// An amount option's value: whole lira as plain digits, leading zeros not counted. Returns the
// message for a value that is no such amount; else `digits` holds it without the zeros.
QString readAmount(const QString &option, const QString &value, QString &digits)
{
    // An amount too large gets Money's own message. Any other value that is not a lira amount gets
    // the digits-only message. digits is written only when the amount is accepted, so on refusal
    // the caller's value is left as it was.
    const Money::Reading amount = Money::readLiraDigits(value);
    if (amount.outcome == Money::Outcome::TooLarge)
        return u"%1 %2: %3"_s.arg(option, echoed(value), Money::tooLarge());
    if (!amount.isAmount())
        return QCoreApplication::translate("HesapCommandLine", "%1 değeri lira olarak yalnız rakamlarla yazılır: %2").arg(option, echoed(value));
    digits = amount.value().liraDigits();
    return {};
}

// The command line's answer to the core: Hicariye as the option says, messages to stderr.
class OptionPrompt : public IUserPrompt
{
public:
    // Gives the --haceriye flag as the answer to every yes/no question, whatever it asks, and
    // writes messages to err. Nothing is ever read from the user.
    OptionPrompt(bool yes, bool withDetail, QTextStream &err) : m_yes(yes), m_withDetail(withDetail), m_err(err) {}
    void showMessage(const QString &text) override { m_err << text << Qt::endl; }
    bool askYesNo(const QString &, const QString &) override { return m_yes; }
    void showDetailedMessage(const QString &text, const QString &details) override
    {
        m_err << text << Qt::endl;
        if (m_withDetail && !details.isEmpty())
            m_err << QCoreApplication::translate("HesapCommandLine", "\nAyrıntılar:\n") << details << Qt::endl;
    }

private:
    bool m_yes;
    bool m_withDetail;
    QTextStream &m_err;
};

// Pairs a note's printed name with a pointer to its field in CalculationNotes, so that one table
// drives both the text and the JSON output of the notes.
struct Note
{
    const char16_t *name;
    QString CalculationNotes::*field;
};

// Six notes. The text output skips a note whose value is "0"; the JSON output writes all of them.
const Note notes[] = {
    {u"Edit2", &CalculationNotes::Edit2}, {u"Edit3", &CalculationNotes::Edit3}, {u"Edit4", &CalculationNotes::Edit4},
    {u"Edit8", &CalculationNotes::Edit8}, {u"Edit9", &CalculationNotes::Edit9}, {u"Edit10", &CalculationNotes::Edit10},
};

// Only Edit2's text depends on its value: "2" gives one text and any other value the second.
// Edit10, and any name not tested above it, falls through to the last text.
QString noteMeaning(const QString &name, const QString &value)
{
    if (name == u"Edit2"_s)
        return value == u"2"_s ? QCoreApplication::translate("HesapCommandLine", "Haceriye yapıldı") : QCoreApplication::translate("HesapCommandLine", "Avliye yapıldı");
    if (name == u"Edit3"_s)
        return QCoreApplication::translate("HesapCommandLine", "Avliyeden önceki payda");
    if (name == u"Edit4"_s)
        return QCoreApplication::translate("HesapCommandLine", "Avliyeden sonraki payda");
    if (name == u"Edit8"_s)
        return QCoreApplication::translate("HesapCommandLine", "Oğlunun kızları, oğlunun oğlunun oğlu ile asabe oldu");
    if (name == u"Edit9"_s)
        return QCoreApplication::translate("HesapCommandLine", "Asabeye kalan pay");
    return QCoreApplication::translate("HesapCommandLine", "Anne, eşten kalanın 1/3'ünü aldı");
}

// explanations: the lines to print under each heir line (by line index), or none.
void printTable(const ResultTable &table, const QList<QStringList> &explanations, QTextStream &out)
{
    // Columns 0 and 1 are the hidden keys of the grid.
    const qsizetype columns = table.headers.size();
    // Columns 0 and 1 keep width 0 and are never printed. Every other column is as wide as its
    // widest cell, header included; value() gives an empty cell for a line that is too short.
    QList<qsizetype> width(columns, 0);
    for (qsizetype c = 2; c < columns; ++c) {
        width[c] = table.headers[c].size();
        for (const QStringList &line : table.lines)
            width[c] = std::max(width[c], line.value(c).size());
    }
    auto print = [&](const QStringList &cells) {
        QString text;
        for (qsizetype c = 2; c < columns; ++c) {
            if (c > 2)
                text += u"  "_s;
            const QString cell = cells.value(c);
            // Column 3 is left-justified and all others right-justified. Two spaces separate the
            // columns, and the trailing spaces of the last column are trimmed.
            text += c == 3 ? cell.leftJustified(width[c]) : cell.rightJustified(width[c]);
        }
        while (text.endsWith(u' '))
            text.chop(1);
        out << text << '\n';
    };
    print(table.headers);
    for (qsizetype i = 0; i < table.lines.size(); ++i) {
        print(table.lines[i]);
        // explanations.value(i) is empty past the end of the list. A shorter or empty list
        // therefore prints no extra lines, and the total line never gets any.
        for (const QString &text : explanations.value(i))
            out << u"    "_s << text << '\n';
    }
}

// One heir line of a result list as JSON, with its explanation where asked for.
QJsonObject heirObject(const ResultRow &r, const std::optional<QStringList> &explanation)
{
    // The four answer flags become 0 or 1, and Hisse_TP is the row's total of the four share
    // columns.
    QJsonObject heir{
        {u"ID"_s, r.id},
        {u"MurisID"_s, r.murisId},
        {u"ad"_s, r.name},
        {u"Musluman"_s, r.answers.Musluman ? 1 : 0},
        {u"OlumSebep"_s, r.answers.OlumSebep ? 1 : 0},
        {u"EvAl"_s, r.answers.EvAl ? 1 : 0},
        {u"EvVer"_s, r.answers.EvVer ? 1 : 0},
        {u"Hisse_EF"_s, r.fixed},
        {u"Hisse_AS"_s, r.residuary},
        {u"Hisse_Red"_s, r.radd},
        {u"Hisse_ZE"_s, r.kindred},
        {u"Hisse_TP"_s, r.total()},
        {u"Payda"_s, r.denominator},
        {u"yuzde"_s, r.percent},
        {u"hisse"_s, r.money},
        {u"kurus"_s, r.kurus},
    };
    // The aciklama key appears whenever an explanation was asked for, even as an empty array.
    if (explanation)
        heir.insert(u"aciklama"_s, QJsonArray::fromStringList(*explanation));
    return heir;
}

// An heir line's explanation in Turkish, with what its amount carries.
QStringList explanationOf(const CaseSession &session, int division, const ResultRow &row)
{
    // An empty list when the session has no explanation for the row.
    return session.explain(division, row.id).value_or(QStringList());
}

// Who a person is, for JSON: his number, his own name, the genealogy file's identifier.
void addPerson(QJsonObject &o, const CaseSession &session, int person, const QString &relation = {})
{
    // A person number not found in the family still gets its kisi field, with an empty name and a
    // JSON null xref. An empty xref also becomes null.
    const Person *p = session.state().family.person(person);
    o.insert(u"kisi"_s, person);
    o.insert(u"isim"_s, p ? PersonNames::shown(p->name) : QString());
    o.insert(u"xref"_s, p && !p->xref.isEmpty() ? QJsonValue(p->xref) : QJsonValue());
    // A null relation leaves iliski out; an empty but non-null one writes an empty string.
    if (!relation.isNull())
        o.insert(u"iliski"_s, relation);
}

QJsonObject personObject(const CaseSession &session, int person)
{
    QJsonObject o;
    addPerson(o, session, person);
    return o;
}

// Each estate's settlement in JSON, below.
QJsonObject estateObject(const CaseResult &result);
QJsonArray creditorArray(const CaseResult &result);
QJsonArray bequestArray(const CaseResult &result);

// The heir lines of a division, with the person behind each.
QJsonArray heirsArray(const CaseSession &session, int division, bool explain)
{
    QJsonArray heirs;
    const Division &d = session.division(division);
    // Each row's relation is looked up in the same division's derivation, so the same person can
    // carry a different relation in each division.
    for (const ResultRow &r : d.result.rows) {
        QJsonObject heir =
            heirObject(r, explain ? std::optional(explanationOf(session, division, r)) : std::nullopt);
        addPerson(heir, session, r.person, d.derivation.relationOf(r.person));
        heirs.append(heir);
    }
    return heirs;
}

// Every division: the dead person, his own property and his result list as the first one's.
QJsonArray divisionsArray(const CaseSession &session, bool explain)
{
    QJsonArray out;
    // bolum counts from 1. The first division gets only its number, title, heirs and deceased; its
    // settlement is written at the top level by run.
    for (int d = 0; d < session.divisionCount(); ++d) {
        const Division &division = session.division(d);
        QJsonObject o{{u"bolum"_s, d + 1},
                      {u"ad"_s, division.title},
                      {u"varisler"_s, heirsArray(session, d, explain)},
                      {u"muris"_s, personObject(session, division.deceased)}};
        if (d > 0) {
            const SettlementInput s = session.settlementInput(d);
            o.insert(u"olen"_s, division.deceased);
            // The own property is given in whole lira digits and written multiplied by 100, in
            // kuruş like the settlement amounts. An empty digit string gives 0.
            o.insert(u"mal"_s, s.grossDigits.toLongLong() * 100);
            o.insert(u"aldigi"_s, division.received);
            // ayni_anda is true when any other person shares the deceased's laterDeathRank. A rank
            // of 0 never matches, so a deceased without a rank always gets false. Example: two
            // persons with rank 2 both get true.
            int rank = 0, others = 0;
            if (const Person *p = session.state().family.person(division.deceased))
                rank = p->laterDeathRank;
            for (const Person &q : session.state().family.persons)
                others += rank > 0 && q.id != division.deceased && q.laterDeathRank == rank ? 1 : 0;
            o.insert(u"ayni_anda"_s, others > 0);
            // His own estate's settlement, as the first estate's at the top level.
            o.insert(u"tereke"_s, estateObject(division.result));
            o.insert(u"alacaklilar"_s, creditorArray(division.result));
            o.insert(u"vasiyetler"_s, bequestArray(division.result));
        }
        out.append(o);
    }
    return out;
}

// The combined table: every living person's whole shares of the first estate, in lowest terms.
QJsonObject camiaObject(const CaseSession &session)
{
    // Dereferenced unchecked; run writes this only when there is more than one division, after
    // camiaFailure has been checked.
    const CamiaOutcome &c = *session.camia();
    QJsonArray persons;
    for (qsizetype i = 0; i < c.persons.size(); ++i) {
        // pay is each person's numerator over the table's common denominator, written once as
        // payda. A person missing from the shares map gets 0.
        QJsonObject o{{u"ad"_s, session.personName(c.persons[i])},
                      {u"pay"_s, c.table.shares.value(c.persons[i])},
                      {u"yuzde"_s, ProgramLanguage::percent(c.percentHundredths[i])},
                      {u"hisse"_s, ProgramLanguage::hundredths(c.kurus[i])},
                      {u"kurus"_s, c.kurus[i]}};
        // The relation is taken from the first division's derivation, even for persons who entered
        // through a later death.
        addPerson(o, session, c.persons[i], session.division(0).derivation.relationOf(c.persons[i]));
        persons.append(o);
    }
    QJsonObject camia{{u"payda"_s, c.table.denominator},
                      {u"kisiler"_s, persons},
                      {u"asamalar"_s, QJsonArray::fromStringList(c.stageTexts)},
                      {u"notlar"_s, QJsonArray::fromStringList(c.notes)}};
    // hazine is written only when some estate left a part to the treasury.
    if (c.hasTreasury()) {
        camia.insert(
            u"hazine"_s,
            QJsonObject{{u"ad"_s, CamiaOutcome::treasuryName()},
                        {u"pay"_s, c.table.treasury},
                        {u"yuzde"_s, ProgramLanguage::percent(c.treasuryPercentHundredths)},
                        {u"hisse"_s, ProgramLanguage::hundredths(c.treasuryKurus)},
                        {u"kurus"_s, c.treasuryKurus}});
    }
    return camia;
}

// The family around the deceased: who he is, the dates, and the relatives who are not heirs.
QJsonObject familyObject(const CaseSession &session)
{
    const CaseState &state = session.state();
    const Person *deceased = state.deceasedPerson();
    QJsonArray others;
    // The non-heirs come from the first division's derivation only, each with its reason and
    // relation.
    for (const NotHeir &n : session.division(0).derivation.others) {
        QJsonObject o{{u"neden"_s, n.reason}};
        addPerson(o, session, n.person, n.relation);
        others.append(o);
    }
    // An empty date becomes JSON null; any other date is written in its GEDCOM text form.
    const auto date = [](const GenealogyDate &d) { return d.isEmpty() ? QJsonValue() : QJsonValue(d.gedcomText()); };
    return {{u"muris"_s, personObject(session, state.deceased)},
            {u"olum"_s, deceased ? date(deceased->death) : QJsonValue()},
            {u"taksim"_s, date(state.divisionDate)},
            {u"mirasci_olmayanlar"_s, others}};
}

// Each heir line's person before the table, then the relatives who are not heirs.
void printPersons(const CaseSession &session, QTextStream &out)
{
    const Division &d = session.division(0);
    const Person *deceased = session.state().deceasedPerson();
    // The deceased's xref follows his name in parentheses, and the death and division dates follow
    // only when known.
    QString name = deceased ? PersonNames::shown(deceased->name) : QString();
    if (deceased && !deceased->xref.isEmpty())
        name += u" ("_s + deceased->xref + u')';
    out << QCoreApplication::translate("HesapCommandLine", "Muris: %1").arg(name);
    if (deceased && !deceased->death.isEmpty())
        out << QCoreApplication::translate("HesapCommandLine", ", ölüm %1").arg(deceased->death.turkishText());
    if (!session.state().divisionDate.isEmpty())
        out << QCoreApplication::translate("HesapCommandLine", ", taksim %1").arg(session.state().divisionDate.turkishText());
    out << '\n';
    // One line per heir row of the first division, in the list's order, with its line number,
    // name, xref and relation.
    for (const ResultRow &r : d.result.rows) {
        const Person *p = session.state().family.person(r.person);
        out << QCoreApplication::translate("HesapCommandLine", "  %1. satır: %2%3 — %4\n").arg(r.lineNo)
                   .arg(p ? PersonNames::shown(p->name) : QString(),
                        p && !p->xref.isEmpty() ? u" ("_s + p->xref + u')' : QString(), d.derivation.relationOf(r.person));
    }
    if (!d.derivation.others.isEmpty()) {
        out << QCoreApplication::translate("HesapCommandLine", "Mirasçı olmayan yakınlar:\n");
        for (const NotHeir &n : d.derivation.others) {
            const Person *p = session.state().family.person(n.person);
            out << u"  %1%2 — %3: %4\n"_s.arg(p ? PersonNames::shown(p->name) : QString(),
                                              p && !p->xref.isEmpty() ? u" ("_s + p->xref + u')' : QString(),
                                              n.relation, n.reason);
        }
    }
    out << '\n';
}

// The later divisions one after the other, then the combined table.
void printDeaths(const CaseSession &session, bool explain, QTextStream &out)
{
    // Starts from 1 because run already printed the first division.
    for (int d = 1; d < session.divisionCount(); ++d) {
        const Division &division = session.division(d);
        const SettlementInput own = session.settlementInput(d);
        out << u"\n"_s << division.title;
        // The own property and the amount received from earlier estates each appear only when
        // greater than zero.
        if (own.grossDigits.toLongLong() > 0)
            out << QCoreApplication::translate("HesapCommandLine", ", kendi malı %1").arg(ProgramLanguage::estate(own.grossDigits));
        if (division.received > 0)
            out << QCoreApplication::translate("HesapCommandLine", ", önceki terekelerden aldığı %1")
                       .arg(ProgramLanguage::hundredths(division.received));
        out << u"\n"_s;
        const CaseResult &result = division.result;
        // The settlement summary is printed only when the division has deductions, as for the
        // first estate.
        if (result.settlementInput.hasDeductions()) {
            for (const QString &line : SettlementTexts::summary(result.settlementInput, result.settlement))
                out << line << '\n';
            out << '\n';
        }
        QList<QStringList> explanations;
        if (explain) {
            for (const ResultRow &r : result.rows)
                explanations << explanationOf(session, d, r);
        }
        printTable(ResultList::table(result), explanations, out);
    }
    // Dereferenced unchecked; reached only after run has checked camiaFailure.
    const CamiaOutcome &c = *session.camia();
    out << QCoreApplication::translate("HesapCommandLine", "\nCÂMİA (payda %1)\n").arg(c.table.denominator);
    ResultTable table;
    // Two empty key columns come first so printTable's layout and skipped columns apply to this
    // table as well.
    table.headers = {QString(),
                     QString(),
                     QCoreApplication::translate("HesapCommandLine", "KİŞİ"),
                     QCoreApplication::translate("HesapCommandLine", "AD"),
                     QCoreApplication::translate("HesapCommandLine", "PAY"),
                     QCoreApplication::translate("HesapCommandLine", "YÜZDE %"),
                     QCoreApplication::translate("HesapCommandLine", "HİSSE")};
    for (qsizetype i = 0; i < c.persons.size(); ++i) {
        table.lines << QStringList{QString(),
                                   QString(),
                                   QString::number(c.persons[i]),
                                   session.personName(c.persons[i]),
                                   u"%1/%2"_s.arg(c.table.shares.value(c.persons[i])).arg(c.table.denominator),
                                   ProgramLanguage::percent(c.percentHundredths[i]),
                                   ProgramLanguage::hundredths(c.kurus[i])};
    }
    if (c.hasTreasury()) {
        table.lines << QStringList{QString(),
                                   QString(),
                                   QString(),
                                   CamiaOutcome::treasuryName(),
                                   u"%1/%2"_s.arg(c.table.treasury).arg(c.table.denominator),
                                   ProgramLanguage::percent(c.treasuryPercentHundredths),
                                   ProgramLanguage::hundredths(c.treasuryKurus)};
    }
    printTable(table, {}, out);
    // Stage texts first, then notes, one per line, under the table.
    for (const QString &line : c.stageTexts + c.notes)
        out << line << '\n';
}

// The settlement in kuruş: from the gross estate to the heirs' net amount.
QJsonObject estateObject(const CaseResult &result)
{
    // Amounts are in kuruş as the settlement computed them; debtsExceedEstate is a boolean.
    const SettlementResult &s = result.settlement;
    return {{u"brut"_s, s.gross},
            {u"techiz"_s, s.funeral},
            {u"borc"_s, s.debts},
            {u"kalan"_s, s.remaining},
            {u"ucte_bir"_s, s.third},
            {u"vasiyet_istenen"_s, s.bequestsAsked},
            {u"vasiyet_odenen"_s, s.bequestsPaid},
            {u"net"_s, s.net},
            {u"borclar_terekeyi_asiyor"_s, s.debtsExceedEstate},
            {u"dagitilmayan"_s, s.undistributed}};
}

QJsonArray creditorArray(const CaseResult &result)
{
    QJsonArray out;
    const QList<Creditor> &creditors = result.settlementInput.creditors;
    for (qsizetype i = 0; i < creditors.size(); ++i) {
        // The claim is whole lira digits times 100; paid comes from creditorsPaid by index, and is
        // 0 when that list is shorter.
        out.append(QJsonObject{{u"ad"_s, SettlementTexts::creditorName(creditors, i)},
                               {u"alacak"_s, creditors[i].amountDigits.toLongLong() * 100},
                               {u"odenen"_s, result.settlement.creditorsPaid.value(i)}});
    }
    return out;
}

QJsonArray bequestArray(const CaseResult &result)
{
    QJsonArray out;
    const QList<Bequest> &bequests = result.settlementInput.bequests;
    for (qsizetype i = 0; i < bequests.size(); ++i) {
        // value() gives a default outcome when the settlement has fewer outcomes than bequests.
        const BequestOutcome o = result.settlement.bequests.value(i);
        QJsonObject b{{u"kime"_s, bequests[i].beneficiary},
                      {u"istenen"_s, o.asked},
                      {u"odenen"_s, o.paid},
                      {u"mirasciya"_s, o.toHeir},
                      {u"ucte_bire_indirildi"_s, o.cutToThird && o.paid < o.asked},
                      {u"oranla_indirildi"_s, o.scaledDown && o.paid < o.asked}};
        // oran appears only for a fractional bequest.
        if (bequests[i].isFraction())
            b.insert(u"oran"_s, u"%1/%2"_s.arg(bequests[i].numerator).arg(bequests[i].denominator));
        out.append(b);
    }
    return out;
}

// The Hanafi division beside the Civil Code's, for --tmk.
CivilCodeComparison::Comparison comparisonOf(const CaseSession &session)
{
    // Compared as of the day the run happens.
    const QDate day = QDate::currentDate();
    return CivilCodeComparison::compare(session.state(), session.outcome(),
                                        GenealogyDate::fromDay(day.year(), day.month(), day.day()));
}

// "3/16", in plain digits whatever the language.
QString plainFraction(const ExactFraction &f)
{
    // Uses the numbers' own digit text, unlike ProgramLanguage's formatting, so JSON and text
    // fractions are the same in every language.
    return f.numerator().toString() + u'/' + f.denominator().toString();
}

// The comparison as a text table, each person's explanation under him where asked for, and the notes.
void printComparison(const CivilCodeComparison::Comparison &c, bool explain, QTextStream &out)
{
    out << QCoreApplication::translate("HesapCommandLine",
                                       "\nHANEFİ / KANUN (TMK) — tutarlar teçhiz ve borçlardan sonra kalan %1 üzerinden\n")
               .arg(ProgramLanguage::hundredths(c.net));
    // On failure, only the heading and the failure text are printed. run then reports it on err
    // and exits with CalculationFailed.
    if (c.failure) {
        out << *c.failure << '\n';
        return;
    }
    QList<QStringList> lines;
    for (const CivilCodeComparison::Row &r : c.rows)
        lines << CivilCodeComparison::cells(r);
    // The total line is appended after the person rows and counts in the column widths.
    lines << CivilCodeComparison::totalCells(c);
    const QStringList headers = CivilCodeComparison::headers();
    QList<qsizetype> width(headers.size(), 0);
    for (qsizetype col = 0; col < headers.size(); ++col) {
        width[col] = headers[col].size();
        for (const QStringList &line : std::as_const(lines))
            width[col] = std::max(width[col], line.value(col).size());
    }
    const auto print = [&](const QStringList &cells) {
        QString text;
        for (qsizetype col = 0; col < headers.size(); ++col) {
            if (col > 0)
                text += u"  "_s;
            // The name and relation columns are left-justified and all others right-justified, as
            // in printTable.
            const bool left = col == CivilCodeComparison::NameColumn || col == CivilCodeComparison::RelationColumn;
            text += left ? cells.value(col).leftJustified(width[col]) : cells.value(col).rightJustified(width[col]);
        }
        while (text.endsWith(u' '))
            text.chop(1);
        out << text << '\n';
    };
    print(headers);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        print(lines[i]);
        // Only person rows can carry an explanation; the total line comes after c.rows and gets
        // none.
        if (explain && i < c.rows.size() && !c.rows[i].explanation.isEmpty())
            out << u"    "_s << c.rows[i].explanation << '\n';
    }
    out << QCoreApplication::translate("HesapCommandLine", "Vasiyetle tasarruf edilebilecek kısım: %1")
               .arg(plainFraction(c.disposable))
        << '\n';
    for (const QString &note : c.notes)
        out << note << '\n';
}

// The comparison in JSON: every heir under either division with his Code share of the whole estate
// ("pay"), its reserved portion ("sakli_pay") and amount, beside the Hanafi ones; the state without a
// person number or identifier.
QJsonObject comparisonObject(const CaseSession &session, const CivilCodeComparison::Comparison &c, bool explain)
{
    QJsonArray persons;
    for (const CivilCodeComparison::Row &r : c.rows) {
        QJsonObject o;
        // The state's row has no person: kisi, xref and iliski are null and its name comes from
        // the row itself.
        if (r.isState()) {
            o.insert(u"kisi"_s, QJsonValue());
            o.insert(u"isim"_s, r.name);
            o.insert(u"xref"_s, QJsonValue());
            o.insert(u"iliski"_s, QJsonValue());
        } else {
            addPerson(o, session, r.person, r.relation);
        }
        o.insert(u"pay"_s, plainFraction(r.code));
        o.insert(u"yuzde"_s, ProgramLanguage::percent(r.codePercent));
        o.insert(u"kurus"_s, r.codeKurus);
        o.insert(u"sakli_pay"_s, plainFraction(r.reserved));
        o.insert(u"sakli_kurus"_s, r.reservedKurus);
        o.insert(u"hanefi_pay"_s, plainFraction(r.hanafi));
        o.insert(u"hanefi_yuzde"_s, ProgramLanguage::percent(r.hanafiPercent));
        o.insert(u"hanefi_kurus"_s, r.hanafiKurus);
        o.insert(u"fark"_s, plainFraction(r.difference()));
        o.insert(u"fark_kurus"_s, r.differenceKurus());
        if (explain)
            o.insert(u"aciklama"_s, r.explanation);
        persons.append(o);
    }
    QJsonObject out{{u"net"_s, c.net},
                    {u"tasarruf_edilebilir"_s, plainFraction(c.disposable)},
                    {u"kisiler"_s, persons},
                    {u"notlar"_s, QJsonArray::fromStringList(c.notes)}};
    // hata appears only when the comparison failed; the other fields are written either way.
    if (c.failure)
        out.insert(u"hata"_s, *c.failure);
    return out;
}

// --cenin and the views applied to the loaded case; the refusal, or empty.
QString applySuppositions(std::optional<qint64> unbornKind, std::optional<int> unbornCount,
                          std::optional<int> hunsaView, CaseSession &session)
{
    // The hunsa view and the reserved child count are set before the unborn heir is admitted into
    // the first division. The refusal text of that admission is returned, empty when it is
    // accepted.
    if (hunsaView)
        session.setHunsaView(HunsaView(*hunsaView));
    if (unbornCount)
        session.setUnbornReserved(*unbornCount);
    if (unbornKind)
        return session.admitUnborn(0, *unbornKind);
    return {};
}

// The ordinary list's line of an heir of the supposed case: its identifier, or 0.
qint64 rowIdOf(const Division &d, int person, qint64 kind)
{
    // Prefers the row with both the person and the kind. Otherwise it gives the first row of the
    // person, and 0 when the person has no row. Example: rows (id 4, person 7, kind 16) and (id 5,
    // person 7, kind 17) give 5 for kind 17 and 4 for kind 12.
    qint64 byPerson = 0;
    for (const ResultRow &r : d.result.rows) {
        if (r.person != person)
            continue;
        if (r.murisId == kind)
            return r.id;
        if (byPerson == 0)
            byPerson = r.id;
    }
    return byPerson;
}

// Heirs not yet known: every supposition's table, what each heir row receives now, the reserve, the
// notes; and, once the outcome is recorded, each row's difference.
QJsonObject suppositionObject(const CaseSession &session, bool explain)
{
    const Division &d = session.division(0);
    const DivisionSuppositions &s = *d.suppositions;
    const auto f = Suppositions::fractionText;
    QJsonArray tables;
    // When the outcome has been recorded, the tables shown are the ones from before it; otherwise
    // the current result's.
    const SuppositionResult &shown = s.before ? *s.before : s.result;
    for (const Supposition &t : shown.suppositions) {
        QJsonArray rows;
        for (const SuppositionLine &l : t.lines) {
            const HeirKind *kind = HeirCatalogue::find(l.kind);
            QJsonObject o{{u"MurisID"_s, l.kind},
                          {u"ad"_s, kind ? kind->resultName.trimmed() : QString()},
                          {u"pay"_s, f(l.share)}};
            // A line with heir ≥ 0 is a known heir; a negative heir marks the unborn child's line,
            // written without an ID and with cenin true.
            if (l.heir >= 0) {
                const int person = s.persons.value(l.heir);
                o.insert(u"ID"_s, rowIdOf(d, person, s.supposed.heirs[l.heir].kind));
                addPerson(o, session, person, d.derivation.relationOf(person));
            } else {
                o.insert(u"ID"_s, QJsonValue());
                o.insert(u"cenin"_s, true);
            }
            rows.append(o);
        }
        tables.append(QJsonObject{{u"ad"_s, t.name}, {u"varisler"_s, rows}});
    }
    // The children born: their persons in the order the birth counts them (sons, then daughters).
    QList<int> born;
    // If several birth outcomes match this deceased, the last one wins.
    for (const RecordedOutcome &o : session.state().suppositions.outcomes) {
        if (o.kind == OutcomeKind::Birth && o.deceased == d.deceased)
            born = o.born;
    }
    QJsonArray now;
    for (const ResultRow &r : d.result.rows) {
        // The unborn person's row is skipped until a recorded birth lists him.
        if (r.person != 0 && r.person == s.unbornPerson && !born.contains(r.person))
            continue; // the child in the womb has no row of his own
        QJsonObject o{{u"ID"_s, r.id}};
        addPerson(o, session, r.person);
        const qsizetype child = born.indexOf(r.person);
        ExactFraction share;
        qint64 kurus = 0;
        std::optional<ExactFraction> difference;
        std::optional<qint64> differenceKurus;
        QStringList why;
        // A born child's share, amount and difference are taken by his position in the birth's
        // list.
        if (child >= 0) {
            share = s.result.children.value(child).share;
            kurus = s.money.children.value(child);
            if (s.change) {
                difference = s.change->children.value(child);
                differenceKurus = s.change->childrenKurus.value(child);
            }
        } else {
            // The first supposed heir of the person is used, unless one has the row's kind; the
            // last such match wins.
            const QList<int> heirs = s.heirsOf(r.person);
            int heir = heirs.isEmpty() ? -1 : heirs.first();
            for (int h : heirs) {
                if (s.supposed.heirs[h].kind == r.murisId)
                    heir = h;
            }
            // A row with no supposed heir keeps a zero share, zero amount and no explanation.
            if (heir >= 0) {
                share = s.result.now.value(heir);
                kurus = s.money.now.value(heir);
                why = s.result.explanations.value(heir);
                if (s.change) {
                    difference = s.change->heirs.value(heir);
                    differenceKurus = s.change->heirsKurus.value(heir);
                }
            }
        }
        o.insert(u"pay"_s, f(share));
        o.insert(u"kurus"_s, kurus);
        if (difference) {
            o.insert(u"fark"_s, f(*difference));
            o.insert(u"fark_kurus"_s, *differenceKurus);
        }
        if (explain)
            o.insert(u"aciklama"_s, QJsonArray::fromStringList(why));
        now.append(o);
    }
    // kesin is true when the result is no longer provisional; notes are the result's notes
    // followed by the list notes.
    QJsonObject out{{u"senaryolar"_s, tables},
                    {u"simdi"_s, now},
                    {u"ayrilan"_s, QJsonObject{{u"pay"_s, f(s.result.reserve)}, {u"kurus"_s, s.money.reserve}}},
                    {u"kesin"_s, !s.result.provisional},
                    {u"notlar"_s, QJsonArray::fromStringList(s.result.notes + s.listNotes)}};
    if (s.change)
        out.insert(u"farklar"_s, QJsonArray::fromStringList(s.change->sentences));
    return out;
}

} // namespace

// The text after --help, and after every input error, is followed by the catalogue's codes when
// help was asked for.
QString HesapCommandLine::usage()
{
    return QCoreApplication::translate("HesapCommandLine", "Kullanım: varzun-hesap [--yusuf] [--haceriye] [--tereke N] [--aciklama] [--json] VARİS...\n"
           "          varzun-hesap --dosya DOSYA [SEÇENEK...] [VARİS...]\n"
           "          varzun-hesap --gedcom DOSYA --muris XREF [--olum YYYY-AA-GG] [--taksim YYYY-AA-GG] [SEÇENEK...]\n"
           "\n"
           "Mirası, verilen varisler arasında Hanefi mezhebine göre paylaştırır ve sonuç listesini yazar.\n"
           "\n"
           "VARİS: KOD[xADET][:BAYRAK...]\n"
           "  KOD     varis türünün kodu (1-25, 30-37, 50-54, 60-87, 90-103; liste için --help)\n"
           "  ADET    bu türden kaç varis olduğu, 1 ile 1000 arası (varsayılan 1)\n"
           "  BAYRAK  g: Müslüman değil, s: ölümüne sebep oldu, a: evlatlık alındı, v: evlatlık verildi\n"
           "          k: kayıp, h: cinsiyeti belirsiz (hünsa; çiftin erkek koduyla, 16:h gibi)\n"
           "\n"
           "Seçenekler:\n"
           "  --yusuf      Zevi'l Erham için İmam Ebu Yusuf'un yolu (varsayılan: İmam Muhammed)\n"
           "  --haceriye   Haceriye sorusunu \"Evet\" ile cevaplar (varsayılan: Hayır)\n"
           "  --tereke N   terekenin tamamı (brüt), yalnız rakam, en çok 12 basamak (varsayılan 0)\n"
           "  --techiz N   teçhiz ve tekfin giderleri\n"
           "  --borc N     bir alacaklının alacağı (her alacaklı için bir kez); mehir de bir borçtur\n"
           "  --vasiyet DEGER[@KIME]\n"
           "               vasiyet: DEGER bir tutar ya da borçlardan sonra kalanın bir kesri (1/3 gibi);\n"
           "               KIME bir ad ya da #K (K. mirasçı, adetler açılarak sayılır)\n"
           "  --izin hepsi|yok|K,K...\n"
           "               üçte biri aşan vasiyete ve mirasçıya vasiyete izin veren mirasçılar (varsayılan yok)\n"
           "  --imameyn    vasiyetler üçte biri paylaşırken İmameyn'in görüşü (varsayılan Ebu Hanife)\n"
           "  --vefat P [--mal N] [--ayni-anda] VARİS...\n"
           "               P. kişi taksimden önce vefat etti (kendi malı N); ardından gelen varisler onun\n"
           "               mirasçılarıdır. Kişiler: önce ilk murisin varisleri sırasıyla (adetler açılarak),\n"
           "               sonra her vefatın yeni mirasçıları. KOD=Q, hesapta zaten olan Q. kişidir (11=3:g).\n"
           "               --ayni-anda: bir önceki vefatla aynı anda ya da sırası bilinmeden öldü.\n"
           "               Bir --vefat'tan sonra gelen --techiz, --borc, --vasiyet, --izin ve --imameyn\n"
           "               onun terekesine (kendi malı ve önceki terekelerden aldıkları) uygulanır;\n"
           "               #K ve K orada onun K. mirasçısıdır.\n"
           "  --cenin KOD  ana rahminde bir cenin: KOD çiftinin erkek kodu (16 çocuğu, 17 oğlunun çocuğu,\n"
           "               10 ana baba bir, 12 baba bir, 8 ana bir kardeşi)\n"
           "  --cenin-sayisi 1|2|3|4\n"
           "               cenin için ayrılacak çocuk sayısı (varsayılan 1, fetva)\n"
           "  --hunsa-gorusu hanife|yusuf|muhammed\n"
           "               hünsanın payında görüş (varsayılan hanife, fetva)\n"
           "  --aciklama   her varisin açıklamasını da yazar\n"
           "  --tmk        her kişinin Türk Medeni Kanunu'na göre payını ve saklı payını Hanefi payının\n"
           "               yanında yazar (JSON'da \"tmk\")\n"
           "  --dosya D    kaydedilmiş D dosyasındaki hesabı açar; verilen varisler ona eklenir,\n"
           "               --tereke ve --yusuf dosyadaki değerlerin yerine geçer\n"
           "  --kaydet D   hesabı ayrıca D dosyasına kaydeder (.varzun)\n"
           "  --gedcom D   mirasçıları D soy ağacı dosyasındaki (GEDCOM 5.5/5.5.1) aileden bulur\n"
           "  --muris XREF soy ağacında murisin kimliği (@I12@ gibi)\n"
           "  --olum T     murisin ölüm tarihi (YYYY-AA-GG); dosyada yoksa ya da onun yerine\n"
           "  --taksim T   terekenin taksim tarihi (YYYY-AA-GG): murisden sonra ve bu tarihten önce ölen\n"
           "               mirasçıların payları kendi mirasçılarına geçer\n"
           "               Soy ağacıyla #K ve --izin K, sonuç listesinin K. satırıdır.\n"
           "  --json       sonucu tek bir JSON nesnesi olarak yazar\n"
           "  --dil D      iletilerin ve açıklamaların dili: tr (varsayılan), en ya da ar; JSON anahtarları\n"
           "               değişmez\n"
           "  --ayrinti    bir hata iletisinin altına veritabanının kendi ayrıntılarını da yazar\n"
           "  --help       bu yardımı gösterir\n"
           "\n"
           "Örnek: varzun-hesap 4 11x2 7   (kocası, iki ana baba bir kız kardeşi, annesi)\n"
           "Çıkış kodu: 0 başarılı, 1 hesaplama yapılamadı, 2 hatalı giriş veya kabul edilmeyen varis,\n"
           "3 dosya kaydedilemedi.\n");
}

// Reads KOD[=Q][xADET][:FLAGS]. Example: "11x2:g" gives code 11, count 2 and not Muslim; "11=3:g"
// gives code 11 for person 3. The first refusal found is returned, and an empty string means the
// heir is filled in.
QString HesapCommandLine::parseHeir(const QString &argument, Heir &heir)
{
    const qsizetype colon = argument.indexOf(u':');
    QString head = colon < 0 ? argument : argument.left(colon);
    const QString flags = colon < 0 ? QString() : argument.mid(colon + 1);
    // "KOD=Q": one heir who is person Q, already in the case.
    if (const qsizetype equals = head.indexOf(u'='); equals >= 0) {
        // A person number is 1 to 6 digits and at least 1. The "=Q" part is cut off before the
        // code and count are read.
        const QString person = head.mid(equals + 1);
        head = head.left(equals);
        if (!TurkishNumber::isDigits(person) || person.size() > 6 || person.toInt() < 1)
            return QCoreApplication::translate("HesapCommandLine", "Kişi numarası geçersiz \"%1\": %2").arg(echoed(person), echoed(argument));
        heir.person = person.toInt();
        // With "=Q", an "x" left in the code part is refused. Example: "11x2=3" leaves "11x2" and
        // is refused. "11=3x2" is already refused above, because "3x2" is not digits.
        if (head.contains(u'x', Qt::CaseInsensitive))
            return QCoreApplication::translate("HesapCommandLine", "Hesapta olan bir kişi tek bir mirasçıdır; adet verilemez: %1").arg(echoed(argument));
    }
    const qsizetype x = head.indexOf(u'x', 0, Qt::CaseInsensitive);
    const QString code = x < 0 ? head : head.left(x);

    // A code is at most 3 digits and must be in the catalogue; code stays 0 when it is not digits.
    bool ok = TurkishNumber::isDigits(code) && code.size() <= 3;
    heir.code = ok ? code.toLongLong() : 0;
    if (!ok || !HeirCatalogue::find(heir.code))
        return u"Bilinmeyen varis kodu \"%1\": %2"_s.arg(echoed(code), echoed(argument));

    if (x >= 0) {
        const QString count = head.mid(x + 1);
        // A count is at most 4 digits and lies between 1 and maxCount; with no "x" the heir's
        // default count is kept.
        ok = TurkishNumber::isDigits(count) && count.size() <= 4;
        heir.count = ok ? count.toInt() : 0;
        if (!ok || heir.count < 1 || heir.count > maxCount)
            return QCoreApplication::translate("HesapCommandLine", "Geçersiz adet \"%1\" (1 ile %2 arasında bir sayı olmalı): %3").arg(echoed(count))
                .arg(maxCount)
                .arg(echoed(argument));
    }
    // Flags may repeat, and extra colons are passed over, so "16::h" is the same as "16:h". Any
    // other character is refused.
    for (QChar f : flags) {
        if (f == u'g')
            heir.notMuslim = true;
        else if (f == u's')
            heir.causedDeath = true;
        else if (f == u'a')
            heir.adoptedIn = true;
        else if (f == u'v')
            heir.givenAway = true;
        else if (f == u'k')
            heir.missing = true;
        else if (f == u'h')
            heir.hunsa = true;
        else if (f != u':')
            return QCoreApplication::translate("HesapCommandLine", "Bilinmeyen bayrak \"%1\" (g, s, a, v, k veya h olmalı): %2").arg(f).arg(echoed(argument));
    }
    // h only goes on the male code of a kind that has a female form, and a heir cannot be both
    // missing and hunsa.
    if (heir.hunsa && !HeirPairs::ofMale(heir.code))
        return QCoreApplication::translate("HesapCommandLine", "h bayrağı yalnız erkek ve kadın biçimi olan bir türün erkek koduna verilir (16:h gibi): %1").arg(
            echoed(argument));
    if (heir.hunsa && heir.missing)
        return QCoreApplication::translate("HesapCommandLine", "Bir varis hem kayıp hem hünsa olarak verilemez: %1").arg(echoed(argument));
    return {};
}

QString HesapCommandLine::parseSupposition(const QString &option, const QString &value, Options &options)
{
    if (option == u"--cenin"_s) {
        // Only these five codes can be an unborn child. The value is refused unless it is at most
        // 3 digits.
        static const QList<qint64> kinds{16, 17, 10, 12, 8};
        if (!TurkishNumber::isDigits(value) || value.size() > 3 || !kinds.contains(value.toLongLong()))
            return QCoreApplication::translate("HesapCommandLine", "--cenin: cenin 16 (çocuğu), 17 (oğlunun çocuğu), 10 (ana baba bir kardeşi), 12 (baba bir "
                   "kardeşi) ya da 8 (ana bir kardeşi) olarak verilir: %1").arg(echoed(value));
        // A second --cenin is refused; more children are reserved through --cenin-sayisi instead.
        if (options.unbornKind)
            return QCoreApplication::translate("HesapCommandLine", "--cenin bir kez verilir; ikizler için --cenin-sayisi ile ayrılacak çocuk sayısını seçiniz.");
        options.unbornKind = value.toLongLong();
    } else if (option == u"--cenin-sayisi"_s) {
        // One character between "1" and "4" by string comparison, so "0", "5" and "12" are all
        // refused.
        if (value.size() != 1 || value < u"1"_s || value > u"4"_s)
            return QCoreApplication::translate("HesapCommandLine", "--cenin-sayisi 1, 2, 3 ya da 4 olmalı: %1").arg(echoed(value));
        options.unbornCount = value.toInt();
    } else {
        static const QStringList views{u"hanife"_s, u"yusuf"_s, u"muhammed"_s};
        if (!views.contains(value))
            return QCoreApplication::translate("HesapCommandLine", "--hunsa-gorusu hanife, yusuf ya da muhammed olmalı: %1").arg(echoed(value));
        // The view is stored as its index in this list (hanife 0, yusuf 1, muhammed 2) and cast to
        // HunsaView in applySuppositions.
        options.hunsaView = int(views.indexOf(value));
    }
    return {};
}

// The funeral cost is replaced only when given. Each debt becomes one more unnamed creditor, after
// any creditors the input already had.
QString HesapCommandLine::applySettlement(const Deductions &options, const QList<CaseHeir> &heirs, SettlementInput &s)
{
    if (!options.funeral.isEmpty())
        s.funeralDigits = options.funeral;
    for (const QString &debt : options.debts)
        s.creditors << Creditor{QString(), debt};
    // Persons are the heirs in order, counts expanded: "#K" is the K-th.
    const qsizetype persons = heirs.size();
    // A 1-based position among heirs, whose counts are already expanded. It must be plain digits,
    // which refuses "+2" and " 2", and lie within the heir count. Example: with 3 heirs, "#4" is
    // refused.
    const auto person = [persons](const QString &text, qint64 &position) {
        bool ok = false;
        position = text.toLongLong(&ok);
        return ok && TurkishNumber::isDigits(text) && position >= 1 && position <= persons;
    };
    for (const QString &written : options.bequests) {
        const qsizetype at = written.indexOf(u'@');
        const QString value = at < 0 ? written : written.left(at);
        const QString to = at < 0 ? QString() : written.mid(at + 1);
        Bequest b;
        // A value with "/" is read as a fraction. Otherwise it must be a non-zero lira amount.
        // Zero and other text get the generic message; too large an amount gets Money's message.
        if (value.contains(u'/')) {
            if (const QString problem = Settlement::fractionProblem(value, b.numerator, b.denominator);
                !problem.isEmpty())
                return problem;
        } else if (const Money::Reading amount = Money::readLiraDigits(value);
                   amount.isAmount() && !amount.value().isZero()) {
            b.amountDigits = amount.value().liraDigits();
        } else if (amount.outcome == Money::Outcome::TooLarge) {
            return u"--vasiyet %1: %2"_s.arg(echoed(value), Money::tooLarge());
        } else {
            return QCoreApplication::translate("HesapCommandLine", "Vasiyet bir tutar (yalnız rakam) ya da bir kesir olmalı: %1").arg(echoed(value));
        }
        // "#K" names the beneficiary by the K-th heir's kind with "(#K)" after it and records K as
        // the heir. Any other text, including none, is taken as the beneficiary's name.
        if (to.startsWith(u'#')) {
            if (!person(to.mid(1), b.heirId))
                return QCoreApplication::translate("HesapCommandLine", "Vasiyet edilen mirasçı yok: %1 (%2 kişi var)").arg(echoed(to)).arg(persons);
            const HeirKind *kind = HeirCatalogue::find(heirs[b.heirId - 1].kind);
            b.beneficiary = (kind ? HeirCatalogue::resultName(*kind).trimmed() : QString()) + u" ("_s + to + u')';
        } else {
            b.beneficiary = to;
        }
        s.bequests << b;
    }
    if (options.imameyn)
        s.view = BequestView::Imameyn;
    // Any --izin value clears the selected heirs first. "hepsi" and "yok" set the mode; anything
    // else is a comma list of positions. Example: "1, 3" selects heirs 1 and 3 after trimming.
    if (!options.consent.isEmpty()) {
        s.consentingHeirs.clear();
        if (options.consent == u"hepsi"_s) {
            s.consent = ConsentMode::Everybody;
        } else if (options.consent == u"yok"_s) {
            s.consent = ConsentMode::Nobody;
        } else {
            s.consent = ConsentMode::Selected;
            for (const QString &k : options.consent.split(u',')) {
                qint64 position = 0;
                if (!person(k.trimmed(), position))
                    return QCoreApplication::translate("HesapCommandLine", "--izin: \"hepsi\", \"yok\" ya da kişi numaraları (1 ile %1 arası) olmalı: %2")
                        .arg(persons)
                        .arg(echoed(options.consent));
                s.consentingHeirs << position;
            }
        }
    }
    return {};
}

// One pass over the arguments. Repeated value options overwrite earlier ones, so the last --tereke
// wins; --borc and --vasiyet add up. The cross-checks that follow run only after every argument
// has been read.
QString HesapCommandLine::parse(const QStringList &arguments, Options &options)
{
    // Deductions given after a --vefat come out of that dead heir's own estate.
    const auto deductions = [&options]() -> Deductions & {
        // Before any --vefat, deductions go to the first estate; after one, they go to the most
        // recent death's estate.
        return options.deaths.isEmpty() ? options.deductions : options.deaths.last().deductions;
    };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        if (a == u"--help"_s || a == u"-h"_s) {
            options.help = true;
        } else if (a == u"--yusuf"_s) {
            options.yusuf = true;
        } else if (a == u"--haceriye"_s) {
            options.haceriye = true;
        } else if (a == u"--json"_s) {
            options.json = true;
        } else if (a == u"--aciklama"_s) {
            options.explain = true;
        } else if (a == u"--ayrinti"_s) {
            options.details = true;
        } else if (a == u"--dil"_s) {
            // Read and applied before the rest (see languageOf), so that every message is in it.
            ++i;
        } else if (a == u"--tmk"_s) {
            options.tmk = true;
        } else if (a == u"--tereke"_s || a.startsWith(u"--tereke="_s)) {
            QString value;
            if (a == u"--tereke"_s) {
                if (i + 1 >= arguments.size())
                    return QCoreApplication::translate("HesapCommandLine", "--tereke seçeneğinin değeri eksik.");
                value = arguments[++i];
            } else {
                // "--tereke=" is 9 characters long, so the value starts right after it.
                value = a.mid(9);
            }
            QString digits;
            if (const QString problem = readAmount(u"--tereke"_s, value, digits); !problem.isEmpty())
                return problem;
            options.estate = digits;
        } else if (a == u"--techiz"_s || a == u"--borc"_s) {
            if (i + 1 >= arguments.size())
                return QCoreApplication::translate("HesapCommandLine", "%1 seçeneğinin değeri eksik.").arg(a);
            QString digits;
            if (const QString problem = readAmount(a, arguments[++i], digits); !problem.isEmpty())
                return problem;
            if (a == u"--techiz"_s)
                deductions().funeral = digits;
            else
                deductions().debts << digits;
        } else if (a == u"--vasiyet"_s || a == u"--izin"_s) {
            if (i + 1 >= arguments.size())
                return QCoreApplication::translate("HesapCommandLine", "%1 seçeneğinin değeri eksik.").arg(a);
            if (a == u"--vasiyet"_s)
                deductions().bequests << arguments[++i];
            else
                deductions().consent = arguments[++i];
        } else if (a == u"--imameyn"_s) {
            deductions().imameyn = true;
        } else if (a == u"--vefat"_s) {
            if (i + 1 >= arguments.size())
                return QCoreApplication::translate("HesapCommandLine", "--vefat seçeneğinin değeri eksik.");
            const QString person = arguments[++i];
            if (!TurkishNumber::isDigits(person) || person.size() > 6 || person.toInt() < 1)
                return QCoreApplication::translate("HesapCommandLine", "--vefat bir kişi numarası ister (1, 2, ...): %1").arg(echoed(person));
            Death death;
            death.person = person.toInt();
            options.deaths << death;
        } else if (a == u"--mal"_s || a == u"--ayni-anda"_s) {
            if (options.deaths.isEmpty())
                return QCoreApplication::translate("HesapCommandLine", "%1 yalnız bir --vefat seçeneğinden sonra gelir.").arg(a);
            if (a == u"--ayni-anda"_s) {
                options.deaths.last().together = true;
            } else {
                if (i + 1 >= arguments.size())
                    return QCoreApplication::translate("HesapCommandLine", "--mal seçeneğinin değeri eksik.");
                QString digits;
                if (const QString problem = readAmount(a, arguments[++i], digits); !problem.isEmpty())
                    return problem;
                options.deaths.last().ownProperty = digits;
            }
        } else if (a == u"--dosya"_s || a == u"--kaydet"_s || a == u"--gedcom"_s || a == u"--muris"_s ||
                   a == u"--olum"_s || a == u"--taksim"_s) {
            if (i + 1 >= arguments.size())
                return QCoreApplication::translate("HesapCommandLine", "%1 seçeneğinin değeri eksik.").arg(a);
            // Each of these options keeps only its last value.
            QString &target = a == u"--dosya"_s    ? options.caseFile
                              : a == u"--kaydet"_s ? options.saveTo
                              : a == u"--gedcom"_s ? options.gedcom
                              : a == u"--muris"_s  ? options.deceased
                              : a == u"--olum"_s   ? options.deathDate
                                                   : options.divisionDate;
            target = arguments[++i];
        } else if (a == u"--cenin"_s || a == u"--cenin-sayisi"_s || a == u"--hunsa-gorusu"_s) {
            if (i + 1 >= arguments.size())
                return QCoreApplication::translate("HesapCommandLine", "%1 seçeneğinin değeri eksik.").arg(a);
            const QString value = arguments[++i];
            if (const QString problem = parseSupposition(a, value, options); !problem.isEmpty())
                return problem;
        } else if (a.startsWith(u'-')) {
            return QCoreApplication::translate("HesapCommandLine", "Bilinmeyen seçenek: %1").arg(echoed(a));
        } else {
            Heir heir;
            const QString problem = parseHeir(a, heir);
            if (!problem.isEmpty())
                return problem;
            // k and h may only mark heirs of the first deceased.
            if (!options.deaths.isEmpty() && (heir.missing || heir.hunsa))
                return QCoreApplication::translate("HesapCommandLine", "k ve h bayrakları yalnız ilk murisin varislerine verilir: %1").arg(echoed(a));
            // Heirs after a --vefat belong to the latest death. "=Q" is allowed only there, since
            // before any death there is no earlier person to refer to.
            if (!options.deaths.isEmpty())
                options.deaths.last().heirs << heir;
            else if (heir.person != 0)
                return QCoreApplication::translate("HesapCommandLine", "Hesapta olan bir kişi (\"=Q\") yalnız bir --vefat seçeneğinden sonra mirasçı olabilir: %1").arg(
                    echoed(a));
            else
                options.heirs << heir;
        }
    }
    // A genealogy file brings its own family: it needs --muris, excludes --dosya, and refuses
    // given heirs and deaths. --muris without --gedcom is refused as well.
    if (!options.gedcom.isEmpty()) {
        if (options.deceased.isEmpty())
            return QCoreApplication::translate("HesapCommandLine", "--gedcom ile murisin kimliği --muris ile verilmeli (@I12@ gibi).");
        if (!options.caseFile.isEmpty())
            return QCoreApplication::translate("HesapCommandLine", "--gedcom ile --dosya birlikte verilemez.");
        if (!options.heirs.isEmpty() || !options.deaths.isEmpty())
            return QCoreApplication::translate("HesapCommandLine", "--gedcom ile mirasçılar soy ağacından bulunur; varis ya da --vefat verilmez.");
    } else if (!options.deceased.isEmpty()) {
        return QCoreApplication::translate("HesapCommandLine", "--muris yalnız --gedcom ile verilir.");
    }
    // A date must have the YYYY-MM-DD shape and also be read as an exact day by GenealogyDate.
    static const QRegularExpression isoDay(u"^\\d{4}-\\d{2}-\\d{2}$"_s);
    for (const auto &[option, value] : {std::pair{u"--olum"_s, options.deathDate},
                                        std::pair{u"--taksim"_s, options.divisionDate}}) {
        if (!value.isEmpty() && (!isoDay.match(value).hasMatch() || !GenealogyDate::parse(value).isExactDay()))
            return QCoreApplication::translate("HesapCommandLine", "%1 bir tarih ister (YYYY-AA-GG): %2").arg(option, echoed(value));
    }
    if (options.unbornCount && !options.unbornKind)
        return QCoreApplication::translate("HesapCommandLine", "--cenin-sayisi yalnız --cenin ile verilir.");
    // --help skips this check. A lone --cenin is enough to go on without heirs.
    if (!options.help && options.heirs.isEmpty() && options.caseFile.isEmpty() && options.gedcom.isEmpty() &&
        !options.unbornKind)
        return QCoreApplication::translate("HesapCommandLine", "Hiç varis verilmedi.");
    // Only a later death can have happened together with the one before it (a saved case may
    // bring earlier deaths; the case refuses the rest).
    if (options.caseFile.isEmpty() && !options.deaths.isEmpty() && options.deaths.first().together)
        return QCoreApplication::translate("HesapCommandLine", "--ayni-anda ilk --vefat için verilemez: ondan önce vefat eden bir mirasçı yok.");
    // An empty string means the options were accepted.
    return {};
}

// Fills state from one of three sources. A genealogy file and a saved tree set tree; heir lists,
// saved or given, are flattened into a family. Each refusal is printed, sets code to BadInput and
// returns its message, so callers check code rather than the returned text.
QString HesapCommandLine::buildCase(const Options &options, CaseState &state, bool &tree, QTextStream &err,
                                   int &code)
{
    const auto refuse = [&](const QString &message, const QString &detail = {}) {
        printError(err, message, detail, options.details);
        code = BadInput;
        return message;
    };
    tree = false;
    if (!options.gedcom.isEmpty()) {
        // The family of a genealogy file, the deceased chosen in it by his identifier.
        GedcomImport imported;
        try {
            imported = GedcomReader::readFile(options.gedcom);
        } catch (const VarzunError &e) {
            return refuse(e.message(), e.detail());
        }
        // The deceased is found by his xref and marked dead. --olum, when given, replaces the
        // file's death date, and his particulars are filled from the person.
        const Person *found = GedcomXref::findPerson(imported.family, options.deceased);
        if (!found)
            return refuse(QCoreApplication::translate("HesapCommandLine", "Muris soy ağacında yok: %1").arg(echoed(options.deceased)));
        // Genealogy warnings are written to err only in text mode.
        if (!options.json) {
            for (const QString &line : imported.warningMessages())
                err << line << Qt::endl;
        }
        state.family = imported.family;
        state.deceased = found->id;
        Person &deceased = *state.family.person(found->id);
        deceased.dead = true;
        if (!options.deathDate.isEmpty())
            deceased.death = GenealogyDate::parse(options.deathDate);
        state.particulars.AdiSoyadi = deceased.name;
        state.particulars.DogumTarihi = deceased.birth.turkishText();
        state.particulars.OlumTarihi = deceased.death.turkishText();
        state.mode = CalculationMode::Direct;
        tree = true;
    } else if (!options.caseFile.isEmpty()) {
        CaseFile::Contents contents;
        try {
            contents = CaseFile::readContents(options.caseFile);
        } catch (const VarzunError &e) {
            return refuse(e.message(), e.detail());
        }
        // A file without heir lists holds a family tree. Its state is taken whole, and --vefat is
        // refused because later deaths come from the tree.
        if (!contents.lists) {
            if (!options.deaths.isEmpty())
                return refuse(QCoreApplication::translate("HesapCommandLine", "Aile ağacı tutan bir dosyada sonraki vefatlar ağaçtan bulunur; --vefat verilmez."));
            state = contents.state;
            tree = true;
        }
        // A file with heir lists gets the command line's heirs and deductions added to its
        // document, then is flattened the same way as bare lists.
        if (contents.lists) {
            CaseDocument document = *contents.lists;
            const QString problem = addLists(options, document, err, code);
            if (code != Success)
                return problem;
            try {
                state = FlatCaseState::of(document);
            } catch (const VarzunError &e) {
                return refuse(e.message(), e.detail());
            }
            // The command-line heirs follow the file's heirs, so their marks go onto the last
            // persons of the list.
            markListed(options, state, int(document.heirs.size()));
        }
    } else {
        CaseDocument document;
        const QString problem = addLists(options, document, err, code);
        if (code != Success)
            return problem;
        try {
            state = FlatCaseState::of(document);
        } catch (const VarzunError &e) {
            return refuse(e.message(), e.detail());
        }
        markListed(options, state, int(document.heirs.size()));
    }
    // The division date is refused only when it comes clearly before the death; an unknown order
    // passes.
    if (!options.divisionDate.isEmpty()) {
        state.divisionDate = GenealogyDate::parse(options.divisionDate);
        const Person *deceased = state.deceasedPerson();
        if (deceased && GenealogyDates::order(state.divisionDate, deceased->death) == TimeOrder::Before)
            return refuse(QCoreApplication::translate("HesapCommandLine", "Taksim tarihi (%1) murisin ölümünden (%2) önce olamaz.").arg(
                state.divisionDate.turkishText(), deceased->death.turkishText()));
    }
    // For a tree addLists never ran, so --tereke and --yusuf go straight into the state.
    // --haceriye is the prompt's answer instead.
    if (tree) {
        if (options.estate)
            state.estates[state.deceased].settlement.grossDigits = *options.estate;
        if (options.yusuf)
            state.method = Calculation::KindredMethod::EbuYusuf;
    }
    return {};
}

// The first list's heirs are persons 1 to listed, with the command line's heirs last. Marks are
// only ever added. Example: listed 5 and heirs "16x2:k" give given 2, so persons 4 and 5 are
// marked missing.
void HesapCommandLine::markListed(const Options &options, CaseState &state, int listed)
{
    // The first list's heirs are persons 1 to `listed`; the command line's come last.
    int given = 0;
    for (const Heir &h : options.heirs)
        given += h.count;
    int person = listed - given;
    for (const Heir &h : options.heirs) {
        for (int r = 0; r < h.count; ++r) {
            if (Person *p = state.family.person(++person)) {
                p->missing = p->missing || h.missing;
                p->sexUnsettled = p->sexUnsettled || h.hunsa;
            }
        }
    }
}

QString HesapCommandLine::addLists(const Options &options, CaseDocument &document, QTextStream &err, int &code)
{
    // Unlike buildCase's refuse, this one prints the message as it is, without the detail or the
    // program-name prefix.
    const auto refuse = [&](const QString &message) {
        err << message << Qt::endl;
        code = BadInput;
        return message;
    };
    if (options.estate)
        document.settlement.grossDigits = *options.estate;
    if (options.yusuf)
        document.method = Calculation::KindredMethod::EbuYusuf;
    if (options.haceriye)
        document.hicariyeAnswer = true;
    // The counters start from the saved document's heirs, so the admission rules and the cap see
    // the whole list.
    QHash<qint64, int> counts;
    for (const CaseHeir &h : std::as_const(document.heirs))
        ++counts[h.kind];
    for (const Heir &h : std::as_const(options.heirs)) {
        CaseHeir heir;
        heir.kind = h.code;
        heir.answers = {!h.notMuslim, h.causedDeath, h.adoptedIn, h.givenAway};
        for (int r = 0; r < h.count; ++r) {
            // Each single heir is checked against the counts before it is added. Example: with
            // "16x3", the third is judged with two already counted.
            const QString refusal = HeirAdmission::refusal(h.code, [&counts](qint64 kind) { return counts.value(kind); });
            if (!refusal.isEmpty())
                return refuse(refusal);
            if (++counts[h.code] > maxCount)
                return refuse(QCoreApplication::translate("HesapCommandLine", "Bir türden en çok %1 varis olabilir.").arg(maxCount));
            document.heirs << heir;
        }
    }
    // The first estate's deductions are resolved against the whole expanded list, saved heirs
    // first, so "#K" counts them too.
    const QString settlementProblem = applySettlement(options.deductions, document.heirs, document.settlement);
    if (!settlementProblem.isEmpty())
        return refuse(u"varzun-hesap: "_s + settlementProblem);
    // Heirs who died before the division, each with his own heirs; persons are numbered as the
    // program numbers them: the first division's heirs in order, then each death's new heirs.
    for (const Death &death : std::as_const(options.deaths)) {
        DeathDocument d;
        d.deceasedPerson = death.person;
        d.ownPropertyDigits = death.ownProperty;
        d.simultaneous = death.together;
        // Each death counts only its own new heirs, starting from zero.
        QHash<qint64, int> deathCounts;
        for (const Heir &h : death.heirs) {
            for (int r = 0; r < h.count; ++r) {
                const QString refusal =
                    HeirAdmission::refusal(h.code, [&deathCounts](qint64 kind) { return deathCounts.value(kind); });
                if (!refusal.isEmpty())
                    return refuse(QCoreApplication::translate("HesapCommandLine", "varzun-hesap: %1. kişinin mirasçıları: ").arg(death.person) + refusal);
                if (++deathCounts[h.code] > maxCount)
                    return refuse(QCoreApplication::translate("HesapCommandLine", "Bir türden en çok %1 varis olabilir.").arg(maxCount));
                CaseHeir heir;
                heir.kind = h.code;
                heir.answers = {!h.notMuslim, h.causedDeath, h.adoptedIn, h.givenAway};
                d.heirs << heir;
                // heirPersons runs parallel to heirs: 0 for a new person, Q for a heir given as
                // "=Q".
                d.heirPersons << h.person;
            }
        }
        // The dead heir's own property is the gross of his settlement before his deductions apply;
        // "#K" there counts his own heirs.
        d.settlement.grossDigits = d.ownPropertyDigits;
        const QString deathProblem = applySettlement(death.deductions, d.heirs, d.settlement);
        if (!deathProblem.isEmpty())
            return refuse(QCoreApplication::translate("HesapCommandLine", "varzun-hesap: %1. kişinin terekesi: ").arg(death.person) + deathProblem);
        document.deaths << d;
    }
    return {};
}

// Looks only for --dil, so it can run before the full parse. The last valid value wins; a missing
// or unknown value sets problem and returns nothing, even if an earlier value was valid.
std::optional<ProgramLanguage::Language> HesapCommandLine::languageOf(const QStringList &arguments, QString &problem)
{
    std::optional<ProgramLanguage::Language> chosen;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] != u"--dil"_s)
            continue;
        if (i + 1 >= arguments.size()) {
            problem = QCoreApplication::translate("HesapCommandLine", "--dil seçeneğinin değeri eksik.");
            return {};
        }
        chosen = ProgramLanguage::fromTag(arguments[++i]);
        if (!chosen) {
            problem = QCoreApplication::translate("HesapCommandLine", "--dil tr, en ya da ar olmalı: %1")
                          .arg(echoed(arguments[i]));
            return {};
        }
    }
    return chosen;
}

// Returns the exit code; output goes to out and every message to err.
int HesapCommandLine::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    // The language of every text written: --dil, or the one already current. A run leaves the
    // language as it found it.
    QString languageProblem;
    const std::optional<ProgramLanguage::Language> language = languageOf(arguments, languageProblem);
    if (!languageProblem.isEmpty()) {
        err << u"varzun-hesap: "_s << languageProblem << u"\n\n"_s << usage();
        err.flush();
        return BadInput;
    }
    const ProgramLanguage::Language before = ProgramLanguage::current();
    // The guard puts the language back on every return path, exceptions included, and only when it
    // changed.
    const auto restore = qScopeGuard([before] {
        if (ProgramLanguage::current() != before)
            ProgramLanguage::apply(before);
    });
    if (language && *language != before)
        ProgramLanguage::apply(*language);

    Options options;
    const QString problem = parse(arguments, options);
    // Help is acted on only if --help was read before parse stopped at an error. It then prints
    // usage and every code of the catalogue, and returns Success.
    if (options.help) {
        out << usage() << QCoreApplication::translate("HesapCommandLine", "\nKodlar:\n");
        for (const HeirKind &k : HeirCatalogue::kinds())
            out << QString::number(k.MurisID).rightJustified(5) << u"  "_s << HeirCatalogue::resultName(k).trimmed()
                << '\n';
        out.flush();
        return Success;
    }
    if (!problem.isEmpty()) {
        err << u"varzun-hesap: "_s << problem << u"\n\n"_s << usage();
        err.flush();
        return BadInput;
    }
    // The case: the family of a genealogy file or a saved tree, or the heir lists (a saved case's and
    // the command line's, under the admission rules) as a family.
    CaseState state;
    bool tree = false;
    int code = Success;
    // The returned message is not used here: it is already printed, and code tells whether to go
    // on.
    buildCase(options, state, tree, err, code);
    if (code != Success)
        return code;

    try {
        // An in-memory database: only --kaydet writes a file.
        Td db(u"varzun-hesap"_s);
        db.openInMemory();
        OptionPrompt prompt(options.haceriye, options.details, err);
        CaseSession session(db, prompt);
        try {
            session.load(state, options.caseFile);
            // Only a saved tree can reach this with given heirs. Each one is admitted into the
            // first division on its own. A missing or hunsa mark goes on the person just created,
            // the one before nextId(); parseHeir never lets both marks come together.
            if (tree) {
                // Heirs given beside a saved tree, and deductions naming heirs by their lines.
                for (const Heir &h : std::as_const(options.heirs)) {
                    for (int r = 0; r < h.count; ++r) {
                        const QString refusal = session.admit(0, h.code, {!h.notMuslim, h.causedDeath, h.adoptedIn, h.givenAway});
                        if (!refusal.isEmpty()) {
                            err << refusal << Qt::endl;
                            return BadInput;
                        }
                        if (h.missing || h.hunsa) {
                            session.setMark(session.state().family.nextId() - 1,
                                            h.missing ? CaseSession::Mark::Missing : CaseSession::Mark::SexUnsettled,
                                            true);
                        }
                    }
                }
                // With a tree, "#K" and "--izin K" mean result lines. The lines are rebuilt from
                // the calculated rows, checked by applySettlement, then mapped to their persons
                // through personAt. Example: "--izin 2" selects the person of the second row.
                QList<CaseHeir> lines;
                QList<int> persons;
                for (const ResultRow &r : session.result(0).rows) {
                    lines << CaseHeir{r.murisId, r.answers, 0, 0, 0, 0, 0};
                    persons << r.person;
                }
                // Starts from the loaded settlement. The funeral cost is replaced only when given;
                // creditors and bequests are appended; consent is replaced only when --izin was
                // given.
                SettlementInput s = session.settlementInput(0);
                SettlementInput given;
                const QString settlementProblem = applySettlement(options.deductions, lines, given);
                if (!settlementProblem.isEmpty()) {
                    err << u"varzun-hesap: "_s << settlementProblem << Qt::endl;
                    return BadInput;
                }
                const auto personAt = [&persons](qint64 line) -> qint64 {
                    return line >= 1 && line <= persons.size() ? persons[line - 1] : 0;
                };
                if (!options.deductions.funeral.isEmpty())
                    s.funeralDigits = given.funeralDigits;
                s.creditors << given.creditors;
                for (Bequest b : std::as_const(given.bequests)) {
                    b.heirId = personAt(b.heirId);
                    s.bequests << b;
                }
                if (options.deductions.imameyn)
                    s.view = BequestView::Imameyn;
                if (!options.deductions.consent.isEmpty()) {
                    s.consent = given.consent;
                    s.consentingHeirs.clear();
                    for (qint64 line : std::as_const(given.consentingHeirs))
                        s.consentingHeirs << personAt(line);
                }
                session.setSettlement(0, s);
            }
            if (const QString refusal =
                    applySuppositions(options.unbornKind, options.unbornCount, options.hunsaView, session);
                !refusal.isEmpty()) {
                printError(err, refusal, {}, options.details);
                return BadInput;
            }
        } catch (const VarzunError &e) {
            printError(err, e.message(), e.detail(), options.details);
            return BadInput;
        }
        // A division too large to calculate stops the run with its message.
        for (int d = 0; d < session.divisionCount(); ++d) {
            if (const std::optional<QString> &failure = session.division(d).outcome.failure) {
                printError(err, *failure, {}, options.details);
                return CalculationFailed;
            }
        }
        if (session.camiaFailure()) {
            printError(err, *session.camiaFailure(), {}, options.details);
            return CalculationFailed;
        }
        const CaseResult &result = session.result(0);
        const ResultTable table = ResultList::table(result);
        // Every heir line's explanation, in Turkish; the total line has none.
        QList<QStringList> explanations;
        if (options.explain) {
            for (const ResultRow &row : result.rows)
                explanations << explanationOf(session, 0, row);
        }
        // Saving comes before any output, so a failed save returns SaveFailed with nothing on out;
        // the suffix is added by CaseFile::withSuffix.
        if (!options.saveTo.isEmpty()) {
            try {
                session.save(CaseFile::withSuffix(options.saveTo));
            } catch (const VarzunError &e) {
                printError(err, e.message(), e.detail(), options.details);
                return SaveFailed;
            }
        }

        if (!options.json) {
            // The gross estate under the label the window gives it; what the heirs share, where
            // anything comes out of it first, is the block's last line.
            out << QCoreApplication::translate("HesapCommandLine", "Terekenin tamamı : ") << ProgramLanguage::estate(session.estateDigits()) << "\n\n";
            if (tree)
                printPersons(session, out);
            if (result.settlementInput.hasDeductions()) {
                for (const QString &line : SettlementTexts::summary(result.settlementInput, result.settlement))
                    out << line << '\n';
                out << '\n';
            }
            printTable(table, explanations, out);
            for (const QString &line : result.listNotes)
                out << line << '\n';
            // The supposition report names persons by their numbers. A number of 0 or less gives
            // an empty name.
            if (const std::optional<DivisionSuppositions> &supposed = session.division(0).suppositions) {
                out << '\n';
                for (const QString &line : SuppositionReport::lines(*supposed, [&session](int person) {
                         return person > 0 ? session.personName(person) : QString();
                     }))
                    out << line << '\n';
            }
            if (session.divisionCount() > 1)
                printDeaths(session, options.explain, out);
            bool first = true;
            for (const Note &n : notes) {
                const QString value = result.notes.*n.field;
                // Notes that are "0" are left out. A blank line comes before the first note
                // printed.
                if (value == u"0"_s)
                    continue;
                const QString name = QString::fromUtf16(n.name);
                out << (first ? u"\n"_s : QString()) << name << u" = "_s << value << u"  ("_s
                    << noteMeaning(name, value) << u")\n"_s;
                first = false;
            }
            // The Civil Code's division after the Hanafi one and its notes.
            std::optional<CivilCodeComparison::Comparison> comparison;
            if (options.tmk) {
                comparison = comparisonOf(session);
                printComparison(*comparison, options.explain, out);
            }
            out.flush();
            // A comparison failure is reported only after the output is flushed, so the tables
            // still appear, and the run then ends with CalculationFailed.
            if (comparison && comparison->failure) {
                printError(err, *comparison->failure, {}, options.details);
                return CalculationFailed;
            }
            return Success;
        }

        QJsonObject noteObject;
        // Every note goes into JSON, including the ones that are "0".
        for (const Note &n : notes)
            noteObject.insert(QString::fromUtf16(n.name), result.notes.*n.field);
        QJsonObject json{
            {u"varisler"_s, heirsArray(session, 0, options.explain)},
            {u"toplam"_s, QJsonObject{{u"EF"_s, result.totals.fixed},
                                      {u"AS"_s, result.totals.residuary},
                                      {u"RD"_s, result.totals.radd},
                                      {u"ZE"_s, result.totals.kindred},
                                      {u"TH"_s, result.totals.total()}}},
            {u"notlar"_s, noteObject},
            {u"tereke"_s, estateObject(result)},
            {u"alacaklilar"_s, creditorArray(result)},
            {u"vasiyetler"_s, bequestArray(result)},
            {u"aile"_s, familyObject(session)},
        };
        if (session.division(0).suppositions)
            json.insert(u"varsayim"_s, suppositionObject(session, options.explain));
        if (session.divisionCount() > 1) {
            json.insert(u"bolumler"_s, divisionsArray(session, options.explain));
            json.insert(u"camia"_s, camiaObject(session));
        }
        std::optional<CivilCodeComparison::Comparison> comparison;
        if (options.tmk) {
            comparison = comparisonOf(session);
            json.insert(u"tmk"_s, comparisonObject(session, *comparison, options.explain));
        }
        // toJson gives UTF-8 bytes; they are decoded back into a QString for the text stream.
        out << QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Indented));
        out.flush();
        if (comparison && comparison->failure) {
            printError(err, *comparison->failure, {}, options.details);
            return CalculationFailed;
        }
        return Success;
    } catch (const VarzunError &e) {
        printError(err, e.message(), e.detail(), options.details);
        return CalculationFailed;
    }
}

#include "CaseSession.h"

#include "HeirAdmission.h"
#include "HeirRows.h"
#include "IUserPrompt.h"
#include "casefile/CaseDocument.h"
#include "casefile/CaseFile.h"
#include "guided/StepPrompt.h"
#include "results/ExplanationGenerator.h"
#include "results/TurkishNumber.h"
#include "settings/DataReset.h"
#include "settings/LanguageSetting.h"
#include "settings/StyleFile.h"
#include "settlement/Money.h"
#include "settlement/SettlementTexts.h"
#include "storage/StartupData.h"
#include "storage/Td.h"
#include "storage/TransactionGuard.h"
#include "storage/VarzunError.h"
#include "succession/SuccessiveDeaths.h"

#include <QDir>
#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

// The calculation's way to the user. Its one question is the Hicariye question: the answer is kept
// with the case, and a case opened from a file answers it once from the file instead of asking.
class CaseSession::CalculationPrompt : public IUserPrompt
{
public:
    explicit CalculationPrompt(IUserPrompt &user) : m_user(user) {}

    void showMessage(const QString &text) override { m_user.showMessage(text); }
    bool askYesNo(const QString &caption, const QString &text) override
    {
        bool answer;
        if (m_preset) {
            answer = *m_preset;
            m_preset.reset();
        } else {
            answer = m_user.askYesNo(caption, text);
        }
        m_last = answer;
        return answer;
    }

    // The answer for the next question only.
    void preset(std::optional<bool> answer) { m_preset = answer; }
    std::optional<bool> takeLast() { return std::exchange(m_last, std::nullopt); }

private:
    IUserPrompt &m_user;
    std::optional<bool> m_preset;
    std::optional<bool> m_last;
};

CaseSession::CaseSession(Td &db, IUserPrompt &prompt, QObject *parent)
    : QObject(parent), m_db(db), m_prompt(prompt), m_calcPrompt(std::make_unique<CalculationPrompt>(prompt)),
      m_calc(db, *m_calcPrompt)
{
}

CaseSession::~CaseSession() = default;

void CaseSession::openStorage()
{
    try {
        StartupData::ensureDatabase(m_db);
        m_language = StartupData::readLanguageCode(m_db);
        // The list as the table holds it (after a reset: empty).
        refreshList();
    } catch (const VarzunError &) {
        // A file that cannot be used may still tell the language.
        m_language = StartupData::readLanguageCodeOrDefault(m_db);
        throw;
    }
}

void CaseSession::setLanguage(int code)
{
    m_language = LanguageSetting::store(m_db, code);
}

void CaseSession::loadStyleNumber()
{
    if (StyleFile::exists())
        m_style = StyleFile::readFirstLine();
}

void CaseSession::storeStyleNumber()
{
    if (!m_style.isEmpty())
        StyleFile::write(m_style);
}

void CaseSession::resetProgram()
{
    m_style.clear();
    // The open case goes with the data: nothing of it may be saved or shown afterwards.
    clearCase();
    m_result = CaseResult();
    DataReset::deleteDataFiles(m_db);
}

void CaseSession::startMode(CalculationMode mode, const Particulars &particulars, const QString &estateDigits)
{
    SettlementInput estate;
    estate.grossDigits = estateDigits.isEmpty() ? u"0"_s : estateDigits;
    startMode(mode, particulars, estate);
}

void CaseSession::startMode(CalculationMode mode, const Particulars &particulars, const SettlementInput &estate)
{
    Settlement::check(estate);
    HeirRows::removeAll(m_db);
    m_guided.HesapTuru = int(mode);
    if (mode == CalculationMode::StepByStep)
        m_guided.AdimAdim = 0;
    m_particulars = particulars;
    m_settlement = estate;
    m_settlement.bequests.clear();
    m_settlement.consent = ConsentMode::Nobody;
    m_settlement.consentingHeirs.clear();
    m_hicariye.reset();
    if (m_deaths)
        m_deaths->clear();
    setFilePath({});
    // A case is worth keeping once something has been entered.
    setModified(!particulars.isEmpty() || m_settlement.grossDigits.toLongLong() != 0 || m_settlement.hasDeductions());
    emit modeChanged(mode);
    refreshList();
}

QString CaseSession::admit(qint64 kind, const HeirAnswers &answers)
{
    const QString refusal = HeirAdmission::refusal(m_db, kind);
    if (!refusal.isEmpty())
        return refusal;
    HeirRows::append(m_db, kind, answers);
    changed();
    recompute();
    return {};
}

QString CaseSession::admitFromList(qint64 kind, IStepAsker &asker)
{
    if (mode() != CalculationMode::StepByStep)
        return admit(kind);
    const QString refusal = HeirAdmission::refusal(m_db, kind);
    if (!refusal.isEmpty())
        return refusal;
    // The step window asks how many and their answers; its cancel has already recomputed.
    if (StepPrompt::addHeirs(m_db, m_guided, asker, int(kind))) {
        changed();
        recompute();
    }
    return {};
}

GuidedFlow::End CaseSession::runGuidedFlow(IStepAsker &asker)
{
    const bool hadHeirs = !m_result.rows.isEmpty();
    GuidedFlow flow(m_db, m_guided);
    flow.begin();
    QSet<qint64> before;
    for (const ResultRow &r : std::as_const(m_result.rows))
        before << r.id;
    forgetHeirs(before);
    if (hadHeirs)
        changed();
    refreshList();
    // A cancelled step has already recomputed the rows entered so far.
    const GuidedFlow::End end = flow.run(asker);
    if (end == GuidedFlow::End::Finished)
        recompute();
    else
        refreshList();
    if (!m_result.rows.isEmpty())
        changed();
    return end;
}

void CaseSession::remove(qint64 heirId)
{
    if (heirId == 0)
        return;
    m_calc.ID = heirId;
    m_calc.Edit2 = m_calc.Edit3 = m_calc.Edit4 = u"0"_s;
    HeirRows::remove(m_db, heirId);
    forgetHeirs({heirId});
    changed();
    try {
        recompute();
    } catch (const VarzunError &) {
        if (m_deaths)
            m_deaths->forgetRemovedHeirs();
        throw;
    }
    if (m_deaths)
        m_deaths->forgetRemovedHeirs();
}

void CaseSession::removeAll()
{
    m_calc.Edit2 = m_calc.Edit3 = m_calc.Edit4 = u"0"_s;
    HeirRows::removeAll(m_db);
    m_calc.Okek = 0;
    QSet<qint64> all;
    for (const ResultRow &r : std::as_const(m_result.rows))
        all << r.id;
    forgetHeirs(all);
    changed();
    refreshList();
    if (m_deaths)
        m_deaths->forgetRemovedHeirs();
}

SuccessiveDeaths &CaseSession::deaths()
{
    if (!m_deaths) {
        m_deaths = new SuccessiveDeaths(*this, m_prompt);
        connect(m_deaths, &SuccessiveDeaths::changed, this, [this] { changed(); });
    }
    return *m_deaths;
}

void CaseSession::forgetHeirs(const QSet<qint64> &heirIds)
{
    for (Bequest &b : m_settlement.bequests) {
        if (heirIds.contains(b.heirId))
            b.heirId = 0;
    }
    m_settlement.consentingHeirs -= heirIds;
}

void CaseSession::changeSettlement(const SettlementInput &settlement)
{
    Settlement::check(settlement);
    for (const Bequest &b : settlement.bequests) {
        if (b.heirId == 0)
            continue;
        const bool present = std::any_of(m_result.rows.cbegin(), m_result.rows.cend(),
                                         [&b](const ResultRow &r) { return r.id == b.heirId; });
        if (!present)
            throw VarzunError(u"Vasiyet edilen mirasçı listede yok: %1"_s.arg(b.beneficiary));
    }
    if (settlement == m_settlement)
        return;
    m_settlement = settlement;
    changed();
    refreshList();
}

void CaseSession::setFuneral(const QString &digits)
{
    SettlementInput s = m_settlement;
    s.funeralDigits =
        Money::fromLiraDigits(digits.isEmpty() ? u"0"_s : digits, u"Teçhiz ve tekfin giderleri"_s).liraDigits();
    changeSettlement(s);
}

void CaseSession::setCreditors(const QList<Creditor> &creditors)
{
    SettlementInput s = m_settlement;
    s.creditors = creditors;
    changeSettlement(s);
}

void CaseSession::setBequests(const QList<Bequest> &bequests)
{
    SettlementInput s = m_settlement;
    s.bequests = bequests;
    changeSettlement(s);
}

void CaseSession::setConsent(ConsentMode mode, const QSet<qint64> &heirIds)
{
    SettlementInput s = m_settlement;
    s.consent = mode;
    s.consentingHeirs = mode == ConsentMode::Selected ? heirIds : QSet<qint64>();
    changeSettlement(s);
}

void CaseSession::setBequestView(BequestView view)
{
    SettlementInput s = m_settlement;
    s.view = view;
    changeSettlement(s);
}

bool CaseSession::setEstate(const QString &digits)
{
    const QString value = Money::fromLiraDigits(digits.isEmpty() ? u"0"_s : digits, u"Terekenin tamamı"_s).liraDigits();
    if (value == m_settlement.grossDigits)
        return false;
    m_settlement.grossDigits = value;
    changed();
    refreshList();
    return true;
}

void CaseSession::setMethod(Calculation::KindredMethod method)
{
    if (method == m_calc.method)
        return;
    m_calc.method = method;
    changed();
}

void CaseSession::setParticulars(const Particulars &particulars)
{
    if (particulars == m_particulars)
        return;
    m_particulars = particulars;
    changed();
}

const CaseResult &CaseSession::recompute()
{
    try {
        m_calc.HisseleriYaz();
    } catch (const VarzunError &) {
        // The run has put the shares back to nothing; the list shows the heirs without shares.
        if (const auto answer = m_calcPrompt->takeLast())
            m_hicariye = answer;
        refreshList();
        throw;
    }
    if (const auto answer = m_calcPrompt->takeLast(); answer && answer != m_hicariye) {
        m_hicariye = answer;
        changed();
    }
    return refreshList();
}

const CaseResult &CaseSession::refreshList()
{
    // The answer columns belong to the step-by-step mode, and to any case whose answers exclude someone.
    bool answerColumns = mode() == CalculationMode::StepByStep;
    m_result = ListeAl_Turkce(m_calc, m_settlement, answerColumns, m_received);
    for (const ResultRow &r : std::as_const(m_result.rows)) {
        const HeirAnswers &a = r.answers;
        answerColumns = answerColumns || !a.Musluman || a.OlumSebep || a.EvAl || a.EvVer;
    }
    m_result.withAnswerColumns = answerColumns;
    emit resultChanged();
    return m_result;
}

void CaseSession::setReceived(qint64 kurus)
{
    if (kurus == m_received)
        return;
    m_received = kurus;
    refreshList();
}

std::optional<QStringList> CaseSession::explain(qint64 heirId)
{
    std::optional<QStringList> lines = AciklamaTurkce(m_calc, heirId, m_language);
    if (lines) {
        for (const ResultRow &r : std::as_const(m_result.rows)) {
            if (r.id == heirId)
                *lines << SettlementTexts::heirLines(r.extraKurus, r.bearsBequest);
        }
    }
    return lines;
}

QStringList CaseSession::report(ResultReport::Kind kind)
{
    QStringList out = ResultReport::lines(m_calc, m_result, m_particulars, kind, m_language);
    if (!m_deaths || m_deaths->divisionCount() < 2)
        return out;
    // Every later division, then the combined table.
    const QString rule(124, u'=');
    for (int d = 1; d < m_deaths->divisionCount(); ++d) {
        CaseSession &s = m_deaths->division(d);
        const SuccessiveDeaths::Death &death = m_deaths->death(d);
        QString title = m_deaths->divisionTitle(d);
        if (death.ownPropertyDigits.toLongLong() > 0)
            title += u" (kendi malı: "_s + TurkishNumber::estate(death.ownPropertyDigits) + u')';
        if (s.m_received > 0)
            title += u" (önceki terekelerden aldığı: "_s + TurkishNumber::hundredths(s.m_received) + u')';
        out << QString() << rule << title << rule;
        if (s.m_result.settlementInput.hasDeductions())
            out << SettlementTexts::summary(s.m_result.settlementInput, s.m_result.settlement) << QString();
        out << ResultReport::heirBlocks(s.m_calc, s.m_result, kind, m_language);
    }
    out << QString() << rule << u"CÂMİA: her kişinin ilk terekeden toplam payı"_s << rule;
    try {
        const CamiaOutcome c = m_deaths->camia();
        for (qsizetype i = 0; i < c.persons.size(); ++i) {
            const std::optional<SuccessiveDeaths::Person> p = m_deaths->person(c.persons[i]);
            out << u"* %1. %2"_s.arg(p ? p->number : 0).arg(p ? p->name : QString());
            out << u"    (Pay :%1/%2)  (Yüzde :%3 %)   (Hisse :%4)"_s.arg(c.table.shares.value(c.persons[i]))
                       .arg(c.table.denominator)
                       .arg(TurkishNumber::hundredths(c.percentHundredths[i]), TurkishNumber::hundredths(c.kurus[i]));
        }
        if (c.hasTreasury()) {
            out << u"* %1"_s.arg(SuccessiveDeaths::treasuryName());
            out << u"    (Pay :%1/%2)  (Yüzde :%3 %)   (Hisse :%4)"_s.arg(c.table.treasury)
                       .arg(c.table.denominator)
                       .arg(TurkishNumber::hundredths(c.treasuryPercentHundredths),
                            TurkishNumber::hundredths(c.treasuryKurus));
        }
        out << c.stageTexts << c.notes;
    } catch (const VarzunError &e) {
        out << e.message();
    }
    return out;
}

void CaseSession::fillRapor()
{
    ResultReport::fillRapor(m_db, m_result);
}

void CaseSession::newCase()
{
    HeirRows::removeAll(m_db);
    clearCase();
    refreshList();
}

void CaseSession::clearCase()
{
    m_guided = GuidedState();
    m_particulars = {};
    m_settlement = SettlementInput();
    m_calc.method = Calculation::KindredMethod::Muhammed;
    m_calc.resetNotes();
    m_hicariye.reset();
    if (m_deaths)
        m_deaths->clear();
    setFilePath({});
    setModified(false);
    emit modeChanged(CalculationMode::None);
}

CaseDocument CaseSession::document() const
{
    CaseDocument doc;
    doc.particulars = m_particulars;
    doc.method = m_calc.method;
    doc.mode = mode() == CalculationMode::StepByStep ? CalculationMode::StepByStep : CalculationMode::Direct;
    doc.hicariyeAnswer = m_hicariye;
    doc.deceasedSex = m_guided.Olen;
    // Entry order: the identifiers rise as heirs are added.
    QList<ResultRow> rows = m_result.rows;
    std::sort(rows.begin(), rows.end(), [](const ResultRow &a, const ResultRow &b) { return a.id < b.id; });
    // The settlement names heirs by their place in the file.
    QHash<qint64, qint64> position;
    for (const ResultRow &r : rows) {
        doc.heirs << CaseHeir{r.murisId, r.answers, r.fixed, r.residuary, r.radd, r.kindred, r.denominator};
        position.insert(r.id, doc.heirs.size());
    }
    doc.settlement = m_settlement;
    for (Bequest &b : doc.settlement.bequests)
        b.heirId = position.value(b.heirId);
    doc.settlement.consentingHeirs.clear();
    for (qint64 id : m_settlement.consentingHeirs) {
        if (position.contains(id))
            doc.settlement.consentingHeirs << position.value(id);
    }
    if (!m_deaths)
        return doc;
    // Later deaths: persons by number, every division's heirs in entry order.
    const QList<SuccessiveDeaths::Person> persons = m_deaths->persons();
    const auto numberOf = [&persons](const PersonRef &ref) {
        for (const SuccessiveDeaths::Person &p : persons) {
            if (p.ref == ref)
                return p.number;
        }
        return 0;
    };
    for (int d = 1; d < m_deaths->divisionCount(); ++d) {
        const SuccessiveDeaths::Death &death = m_deaths->death(d);
        const CaseDocument inner = m_deaths->division(d).document();
        DeathDocument dd;
        dd.deceasedPerson = numberOf(death.deceased);
        dd.ownPropertyDigits = death.ownPropertyDigits;
        dd.simultaneous = death.simultaneous;
        dd.hicariyeAnswer = inner.hicariyeAnswer;
        dd.heirs = inner.heirs;
        dd.settlement = inner.settlement;
        dd.settlement.grossDigits = death.ownPropertyDigits;
        QList<ResultRow> innerRows = m_deaths->division(d).result().rows;
        std::sort(innerRows.begin(), innerRows.end(), [](const ResultRow &a, const ResultRow &b) { return a.id < b.id; });
        for (const ResultRow &r : innerRows) {
            const std::optional<PersonRef> link = m_deaths->linkOf(d, r.id);
            dd.heirPersons << (link ? numberOf(*link) : 0);
        }
        doc.deaths << dd;
    }
    return doc;
}

void CaseSession::save(const QString &path)
{
    // The list must hold every heir row the table holds before it is written out.
    refreshList();
    CaseFile::write(document(), path);
    setFilePath(path);
    setModified(false);
    // The dead heirs' divisions are saved with the case: their next change marks it changed again.
    if (m_deaths) {
        for (int d = 1; d < m_deaths->divisionCount(); ++d)
            m_deaths->division(d).setModified(false);
    }
}

void CaseSession::open(const QString &path)
{
    const CaseDocument document = CaseFile::read(path);
    try {
        check(document);
    } catch (const VarzunError &e) {
        throw VarzunError(u"Dosya açılamadı: %1\n%2"_s.arg(QDir::toNativeSeparators(path), e.message()), e.detail());
    }
    load(document, path);
}

void CaseSession::load(const CaseDocument &document, const QString &path)
{
    Settlement::check(document.settlement);
    QList<qint64> ids;
    {
        // The heirs replace the working table's rows together or not at all.
        TransactionGuard guard(m_db);
        HeirRows::removeAll(m_db);
        for (const CaseHeir &h : document.heirs)
            ids << HeirRows::append(m_db, h.kind, h.answers);
        guard.commit();
    }
    // Positions in the file become the new rows' identifiers.
    const auto idAt = [&ids](qint64 position) { return position >= 1 && position <= ids.size() ? ids[position - 1] : 0; };
    m_settlement = document.settlement;
    for (Bequest &b : m_settlement.bequests)
        b.heirId = idAt(b.heirId);
    m_settlement.consentingHeirs.clear();
    for (qint64 position : document.settlement.consentingHeirs) {
        if (const qint64 id = idAt(position))
            m_settlement.consentingHeirs << id;
    }
    m_guided = GuidedState();
    m_guided.HesapTuru = int(document.mode);
    m_guided.Olen = document.deceasedSex;
    m_particulars = document.particulars;
    m_calc.method = document.method;
    m_calc.resetNotes();
    m_hicariye = document.hicariyeAnswer;
    m_calcPrompt->preset(document.hicariyeAnswer);
    setFilePath(path);
    emit modeChanged(document.mode);
    try {
        recompute();
    } catch (const VarzunError &) {
        m_calcPrompt->preset(std::nullopt);
        setModified(false);
        throw;
    }
    m_calcPrompt->preset(std::nullopt);
    loadDeaths(document);
    // An answer asked now (the file had none) is worth saving.
    setModified(m_hicariye != document.hicariyeAnswer);
}

void CaseSession::loadDeaths(const CaseDocument &document)
{
    if (m_deaths)
        m_deaths->clear();
    if (document.deaths.isEmpty())
        return;
    SuccessiveDeaths &deaths = this->deaths();
    const auto personNumbered = [&deaths](int number) {
        const std::optional<SuccessiveDeaths::Person> p = deaths.personNumbered(number);
        if (!p)
            throw VarzunError(u"Vefat eden ya da mirasçı olarak bağlanan %1. kişi hesapta yok."_s.arg(number));
        return p->ref;
    };
    for (const DeathDocument &dd : document.deaths) {
        const int index = deaths.markDead(personNumbered(dd.deceasedPerson), dd.ownPropertyDigits, dd.simultaneous);
        for (const CaseHeir &h : dd.heirs) {
            const QString refusal = deaths.admissionRefusal(index, h.kind);
            if (!refusal.isEmpty())
                throw VarzunError(refusal);
        }
        CaseSession &inner = deaths.division(index);
        CaseDocument innerDoc;
        innerDoc.particulars = inner.particulars();
        innerDoc.settlement = dd.settlement;
        innerDoc.settlement.grossDigits = dd.ownPropertyDigits;
        innerDoc.method = m_calc.method;
        innerDoc.mode = document.mode;
        innerDoc.hicariyeAnswer = dd.hicariyeAnswer;
        innerDoc.deceasedSex = inner.guided().Olen;
        innerDoc.heirs = dd.heirs;
        inner.load(innerDoc, {});
        QList<ResultRow> rows = inner.result().rows;
        std::sort(rows.begin(), rows.end(), [](const ResultRow &a, const ResultRow &b) { return a.id < b.id; });
        for (qsizetype i = 0; i < rows.size() && i < dd.heirPersons.size(); ++i) {
            if (dd.heirPersons[i] != 0)
                deaths.link(index, rows[i].id, personNumbered(dd.heirPersons[i]));
        }
    }
}

void CaseSession::check(const CaseDocument &document)
{
    // Answers the calculation's question without asking: only the structure is being checked.
    class Quiet : public IUserPrompt
    {
    public:
        void showMessage(const QString &) override {}
        bool askYesNo(const QString &, const QString &) override { return false; }
    };
    static int serial = 0;
    Td scratch(u"varzun-check-%1"_s.arg(++serial));
    scratch.openInMemory();
    Quiet quiet;
    CaseSession session(scratch, quiet);
    try {
        session.load(document, {});
    } catch (const VarzunError &e) {
        // A division too large to calculate is still a valid case; anything else is refused.
        if (e.kind() != VarzunError::Kind::TooLarge)
            throw;
    }
}

void CaseSession::setModified(bool modified)
{
    if (modified == m_modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

void CaseSession::setFilePath(const QString &path)
{
    if (path == m_filePath)
        return;
    m_filePath = path;
    emit filePathChanged(path);
}

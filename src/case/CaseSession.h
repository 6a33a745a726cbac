#pragma once

#include "CaseState.h"
#include "CaseTypes.h"
#include "calc/Calculation.h"
#include "division/CaseDivisions.h"
#include "guided/GuidedFlow.h"
#include "guided/GuidedState.h"
#include "results/ResultList.h"
#include "results/ResultReport.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class IStepAsker;
class IUserPrompt;
class ProgramSettings;
class ResultTableModel;
class Td;
struct CaseDocument;

// The open case: its state as values (the family, whose estate is divided and how, each deceased's
// estate), the divisions computed from it, the history of its changes for undo and redo, and the file
// it belongs to. Every user action is one method here and one step of the history; the windows and
// the command line call these and show what they return. Divisions are named by their index: 0 the
// first deceased's, then each heir who died before the division in the order of the deaths. Errors
// are thrown as VarzunError; the caller reports them, and a refused action leaves the case as it was.
class CaseSession : public QObject
{
    Q_OBJECT
public:
    CaseSession(Td &db, IUserPrompt &prompt, QObject *parent = nullptr);
    ~CaseSession() override;

    // A step's name, made when it is shown so that it speaks the language of that moment
    // ("Mirasçı ekle: Oğlu", "Add heir: Son").
    using StepName = std::function<QString()>;

    Td &db() { return m_db; }

    // The data folder's database the divisions are computed in (VarzunError when it cannot be used).
    void openStorage();
    // The program's settings explanations follow (none for a stored language the program does not
    // speak); without them every explanation is given.
    void useSettings(const ProgramSettings &settings) { m_settings = &settings; }
    // Ends the open case without a word and without computing anything: no state, no history, no
    // file (the program's data is about to be reset).
    void discardCase();

    // The case as values and what was computed from it.
    const CaseState &state() const { return m_state; }
    const CaseOutcome &outcome() const { return m_outcome; }
    CalculationMode mode() const { return m_state.mode; }
    const Particulars &particulars() const { return m_state.particulars; }
    Calculation::KindredMethod method() const { return m_state.method; }
    GuidedState &guided() { return m_guided; }
    // A case worth keeping: a mode has started or the case came from a file.
    bool hasCase() const { return m_state.mode != CalculationMode::None || !m_filePath.isEmpty(); }

    // The divisions: at least one while there is a case.
    int divisionCount() const { return int(m_outcome.divisions.size()); }
    const Division &division(int index) const;
    // The division of a deceased, -1 when he has none.
    int divisionOf(int deceased) const { return m_outcome.indexOf(deceased); }
    // The result list of a division (the first deceased's by default); empty without a case.
    const CaseResult &result(int division = 0) const;
    const QString &divisionTitle(int division) const;
    // The settlement entered for a division's deceased.
    SettlementInput settlementInput(int division = 0) const;
    // The gross estate of the first deceased as plain digits.
    QString estateDigits() const { return settlementInput(0).grossDigits; }
    // The combined table of a case with later deaths, or why it could not be made.
    const std::optional<CamiaOutcome> &camia() const { return m_outcome.camia; }
    const std::optional<QString> &camiaFailure() const { return m_outcome.camiaFailure; }
    // A person's name for lists and messages, in the language shown ("Oğlu", "Oğlu → Hanımı").
    QString personName(int person) const;

    // The result table of a division (or the combined table) as a model: named columns, the heir row
    // and the person behind each line. It follows every change of the case.
    ResultTableModel &resultModel(int division);
    ResultTableModel &camiaModel();

    // Actions. Each is one step of the history, named for the undo menu.
    // A new case in the mode: the particulars, the estate and what comes out of it from the data form,
    // no heirs, no file. The deceased is a person of the case's family.
    void startMode(CalculationMode mode, const Particulars &particulars, const SettlementInput &estate);
    void startMode(CalculationMode mode, const Particulars &particulars, const QString &estateDigits);
    // One heir of the kind with these answers for a division's deceased, placed in the family at his
    // place (as a new person, or as `linkTo`, a person already in the case). Returns the refusal of the
    // admission rules, or an empty text once he is added and the case recomputed.
    QString admit(int division, qint64 kind, const HeirAnswers &answers = {}, int linkTo = 0);
    QString admit(qint64 kind, const HeirAnswers &answers = {}) { return admit(0, kind, answers); }
    // Persons already in the case who may be this new heir of a division: alive at that death, of the
    // kind's sex, not yet his heirs, not the deceased himself.
    QList<int> linkCandidates(int division, qint64 kind) const;
    // A kind chosen in a heir list: in the direct mode as admit(); in the step-by-step mode the step
    // window asks how many and their answers. Returns the refusal, or an empty text (also when the
    // user cancelled the step window). The new persons are returned through `added` when given.
    QString admitFromList(int division, qint64 kind, IStepAsker &asker, QList<int> *added = nullptr);
    QString admitFromList(qint64 kind, IStepAsker &asker) { return admitFromList(0, kind, asker); }
    // The question flow of the step-by-step mode over a division's heirs: they are entered anew.
    GuidedFlow::End runGuidedFlow(int division, IStepAsker &asker, QList<int> *added = nullptr);
    GuidedFlow::End runGuidedFlow(IStepAsker &asker) { return runGuidedFlow(0, asker); }
    // The new heir `person` of a division is in fact `existing`, a person already in the case: he leaves
    // the family and `existing` becomes that heir by ties (the same kind and answers). Refused
    // (VarzunError) where the ties cannot say it.
    void identify(int division, int person, int existing);
    // Removes the heir of one row from a division (0 does nothing): a person entered by that
    // division's list leaves the family, one who belongs to the family otherwise only stops being that
    // deceased's heir.
    void remove(int division, qint64 rowId);
    void remove(qint64 rowId) { remove(0, rowId); }
    // Removes every heir of a division.
    void removeAll(int division = 0);
    // The person died after the deceased and before the division (in the order of the deaths entered so,
    // or together with the previous one, in an unknown order); his own division follows from the family.
    // Returns his division's index. Refused: a person not in the case, the first deceased, one already
    // dead, "together" for the first such death.
    int markDead(int person, const QString &ownPropertyDigits, bool simultaneous);
    // Takes a later death back.
    void removeDeath(int person);
    // The heirs of a division whose removal also takes back their own deaths (their divisions go).
    QList<int> deadAmong(int division, const QList<qint64> &rowIds) const;
    // Plain digits, "0" for an empty text. Returns whether the value changed.
    bool setEstate(const QString &digits);
    void setMethod(Calculation::KindredMethod method);
    void setParticulars(const Particulars &particulars);
    void setDivisionDate(const GenealogyDate &date);
    // What comes out of a division's estate: each checks its amounts (VarzunError) and recomputes.
    void setSettlement(int division, const SettlementInput &settlement);
    void setFuneral(int division, const QString &digits);
    void setCreditors(int division, const QList<Creditor> &creditors);
    void setBequests(int division, const QList<Bequest> &bequests);
    void setConsent(int division, ConsentMode mode, const QSet<qint64> &persons = {});
    void setBequestView(int division, BequestView view);
    void setFuneral(const QString &digits) { setFuneral(0, digits); }
    void setCreditors(const QList<Creditor> &creditors) { setCreditors(0, creditors); }
    void setBequests(const QList<Bequest> &bequests) { setBequests(0, bequests); }
    void setConsent(ConsentMode mode, const QSet<qint64> &persons = {}) { setConsent(0, mode, persons); }
    void setBequestView(BequestView view) { setBequestView(0, view); }
    // A change of the family made elsewhere (the family page, an import), as one named step.
    void changeFamily(const QString &commandName, const Family &family);
    void changeFamily(const StepName &commandName, const Family &family);
    // A whole new state as one named step (an import): checked by computing it first.
    void replaceState(const StepName &commandName, const CaseState &state);
    void replaceState(const QString &commandName, const CaseState &state);

    // Heirs not yet known. The marks are on the persons of the family; the views and the outcomes are
    // the case's. Each is one step of the history; a refused one throws VarzunError.
    enum class Mark
    {
        Unborn,      // "ana rahminde (cenin)"
        Missing,     // "kayıp"
        SexUnsettled // "cinsiyeti belirsiz (hünsa)"
    };
    void setMark(int person, Mark mark, bool on);
    // A child in the womb at a division's death, entered as the male kind of its pair (16 a child, 17 a
    // son's child, 10 a full, 12 a paternal, 8 a maternal sibling). Returns the refusal, or empty.
    QString admitUnborn(int division, qint64 kind, int *added = nullptr);
    // Children reserved for an unborn child: 1, or 2, 3, 4 under the older views.
    void setUnbornReserved(int count);
    void setHunsaView(HunsaView view);
    // What became known: the division is then divided as it now stands, with each heir's difference.
    // A birth of a division's unborn child: the child becomes the first born (no sons and no daughters:
    // stillborn), further children are added as persons with the same parents.
    void recordBirth(int division, int sons, int daughters);
    void recordReturn(int person);
    // An empty date: judged dead without a date of the judge (his own estate then waits for his 90th year).
    void recordJudgedDead(int person, const GenealogyDate &date);
    // Takes a return or a judgment back (a birth is taken back by undo).
    void removeOutcome(int person);

    // The divisions computed again from the state.
    const CaseOutcome &recompute();
    // The program's language changed: the texts computed with the divisions (relations, notes, the
    // tables' headings) are computed again in it, and the views told. The state, the shares, the
    // history and the modified mark stay as they are.
    void languageChanged();
    // The explanation of one heir row of a division in the program's language (nothing when the
    // settings hold a language the program does not speak); the total line (0) gives an empty list.
    std::optional<QStringList> explain(int division, qint64 rowId) const;
    std::optional<QStringList> explain(qint64 rowId) const { return explain(0, rowId); }
    // The result window's report: every division and the combined table.
    QStringList report(ResultReport::Kind kind) const;
    // The same, with the Hanafi / Civil Code comparison after it when asked for.
    QStringList report(ResultReport::Kind kind, ResultReport::Comparison comparison) const;
    // The Rapor copy of the first division's list.
    void fillRapor();

    // History.
    bool canUndo() const { return m_position > 0; }
    bool canRedo() const { return m_position < m_history.size(); }
    // The name of the step undo and redo would take back or do again ("Oğul ekle").
    QString undoText() const;
    QString redoText() const;
    // The name of the history's step `step` (from 0, the oldest), in the current language.
    QString stepName(qsizetype step) const;
    void undo();
    void redo();

    // Files.
    const QString &filePath() const { return m_filePath; }
    bool isModified() const { return m_modified; }
    // Back to no case at all: no family, no particulars, no file, no mode, no history.
    void newCase();
    // Writes the case to the file atomically; the session then belongs to that file.
    void save(const QString &path);
    // Reads, checks and loads a case file. A file that is refused leaves the current case as it was.
    void open(const QString &path);
    // The case as a file of the heir lists holds it, and loading one.
    CaseDocument document() const;
    void load(const CaseDocument &document, const QString &path);
    // A state loaded from a file (or an import), with its file path ("" for none).
    void load(const CaseState &state, const QString &path);
    // The state a case document stands for: its family built from the lists, with the persons numbered
    // as the lists number them (the first division's heirs in entry order, then each death's new heirs).
    static CaseState stateOf(const CaseDocument &document);

signals:
    // The state or what was computed from it changed.
    void changed();
    void modifiedChanged(bool modified);
    void filePathChanged(const QString &path);
    void modeChanged(CalculationMode mode);
    // The undo and redo texts or their availability changed.
    void historyChanged();
    // A new step was taken (and any steps that could be redone are gone); the window's undo stack
    // mirrors each one.
    void stepTaken(const QString &name);
    // The steps' names changed with the language: whoever mirrors them asks for them again.
    void historyRenamed();
    // The history starts afresh (a new, opened or reset case); `isModified()` tells whether the
    // case is already worth saving.
    void historyReset();

private:
    struct Step
    {
        StepName name;
        CaseState before;
        CaseState after;
    };

    // Computes the new state and takes it as one named step; a state that cannot be computed is
    // refused and the case stays as it was. `recordable` false takes it without a history step.
    void commit(const StepName &name, const CaseState &next);
    // A person's name as the family keeps it (a step's name shows it in the language of the moment).
    QString storedName(int person) const;
    void commit(const QString &name, const CaseState &next);
    // Takes a state (from the history or a file) and computes it.
    void adopt(const CaseState &state);
    void setModified(bool modified);
    void setFilePath(const QString &path);
    void refreshModels();
    // The division's deceased; VarzunError for an index that is not a division.
    int deceasedOf(int division) const;
    // Places a kind with its answers for a deceased in a family: refusal text, or empty.
    QString place(CaseState &state, int deceased, qint64 kind, const HeirAnswers &answers, int linkTo,
                  int *added = nullptr) const;
    // Removes the heirs a dead person's own division brought in (nobody else's heirs), with theirs.
    void dropBroughtIn(CaseState &next, int deceased) const;
    // Whether a person is an heir of a division other than this deceased's, or the first deceased.
    bool heirElsewhere(int person, int deceased) const;
    // A person stops being an heir of a division.
    void removeFrom(CaseState &next, const Division &division, int person) const;
    // Keeps the Hicariye answers the calculation asked for.
    void keepAnswers(CaseState &state) const;
    // The entry rows of a division for the step windows' private table.
    void writeEntryRows(Td &entry, int division) const;
    // The rows the step windows added to the private table beyond `before`, as persons of the case.
    QString placeEntered(CaseState &state, int division, Td &entry, qint64 before, QList<int> *added) const;

    Td &m_db;
    IUserPrompt &m_prompt;
    std::unique_ptr<CaseComputer> m_computer;
    CaseState m_state;
    CaseOutcome m_outcome;
    GuidedState m_guided;
    QList<Step> m_history;
    qsizetype m_position = 0;
    qsizetype m_cleanPosition = 0;
    const ProgramSettings *m_settings = nullptr;
    QString m_filePath;
    bool m_modified = false;
    std::vector<std::unique_ptr<ResultTableModel>> m_models; // per division
    std::unique_ptr<ResultTableModel> m_camiaModel;
};

#pragma once

#include "CaseTypes.h"
#include "calc/Calculation.h"
#include "guided/GuidedFlow.h"
#include "guided/GuidedState.h"
#include "results/ResultList.h"
#include "results/ResultReport.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class IStepAsker;
class SuccessiveDeaths;
class IUserPrompt;
class Td;
struct CaseDocument;

// The open case and the program settings kept beside it: the heirs (written to the working
// database as they are entered), the calculation and its last result, the guided-entry state, the
// estate value, the deceased's particulars, the distant-kindred method, the Hicariye answer, the
// entry mode, the language code and the style number, and the file the case was last saved to.
// One method per user action; the windows and the command line call these and show what they
// return. Errors are thrown as VarzunError; the caller reports them.
class CaseSession : public QObject
{
    Q_OBJECT
public:
    CaseSession(Td &db, IUserPrompt &prompt, QObject *parent = nullptr);
    ~CaseSession() override;

    Td &db() { return m_db; }
    Calculation &calculation() { return m_calc; }

    // Program storage and settings.
    // The data folder's database and the stored language code ("1" when it cannot be read).
    void openStorage();
    const QString &languageCode() const { return m_language; }
    // Stores the code in Ayarlar; the session keeps what the table now holds.
    void setLanguage(int code);
    const QString &styleNumber() const { return m_style; }
    // The number from the style file, when there is one.
    void loadStyleNumber();
    void setStyleNumber(const QString &number) { m_style = number; }
    // Writes the number into the style file when there is one.
    void storeStyleNumber();
    // Ends the open case as newCase() does and deletes the program's data files; the style number
    // is forgotten. openStorage() follows.
    void resetProgram();

    // The case.
    CalculationMode mode() const { return CalculationMode(m_guided.HesapTuru); }
    const Particulars &particulars() const { return m_particulars; }
    // The gross estate as plain digits.
    const QString &estateDigits() const { return m_settlement.grossDigits; }
    const SettlementInput &settlementInput() const { return m_settlement; }
    Calculation::KindredMethod method() const { return m_calc.method; }
    std::optional<bool> hicariyeAnswer() const { return m_hicariye; }
    GuidedState &guided() { return m_guided; }
    const CaseResult &result() const { return m_result; }

    // A new case in the mode: the heir table emptied, the particulars, the estate and what comes out
    // of it from the data form, no bequests and no file. The list is rebuilt (empty).
    void startMode(CalculationMode mode, const Particulars &particulars, const SettlementInput &estate);
    void startMode(CalculationMode mode, const Particulars &particulars, const QString &estateDigits);
    // One heir of the kind with these answers, as a double click in the direct mode adds it: the
    // refusal of the admission rules, or an empty text once the heir is added and the case recomputed.
    QString admit(qint64 kind, const HeirAnswers &answers = {});
    // A kind chosen in a heir list: in the direct mode as admit(); in the step-by-step mode the step
    // window asks how many and their answers. Returns the refusal, or an empty text (also when the
    // user cancelled the step window, which has already recomputed through recompute()).
    QString admitFromList(qint64 kind, IStepAsker &asker);
    // The question flow of the step-by-step mode; recomputes when it ran to its end.
    GuidedFlow::End runGuidedFlow(IStepAsker &asker);
    // Removes one heir row (0 does nothing) and recomputes.
    void remove(qint64 heirId);
    // Removes every heir; the list is rebuilt without a new calculation.
    void removeAll();
    // Plain digits, "0" for an empty text; the money column follows without a new calculation.
    // Returns whether the value changed.
    bool setEstate(const QString &digits);
    void setMethod(Calculation::KindredMethod method);
    void setParticulars(const Particulars &particulars);
    // What is paid out of the estate before the division; each checks its amounts (VarzunError) and
    // rebuilds the list at once. A bequest names an heir by his row identifier.
    void setFuneral(const QString &digits);
    void setCreditors(const QList<Creditor> &creditors);
    void setBequests(const QList<Bequest> &bequests);
    void setConsent(ConsentMode mode, const QSet<qint64> &heirIds = {});
    void setBequestView(BequestView view);

    // In a dead heir's division: what he received from the earlier estates, in kuruş, added to his
    // own property as the estate his heirs divide. The list follows at once.
    void setReceived(qint64 kurus);
    qint64 received() const { return m_received; }

    // The calculation from scratch, then the list. On failure the list shows the heirs without
    // shares and the error is thrown.
    const CaseResult &recompute();
    // The list as the heir table holds it now, without a new calculation.
    const CaseResult &refreshList();
    // The explanation of one heir row in the session's language (nothing for a language other than
    // Turkish); the total line (0) gives an empty list.
    std::optional<QStringList> explain(qint64 heirId);
    // The result window's report of the current list.
    QStringList report(ResultReport::Kind kind);
    // The Rapor copy of the current list.
    void fillRapor();

    // Files.
    const QString &filePath() const { return m_filePath; }
    bool isModified() const { return m_modified; }
    // A case worth keeping: a mode has started or the case came from a file.
    bool hasCase() const { return mode() != CalculationMode::None || !m_filePath.isEmpty(); }
    // Back to no case at all: no heirs, no particulars, no file, no mode.
    void newCase();
    // Writes the case to the file atomically; the session then belongs to that file.
    void save(const QString &path);
    // Reads, checks and loads a case file, then recomputes. A file that is refused leaves the
    // current case exactly as it was.
    void open(const QString &path);
    // The case as a file holds it, and loading a checked one (used by open and the command line).
    CaseDocument document() const;
    void load(const CaseDocument &document, const QString &path);
    // Loads the document into a scratch case first and throws what a load would refuse (a death of
    // a person not in the case, a link to a dead person, ...), leaving this case untouched.
    static void check(const CaseDocument &document);

    // Heirs who died before the division, their own divisions and the combined table.
    SuccessiveDeaths &deaths();
    const SuccessiveDeaths *deathsIfAny() const { return m_deaths; }

signals:
    void modifiedChanged(bool modified);
    // The list was rebuilt: its shares or its money may have changed.
    void resultChanged();
    void filePathChanged(const QString &path);
    void modeChanged(CalculationMode mode);

private:
    class CalculationPrompt;

    void setModified(bool modified);
    void setFilePath(const QString &path);
    void changed() { setModified(true); }
    // No particulars, estate, deaths, file or mode (the heir table is left to the caller).
    void clearCase();
    // Takes a new settlement after checking it, and rebuilds the list.
    void changeSettlement(const SettlementInput &settlement);
    // Heir rows that are gone no longer receive bequests as heirs or give consent.
    void forgetHeirs(const QSet<qint64> &heirIds);
    void loadDeaths(const CaseDocument &document);

    Td &m_db;
    IUserPrompt &m_prompt;
    std::unique_ptr<CalculationPrompt> m_calcPrompt;
    Calculation m_calc;
    GuidedState m_guided;
    CaseResult m_result;
    Particulars m_particulars;
    SettlementInput m_settlement;
    qint64 m_received = 0;
    std::optional<bool> m_hicariye;
    QString m_language = QStringLiteral("1");
    QString m_style;
    QString m_filePath;
    bool m_modified = false;
    SuccessiveDeaths *m_deaths = nullptr;
};

#pragma once

#include "Camia.h"
#include "EstateFlow.h"
#include "case/HeirSex.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class CaseSession;
class IUserPrompt;
class Td;

// Every living person's total of the first estate when heirs die before it is divided.
struct CamiaOutcome
{
    CamiaResult table;
    // Every living person with a share of the table or an amount, in the order of the persons'
    // numbers; the amounts and the percentages below follow this list.
    QList<PersonRef> persons;
    QList<qint64> kurus;                  // what actually reached him from every estate
    QList<qint64> percentHundredths;      // his share of the first estate by the table
    qint64 treasuryKurus = 0;             // what estates nobody inherits left to the treasury
    qint64 treasuryPercentHundredths = 0; // the treasury's share of the first estate by the table
    QStringList stageTexts;               // one line per later division, in Turkish
    QStringList notes;                    // what the table cannot say by itself
    bool ownProperty = false;             // a dead heir left property of his own
    EstateFlow::Result flow;              // every estate's settlement and payments

    bool hasTreasury() const { return treasuryKurus > 0 || table.treasury > 0; }
};

// The heirs who died after the deceased but before the division: each has a division of his own
// over his own heirs (a case session of its own, in memory), whose heirs may be persons already in
// the case. Divisions are numbered from 0, the first deceased's; deaths keep the order they were
// entered in, which is the order they happened.
class SuccessiveDeaths : public QObject
{
    Q_OBJECT
public:
    struct Death
    {
        PersonRef deceased;
        QString ownPropertyDigits = QStringLiteral("0");
        // Died with the previous one or in an unknown order: they do not inherit from each other.
        bool simultaneous = false;
    };

    struct Person
    {
        int number = 0; // 1 for the first heir of the first division, then on in entry order
        PersonRef ref;
        qint64 kind = 0; // as an heir of the division that brought him in
        QString name;
        HeirSex sex = HeirSex::Unknown;
        int diedIn = 0; // the division of his own death, 0 while alive
    };

    SuccessiveDeaths(CaseSession &first, IUserPrompt &prompt);
    ~SuccessiveDeaths() override;

    int divisionCount() const { return int(m_deaths.size()) + 1; }
    CaseSession &division(int index);
    const CaseSession &division(int index) const;
    // Index from 1.
    const Death &death(int index) const;
    // "1. Muris", "2. Muris: Oğlu" for the list of divisions.
    QString divisionTitle(int index) const;

    QList<Person> persons() const;
    std::optional<Person> person(const PersonRef &ref) const;
    std::optional<Person> personNumbered(int number) const;
    // The division of this person's own death, 0 while alive.
    int deathOf(const PersonRef &ref) const;
    // The person an heir row of a division stands for: himself or the person he was linked to.
    PersonRef personOf(int division, qint64 heirId) const;

    // The heir died before the division. His own division opens, empty, with the property he left
    // of his own; returns its index. Refused (VarzunError): a person not in the case, one already
    // dead, and one who died with the previous dead heir while being his heir.
    int markDead(const PersonRef &person, const QString &ownPropertyDigits, bool simultaneous);
    // Takes back a death: his division goes, with the deaths of the persons it brought in.
    void removeDeath(int index);
    // Heir rows gone from a division no longer stand for other persons; deaths of persons gone go.
    void forgetRemovedHeirs();

    // Persons already in the case who may be this new heir of a division: alive at that death, not
    // the dead heir, not linked there already, of the kind's sex.
    QList<Person> linkCandidates(int division, qint64 kind) const;
    // This heir row of a division is that person. Refused (VarzunError) as linkCandidates says.
    void link(int division, qint64 heirId, const PersonRef &person);
    void unlink(int division, qint64 heirId);
    std::optional<PersonRef> linkOf(int division, qint64 heirId) const;

    // A husband for a dead man or a wife for a dead woman cannot be added to his division.
    QString admissionRefusal(int division, qint64 kind) const;

    // The combined table with every living person's money; VarzunError when it grows too large.
    CamiaOutcome camia() const;
    // Every division as the money flow takes it: its heirs as persons, its settlement.
    QList<EstateFlow::Division> estates() const;

    // No later deaths.
    void clear();

    // How the câmia names the treasury's line.
    static QString treasuryName();

signals:
    // A death was added or removed, a link changed, or a division's heirs changed.
    void changed();

private:
    struct Division;
    QList<DivisionShares> shares() const;
    // Hands each later division what its deceased received from the earlier estates, so that its
    // list divides his whole estate.
    void updateEstates();
    void check(const PersonRef &person, int division, qint64 kind) const;

    CaseSession &m_first;
    IUserPrompt &m_prompt;
    QList<Death> m_deaths;
    std::vector<std::unique_ptr<Division>> m_divisions; // one per later death, same order
    bool m_updating = false;
};

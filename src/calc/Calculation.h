#pragma once

#include <QList>
#include <QString>

class IUserPrompt;
class Td;

// The one calculation object shared by the windows and the command line: the state that the
// rules hand to each other, the note fields the explanations read, the phase switches, and the
// driver HisseleriYaz that turns the heir rows of Hisse into shares over one common denominator.
// The state is 64-bit; a value that would not fit the 32-bit INTEGER columns stops the run.
class Calculation
{
public:
    enum class KindredMethod { Muhammed, EbuYusuf };

    Calculation(Td &db, IUserPrompt &prompt);

    // Counting argument and result, the denominators in force and the remainders of a run.
    qint64 ID = 0, PAYDA = 0, Sayi = 0, Okek = 0, Obeb = 0, br = 0, ef = 0, asa = 0, red = 0, ze = 0;

    // Notes for the explanations, as decimal texts ("0" when not set):
    // Edit2 "1" 'awl / "2" Hicariye, Edit3/Edit4 the denominator before/after 'awl,
    // Edit8 "1" son's daughters made residuaries, Edit9 the remainder left to the residuaries,
    // Edit10 "1" the mother took a third of what the spouse left.
    QString Edit2, Edit3, Edit4, Edit8, Edit9, Edit10;

    // Phase switches: Okek, Obeb, Aviye, Asabe, Reddiye, Zevil Erham. Always on in the program.
    bool CheckBox1 = true, CheckBox2 = true, CheckBox3 = true, CheckBox4 = true, CheckBox5 = true, CheckBox6 = true;

    KindredMethod method = KindredMethod::Muhammed;

    // The whole calculation in one transaction of its own (the caller must not hold one). On
    // failure it rolls back, clears the share columns of every row (the rows stay), resets the
    // notes and rethrows the VarzunError. The caller rebuilds the result list afterwards.
    void HisseleriYaz();

    // Tells the result of one run from that of every other run in this process (0 before the
    // first), so a reader may keep what it derives from the rows for as long as they stay as the
    // run left them.
    quint64 runStamp() const { return m_runStamp; }

    void SAYI_Muris();
    void SAYI_Tipi();
    void EF_TOPLAM();
    void ZE_TOPLAM();
    void PAYDAYUKSELT();

    void OKEK_();
    void OBEB_();
    void OBEB_Reddiye();

    // Sets the notes to "0".
    void resetNotes();

    Td &db() { return m_db; }
    IUserPrompt &prompt() { return m_prompt; }

    // Executes one statement without a result on the statement role Q.
    void exec(const QString &sql);

    // ID := kind or group, count, and the count (also left in Sayi).
    qint64 countMuris(qint64 kind);
    qint64 countTipi(qint64 group);

    // " WHERE MurisID=<kind> AND Musluman=1 AND EvAl=0 AND OlumSebep=0": the end of every statement
    // that writes the share of one kind.
    static QString tail(qint64 kind);

    // The product, or a VarzunError when it would not fit a 32-bit INTEGER column.
    static qint64 product(qint64 a, qint64 b);
    // The value itself, or the same error.
    static qint64 fitting(qint64 value);

    // The divisor search shared by OBEB_ and OBEB_Reddiye: 0 when the largest value is below 2,
    // else the largest number that divides every value (1 when none above 1 does).
    static qint64 commonDivisor(const QList<qint64> &values);

private:
    // Sayi := eligible rows of the SELECT that ends with the decimal ID.
    void countEligible(const QString &selectUpToId);
    void runSteps();
    void fixedSharePass();
    void residuaryPhase();
    bool hicariyeApplies();
    void distantKindredPhase();
    void checkColumnRange();
    void clearShareColumns() noexcept;

    Td &m_db;
    IUserPrompt &m_prompt;
    quint64 m_runStamp = 0;
};

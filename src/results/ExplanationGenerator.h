#pragma once

#include "storage/HisseRow.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class Calculation;
class HeirTableSnapshot;

// Explains one heir's share in the program's language (the sentences are written in Turkish and
// translated whole, the shares filled in): the impediment, then the seven blocks (no share,
// fixed share, residuary, no residuary, radd, no distant-kindred share, distant-kindred share)
// and the closing total. Where the sentence catalogue gives an eligible heir no reason, the
// reason sentences fill in before the closing lines. It only reads: the heir's row, counts of the
// other rows, the method and the notes the last calculation left. Rows and counts come from one
// snapshot of the table shared by every heir of the same result; the counts leave the shared ID
// and Sayi behind as the counting routines would.
class ExplanationGenerator
{
    Q_DECLARE_TR_FUNCTIONS(ExplanationGenerator)

public:
    explicit ExplanationGenerator(Calculation &calc);
    // Over rows taken earlier: the database behind the calculation is not read. The calculation
    // carries the notes and the method of the run that left the rows.
    ExplanationGenerator(Calculation &calc, std::shared_ptr<const HeirTableSnapshot> rows);

    // The lines for the heir row with this identifier; 0 (the total line) gives no line.
    QStringList AciklamaTurkce(qint64 heirId);

    // Eligible rows with Turu below ID (ID = 3: every heir who is not distant kindred).
    void SAYI_Turu();
    // The same without the spouses.
    void SAYI_Turu_ESSIZ();

private:
    void ilkMesaj();
    void SonMesaj();

    // Blocks in the order they are written; each chooses by the heir's kind.
    void block1NoShare();
    void block2FixedShare();
    void block3Residuary();
    void block4NoResiduary();
    void block5Radd();
    void block6NoKindredShare();
    void block7KindredShare();

    // Counts of eligible rows, each one statement, in the order the sentences test them.
    qint64 N(qint64 murisId);
    qint64 G(qint64 tipi);
    qint64 F();
    qint64 Fessiz();
    // Eligible heirs other than the spouses (is the spouse alone?), and eligible siblings of the
    // three groups (the mother's third or sixth).
    qint64 eligibleOtherThanSpouses() const;
    qint64 eligibleSiblings() const;
    qint64 T1g();
    qint64 T1n();
    qint64 T2g();
    qint64 T2n();

    bool M() const;
    bool Y() const;
    // "numerator/Payda" of the heir's row.
    QString share(qint64 numerator) const;
    QString EF() const { return share(m_row.Hisse_EF); }
    QString AS() const { return share(m_row.Hisse_AS); }
    QString RED() const { return share(m_row.Hisse_Red); }
    QString ZE() const { return share(m_row.Hisse_ZE); }
    bool barred() const;
    void write(const QString &line) { m_lines << line; }
    const HeirTableSnapshot &snapshot();

    Calculation &m_calc;
    std::shared_ptr<const HeirTableSnapshot> m_snapshot;
    bool m_fixedSnapshot = false;
    HisseRow m_row;
    QStringList m_lines;
};

// Explanation of one heir for a stored language code ("0" English, "1" Turkish, "2" Arabic), written
// in the program's current language. A code of no language gives no result and the caller leaves
// what it shows as it was. The total line (ID 0) gives an empty list.
std::optional<QStringList> AciklamaTurkce(Calculation &calc, qint64 heirId, const QString &languageCode);

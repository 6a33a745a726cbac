/*
 * Builds the explanation lines for one heir from a snapshot of the heir table. AciklamaTurkce
 * resets the generator, copies the heir's row, writes the impediment sentence, then runs the share
 * blocks that the row's nonzero parts select. Where nothing was written it falls back to
 * ReasonSentences, and it closes with the total. The count helpers write into the shared
 * Calculation's ID and Sayi, so once a block has counted anything, the heir survives only in
 * m_row. The free function checks the language code before explaining.
 */
#include "ExplanationGenerator.h"

#include "HeirTableSnapshot.h"
#include "ReasonSentences.h"
#include "calc/Calculation.h"
#include "settings/ProgramLanguage.h"

using namespace Qt::StringLiterals;

ExplanationGenerator::ExplanationGenerator(Calculation &calc) : m_calc(calc) {}

// m_fixedSnapshot stops AciklamaTurkce from retaking the table, so every heir explained through
// this generator sees the same rows even after the table changes.
ExplanationGenerator::ExplanationGenerator(Calculation &calc, std::shared_ptr<const HeirTableSnapshot> rows)
    : m_calc(calc), m_snapshot(std::move(rows)), m_fixedSnapshot(true)
{
}

// Takes the current table only on first use when no snapshot exists yet, so SAYI_Turu and
// SAYI_Turu_ESSIZ work even before any heir has been explained.
const HeirTableSnapshot &ExplanationGenerator::snapshot()
{
    if (!m_snapshot)
        m_snapshot = HeirTableSnapshot::current(m_calc);
    return *m_snapshot;
}

QStringList ExplanationGenerator::AciklamaTurkce(qint64 heirId)
{
    // Clearing both the lines and the row keeps a previous heir's sentences or shares out of this
    // one; a negative identifier is treated like 0.
    m_lines.clear();
    m_row = HisseRow();
    m_calc.ID = heirId > 0 ? heirId : 0;
    if (m_calc.ID == 0)
        return m_lines;

    // The table as it stands now: the same snapshot for every heir until something is written.
    if (!m_fixedSnapshot)
        m_snapshot = HeirTableSnapshot::current(m_calc);
    const HisseRow *row = m_snapshot->row(m_calc.ID);
    if (!row)
        return m_lines; // a line whose row was deleted meanwhile: nothing to explain
    // The row is copied because the count helpers overwrite m_calc.ID, and every later block and
    // SonMesaj reads the heir through m_row.
    m_row = *row;

    // The blocks are independent and run in this order; an heir barred by an impediment gets
    // only its impediment sentence, since the kinship reasons of blocks 1, 4 and 6 would name
    // relatives who need not exist.
    ilkMesaj();
    if (m_row.Hisse_TP == 0 && !barred())
        block1NoShare();
    if (m_row.Hisse_EF > 0)
        block2FixedShare();
    if (m_row.Hisse_AS > 0)
        block3Residuary();
    if (m_row.Hisse_AS == 0 && !barred())
        block4NoResiduary();
    if (m_row.Hisse_Red > 0)
        block5Radd();
    if (m_row.Hisse_ZE == 0 && !barred())
        block6NoKindredShare();
    if (m_row.Hisse_ZE > 0)
        block7KindredShare();
    // Where the catalogue has nothing to say about an eligible heir, say why it receives what it
    // receives; a catalogue sentence, where there is one, stays alone.
    if (m_lines.isEmpty())
        m_lines << ReasonSentences(*m_snapshot, m_row, m_calc).lines();
    SonMesaj();
    return m_lines;
}

bool ExplanationGenerator::barred() const
{
    // Any one flag bars the heir; ilkMesaj tests them in this same order with else-if, so an heir
    // with several flags gets only the first sentence.
    return m_row.Musluman == 0 || m_row.OlumSebep == 1 || m_row.EvAl == 1;
}

void ExplanationGenerator::ilkMesaj()
{
    if (m_row.Musluman == 0)
        write(tr("- Müslüman oldmadığı için hisse alamaz."));
    else if (m_row.OlumSebep == 1)
        write(tr("- Murisin ölümüne sebep olduğu için hisse alamaz."));
    else if (m_row.EvAl == 1)
        write(tr("- Evlatlık alındığı için hisse alamaz."));
}

void ExplanationGenerator::SonMesaj()
{
    // With no total share, none of the closing lines is written, including the adoption note and
    // the AVLİYE or HACERİYE notes.
    if (m_row.Hisse_TP <= 0)
        return;
    QStringList parts;
    if (m_row.Hisse_EF > 0)
        parts << tr("Eshab-ı Varzunden :%1").arg(EF());
    if (m_row.Hisse_AS > 0)
        parts << tr("Asabeden :%1").arg(AS());
    if (m_row.Hisse_Red > 0)
        parts << tr("Reddiyeden :%1").arg(RED());
    if (m_row.Hisse_ZE > 0)
        parts << tr("Zevil Erhamdan :%1").arg(ZE());
    // Hisse_EF 2, Hisse_AS 1 and Payda 12 give the parts 2/12 and 1/12 joined by " + ", followed
    // by share(Hisse_TP).
    write(tr("- Toplam Hissesi %1 = %2").arg(parts.join(u" + "_s), share(m_row.Hisse_TP)));
    if (m_row.EvVer == 1)
        write(tr("- \"Bir kimsenin evlatlık verilmesi, varis olmasına engel değildir.\""));
    if (m_calc.Edit2 == u"1"_s)
        write(tr("- Bu işlemde AVLİYE uygulanmıştır. PAYDA %1 --> %2 yükseltilmiştir.")
                  .arg(ProgramLanguage::digits(m_calc.Edit3), ProgramLanguage::digits(m_calc.Edit4)));
    if (m_calc.Edit2 == u"2"_s)
        write(tr("- Bu işlemde HACERİYE/HİMARİYE uygulanmıştır."));
}

void ExplanationGenerator::SAYI_Turu()
{
    // The count is left in Sayi and not returned; F and Fessiz read it back from there.
    m_calc.Sayi = snapshot().belowTuru(m_calc.ID, true);
}

void ExplanationGenerator::SAYI_Turu_ESSIZ()
{
    m_calc.Sayi = snapshot().belowTuru(m_calc.ID, false);
}

qint64 ExplanationGenerator::N(qint64 murisId)
{
    // Each count overwrites m_calc.ID with its argument, so the heir's identifier cannot be read
    // from it afterwards.
    m_calc.ID = murisId;
    m_calc.Sayi = snapshot().N(murisId);
    return m_calc.Sayi;
}

qint64 ExplanationGenerator::G(qint64 tipi)
{
    m_calc.ID = tipi;
    m_calc.Sayi = snapshot().G(tipi);
    return m_calc.Sayi;
}

qint64 ExplanationGenerator::F()
{
    m_calc.ID = 3;
    SAYI_Turu();
    return m_calc.Sayi;
}

qint64 ExplanationGenerator::Fessiz()
{
    m_calc.ID = 3;
    SAYI_Turu_ESSIZ();
    return m_calc.Sayi;
}

qint64 ExplanationGenerator::eligibleOtherThanSpouses() const
{
    // Reads m_snapshot directly, so a snapshot must already be set by AciklamaTurkce or the second
    // constructor.
    return m_snapshot->eligible() - m_snapshot->G(4);
}

qint64 ExplanationGenerator::eligibleSiblings() const
{
    return m_snapshot->groupsBetween(8, 13);
}

qint64 ExplanationGenerator::T1g()
{
    return G(30) + G(32) + G(34);
}

qint64 ExplanationGenerator::T1n()
{
    return N(30) + N(32) + N(34);
}

qint64 ExplanationGenerator::T2g()
{
    return G(50) + G(51);
}

qint64 ExplanationGenerator::T2n()
{
    return N(50) + N(51);
}

bool ExplanationGenerator::M() const
{
    return m_calc.method == Calculation::KindredMethod::Muhammed;
}

bool ExplanationGenerator::Y() const
{
    return m_calc.method == Calculation::KindredMethod::EbuYusuf;
}

QString ExplanationGenerator::share(qint64 numerator) const
{
    return ProgramLanguage::fraction(numerator, m_row.Payda);
}

std::optional<QStringList> AciklamaTurkce(Calculation &calc, qint64 heirId, const QString &languageCode)
{
    // An unknown code returns before the calculation is touched; a known code only passes the
    // check, and the text comes in the program's current language from the current table.
    if (!ProgramLanguage::fromCode(languageCode))
        return std::nullopt;
    ExplanationGenerator generator(calc);
    return ProgramLanguage::arabicTermsOnFirstUse(generator.AciklamaTurkce(heirId));
}

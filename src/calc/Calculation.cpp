#include "Calculation.h"

#include "AwlAndRadd.h"
#include "FixedShareRules.h"
#include "ResiduaryRules.h"
#include "kindred/DistantKindred.h"
#include "storage/Td.h"
#include "storage/TransactionGuard.h"
#include "storage/VarzunError.h"

#include <QCoreApplication>
#include <atomic>
#include <limits>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 columnMax = std::numeric_limits<qint32>::max();

const QString eligible = u" AND Musluman=1 AND EvAl=0 AND OlumSebep=0"_s;

[[noreturn]] void tooLarge(const QString &detail)
{
    throw VarzunError(VarzunError::Kind::TooLarge,
                      QCoreApplication::translate(
                          "Calculation", "Bu mirasta paylar veya paydalar çok büyüyor (2.147.483.647 sınırı aşılıyor); "
                                         "hesaplama yapılamadı."),
                      detail);
}

} // namespace

Calculation::Calculation(Td &db, IUserPrompt &prompt) : m_db(db), m_prompt(prompt)
{
    resetNotes();
}

void Calculation::resetNotes()
{
    Edit2 = Edit3 = Edit4 = Edit8 = Edit9 = Edit10 = u"0"_s;
}

QString Calculation::tail(qint64 kind)
{
    return u" WHERE MurisID="_s + QString::number(kind) + eligible;
}

qint64 Calculation::fitting(qint64 value)
{
    if (value > columnMax || value < -columnMax)
        tooLarge(QCoreApplication::translate("Calculation", "Değer: %1").arg(value));
    return value;
}

qint64 Calculation::product(qint64 a, qint64 b)
{
    // Both factors come from 32-bit columns or earlier checked products, so the 64-bit product is exact.
    qint64 p = 0;
    if (__builtin_mul_overflow(a, b, &p) || p > columnMax || p < -columnMax)
        tooLarge(u"%1 × %2"_s.arg(a).arg(b));
    return p;
}

qint64 Calculation::commonDivisor(const QList<qint64> &values)
{
    // The largest candidate from the largest value down that divides every value is their
    // greatest common divisor, so the trial loop reduces to std::gcd.
    qint64 largest = 0;
    qint64 g = 0;
    for (qint64 v : values) {
        largest = std::max(largest, v);
        g = std::gcd(g, v);
    }
    if (largest < 2)
        return 0;
    return g >= 2 ? g : 1;
}

void Calculation::exec(const QString &sql)
{
    m_db.Q.close();
    m_db.Q.setSql(sql);
    m_db.Q.execSql();
}

qint64 Calculation::countMuris(qint64 kind)
{
    ID = kind;
    SAYI_Muris();
    return Sayi;
}

qint64 Calculation::countTipi(qint64 group)
{
    ID = group;
    SAYI_Tipi();
    return Sayi;
}

void Calculation::SAYI_Muris()
{
    countEligible(u"SELECT * FROM Hisse WHERE MurisID="_s);
}

void Calculation::SAYI_Tipi()
{
    countEligible(u"SELECT * FROM Hisse WHERE Tipi="_s);
}

void Calculation::countEligible(const QString &selectUpToId)
{
    DbQuery &t = m_db.islemT;
    t.close();
    t.setSql(selectUpToId + QString::number(ID) + eligible);
    Sayi = t.countRecords(); // the rows themselves are not needed, only how many there are
}

void Calculation::EF_TOPLAM()
{
    asa = 0;
    DbQuery &t = m_db.HisseT;
    t.close();
    t.setSql(u"SELECT * FROM Hisse WHERE Turu=1"_s);
    t.open();
    ef = 0;
    for (t.first(); !t.eof(); t.next())
        ef += t.asInt(u"Hisse_EF"_s);
    t.close();
    if (ef == 0)
        asa = 1; // nobody holds a fixed share: the whole estate is one unit
    else
        asa = ef < Okek ? Okek - ef : 0;
    Edit9 = QString::number(asa);
}

void Calculation::ZE_TOPLAM()
{
    red = 0;
    DbQuery &t = m_db.HisseT;
    t.close();
    t.setSql(u"SELECT * FROM Hisse"_s);
    t.open();
    ef = 0;
    for (t.first(); !t.eof(); t.next())
        ef += t.asInt(u"Hisse_ZE"_s) + t.asInt(u"Hisse_EF"_s);
    t.close();
    if (ef == 0)
        red = 1;
    else
        red = ef < Okek ? Okek - ef : 0;
}

void Calculation::PAYDAYUKSELT()
{
    const qint64 raised = product(Okek, br);
    const QString b = QString::number(br);
    exec(u"UPDATE Hisse SET Hisse_EF=Hisse_EF*"_s + b + u", Hisse_AS=Hisse_AS*"_s + b + u", Hisse_Red=Hisse_Red*"_s +
         b + u", Hisse_ZE=Hisse_ZE*"_s + b + u", Payda=Payda*"_s + b);
    Okek = raised;
}

void Calculation::OKEK_()
{
    DbQuery &t = m_db.HisseT;
    t.close();
    t.setSql(u"SELECT * FROM Hisse WHERE Payda>0 AND Musluman=1 AND EvAl=0 AND OlumSebep=0"_s);
    t.open();
    if (t.recordCount() == 0) {
        t.close();
        return; // Okek keeps its value
    }
    qint64 lcm = 1;
    for (t.first(); !t.eof(); t.next()) {
        const qint64 d = t.asInt(u"Payda"_s);
        lcm = product(lcm / std::gcd(lcm, d), d);
    }
    t.close();
    Okek = lcm;
}

void Calculation::OBEB_()
{
    DbQuery &t = m_db.islemT;
    t.close();
    t.setSql(u"SELECT * FROM Hisse"_s);
    t.open();
    // Filled column by column (all EF, then all AS, ...), each from the first row to the last.
    static const QString columns[] = {u"Hisse_EF"_s, u"Hisse_AS"_s, u"Hisse_Red"_s, u"Hisse_ZE"_s, u"Payda"_s};
    QList<qint64> values;
    for (const QString &c : columns) {
        for (t.first(); !t.eof(); t.next()) {
            const qint64 v = t.asInt(c);
            if (v > 0)
                values << v;
        }
    }
    t.close();
    Sayi = values.size();
    if (Sayi > 0)
        Obeb = commonDivisor(values);
    if (Obeb <= 1)
        return;
    // The denominators are among the values, so every share keeps its value.
    const QString o = QString::number(Obeb);
    exec(u"UPDATE Hisse SET Hisse_EF=Hisse_EF/"_s + o + u", Hisse_AS=Hisse_AS/"_s + o + u", Hisse_Red=Hisse_Red/"_s +
         o + u", Hisse_ZE=Hisse_ZE/"_s + o + u", Payda=Payda/"_s + o);
}

void Calculation::OBEB_Reddiye()
{
    DbQuery &t = m_db.islemT;
    t.close();
    t.setSql(u"SELECT * FROM Hisse WHERE Tipi<>4 AND Musluman=1 AND EvAl=0 AND OlumSebep=0"_s);
    t.open();
    QList<qint64> values;
    for (t.first(); !t.eof(); t.next()) {
        const qint64 v = t.asInt(u"Hisse_EF"_s);
        if (v > 0)
            values << v;
    }
    t.close();
    Sayi = values.size();
    if (Sayi > 0)
        Obeb = commonDivisor(values);
}

void Calculation::HisseleriYaz()
{
    static std::atomic<quint64> lastRun{0};
    m_runStamp = ++lastRun;
    try {
        TransactionGuard guard(m_db);
        runSteps();
        checkColumnRange();
        guard.commit();
    } catch (const VarzunError &) {
        // The guard has rolled back; no half-computed or stale share may remain on show.
        clearShareColumns();
        resetNotes();
        throw;
    } catch (const std::exception &e) {
        clearShareColumns();
        resetNotes();
        throw VarzunError(QCoreApplication::translate("Calculation", "Hesaplama yapılamadı."),
                          QString::fromLocal8Bit(e.what()));
    }
}

void Calculation::runSteps()
{
    // 1. Fresh state and notes.
    resetNotes();
    PAYDA = 1;
    br = ef = asa = red = ze = 0;
    Okek = 0;

    // 2. Every share column of every row, eligible or not.
    exec(u"UPDATE Hisse SET Hisse_EF=0, Hisse_AS=0, Hisse_Red=0, Hisse_ZE=0, Payda=0"_s);

    // 3. The fixed shares, as raw fractions.
    fixedSharePass();

    // 4. One common denominator for the fixed shares.
    if (CheckBox1) {
        OKEK_();
        exec(u"UPDATE Hisse SET Hisse_EF=Hisse_EF*("_s + QString::number(Okek) + u"/PAYDA),"_s + u" PAYDA="_s +
             QString::number(Okek) + u" WHERE PAYDA>0"_s);
    }

    // 5. The remainder to the nearest residuary.
    if (CheckBox4)
        residuaryPhase();

    // 6. Sisters beside daughters, whatever happened before.
    ResiduaryRules(*this).ASABE_KKAB();

    // 7. Nothing left for the full brothers because the fixed shares used it up.
    if (asa == 0 && hicariyeApplies())
        AwlAndRadd(*this).Hicariye();

    // 8. The residuary rules may have written denominators of their own.
    OKEK_();

    // 9. Radd.
    if (red > 0 && CheckBox5)
        AwlAndRadd(*this).REDDIYE();
    if (Okek == 0)
        Okek = 1;

    // 10. Distant kindred, when radd found nobody to return the remainder to.
    if (ze > 0)
        distantKindredPhase();

    // 11. 'Awl.
    if (CheckBox3)
        AwlAndRadd(*this).Avliye();

    // 12. Lowest terms. Callers rebuild the result list after the run.
    if (CheckBox2)
        OBEB_();

    // 13. A row that receives nothing has no denominator.
    exec(u"UPDATE Hisse SET Payda=0 WHERE Hisse_EF=0 AND Hisse_AS=0 AND Hisse_RED=0 AND Hisse_ZE=0"_s);
}

void Calculation::fixedSharePass()
{
    // Spouses (4, 5) come before the mother (7), whose rule reads their shares. A kind's rule
    // runs once however many heirs of the kind there are: it counts the whole kind and writes
    // absolute values for all of it, so a second run over the same rows would write the same
    // statements again (and a thousand daughters would cost a thousand runs).
    DbQuery &t = m_db.HisseT;
    t.close();
    t.setSql(u"SELECT * FROM Hisse WHERE Turu=1 ORDER BY MurisID"_s);
    t.open();
    QList<qint64> kinds;
    for (t.first(); !t.eof(); t.next()) {
        const qint64 kind = t.asInt(u"MurisID"_s);
        if (kinds.isEmpty() || kinds.last() != kind)
            kinds << kind;
    }
    t.close();
    FixedShareRules rules(*this);
    for (qint64 kind : kinds)
        rules.runRuleOf(kind);
}

void Calculation::residuaryPhase()
{
    EF_TOPLAM();
    if (asa <= 0)
        return;
    // The nearest residuary kind with an eligible heir takes the remainder; its rule finds
    // its own head count in Sayi.
    using Rule = void (ResiduaryRules::*)();
    struct Step
    {
        qint64 kind;
        Rule rule;
    };
    static const Step order[] = {
        {16, &ResiduaryRules::ASABE_OGUL},
        {17, &ResiduaryRules::ASABE_OGLUNUNOGLU},
        {18, &ResiduaryRules::ASABE_OGLUNUNOGLUNUNOGLU},
        {6, &ResiduaryRules::ASABE_BABA},
        {1, &ResiduaryRules::ASABE_DEDE},
        {10, &ResiduaryRules::ASABE_EKAB},
        {12, &ResiduaryRules::ASABE_EKB},
        {24, &ResiduaryRules::ASABE_EKAB_OGLU},
        {25, &ResiduaryRules::ASABE_EKB_OGLU},
        {20, &ResiduaryRules::ASABE_Amca_DN},
        {21, &ResiduaryRules::ASABE_Amca_D},
        {22, &ResiduaryRules::ASABE_Amcaoglu_DN},
        {23, &ResiduaryRules::ASABE_Amcaoglu_D},
    };
    ResiduaryRules rules(*this);
    for (const Step &s : order) {
        if (countMuris(s.kind) > 0) {
            (rules.*s.rule)();
            return;
        }
    }
    red = asa; // no residuary: the remainder is to be returned
}

bool Calculation::hicariyeApplies()
{
    // Counted in this order; the first kind present decides.
    for (qint64 kind : {16, 17, 18, 6, 1}) {
        if (countMuris(kind) > 0)
            return false;
    }
    return countMuris(10) > 0;
}

void Calculation::distantKindredPhase()
{
    DistantKindred kindred(*this);
    if (CheckBox6)
        kindred.ZEVUL_ERHAM();
    if (CheckBox1) {
        OKEK_();
        const QString o = QString::number(Okek);
        // The first product is evaluated left to right: Hisse_EF*Okek, then divided by PAYDA.
        exec(u"UPDATE Hisse SET Hisse_EF=Hisse_EF*"_s + o + u"/PAYDA, Hisse_ZE=Hisse_ZE*("_s + o + u"/PAYDA),"_s +
             u" PAYDA="_s + o + u" WHERE PAYDA>0"_s);
    }
    kindred.ASABE_ZEVULERHAM();
    if (red > 0) {
        ZE_TOPLAM();
        if (red > 0)
            kindred.REDDIYE_ze();
    }

    // The fixed fractions of the siblings' children beside a spouse can exceed the estate, but
    // distant kindred only ever take what the spouse leaves: the spouse keeps its share and they
    // fit the remainder R in proportion to their total Z, so 'awl finds nothing to do.
    DbQuery &t = m_db.islemT;
    t.close();
    t.setSql(u"SELECT * FROM Hisse"_s);
    t.open();
    qint64 total = 0, Z = 0, denominator = 0;
    for (t.first(); !t.eof(); t.next()) {
        total += t.asInt(u"Hisse_TP"_s);
        Z += t.asInt(u"Hisse_ZE"_s);
        if (t.asInt(u"Payda"_s) > 0)
            denominator = t.asInt(u"Payda"_s);
    }
    t.close();
    const qint64 R = denominator - (total - Z);
    if (total > denominator && Z > 0 && R > 0) {
        const QString z = QString::number(fitting(Z));
        product(denominator, Z); // the raised denominator must fit the columns
        exec(u"UPDATE Hisse SET Hisse_EF=Hisse_EF*"_s + z + u", Hisse_AS=Hisse_AS*"_s + z +
             u", Hisse_Red=Hisse_Red*"_s + z + u", Hisse_ZE=Hisse_ZE*"_s + QString::number(R) + u", Payda=Payda*"_s +
             z);
    }
}

void Calculation::checkColumnRange()
{
    // SQLite turns an integer product beyond 64 bits into a REAL without a word, and the columns
    // are 32-bit by design: one look at every share column before the run is committed.
    DbQuery &t = m_db.islemT;
    t.close();
    t.setSql(u"SELECT * FROM Hisse WHERE typeof(Hisse_EF)='real' OR typeof(Hisse_AS)='real' OR "
             u"typeof(Hisse_Red)='real' OR typeof(Hisse_ZE)='real' OR typeof(Payda)='real' OR "
             u"Hisse_EF>2147483647 OR Hisse_AS>2147483647 OR Hisse_Red>2147483647 OR Hisse_ZE>2147483647 OR "
             u"Payda>2147483647 OR Hisse_EF+Hisse_AS+Hisse_Red+Hisse_ZE>2147483647"_s);
    t.open();
    const bool bad = t.recordCount() > 0;
    const QString id = bad ? t.asText(u"ID"_s) : QString();
    t.close();
    if (bad)
        tooLarge(QCoreApplication::translate("Calculation", "Satır ID=%1").arg(id));
}

void Calculation::clearShareColumns() noexcept
{
    try {
        exec(u"UPDATE Hisse SET Hisse_EF=0, Hisse_AS=0, Hisse_Red=0, Hisse_ZE=0, Payda=0"_s);
    } catch (...) {
        // The database itself failed; the original error is the one to report.
    }
}

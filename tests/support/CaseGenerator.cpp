/*
 * Draws random heir lists that repeat exactly for a seed. Every draw goes through random(), which
 * advances the one shared state m_state. Changing the order or number of draws in next() or heir()
 * therefore changes every later family the seed yields. next() takes turns between first-list and
 * kindred families, picks kinds through its take lambda, and then formats each kind with heir().
 */
#include "CaseGenerator.h"

#include <QList>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// Kinds are drawn by index into these lists, so reordering a list changes the families a seed
// gives.
const QList<qint64> firstList = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
const QList<qint64> kindredList = {30, 31, 32, 33, 34, 35, 36, 37, 50, 51, 52, 53, 54, 60, 61,  62,  63, 64, 65,
                                   66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 102, 103, 80, 81, 82,
                                   83, 84, 85, 86, 87, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99,  100, 101};

// Kinds that stand in a case at most once.
bool single(qint64 kind)
{
    // Kinds 1, 2, 3, 6, 7 and 50 to 54 count as single, along with 4 at the call sites.
    return kind == 1 || kind == 2 || kind == 3 || kind == 6 || kind == 7 || (kind >= 50 && kind <= 54);
}

} // namespace

QString CaseGenerator::Case::commandLine() const
{
    QString text;
    if (method == Calculation::KindredMethod::EbuYusuf)
        text += u"--yusuf "_s;
    if (hicariyeYes)
        text += u"--haceriye "_s;
    return text + heirs;
}

quint64 CaseGenerator::random()
{
    // splitmix64: fixed arithmetic, so a seed gives the same families everywhere.
    quint64 z = (m_state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int CaseGenerator::below(int n)
{
    // The result is in 0..n-1, and n must be positive. The callers pass 4, 10, 100 and non-empty
    // list sizes.
    return int(random() % quint64(n));
}

QString CaseGenerator::heir(qint64 kind, bool once)
{
    QString text = QString::number(kind);
    if (kind == 5) {
        // The count is 1 to 4 and is written only above 1. For example, below(4) returning 2 gives
        // "5x3".
        const int wives = 1 + below(4);
        if (wives > 1)
            text += u'x' + QString::number(wives);
    } else if (!once) {
        // Values 0 to 6 (70%) leave the count out, 7 and 8 give "x2", and 9 gives "x3".
        const int r = below(10);
        if (r >= 7)
            text += u'x' + QString::number(r >= 9 ? 3 : 2);
    }
    // Now and then an impediment, or an heir given away for adoption (who still inherits).
    const int flag = below(100);
    // Values 0–3 give :g, 4–5 :s, 6–7 :a and 8–9 :v. So one heir in ten carries exactly one flag.
    if (flag < 4)
        text += u":g"_s;
    else if (flag < 6)
        text += u":s"_s;
    else if (flag < 8)
        text += u":a"_s;
    else if (flag < 10)
        text += u":v"_s;
    return text;
}

CaseGenerator::Case CaseGenerator::next()
{
    Case c;
    // m_drawn starts at 0, so the first family is a first-list one, the second a kindred one, and
    // so on.
    const bool kindred = (m_drawn++ % 2) == 1;
    c.method = chance(50) ? Calculation::KindredMethod::EbuYusuf : Calculation::KindredMethod::Muhammed;
    c.hicariyeYes = chance(50);

    QList<qint64> kinds;
    QSet<qint64> taken;
    auto take = [&](const QList<qint64> &from, int howMany) {
        for (int i = 0; i < howMany; ++i) {
            // A skipped draw still uses up one of howMany, so a family can hold fewer kinds than
            // asked. The first draw always succeeds, so no family is empty.
            const qint64 k = from[below(int(from.size()))];
            // A husband and wives never stand together; a kind drawn twice is entered once more
            // unless it may stand only once.
            if ((k == 4 && taken.contains(5)) || (k == 5 && taken.contains(4)))
                continue;
            // A repeated kind that may stand more than once is entered again, giving for example
            // "11 11x2".
            if (taken.contains(k) && (single(k) || k == 4 || k == 5))
                continue;
            taken.insert(k);
            kinds << k;
        }
    };
    if (kindred) {
        take(kindredList, 1 + below(5));
        if (chance(40))
            take({4, 5}, 1);
        if (chance(25))
            take(firstList, 1);
    } else {
        take(firstList, 1 + below(7));
    }

    QStringList heirs;
    for (qint64 k : std::as_const(kinds))
        heirs << heir(k, single(k) || k == 4);
    c.heirs = heirs.join(u' ');
    return c;
}

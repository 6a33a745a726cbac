#include "CaseFixture.h"
#include "CaseGenerator.h"
#include "results/ExplanationGenerator.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

// Many generated families of both lists under both methods: every heir row is given a reason,
// rows whose reason the sentence catalogue already gave keep their lines as they were (a fixture
// of the lines written before the missing reasons were added), and an added reason agrees with
// the numbers beside it.
class ExplanationCoverageTest : public QObject
{
    Q_OBJECT

    struct Row
    {
        qint64 kind = 0;
        QString hash;
        bool silent = false;
    };
    struct Family
    {
        QString commandLine;
        QList<Row> rows;
    };

    static QList<Family> readFixture()
    {
        QFile file(QFINDTESTDATA("data/explanations-before.txt"));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        QList<Family> families;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
        for (const QString &line : lines) {
            if (line.startsWith(u'#'))
                continue;
            if (line.startsWith(u"case "_s)) {
                families << Family{line.mid(5), {}};
                continue;
            }
            const QStringList f = line.split(u' ', Qt::SkipEmptyParts);
            if (!families.isEmpty() && f.size() >= 2)
                families.last().rows << Row{f[0].toLongLong(), f[1], f.size() > 2 && f[2] == u"silent"_s};
        }
        return families;
    }

    static QString hash(const QStringList &lines)
    {
        return QString::fromLatin1(
            QCryptographicHash::hash(lines.join(u'\n').toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
    }

    // The closing lines: the total, the adoption note, the 'awl and Hicariye notes.
    static bool closing(const QString &line)
    {
        return line.startsWith(u"- Toplam Hissesi "_s) || line.startsWith(u"- \"Bir kimsenin evlatlık verilmesi"_s) ||
               line.startsWith(u"- Bu işlemde AVLİYE"_s) || line.startsWith(u"- Bu işlemde HACERİYE"_s);
    }

    // An added reason must not call an heir with a share excluded, nor give a share phrase to an
    // heir without one; a share phrase over the row's denominator names one of its own numerators.
    static QString disagreement(const QStringList &added, const HisseRow &r)
    {
        static const QRegularExpression denial(u"hisse alamaz|hisse düşmez|hisse kalmamıştır"_s);
        static const QRegularExpression phrase(u"[Hh]issesi :? ?(\\d+)/(\\d+)"_s);
        for (const QString &line : added) {
            if (r.Hisse_TP > 0 && denial.match(line).hasMatch())
                return u"denies the share it holds: "_s + line;
            const auto m = phrase.match(line);
            if (!m.hasMatch())
                continue;
            if (r.Hisse_TP == 0)
                return u"names a share it does not hold: "_s + line;
            const qint64 numerator = m.captured(1).toLongLong();
            const qint64 denominator = m.captured(2).toLongLong();
            const bool own = denominator == r.Payda &&
                             (numerator == r.Hisse_EF || numerator == r.Hisse_AS || numerator == r.Hisse_Red ||
                              numerator == r.Hisse_ZE || numerator == r.Hisse_TP);
            if (!own)
                return u"names a share other than its own: "_s + line;
        }
        return {};
    }

private slots:
    void everyRowHasAReason()
    {
        const QList<Family> families = readFixture();
        QVERIFY(families.size() >= 300);
        CaseGenerator generator(16);
        int silentBefore = 0;
        for (const Family &family : families) {
            const CaseGenerator::Case c = generator.next();
            // The generator must still draw the families the fixture was written from.
            QCOMPARE(c.commandLine(), family.commandLine);
            CaseFixture f;
            f.add(c.heirs);
            f.prompt.queueAnswer(c.hicariyeYes);
            f.calc.method = c.method;
            f.calc.HisseleriYaz();
            const QList<HisseRow> rows = f.rows();
            QCOMPARE(rows.size(), family.rows.size());
            for (qsizetype i = 0; i < rows.size(); ++i) {
                const HisseRow &r = rows[i];
                const Row &before = family.rows[i];
                QCOMPARE(r.MurisID, before.kind);
                const QStringList lines = AciklamaTurkce(f.calc, r.ID, u"1"_s).value_or(QStringList());
                const QString where = family.commandLine + u" | row "_s + QString::number(i) + u" (kind "_s +
                                      QString::number(r.MurisID) + u")\n  "_s + lines.join(u"\n  "_s);
                QStringList reasons, closings;
                for (const QString &line : lines) {
                    // Reasons come first, the closing lines last.
                    QVERIFY2(closing(line) || closings.isEmpty(), qPrintable(where));
                    (closing(line) ? closings : reasons) << line;
                }
                QVERIFY2(!reasons.isEmpty(), qPrintable(u"no reason: "_s + where));
                if (!before.silent) {
                    QVERIFY2(hash(lines) == before.hash, qPrintable(u"catalogue lines changed: "_s + where));
                    continue;
                }
                ++silentBefore;
                QVERIFY2(hash(closings) == before.hash, qPrintable(u"closing lines changed: "_s + where));
                const QString problem = disagreement(reasons, r);
                QVERIFY2(problem.isEmpty(), qPrintable(problem + u"\n"_s + where));
            }
        }
        // The fixture holds silent rows of many kinds; a generator that stopped finding them would
        // check little.
        QVERIFY(silentBefore > 100);
    }
};

QTEST_GUILESS_MAIN(ExplanationCoverageTest)
#include "tst_explanationcoverage.moc"

#include "CaseFixture.h"
#include "CaseGenerator.h"
#include "TurkishLeft.h"
#include "results/ExplanationGenerator.h"
#include "settings/ProgramLanguage.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using Language = ProgramLanguage::Language;

// The explanations in English and Arabic over the seeded families of the explanation tests (both
// lists, both methods, 'awl, radd, Hicariye): every heir row is explained in each language, with
// the same fractions as in Turkish, and no Turkish is left in the sentences.
class ExplanationLanguagesTest : public QObject
{
    Q_OBJECT

    // Every "n/d" of the lines, digits of any script read as their values, in order of size.
    static QStringList fractions(const QStringList &lines)
    {
        QString text = lines.join(u'\n');
        for (QChar &ch : text) {
            if (ch.isDigit())
                ch = QChar(u'0' + ch.digitValue());
        }
        static const QRegularExpression fraction(u"(\\d+)/(\\d+)"_s);
        QStringList out;
        for (auto it = fraction.globalMatch(text); it.hasNext();)
            out << it.next().captured();
        std::sort(out.begin(), out.end());
        return out;
    }

    static QStringList explain(CaseFixture &f, qint64 id, Language language)
    {
        ProgramLanguage::apply(language);
        return AciklamaTurkce(f.calc, id, QString::number(ProgramLanguage::code(language))).value_or(QStringList());
    }

private slots:
    void cleanup() { ProgramLanguage::apply(Language::Turkish); }

    void sameFractionsAndNoTurkish()
    {
        CaseGenerator generator(16);
        int rowsChecked = 0;
        for (int family = 0; family < 300; ++family) {
            const CaseGenerator::Case c = generator.next();
            CaseFixture f;
            f.add(c.heirs);
            f.prompt.queueAnswer(c.hicariyeYes);
            f.calc.method = c.method;
            f.calc.HisseleriYaz();
            for (const HisseRow &r : f.rows()) {
                const QStringList turkish = explain(f, r.ID, Language::Turkish);
                for (Language l : {Language::English, Language::Arabic}) {
                    const QStringList lines = explain(f, r.ID, l);
                    const QString where = c.commandLine() + u" | kind "_s + QString::number(r.MurisID) + u"\n  "_s +
                                          turkish.join(u"\n  "_s) + u"\n  "_s + lines.join(u"\n  "_s);
                    QVERIFY2(!lines.isEmpty(), qPrintable(u"no reason: "_s + where));
                    QVERIFY2(lines.size() == turkish.size(), qPrintable(u"other line count: "_s + where));
                    QVERIFY2(fractions(lines) == fractions(turkish), qPrintable(u"other fractions: "_s + where));
                    const QString found = turkishLeftIn(lines.join(u'\n'));
                    QVERIFY2(found.isEmpty(), qPrintable(u"Turkish \""_s + found + u"\" left: "_s + where));
                }
                ++rowsChecked;
            }
        }
        QVERIFY(rowsChecked > 1000);
    }
};

QTEST_GUILESS_MAIN(ExplanationLanguagesTest)
#include "tst_explanationlanguages.moc"

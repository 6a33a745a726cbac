#include "ScriptedPrompt.h"
#include "division/DivisionEngine.h"
#include "division/DivisionExplanation.h"
#include "results/ExplanationGenerator.h"
#include "storage/Td.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// "5 16x2 14": kinds with counts; keys number the rows from 1 in that order.
QList<EngineRow> rowsOf(const QString &heirs)
{
    QList<EngineRow> rows;
    for (const QString &item : heirs.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList parts = item.split(u'x');
        const int count = parts.size() > 1 ? parts[1].toInt() : 1;
        for (int i = 0; i < count; ++i)
            rows << EngineRow{rows.size() + 1, parts[0].toLongLong(), {}};
    }
    return rows;
}

// "kind:total/denominator" per row, in the list's order.
QString sharesOf(const DivisionOutcome &o)
{
    QStringList out;
    for (const DivisionOutcome::Row &r : o.rows)
        out << u"%1:%2/%3"_s.arg(r.hisse.MurisID).arg(r.hisse.Hisse_TP).arg(r.hisse.Payda);
    return out.join(u' ');
}

} // namespace

// One division's rows through the calculation, kept as a value that outlives its database.
class TestDivisionEngine : public QObject
{
    Q_OBJECT
private slots:
    void shares_data()
    {
        QTest::addColumn<QString>("heirs");
        QTest::addColumn<QString>("expected");
        QTest::newRow("wife, two sons, a daughter") << u"5 16x2 14"_s << u"5:5/40 14:7/40 16:14/40 16:14/40"_s;
        QTest::newRow("husband and two full sisters, 'awl") << u"4 11x2"_s << u"4:3/7 11:2/7 11:2/7"_s;
    }
    void shares()
    {
        QFETCH(QString, heirs);
        QFETCH(QString, expected);
        Td db(u"engine-shares"_s);
        db.openInMemory();
        ScriptedPrompt prompt;
        DivisionEngine engine(db, prompt);
        const DivisionOutcome o = engine.run(rowsOf(heirs), Calculation::KindredMethod::Muhammed, std::nullopt);
        QCOMPARE(sharesOf(o), expected);
        QVERIFY(!o.failure);
        for (const DivisionOutcome::Row &r : o.rows)
            QVERIFY(r.key > 0 && o.rowByKey(r.key) == &r);
    }

    // Rows keep their identifiers while they stay; a new row comes after every earlier one.
    void rowsKeepTheirIdentifiers()
    {
        Td db(u"engine-ids"_s);
        db.openInMemory();
        ScriptedPrompt prompt;
        DivisionEngine engine(db, prompt);
        QList<EngineRow> rows = rowsOf(u"5 16x2"_s);
        const DivisionOutcome first = engine.run(rows, Calculation::KindredMethod::Muhammed, std::nullopt);
        const qint64 wife = first.rowByKey(1)->hisse.ID, son = first.rowByKey(3)->hisse.ID;
        rows.removeAt(1); // the first son
        rows << EngineRow{9, 14, {}};
        rows[0].answers.Musluman = false; // the wife, now of another faith
        const DivisionOutcome second = engine.run(rows, Calculation::KindredMethod::Muhammed, std::nullopt);
        QCOMPARE(second.rows.size(), 3);
        QCOMPARE(second.rowByKey(1)->hisse.ID, wife);
        QCOMPARE(second.rowByKey(3)->hisse.ID, son);
        QVERIFY(second.rowByKey(9)->hisse.ID > son);
        QVERIFY(!second.rowByKey(2));
        QCOMPARE(second.rowByKey(1)->hisse.Hisse_TP, 0);
        QCOMPARE(sharesOf(second), u"5:0/0 14:1/3 16:2/3"_s);
        // A table changed behind the engine's back is written afresh.
        HeirRows::append(db, 6);
        const DivisionOutcome third = engine.run(rows, Calculation::KindredMethod::Muhammed, std::nullopt);
        QCOMPARE(sharesOf(third), u"5:0/0 14:1/3 16:2/3"_s);
    }

    // The Hicariye question: asked once and its answer kept; a division that has one is not asked.
    void hicariyeAnswer()
    {
        Td db(u"engine-hicariye"_s);
        db.openInMemory();
        ScriptedPrompt prompt;
        DivisionEngine engine(db, prompt);
        const QList<EngineRow> rows = rowsOf(u"4 7 8x2 10"_s);
        prompt.queueAnswer(true);
        const DivisionOutcome asked = engine.run(rows, Calculation::KindredMethod::Muhammed, std::nullopt);
        QCOMPARE(prompt.questions.size(), 1);
        QCOMPARE(asked.hicariyeAnswer, std::optional<bool>(true));
        QCOMPARE(asked.Edit2, u"2"_s);
        const DivisionOutcome preset = engine.run(rows, Calculation::KindredMethod::Muhammed, false);
        QCOMPARE(prompt.questions.size(), 1);
        QCOMPARE(preset.hicariyeAnswer, std::optional<bool>(false));
        QCOMPARE(sharesOf(preset), u"4:3/6 7:1/6 8:1/6 8:1/6 10:0/0"_s);
    }

    // The explanation from the value is the explanation the live calculation gives.
    void explanationFromTheValue()
    {
        Td db(u"engine-explain"_s);
        db.openInMemory();
        ScriptedPrompt prompt;
        DivisionEngine engine(db, prompt);
        const DivisionOutcome o =
            engine.run(rowsOf(u"5 7 6 14x2 8"_s), Calculation::KindredMethod::Muhammed, std::nullopt);
        for (const DivisionOutcome::Row &r : o.rows) {
            const QStringList live = *AciklamaTurkce(engine.calculation(), r.hisse.ID, u"1"_s);
            QVERIFY(!live.isEmpty());
            QCOMPARE(DivisionExplanation::lines(o, r.hisse.ID), live);
        }
        QVERIFY(DivisionExplanation::lines(o, 0).isEmpty());
        QVERIFY(DivisionExplanation::lines(o, 999).isEmpty());
    }

    // Too large for the share columns: a result without shares and the message, not an exception.
    void tooLarge()
    {
        Td db(u"engine-large"_s);
        db.openInMemory();
        ScriptedPrompt prompt;
        DivisionEngine engine(db, prompt);
        // The sisters' share needs a denominator of 28128 × 283 × 281 > 2^31.
        const DivisionOutcome o =
            engine.run(rowsOf(u"5x4 14x293 7 24x283 11x281"_s), Calculation::KindredMethod::Muhammed, std::nullopt);
        QVERIFY(o.failure);
        QVERIFY(o.tooLarge);
        QVERIFY(o.failure->contains(u"2.147.483.647"_s));
        QCOMPARE(o.denominator(), 0);
    }
};

QTEST_GUILESS_MAIN(TestDivisionEngine)
#include "tst_divisionengine.moc"

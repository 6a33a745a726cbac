/*
 * Runs the inheritance calculation on small cases and checks the explanation lines produced for
 * one chosen heir. Each _data slot fills a table through addColumns and row, and QtTest then calls
 * the paired slot once per row. That slot calls check, which fetches the row and hands it to
 * explain. explain builds a fresh in-memory store, enters the heirs with enter, queues any
 * scripted answer, runs Calculation::HisseleriYaz and returns AciklamaTurkce's lines for the
 * selected heir. everyLanguageExplains works apart from the tables and calls AciklamaTurkce
 * directly with a range of language codes and identifiers.
 */
#include "ScriptedPrompt.h"
#include "calc/Calculation.h"
#include "case/HeirRows.h"
#include "results/ExplanationGenerator.h"
#include "storage/Td.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The explanation of one heir for real cases: the case is entered, calculated, and the lines
// of the selected heir are compared with the program's sentences.
class ExplanationTest : public QObject
{
    Q_OBJECT

    // "16 14m 6": kinds in order of entry; a letter after a kind marks an answer:
    // m not a Muslim, o caused the death, a adopted in, v adopted out.
    static QList<qint64> enter(Td &db, const QString &heirs)
    {
        // Holds one row identifier per token, in token order, so explain can pick the selected
        // heir by its position in the heirs string. Flagged tokens take a position like any other:
        // in "7 10 10mv" index 2 is the "10mv" heir.
        QList<qint64> ids;
        // Splitting on single spaces with SkipEmptyParts lets doubled or trailing spaces pass
        // without producing empty tokens that would shift the positions used by selected.
        for (const QString &token : heirs.split(u' ', Qt::SkipEmptyParts)) {
            // The copy is trimmed from its end while the original token stays intact for the loop.
            QString digits = token;
            // Each token starts from default answers; only the flag letters found after its digits
            // change a field, so a bare kind such as "16" enters an heir with every answer left at
            // its default.
            HeirAnswers a;
            // Flags are read backwards from the end until a digit is met, so several can be
            // stacked in any order. For "10mv", v is stripped first and sets EvVer, then m clears
            // Musluman, and "10" is left. Letters are taken only after the digits.
            while (!digits.isEmpty() && !digits.back().isDigit()) {
                // The letter is saved before chop removes it, so the comparisons below test the
                // removed character.
                const QChar flag = digits.back();
                // Every trailing non-digit is chopped, whether or not it matches one of the four
                // flags, so the loop always ends with either digits at the back or an empty
                // string.
                digits.chop(1);
                // A trailing letter other than m, o, a and v passes every test below and sets
                // nothing; it is simply dropped.
                if (flag == u'm')
                    a.Musluman = false;
                else if (flag == u'o')
                    a.OlumSebep = true;
                else if (flag == u'a')
                    a.EvAl = true;
                else if (flag == u'v')
                    a.EvVer = true;
            }
            // What remains becomes the kind passed to HeirRows::append, and the identifier it
            // returns is kept. For "14m" that is kind 14 with Musluman false.
            ids << HeirRows::append(db, digits.toLongLong(), a);
        }
        // The list is as long as the number of tokens, so selected must be below the token count
        // to name an entered heir.
        return ids;
    }

    // Declares the five columns that every _data slot shares. check fetches them by exactly these
    // names and types, so a rename or type change here must be repeated in its QFETCH lines.
    static void addColumns()
    {
        // The heirs string is parsed by enter into one heir per token, with optional flag letters
        // after the digits.
        QTest::addColumn<QString>("heirs");
        QTest::addColumn<int>("selected");   // index in the order of entry
        QTest::addColumn<QString>("method"); // M Muhammed, Y Ebu Yusuf
        QTest::addColumn<int>("hicariye");   // the answer to the one question: -1 not asked, 0 No, 1 Yes
        // The expected lines are compared whole with QCOMPARE, so their order, their spacing and
        // their count must all match what AciklamaTurkce returns.
        QTest::addColumn<QStringList>("expected");
    }

    // The parameters put expected before method and hicariye so that those two can default to
    // Muhammed and to no scripted answer. Most rows then give only a name, the heirs, the selected
    // index and the expected lines.
    static void row(const char *name, const QString &heirs, int selected, const QStringList &expected,
                    const QString &method = u"M"_s, int hicariye = -1)
    {
        // The stream follows the column order declared in addColumns (heirs, selected, method,
        // hicariye, expected), not the parameter order above. Each value must land in the column
        // of its own type.
        QTest::newRow(name) << heirs << selected << method << hicariye << expected;
    }

    // Runs one case from scratch and returns the lines AciklamaTurkce gives for the heir at
    // position selected. If the explanation is not produced at all, it returns a single marker
    // line instead.
    static QStringList explain(const QString &heirs, int selected, const QString &method, int hicariye)
    {
        // Each call builds its own store opened in memory, so the heirs entered for one row never
        // appear in the next row's case.
        Td db(u"expl"_s);
        db.openInMemory();
        // The prompt replays queued answers instead of asking a person, and it records the
        // questions it receives in questions. That record is checked after the calculation.
        ScriptedPrompt prompt;
        // -1 queues nothing. 1 queues true and 0 queues false. The answer is queued before
        // Calculation exists, so it is ready whenever the Hicariye question comes.
        if (hicariye >= 0)
            prompt.queueAnswer(hicariye == 1);
        // Heirs are entered before Calculation is constructed, in the order of the heirs string;
        // ids keeps that order for the selected lookup.
        const QList<qint64> ids = enter(db, heirs);
        // The calculation reads the heirs from db and turns to prompt for any question it raises.
        Calculation calc(db, prompt);
        // Only "Y" selects Ebu Yusuf. "M" or any other text falls back to Muhammed, so a mistyped
        // method silently runs Muhammed.
        calc.method = method == u"Y"_s ? Calculation::KindredMethod::EbuYusuf : Calculation::KindredMethod::Muhammed;
        // HisseleriYaz computes the shares, and AciklamaTurkce later reads them from calc; without
        // this call there would be no result to explain.
        calc.HisseleriYaz();
        // This only warns. If an answer was queued but the question was asked zero times or more
        // than once, the warning is printed, yet the row still passes or fails on the line
        // comparison alone.
        if (hicariye >= 0 && prompt.questions.size() != 1)
            qWarning("the Hicariye question was not asked");
        // ids.value returns 0 for an index past the end, and everyLanguageExplains checks that
        // identifier 0 gives an empty list. A wrong selected therefore shows up as an empty result
        // rather than a crash. "1" is one of the three accepted language codes.
        const auto lines = AciklamaTurkce(calc, ids.value(selected), u"1"_s);
        // An empty optional becomes the single line "<not run>", so a refused language code shows
        // clearly in the QCOMPARE output instead of looking like an heir with no lines.
        return lines ? *lines : QStringList{u"<not run>"_s};
    }

private slots:
    // Parents, grandparents and spouses; the impediments and the closing lines.
    void parentsAndSpouses_data()
    {
        // Every _data slot starts by declaring the shared columns; newRow needs them before any
        // row can be streamed.
        addColumns();
        // Selected 1 picks the second token, so the father's father is explained here. The
        // expected output is his exclusion alone, with no share or total line.
        row("father's father beside the father", u"6 1"_s, 1,
            {u"- Babası olduğu için Dedesi, Mahcub olur ve hisse alamaz."_s});
        // A lone heir as residuary: the share is 1/1 and the total line repeats it.
        row("father alone", u"6"_s, 0,
            {u"- Çocuk olmadığından dolayı, Babası ASABE olarak 1/1 alır."_s,
             u"- Toplam Hissesi Asabeden :1/1 = 1/1"_s});
        // Beside a son the father gets only his fixed sixth. The "son alone beside the father" row
        // gives the son 5/6 for the same heirs, so the two add to 6/6.
        row("father beside a son", u"16 6"_s, 1,
            {u"- Babası her zaman Eshab-ı Varzunden 1/6 hisse alır. Buradaki hissesi 1/6"_s,
             u"- Toplam Hissesi Eshab-ı Varzunden :1/6 = 1/6"_s});
        // The daughter takes 3/6 (see "daughter and father"), which leaves 3/6 for the father: his
        // fixed 1/6 plus the residual 2/6. The total line adds the two sources, 1/6 + 2/6 = 3/6.
        row("father beside a daughter: sixth and remainder", u"6 14"_s, 0,
            {u"- Babası her zaman Eshab-ı Varzunden 1/6 hisse alır. Buradaki hissesi 1/6"_s,
             u"- Babası ASABE olarak kalan 2/6 hissenin tümünü alır."_s,
             u"- Toplam Hissesi Eshab-ı Varzunden :1/6 + Asabeden :2/6 = 3/6"_s});
        // Same numbers as the father beside a daughter, 1/6 + 2/6 = 3/6. Each sentence is prefixed
        // with the grandfather standing in the father's place because no father is present.
        row("father's father beside a daughter", u"1 14"_s, 0,
            {u"- Babası olmadığı için Dedesi, baba gibi olur ve her zaman Eshab-ı Varzunden 1/6 hisse alır. "
             u"Buradaki hissesi 1/6"_s,
             u"- Babası olmadığı için Dedesi, ASABE olarak kalan 2/6 hissenin tümünü alır."_s,
             u"- Toplam Hissesi Eshab-ı Varzunden :1/6 + Asabeden :2/6 = 3/6"_s});
        // Token "1m" enters the father's father with Musluman false. Only the impediment line is
        // expected, with no share line and no total line.
        row("non-Muslim father's father, no father", u"1m 16"_s, 0, {u"- Müslüman oldmadığı için hisse alamaz."_s});
        // The o flag sets OlumSebep; again only the impediment sentence is expected, although a
        // son is present as well.
        row("father who caused the death", u"6o 16"_s, 0, {u"- Murisin ölümüne sebep olduğu için hisse alamaz."_s});
        row("paternal grandmother beside the father", u"2 6"_s, 0,
            {u"- Babası veya Annesi olursa Mahcub olur ve hisse alamaz."_s});
        // The sentence for the maternal grandmother names only the mother, while the paternal
        // grandmother's sentence above names both parents.
        row("maternal grandmother beside the mother", u"3 7"_s, 0, {u"- Annesi olursa Mahcub olur ve hisse alamaz."_s});
        // With the father but no mother, the maternal grandmother keeps her fixed 1/6 and has no
        // return line.
        row("maternal grandmother beside the father", u"3 6"_s, 0,
            {u"- Annesi olmadığı için, Eshab-ı Varzunden 1/6 hisse alır."_s,
             u"- Toplam Hissesi Eshab-ı Varzunden :1/6 = 1/6"_s});
        // The grandmother's fixed 2/12 plus the returned 1/12 gives the 3/12 of the total line.
        // The return line appears because no residuary is present.
        row("paternal grandmother with radd beside a daughter", u"2 14"_s, 0,
            {u"- Annesi ve Babası olmadığı için, Eshab-ı Varzunden 2/12 hisse alır."_s,
             u"- Ninesi (Babasının Annesi), ASABEden kimse olmadığı için Reddiyeden 1/12 hisse alır."_s,
             u"- Toplam Hissesi Eshab-ı Varzunden :2/12 + Reddiyeden :1/12 = 3/12"_s});
        // The husband's 3/6 (next row) leaves 3/6, and a third of that is the mother's 1/6. The
        // father's row takes the other 2/6, so the three rows of this case add to 3/6 + 1/6 + 2/6
        // = 6/6.
        row("mother's third of the remainder (SULUSUL BAKİY)", u"4 6 7"_s, 2,
            {u"- Annesi, çoçuk ve 1 den fazla kardeş olmadığında, Baba ve Eş varsa, Eşin hissesinden kalanın 1/3 "
             u"ünü alır."_s,
             u"  Bu işleme SULUSUL BAKİY denir. Buradaki hissesi 1/6"_s,
             u"- Toplam Hissesi Eshab-ı Varzunden :1/6 = 1/6"_s});
        // Same three heirs as the row above, now with the first token selected.
        row("husband beside father and mother", u"4 6 7"_s, 0,
            {u"- Kocası, çocuklar yoksa Eshab-ı Varzunden 1/2 hisse alır. Buradaki hissesi 3/6"_s,
             u"- Toplam Hissesi Eshab-ı Varzunden :3/6 = 3/6"_s});
        // The father's 2/6 is the residue after the husband's 3/6 and the mother's 1/6.
        row("father beside husband and mother", u"4 6 7"_s, 1,
            {u"- Çocuk olmadığından dolayı, Babası ASABE olarak 2/6 alır."_s,
             u"- Toplam Hissesi Asabeden :2/6 = 2/6"_s});
        // Only the eligible brother counts as a sibling, as in the mother's share itself.
        row("mother beside one eligible and one non-Muslim full brother", u"7 10 10m"_s, 0,
            {u"- Annesi, çoçuk ve 1 den fazla kardeş olmadığında Eshab-ı Varzunden 1/3 hisse alır. Buradaki "
             u"hissesi 1/3"_s,
             u"- Toplam Hissesi Eshab-ı Varzunden :1/3 = 1/3"_s});
        // The mother's fixed 5/30 plus the returned 1/30 makes 6/30. The uterine brother's and the
        // consanguine sister's rows for the same heirs show 6/30 and 18/30, which is 30/30 in all.
        row("mother with two siblings and radd", u"7 8 13"_s, 0,
            {u"- Annesi, çoçuk veya 1 den fazla kardeş olduğunda Eshab-ı Varzunden 1/6 hisse alır. Buradaki "
             u"hissesi 5/30"_s,
             u"- Annesi, ASABEden kimse olmadığı için Reddiyeden hisse alır. Buradaki hissesi 1/30"_s,
             u"- Toplam Hissesi Eshab-ı Varzunden :5/30 + Reddiyeden :1/30 = 6/30"_s});
        // The wife's eighth is 3 parts of 24 and each daughter's part of the two thirds is 8. The
        // fixed shares reach 27 parts, so the denominator is raised to 27, and the 'awl line comes
        // last, after the total.
        row("wife in 'awl 24 --> 27", u"5 14 14 6 7"_s, 0,
            {u"- Hanımlar, çocuklar varsa Eshab-ı Varzunden toplam 1/8 hisse alır. Buradaki bir hanımın hissesi "
             u"3/27"_s,
             u"- Toplam Hissesi Eshab-ı Varzunden :3/27 = 3/27"_s,
             u"- Bu işlemde AVLİYE uygulanmıştır. PAYDA 24 --> 27 yükseltilmiştir."_s});
        // Token "5v" sets EvVer on the wife. She still inherits the same 3/27, and the adoption
        // sentence is placed between the total line and the 'awl line.
        row("adopted-out wife in 'awl", u"5v 14 14 6 7"_s, 0,
            {u"- Hanımlar, çocuklar varsa Eshab-ı Varzunden toplam 1/8 hisse alır. Buradaki bir hanımın hissesi "
             u"3/27"_s,
             u"- Toplam Hissesi Eshab-ı Varzunden :3/27 = 3/27"_s,
             u"- \"Bir kimsenin evlatlık verilmesi, varis olmasına engel değildir.\""_s,
             u"- Bu işlemde AVLİYE uygulanmıştır. PAYDA 24 --> 27 yükseltilmiştir."_s});
        // Same case with the first daughter selected. The daughters' 16 parts of 24 give 8 each,
        // now read over 27.
        row("daughter in 'awl 24 --> 27", u"5 14 14 6 7"_s, 1,
            {u"- Kızlar 1 den fazla ise Eshab-ı Varzunden toplam 2/3 hisse alır. Buradaki 1 kızın hissesi 8/27"_s,
             u"- Toplam Hissesi Eshab-ı Varzunden :8/27 = 8/27"_s,
             u"- Bu işlemde AVLİYE uygulanmıştır. PAYDA 24 --> 27 yükseltilmiştir."_s});
    }

    // QtTest pairs this slot with parentsAndSpouses_data by name and runs it once for each row
    // streamed there.
    void parentsAndSpouses() { check(); }

    // Descendants and siblings: fixed shares, residuaries with their sisters, and the blocks
    // that say why a residuary or a female heir receives nothing.
    void descendantsAndSiblings_data()
    {
        // Same shared columns as every other table.
        addColumns();
        // The father takes his fixed 1/6, so the son as residuary keeps the other 5/6.
        row("son alone beside the father", u"16 6"_s, 0,
            {u"- Oğul, En kuvvetli ASABE dir. Buradaki 1 Oğlun hissesi 5/6"_s,
             u"- Toplam Hissesi Asabeden :5/6 = 5/6"_s});
        // Son and daughter split the whole estate 2:1, 2/3 here and 1/3 in the next row, and
        // neither has a fixed-share line.
        row("son with a daughter", u"16 14"_s, 0,
            {u"- Oğul, Kız kardeşi ile ASABE olur ve 2 li 1 li paylaşırlar. Buradaki 1 Oğlun hissesi 2/3"_s,
             u"- Toplam Hissesi Asabeden :2/3 = 2/3"_s});
        // The daughter's line differs from the son's only in wording and fraction; together the
        // two rows give 3/3.
        row("daughter with a son", u"16 14"_s, 1,
            {u"- Kızlar, Oğlan Kardeşi ile ASABE olurlar ve 2li 1li paylaşırlar. Buradaki 1 kızın hissesi 1/3"_s,
             u"- Toplam Hissesi Asabeden :1/3 = 1/3"_s});
        // Selected 1 is the daughter; her single half is written 3/6 over the same denominator the
        // father's lines use.
        row("daughter and father", u"6 14"_s, 1,
            {u"- Kız 1 tane ise Eshab-ı Varzunden 1/2 hisse alır. Buradaki hissesi 3/6"_s,
             u"- Toplam Hissesi Eshab-ı Varzunden :3/6 = 3/6"_s});
        // Two daughters share 2/3 = 4/6, 2/6 each. The son's daughter at index 2 gets nothing
        // (next row), so the remaining 2/6 is returned, 1/6 to each daughter, for a total of 3/6.
        row("two daughters with radd", u"14 14 15"_s, 0,
            {u"- Kızlar 1 den fazla ise Eshab-ı Varzunden toplam 2/3 hisse alır. Buradaki 1 kızın hissesi 2/6"_s,
             u"- Kızlar, ASABEden kimse olmadığı için Reddiyeden hisse alırlar. Buradaki 1 kızın hissesi 1/6"_s,
             u"- Toplam Hissesi Eshab-ı Varzunden :2/6 + Reddiyeden :1/6 = 3/6"_s});
        // An heir with no share gets explanation lines only, with no total line. The second line
        // is indented with two spaces and must match exactly.
        row("son's daughter beside two daughters", u"14 14 15"_s, 2,
            {u"- Kızlar birden fazla ise Oğlun Kızına pay verilmez."_s,
             u"  Ancak Kendi erkek Kardeşi var ise ASABE den hisse alır ve 2li 1li paylaşırlar."_s});
        // Five tokens, and selected 4 is the son's daughter. The single line says that the fixed
        // shares ahead of her left nothing.
        row("son's daughter when nothing is left", u"14 14 6 7 15"_s, 4,
            {u"- Oğlun Kızına, Eshab-ı Varzunden hisse kalmamıştır."_s});
        row("son's daughter beside a son", u"16 15"_s, 1, {u"- Oğlun Kızı, Oğul varsa Mahcub olur ve hisse alamaz."_s});
        // The son's daughters' joint 1/6 is 4/24, 2/24 each. The return adds 1/24 to each, for
        // 3/24. The double space inside the first sentence is part of the expected text.
        row("son's daughters beside one daughter, with radd", u"14 15 15"_s, 1,
            {u"- Kızı 1 tane ise ve Oğlun Kızlarının Eshab-ı Varzunden toplam  1/6 hisse alır. Burada 1 oğlun "
             u"kızının hissesi 2/24"_s,
             u"- Oğlun Kızları, ASABEden kimse olmadığı için Reddiyeden hisse alırlar. Buradaki 1 Oğlun kızın "
             u"hissesi 1/24"_s,
             u"- Toplam Hissesi Eshab-ı Varzunden :2/24 + Reddiyeden :1/24 = 3/24"_s});
        // Son's son and son's daughter split 2:1, 2/3 here and 1/3 in the next row.
        row("son's son with his sister", u"17 15"_s, 0,
            {u"- Oğlunun Oğlu, Oğulnun kızı ile ASABE olur ve 2 li 1 li paylaşırlar. Buradaki 1 Oğlunun Oğul "
             u"hissesi 2/3"_s,
             u"- Toplam Hissesi Asabeden :2/3 = 2/3"_s});
        row("son's daughter with her brother", u"17 15"_s, 1,
            {u"- Oğlun Kızları, Oğlan Kardeşi ile ASABE olurlar ve 2li 1li paylaşırlar. Buradaki 1 Oğlun kızın "
             u"hissesi 1/3"_s,
             u"- Toplam Hissesi Asabeden :1/3 = 1/3"_s});
        // The son is named as stronger than the son's son, who gets no residual share and no total
        // line.
        row("son's son beside a son", u"16 17"_s, 1,
            {u"- Oğul, Oğlunun Oğlundan daha kuvvetli olduğu için ASABE den hisse alamaz."_s});
        row("son's son's son beside a son's son", u"18 17"_s, 0,
            {u"- Oğlunun Oğlu, Oğlunun Oğlunun Oğlundan daha kuvvetli olduğu için ASABE den hisse alamaz."_s});
        // Selected 2 is the sister. The first token's 3/24 leaves 21/24 for the two residuaries,
        // split 2:1 into 14/24 for her brother (next row) and 7/24 for her.
        row("son's son's daughter with her brother", u"5 18 19"_s, 2,
            {u"- Oğlunun Oğlunun Kızı, Oğlunun Oğlunun Oğlu  ile ASABE olur ve 2 li 1 li paylaşırlar."_s,
             u"  Buradaki 1 Oğlun Oğlunun Kızının hissesi 7/24"_s, u"- Toplam Hissesi Asabeden :7/24 = 7/24"_s});
        row("son's son's son with his sister", u"5 18 19"_s, 1,
            {u"- Oğlunun Oğlunun Oğlu, Oğlunun Oğlunun Kızı ile ASABE olur ve 2 li 1 li paylaşırlar."_s,
             u"  Buradaki 1 Oğlun Oğlunun Oğlunun hissesi 14/24"_s, u"- Toplam Hissesi Asabeden :14/24 = 14/24"_s});
        // Two daughters take 2/3 = 6/9. The remaining 3/9 is split 2:1 between the son's son's son
        // (2/9, next row) and the son's daughter (1/9). The three-line sentence keeps its leading
        // spaces as written.
        row("son's daughter made residuary (TEŞBİB-İ BENÂT)", u"14 14 15 18"_s, 2,
            {u"-Alt nesilden bir erkek kendi kız kardeşini ASABE yaptığı gibi kendinden daha yukarıda olan"_s,
             u" (yani ölüye daha yakın olan) ve hisse almayan kızları da ASABE yapar."_s,
             u" Bu işleme TEŞBİB-İ BENÂT denir. Buradaki 1 Oğlunun kızının hissesi 1/9"_s,
             u"- Toplam Hissesi Asabeden :1/9 = 1/9"_s});
        row("son's son's son beside son's daughter and two daughters", u"14 14 15 18"_s, 3,
            {u"- Oğlunun Oğlunun Oğlu, Oğlunun Kızı ile TEŞBİB-İ BENÂT kaidesine göre ASABE olur ve 2 li 1 li "
             u"paylaşırlar."_s,
             u"  Buradaki 1 Oğlun Oğlunun hissesi 2/9"_s, u"- Toplam Hissesi Asabeden :2/9 = 2/9"_s});
        // Full sister 1/2 and consanguine sister 1/6 make 8/12. The remaining 4/12 is returned
        // 3:1, giving 6/12 + 3/12 = 9/12 here and 2/12 + 1/12 = 3/12 in the next row, 12/12 in
        // all.
        row("full sister beside a consanguine sister, with radd", u"11 13"_s, 0,
            {u"- (AB) Kız kardeşi, 1 kişi ise Eshab-ı Varzunden 1/2 hisse alır. Buradaki hissesi 6/12"_s,
             u"- (AB) Kız kardeşler, ASABEden kimse olmadığı için Reddiyeden hisse alırlar. Buradaki 1 (AB) Kız "
             u"Kardeşin hissesi 3/12"_s,
             u"- Toplam Hissesi Eshab-ı Varzunden :6/12 + Reddiyeden :3/12 = 9/12"_s});
        // The fixed-share sentence for the consanguine sister runs over two lines, the second
        // indented by two spaces.
        row("consanguine sister beside one full sister", u"11 13"_s, 1,
            {u"- Eğer 1 tane (AB) Kız kardeşi varsa, (B) Kız kardeşler Eshab-ı Varzunden 1/6 hisse alır."_s,
             u"  Buradaki bir (B) Kız Kardeşin hissesi 2/12"_s,
             u"- (B) Kız kardeşler, ASABEden kimse olmadığı için Reddiyeden hisse alırlar. Buradaki 1 (B) Kız "
             u"Kardeşin hissesi 1/12"_s,
             u"- Toplam Hissesi Eshab-ı Varzunden :2/12 + Reddiyeden :1/12 = 3/12"_s});
        // Same heirs as "mother with two siblings and radd". Here the consanguine sister's half is
        // 15/30 and her return 3/30, for 18/30.
        row("consanguine sister with mother and uterine brother", u"7 8 13"_s, 2,
            {u"- (B) Kız kardeşi 1 kişi ise Eshab-ı Varzunden 1/2 hisse alır. Buradaki hissesi 15/30"_s,
             u"- (B) Kız kardeşler, ASABEden kimse olmadığı için Reddiyeden hisse alırlar. Buradaki 1 (B) Kız "
             u"Kardeşin hissesi 3/30"_s,
             u"- Toplam Hissesi Eshab-ı Varzunden :15/30 + Reddiyeden :3/30 = 18/30"_s});
        // Mother 6/30, uterine brother 6/30 and consanguine sister 18/30 add to 30/30.
        row("uterine brother with mother and consanguine sister", u"7 8 13"_s, 1,
            {u"- Ana bir kardeşler 1 kişi ise Eshab-ı Varzunden 1/6 hisse alır. Buradaki hissesi 5/30"_s,
             u"- Ana bir kardeşler, ASABEden kimse olmadığı için Reddiyeden hisse alırlar. Buradaki 1 Ana bir "
             u"kardeşin hissesi 1/30"_s,
             u"- Toplam Hissesi Eshab-ı Varzunden :5/30 + Reddiyeden :1/30 = 6/30"_s});
        // The daughter's half leaves the other half to the full sister as residuary beside her, so
        // she has only an Asabe line.
        row("full sister residuary beside a daughter", u"14 11"_s, 1,
            {u"- (AB) Kız kardeşler, kendi oğlan kardeşleri veya Kız veya Oğlun Kızı ile ASABE olurlar ve 2li 1li "
             u"paylaşırlar."_s,
             u"   Buradaki 1 ABKK hissesi 1/2"_s, u"- Toplam Hissesi Asabeden :1/2 = 1/2"_s});
        // Husband 1/2 and two full sisters 2/3 come to 3 + 4 = 7 parts of 6. Each sister holds
        // 2/7, and the 'awl line names 6 --> 7.
        row("full sisters in 'awl beside the husband", u"4 11 11"_s, 1,
            {u"- (AB) Kız kardeşleri, 1 kişiden fazla ise Eshab-ı Varzunden toplam 2/3 hisse alırlar. Buradaki 1 "
             u"ABKK hissesi 2/7"_s,
             u"- Toplam Hissesi Eshab-ı Varzunden :2/7 = 2/7"_s,
             u"- Bu işlemde AVLİYE uygulanmıştır. PAYDA 6 --> 7 yükseltilmiştir."_s});
        // The exclusion sentence lists every kind that would block the uterine sister, not only
        // the son actually present.
        row("uterine sister beside a son", u"9 16"_s, 0,
            {u"- Babası, Dedesi, Oğulu, Oğlunun Oğlu, Kızı ve Oğlunun Kızı ile Mahcub olur ve hisse alamaz."_s});
        // The full sister's blocking list is shorter than the uterine sister's above, with no
        // daughters in it.
        row("full sister beside the father", u"11 6"_s, 0,
            {u"- Babası, Dedesi, Oğulu, Oğlunun Oğlu ile Mahcub olur ve hisse alamaz."_s});
    }

    void descendantsAndSiblings() { check(); }

    // The Hicariye question, answered both ways.
    void hicariye_data()
    {
        // The four rows below share one set of heirs; only the selected heir and the scripted
        // answer change.
        addColumns();
        // Selected 4 is the full brother, and hicariye 1 queues a Yes. The uterine third, 6/18, is
        // shared equally by the two uterine brothers and the full brother, 2/18 each, and the
        // Hicariye line closes the list.
        row("full brother, Hicariye applied", u"4 7 8 8 10"_s, 4,
            {u"- (AB) Erkek Kardeşler, HACERİYE/HİMARİYE işleminde Ana bir kardeşlere ortak edilir ve Ana bir "
             u"kardeşlerin hissesini hepsi eşit paylaşırlar. Buradaki hissesi 2/18"_s,
             u"- Toplam Hissesi Asabeden :2/18 = 2/18"_s, u"- Bu işlemde HACERİYE/HİMARİYE uygulanmıştır."_s},
            u"M"_s, 1);
        // The uterine brother's 2/18 is reported in the total line as coming from Asabe once the
        // full brother shares with him.
        row("uterine brother, Hicariye applied", u"4 7 8 8 10"_s, 2,
            {u"- Ana bir kardeşler, HACERİYE/HİMARİYE e işleminde Kardeşlerle eşit hisse alır.2/18"_s,
             u"- Toplam Hissesi Asabeden :2/18 = 2/18"_s, u"- Bu işlemde HACERİYE/HİMARİYE uygulanmıştır."_s},
            u"M"_s, 1);
        // Husband 1/2, mother 1/6 and the uterine third use the whole estate.
        row("full brother, Hicariye refused", u"4 7 8 8 10"_s, 4,
            {u"- (AB) Erkek Kardeşi ASABEdir; Eshab-ı Varzunun hisseleri mirasın tümünü aldığı için ASABEye hisse "
             u"kalmamıştır."_s,
             u"- HACERİYE/HİMARİYE yapılmadığı için (AB) Kardeşler, Ana bir kardeşlerin hissesine ortak "
             u"edilmemiştir."_s},
            u"M"_s, 0);
        // With the answer No, the two uterine brothers keep their third alone, 1/6 each, and no
        // Hicariye line appears.
        row("uterine brother, Hicariye refused", u"4 7 8 8 10"_s, 2,
            {u"- Ana bir kardeşler 1 kişiden fazla ise Eshab-ı Varzunden toplam 1/3 hisse alırlar. Buradaki "
             u"hissesi 1/6"_s,
             u"- Toplam Hissesi Eshab-ı Varzunden :1/6 = 1/6"_s},
            u"M"_s, 0);
    }

    // Every row of hicariye_data queues an answer, so the warning in explain fires if the question
    // is not asked exactly once.
    void hicariye() { check(); }

    // Why a residuary receives nothing: the first present relative of its chain speaks.
    void residuaryChains_data()
    {
        // Each row expects one line naming the relative in the selected heir's residuary chain
        // that keeps him out.
        addColumns();
        // The son is named even though the father is present too.
        row("full brother beside son and father", u"16 6 10"_s, 2, {u"- Oğul olduğu için ASABE den hisse alamaz.."_s});
        row("full brother beside the father's father", u"10 1"_s, 0,
            {u"- Dedesi (Babasının babası) olduğu için ASABE den hisse alamaz.."_s});
        // The consanguine brother is kept out by the full brother.
        row("consanguine brother beside a full brother", u"12 10"_s, 0,
            {u"- (AB) Erkek Kardeşi olduğu için ASABE den hisse alamaz.."_s});
        // This row's line writes "Babanın babası", while the full brother's line for the same
        // grandfather writes "Babasının babası"; each must match as written.
        row("consanguine brother beside the father's father", u"12 1"_s, 0,
            {u"- Dedesi (Babanın babası) olduğu için ASABE den hisse alamaz.."_s});
        // The first token is the heir explained in most rows of this table. Here the uncle is kept
        // out by a brother's son entered after him.
        row("full paternal uncle beside a consanguine brother's son", u"20 25"_s, 0,
            {u"- (B) Erkek Kardeşin Oğlu olduğu için ASABE den hisse alamaz.."_s});
        row("consanguine paternal uncle beside a full brother's son", u"21 24"_s, 0,
            {u"- (AB) Erkek Kardeşi olduğu  olduğu için ASABE den hisse alamaz.."_s});
        row("consanguine paternal uncle beside a full paternal uncle", u"21 20"_s, 0,
            {u"- (AB) Amcası olduğu için ASABE den hisse alamaz.."_s});
        row("full uncle's son beside a consanguine uncle", u"22 21"_s, 0,
            {u"- (B) Amcası olduğu için ASABE den hisse alamaz.."_s});
        // The expected line names the full uncle, not the full brother entered before him, so the
        // named relative does not follow the order of entry.
        row("consanguine uncle's son: full uncle before the brothers", u"23 10 20"_s, 0,
            {u"- (AB) Amcası olduğu için ASABE den hisse alamaz.."_s});
        row("consanguine uncle's son beside a full uncle's son", u"23 22"_s, 0,
            {u"- (AB) Amcaoğlu olduğu için ASABE den hisse alamaz.."_s});
        row("full brother's son beside a son's son's son", u"24 18"_s, 0,
            {u"- Oğlunun Oğlunun Oğlu olduğu için ASABE den hisse alamaz.."_s});
        // Two full stops end each sentence in this table, and they are part of the compared text.
        row("consanguine brother's son beside a full brother's son", u"25 24"_s, 0,
            {u"- (AB) Erkek Kardeşin Oğlu olduğu için ASABE den hisse alamaz.."_s});
    }

    // QtTest runs this slot once per row of residuaryChains_data.
    void residuaryChains() { check(); }

    // An heir barred by an impediment gets its impediment sentence and none of the kinship
    // reasons, which may name relatives who do not exist.
    void impediments_data()
    {
        // Same columns; each row below expects exactly one impediment line.
        addColumns();
        // The a flag sets EvAl. The only line is the adoption impediment, with nothing about the
        // son who would also keep him out.
        row("adopted-in full brother beside a son", u"10a 16"_s, 0, {u"- Evlatlık alındığı için hisse alamaz."_s});
        // A non-Muslim heir who would also be blocked by the son still gets only the impediment
        // sentence.
        row("non-Muslim son's daughter beside a son", u"15m 16"_s, 0, {u"- Müslüman oldmadığı için hisse alamaz."_s});
        // Selected 1 is the daughter's son; the husband is index 0.
        row("non-Muslim daughter's son beside the husband", u"4 30m"_s, 1,
            {u"- Müslüman oldmadığı için hisse alamaz."_s});
        // "10mv" carries two flags. Only the Muslim impediment line is expected, so the
        // adoption-out flag adds no line when the heir is already barred.
        row("non-Muslim adopted-out brother beside the mother", u"7 10 10mv"_s, 2,
            {u"- Müslüman oldmadığı için hisse alamaz."_s});
    }

    // QtTest runs this slot once per row of impediments_data.
    void impediments() { check(); }

    // Distant kindred who receive nothing: the nearer heirs or groups that keep them out.
    void kindredWithoutShare_data()
    {
        // Each row expects one line giving why a distant relative receives nothing.
        addColumns();
        // With a son present, the distant relative at index 1 gets the general sentence that any
        // shared or residuary heir keeps Zevil erham out.
        row("daughter's son beside a son", u"16 30"_s, 1,
            {u"-Eshab-ı Varzun veya ASABEden birisinin olması Zevil erhama hisse düşmesini engeller."_s});
        // The son's daughter's son counts heirs without the spouses, his sister with them.
        row("son's daughter's son beside husband and daughter's son", u"4 30 32"_s, 2,
            {u"- Kızın çocukları, Oğlun Kızının Oğlundan daha yakın akraba olduğu için hisse düşmez."_s});
        // Same husband and daughter's son as the row above, but the sister is selected. She gets a
        // sentence about shared or residuary heirs, not the nearness sentence her brother gets.
        row("son's daughter's daughter beside husband and daughter's son", u"4 30 33"_s, 2,
            {u"- Eshab-ı Varzun veya ASABE den birisi varsa Oğlun Kızının Kızına hisse düşmez."_s});
        // The father alone is enough to block the daughter's son's son.
        row("daughter's son's son beside the father", u"6 34"_s, 1,
            {u"- Eshab-ı Varzun ve ASABE den kimse varsa Kızın Oğlunun Oğluna hisse düşmez."_s});
        // Within distant kindred, the daughter's daughter blocks the daughter's son's son because
        // she is a daughter's child.
        row("daughter's son's son beside a daughter's daughter", u"31 34"_s, 1,
            {u"- Kızın Çocukları olduğu için Kızın Oğlunun Oğluna hisse düşmez."_s});
        row("daughter's daughter's daughter beside a son's daughter's son", u"32 37"_s, 1,
            {u"- Oğlun Kızının evlatları ASABE çocukları olduğu için, Kızın oğlunun kızına hisse düşmez."_s});
        row("mother's father beside a son", u"16 50"_s, 1,
            {u"-Eshab-ı Varzun veya ASABEden birisinin olması Zevil erhama hisse düşmesini engeller."_s});
        // With the husband present the sentence reads "1.Grup varken"; in the next row, without
        // him, it starts with "Zevil Erhamda".
        row("mother's father beside husband and daughter's son", u"4 50 30"_s, 1,
            {u"- 1.Grup varken 2.grupa hisse düşmez."_s});
        row("mother's father beside a daughter's son", u"50 30"_s, 0,
            {u"- Zevil Erhamda 1.Grup varken 2.grupa hisse düşmez."_s});
        // Inside the same group the nearer grandfather blocks the more distant one, and both are
        // named in the sentence.
        row("father's mother's father beside the mother's father", u"51 50"_s, 0,
            {u"- Dede (Anasının Babası) varken, Dede(Babasının Anasının Babası) na hisse düşmez."_s});
        row("mother's father's mother beside the mother's father", u"53 50"_s, 0,
            {u"- Nine (Anasının Babası) varken, Dede(Anasının Babasının Anası) na hisse düşmez."_s});
        row("mother's mother's father beside the mother's father", u"54 50"_s, 0,
            {u"- Dede (Anasının Babası) varken, Dede(Anasının Anasının Babası) na hisse düşmez."_s});
        // As with the mother's father above, the husband's presence selects the short group
        // sentence.
        row("mother's mother's father beside husband and daughter's daughter", u"4 54 31"_s, 1,
            {u"- 1.Grup varken 2.grupa hisse düşmez."_s});
        row("uterine brother's son beside a son", u"16 60"_s, 1,
            {u"-Eshab-ı Varzun veya ASABEden birisinin olması Zevil erhama hisse düşmesini engeller."_s});
        // The same two heirs under both methods; only the "Zevil Erhamda" prefix separates the two
        // expected lines.
        row("uterine brother's son beside a daughter's son, Muhammed", u"60 30"_s, 0,
            {u"- 1.Grup varken 3.grupa hisse düşmez."_s});
        row("uterine brother's son beside a daughter's son, Ebu Yusuf", u"60 30"_s, 0,
            {u"- Zevil Erhamda 1.Grup varken 3.grupa hisse düşmez."_s}, u"Y"_s);
        // Ebu Yusuf's catalogue test counts the first kinds of the nearer groups only; the class
        // that inherits is named instead.
        row("uterine brother's son beside a daughter's daughter, Ebu Yusuf", u"60 31"_s, 0,
            {u"- Zevil Erhamda 1.gruptan Kızın Kızı varken 3.gruba hisse düşmez."_s}, u"Y"_s);
        // A second-group heir, not only a first-group one, keeps out the third group under
        // Muhammed.
        row("uterine brother's son beside a mother's father's father, Muhammed", u"60 52"_s, 0,
            {u"- 2.Grup varken 3.grupa hisse düşmez."_s});
        // Under Ebu Yusuf the full brother's daughter keeps out the uterine brother's son by
        // nearness, a different sentence from the group sentence used against the daughter's son.
        row("uterine brother's son beside a full brother's daughter, Ebu Yusuf", u"60 64"_s, 0,
            {u"- İmam Ebu Yusufa göre AB kardeşlerin çocukları Ana bir kardeşlerden daha yakın olduğu için hisse "
             u"düşmez."_s},
            u"Y"_s);
        // The full brother's daughter is herself kept out by the first group under Ebu Yusuf.
        row("full brother's daughter beside a daughter's son, Ebu Yusuf", u"64 30"_s, 0,
            {u"- 1.Grup varken 3.grupa hisse düşmez."_s}, u"Y"_s);
        // The same pair under both methods: Muhammed gives a Mahcub sentence, and Ebu Yusuf in the
        // next row gives the nearness sentence.
        row("consanguine brother's daughter beside a full brother's daughter, Muhammed", u"67 64"_s, 0,
            {u"- (AB) Erkek Kardeşin çocukları ile Mahcub olur ve hisse alamaz."_s});
        row("consanguine brother's daughter beside a full brother's daughter, Ebu Yusuf", u"67 64"_s, 0,
            {u"- İmam Ebu Yusufa göre AB kardeşlerin çocukları Ana bir kardeşlerden daha yakın olduğu için hisse "
             u"düşmez."_s},
            u"Y"_s);
    }

    // QtTest runs this slot once per row of kindredWithoutShare_data.
    void kindredWithoutShare() { check(); }

    // A spouse alone holds the whole estate; only heirs who may inherit count as someone else.
    void spouseAlone_data()
    {
        // Each row checks whether the spouse's sentence says the whole estate or only the fixed
        // fraction.
        addColumns();
        // With no other heir the husband takes 1/1, and the total line credits it to Eshab-ı
        // Varzun.
        row("husband alone", u"4"_s, 0,
            {u"- Kocası, ASABE ve Zevil erhamdan kimse olmadığı için hissenin tümünü alır. Buradaki hissesi 1/1"_s,
             u"- Toplam Hissesi Eshab-ı Varzunden :1/1 = 1/1"_s});
        // The non-Muslim daughter does not count as someone else, so the husband still takes 1/1,
        // exactly as when alone.
        row("husband beside a non-Muslim daughter", u"4 14m"_s, 0,
            {u"- Kocası, ASABE ve Zevil erhamdan kimse olmadığı için hissenin tümünü alır. Buradaki hissesi 1/1"_s,
             u"- Toplam Hissesi Eshab-ı Varzunden :1/1 = 1/1"_s});
        // Two wives alone share 1/1, 1/2 each; selected 1 is the second wife.
        row("two wives alone", u"5 5"_s, 1,
            {u"- Hanımlar, ASABE ve Zevil erhamdan kimse olmadığı için hissenin tümünü alırlar. Buradaki bir hanımın "
             u"hissesi 1/2"_s,
             u"- Toplam Hissesi Eshab-ı Varzunden :1/2 = 1/2"_s});
        // The daughter's daughter is distant kin, yet she counts: the wife keeps only her quarter.
        // The "daughter's daughter beside a wife" row gives the other 3/4.
        row("wife beside a daughter's daughter", u"5 31"_s, 0,
            {u"- Hanımlar, çocuklar yoksa Eshab-ı Varzunden toplam 1/4 hisse alır. Buradaki bir hanımın hissesi 1/4"_s,
             u"- Toplam Hissesi Eshab-ı Varzunden :1/4 = 1/4"_s});
    }

    // QtTest runs this slot once per row of spouseAlone_data.
    void spouseAlone() { check(); }

    // Distant kindred with a share, under both methods, with the return among themselves.
    void kindredShares_data()
    {
        // Each row expects a Zevil Erham share line and a total, with the method named in the
        // first sentence.
        addColumns();
        // Daughter's son and daughter's daughter split 2:1. Both methods give 2/3 for him; only
        // the imam's name changes.
        row("daughter's son with a daughter's daughter, Muhammed", u"30 31"_s, 0,
            {u"- İmam Muhammede göre, Kızın Oğlu ile Kızın Kızı, en kuvvetli zevil erhamdır. Aralarında 2 li 1 li "
             u"paylaşırlar. Buradaki Hissesi : 2/3"_s,
             u"- Toplam Hissesi Zevil Erhamdan :2/3 = 2/3"_s});
        row("daughter's son with a daughter's daughter, Ebu Yusuf", u"30 31"_s, 0,
            {u"- İmam Ebu Yusufa göre, Kızın Oğlu ile Kızın Kızı, en kuvvetli zevil erhamdır. Aralarında 2 li 1 li "
             u"paylaşırlar. Buradaki Hissesi : 2/3"_s,
             u"- Toplam Hissesi Zevil Erhamdan :2/3 = 2/3"_s},
            u"Y"_s);
        // The second token of the same pair gets the remaining 1/3.
        row("daughter's daughter with a daughter's son", u"30 31"_s, 1,
            {u"- İmam Muhammede göre, Kızın Oğlu ile Kızın Kızı, en kuvvetli zevil erhamdır. Aralarında 2 li 1 li "
             u"paylaşırlar. Buradaki Hissesi : 1/3"_s,
             u"- Toplam Hissesi Zevil Erhamdan :1/3 = 1/3"_s});
        // Wife 1/4 and daughter's daughter 3/4 add to 1/1.
        row("daughter's daughter beside a wife", u"5 31"_s, 1,
            {u"- İmam Muhammede göre, Kızın Oğlundan sonra en kuvvetli zevil erhamdır. Buradaki Hissesi : 3/4"_s,
             u"- Toplam Hissesi Zevil Erhamdan :3/4 = 3/4"_s});
        // The sister of the selected son's daughter's son takes the other 1/3 of the 2:1 split.
        row("son's daughter's son with his sister", u"32 33"_s, 0,
            {u"- İmam Muhammede göre, Oğlun Kızının Oğlu ile Kızı kendi aralarında 2 li 1 li paylaşırlar. Buradaki "
             u"Hissesi : 2/3"_s,
             u"- Toplam Hissesi Zevil Erhamdan :2/3 = 2/3"_s});
        // Alone, the son's daughter's daughter takes 1/1 under Ebu Yusuf.
        row("son's daughter's daughter alone, Ebu Yusuf", u"33"_s, 0,
            {u"- İmam Ebu Yusufe göre, Oğlun Kızının Kızı 1/1 hisse alır."_s,
             u"- Toplam Hissesi Zevil Erhamdan :1/1 = 1/1"_s},
            u"Y"_s);
        // The same two heirs reach different winners: Muhammed gives the daughter's son's daughter
        // 2/3, and Ebu Yusuf in the next row gives the daughter's daughter's son 2/3.
        row("daughter's son's daughter beside a daughter's daughter's son, Muhammed", u"35 36"_s, 0,
            {u"- İmam Muhammede İhtilafın çıktığı ilk yere göre bakar, buna göre, Kızın Oğlunun Çocukları 2,  Kızın "
             u"Kızının Çocukları 1 hisse alır. Buradaki Hissesi : 2/3"_s,
             u"- Toplam Hissesi Zevil Erhamdan :2/3 = 2/3"_s});
        row("daughter's daughter's son beside a daughter's son's daughter, Ebu Yusuf", u"35 36"_s, 1,
            {u"- İmam Ebu Yusuf yaşayanlara bakar, buna göre, Oğlanlara 2,  Kızlara 1 hisse verir. Buradaki Hissesi "
             u": 2/3"_s,
             u"- Toplam Hissesi Zevil Erhamdan :2/3 = 2/3"_s},
            u"Y"_s);
        row("daughter's daughter's son alone, Ebu Yusuf", u"36"_s, 0,
            {u"- İmam Ebu Yusuf göre, Kızın Oğlunun Kızı 1/1 hisse alır."_s,
             u"- Toplam Hissesi Zevil Erhamdan :1/1 = 1/1"_s},
            u"Y"_s);
        // Husband 1/2 and mother's father 1/2 share the estate.
        row("mother's father beside the husband", u"4 50"_s, 1,
            {u"- Dede (Anasının Babası) zevil erhamdan 1/2 hisse alır."_s,
             u"- Toplam Hissesi Zevil Erhamdan :1/2 = 1/2"_s});
        // Four grandparents, selected 2, whose share is 1/5.
        row("mother's father's mother among the four grandparents", u"51 52 53 54"_s, 2,
            {u"- Nine (Anasının Babasının Anası) zevil erhamdan 1/5 hisse alır."_s,
             u"- Toplam Hissesi Zevil Erhamdan :1/5 = 1/5"_s});
        // The fixed 1/6 plus the returned 2/6 gives 3/6 under Muhammed. Ebu Yusuf's 2:1 split in
        // the next row gives 2/3 for the same heirs.
        row("uterine brother's son with radd, Muhammed", u"60 61"_s, 0,
            {u"- Ana bir Kardeşler zevil erhamdan kalan kısmı reddiye yolu ile hisseleri oranında paylaşırlar.  "
             u"Burada 2/6 hisse alır."_s,
             u"- İmam Muhammede göre Ana bir Kardeşler 1 den fazla iseler zevil erhamdan toplam 1/3 hisse alırlar. "
             u"Burada 1/6 hisse alır."_s,
             u"- Ana bir Kardeşler zevil erhamdan kalan kısmı reddiye yolu ile hisseleri oranında paylaşırlar.  "
             u"Burada 2/6 hisse alır."_s,
             u"- Toplam Hissesi Reddiyeden :2/6 + Zevil Erhamdan :1/6 = 3/6"_s});
        row("uterine brother's son, Ebu Yusuf", u"60 61"_s, 0,
            {u"- İmam Ebu Yusufa yaşayanlara bakar Ana bir kardeşlerin çocukları arasında Erkeklere 2 Kızlara 1 "
             u"vererek paylaştırır. Buradaki hissesi 2/3"_s,
             u"- Toplam Hissesi Zevil Erhamdan :2/3 = 2/3"_s},
            u"Y"_s);
        // The two full sister's children take 2/3, split 2:1, so 4/9 goes to the son. The
        // remaining 1/3 is returned in the same ratio, 2/9 to him, for a total of 6/9.
        row("full sister's son with his sister and radd, Muhammed", u"65 66"_s, 0,
            {u"- İmam Muhammede göre Zevil erhamdan kalan kısım hisseleri oranında reddiye yapılır. Buarada 2/9 hisse "
             u"alır."_s,
             u"- İmam Muhammede göre AB Kız Kardeşin çocukları 1 den fazla ise Zevil erhamdan toplam 2/3 alırlar ve "
             u"Erkeklere 2 Kızlara 1 verilerek pay edilir. Buradaki hissesi 4/9"_s,
             u"- Toplam Hissesi Reddiyeden :2/9 + Zevil Erhamdan :4/9 = 6/9"_s});
        // Under Ebu Yusuf the full brother's daughter and full sister's son split 2:1 as Zevil
        // Erham. The next row shows Muhammed giving the daughter 2/3 as residuary instead.
        row("full sister's son beside a full brother's daughter, Ebu Yusuf", u"64 65"_s, 1,
            {u"- İmam Ebu Yusufa göre AB Kardeşler Zevil erhamdan aralarında kızlı erkekli 2li 1li paylaşırlar. 2/3 "
             u"hisse alır."_s,
             u"- Toplam Hissesi Zevil Erhamdan :2/3 = 2/3"_s},
            u"Y"_s);
        row("full brother's daughter as residuary, Muhammed", u"64 65"_s, 0,
            {u"- İmam Muhammede göre AB Erkek Kardeşin Kızı ASABEden 2/3 hisse alır."_s,
             u"- Toplam Hissesi Asabeden :2/3 = 2/3"_s});
        // The full sister's son takes 1/2 as Zevil Erham. The consanguine brother's daughter takes
        // the remaining 1/2 as residuary (next row).
        row("full sister's son beside a consanguine brother's daughter, Muhammed", u"67 65"_s, 1,
            {u"- İmam Muhammede göre AB Kız Kardeşin çocuğu 1 tane ise Zevil erhamdan 1/2 alır. Buradaki hissesi "
             u"1/2"_s,
             u"- Toplam Hissesi Zevil Erhamdan :1/2 = 1/2"_s});
        row("consanguine brother's daughter as residuary, Muhammed", u"67 65"_s, 0,
            {u"- İmam Muhammede göre AB Kardeslerin çocukları 1 den fazla ise Baba bir Erkek Kardeşlerin çocukları "
             u"ile"_s,
             u" Kız Kardeşlerin çocukları ASABE olurlar. Burada 1/2 hisse alır."_s,
             u"- Toplam Hissesi Asabeden :1/2 = 1/2"_s});
        // The fixed 4/9 plus the returned 2/9 gives 6/9 for the consanguine sister's son.
        row("consanguine sister's son with his sister and radd, Muhammed", u"68 69"_s, 0,
            {u"- Ana bir Kardeşler zevil erhamdan kalan kısmı reddiye yolu ile hisseleri oranında paylaşırlar.  "
             u"Burada 2/9 hisse alır."_s,
             u"- İmam Muhammede göre Baba bir Kardeşler 1 den fazla iseler zevil erhamdan toplam 2/3 hisse alırlar. "
             u"Burada 4/9 hisse alır."_s,
             u"- Toplam Hissesi Reddiyeden :2/9 + Zevil Erhamdan :4/9 = 6/9"_s});
    }

    // QtTest runs this slot once per row of kindredShares_data.
    void kindredShares() { check(); }

    // First-list heirs the sentence catalogue leaves without a reason: the heir that bars them,
    // named by kind; residuaries with a share; residuaries for whom the fixed shares left nothing;
    // the son's son's daughter's fixed share.
    void reasonsFirstList_data()
    {
        // These rows check the sentences built from the kind of the blocking heir and the kind of
        // the selected heir.
        addColumns();
        // The sentence names the blocking heir first and then the excluded kind, each in the
        // phrasing shown.
        row("consanguine sister beside a son", u"13 16"_s, 0,
            {u"- Oğlu olduğu için (B) Kız Kardeşi, Mahcub olur ve hisse alamaz."_s});
        // The father alone is named, in the same sentence pattern as the son above.
        row("consanguine sister beside the father", u"13 6"_s, 0,
            {u"- Babası olduğu için (B) Kız Kardeşi, Mahcub olur ve hisse alamaz."_s});
        // Her rule tests the father before the descendants.
        row("consanguine sister beside a son and the father", u"13 16 6"_s, 0,
            {u"- Babası olduğu için (B) Kız Kardeşi, Mahcub olur ve hisse alamaz."_s});
        // A full brother keeps out the consanguine sister.
        row("consanguine sister beside a full brother", u"13 10"_s, 0,
            {u"- (AB) Erkek Kardeşi olduğu için (B) Kız Kardeşi, Mahcub olur ve hisse alamaz."_s});
        // Daughter 1/2; the full sister takes the other half as a residuary beside her.
        row("consanguine sister beside a daughter and a full sister", u"14 11 13"_s, 2,
            {u"- (AB) Kız Kardeşi, Kızı ile ASABE olduğu için (B) Kız Kardeşi, Mahcub olur ve hisse alamaz."_s});
        // Two full sisters fill the 2/3, so the consanguine sister at index 2 is named as Mahcub.
        row("consanguine sister beside two full sisters", u"11 11 13"_s, 2,
            {u"- (AB) Kız Kardeşleri 1 den fazla olduğu için (B) Kız Kardeşi, Mahcub olur ve hisse alamaz."_s});
        // The same full sister made residuary by the daughter keeps out a consanguine brother.
        row("consanguine brother beside a daughter and a full sister", u"14 11 12"_s, 2,
            {u"- (AB) Kız Kardeşi, Kızı ile ASABE olduğu için (B) Erkek Kardeşi, Mahcub olur ve hisse alamaz."_s});
        // The son keeps out the son's son's daughter.
        row("son's son's daughter beside a son", u"16 19"_s, 1,
            {u"- Oğlu olduğu için Oğlunun Oğlunun Kızı, Mahcub olur ve hisse alamaz."_s});
        // Two daughters fill the 2/3, so nothing remains for the son's son's daughter.
        row("son's son's daughter beside two daughters", u"14 14 19"_s, 2,
            {u"- Kızları 1 den fazla olduğu için Oğlunun Oğlunun Kızı, Mahcub olur ve hisse alamaz."_s});
        // Two son's daughters have the same effect as two daughters.
        row("son's son's daughter beside two son's daughters", u"15 15 19"_s, 2,
            {u"- Oğlunun Kızları 1 den fazla olduğu için Oğlunun Oğlunun Kızı, Mahcub olur ve hisse alamaz."_s});
        // Daughter 1/2 and son's daughter 1/6 complete the two thirds.
        row("son's son's daughter beside a daughter and a son's daughter", u"14 15 19"_s, 2,
            {u"- Kızı ile Oğlunun Kızı, kızlara düşen 2/3 hisseyi tamamladığı için Oğlunun Oğlunun Kızı, Mahcub olur "
             u"ve hisse alamaz."_s});
        // Selected 1 is the brother's son; the full brother at index 0 is named.
        row("full brother's son beside a full brother", u"10 24"_s, 1,
            {u"- (AB) Erkek Kardeşi olduğu için (AB) Erkek Kardeşinin Oğlu, Mahcub olur ve hisse alamaz."_s});
        // The same pattern holds one level down the consanguine line.
        row("consanguine brother's son beside a consanguine brother", u"12 25"_s, 1,
            {u"- (B) Erkek Kardeşi olduğu için (B) Erkek Kardeşinin Oğlu, Mahcub olur ve hisse alamaz."_s});
        // Son's daughter 1/2; the consanguine sister takes the rest beside her.
        row("full paternal uncle beside a son's daughter and a consanguine sister", u"15 13 20"_s, 2,
            {u"- (B) Kız Kardeşi, Oğlunun Kızı ile ASABE olduğu için (AB) Amcası, Mahcub olur ve hisse alamaz."_s});
        // The same residuary full sister keeps out a full paternal uncle's son.
        row("full paternal uncle's son beside a daughter and a full sister", u"14 11 22"_s, 2,
            {u"- (AB) Kız Kardeşi, Kızı ile ASABE olduğu için (AB) Amcaoğlu, Mahcub olur ve hisse alamaz."_s});

        // Full sister 1/2; the consanguine brother and sister share the other half 2:1.
        row("consanguine brother beside a full sister and his sister", u"11 12 13"_s, 1,
            {u"- (B) Erkek Kardeşi, kendinden daha yakın ASABE olmadığı için ASABE olur; Eshab-ı Varzunden kalan "
             u"hisseyi (B) Kız Kardeşi ile 2 li 1 li paylaşırlar."_s,
             u"  Buradaki 1 (B) Erkek Kardeşin hissesi 2/6"_s, u"- Toplam Hissesi Asabeden :2/6 = 2/6"_s});
        row("full brother alone", u"10"_s, 0,
            {u"- (AB) Erkek Kardeşi, kendinden daha yakın ASABE olmadığı için ASABE olur ve mirasın tamamını alır."_s,
             u"  Buradaki hissesi 1/1"_s, u"- Toplam Hissesi Asabeden :1/1 = 1/1"_s});
        // Wife 1/4; brother and sister share 3/4 2:1.
        row("full brother beside a wife and his sister", u"5 10 11"_s, 1,
            {u"- (AB) Erkek Kardeşi, kendinden daha yakın ASABE olmadığı için ASABE olur; Eshab-ı Varzunden kalan "
             u"hisseyi (AB) Kız Kardeşi ile 2 li 1 li paylaşırlar."_s,
             u"  Buradaki 1 (AB) Erkek Kardeşin hissesi 2/4"_s, u"- Toplam Hissesi Asabeden :2/4 = 2/4"_s});
        // Wife 1/4 = 2/8; the two uncles 3/8 each.
        row("two full paternal uncles beside a wife", u"5 20 20"_s, 1,
            {u"- (AB) Amcası, kendinden daha yakın ASABE olmadığı için ASABE olur; Eshab-ı Varzunden kalan hisseyi "
             u"aralarında eşit paylaşırlar."_s,
             u"  Buradaki 1 (AB) Amcanın hissesi 3/8"_s, u"- Toplam Hissesi Asabeden :3/8 = 3/8"_s});

        // Husband 1/2 and full sister 1/2.
        row("consanguine brother when husband and full sister take all", u"4 11 12"_s, 2,
            {u"- (B) Erkek Kardeşi ASABEdir; Eshab-ı Varzunun hisseleri mirasın tümünü aldığı için ASABEye hisse "
             u"kalmamıştır."_s});
        // Husband 3/12, mother 2/12, daughters 8/12: 13/12, raised to 13.
        row("son's son's son in 'awl", u"4 7 14 14 18"_s, 4,
            {u"- Oğlunun Oğlunun Oğlu ASABEdir; Eshab-ı Varzunun hisseleri mirası aştığı için (AVLİYE) ASABEye hisse "
             u"kalmamıştır."_s});
        // The same 13 parts over 12 as the row above leave nothing for the residuary pair.
        // Selected 5 is the sister made residuary by her brother.
        row("son's son's daughter beside her brother in 'awl", u"4 7 14 14 18 19"_s, 5,
            {u"- Oğlunun Oğlunun Kızı, Oğlunun Oğlunun Oğlu ile ASABE olur; Eshab-ı Varzunun hisseleri mirası aştığı "
             u"için (AVLİYE) ASABEye hisse kalmamıştır."_s});
        // The same 'awl sum, now with the consanguine sister made residuary by the two daughters.
        row("consanguine sister beside daughters in 'awl", u"4 7 14 14 13"_s, 4,
            {u"- (B) Kız Kardeşi, Kızı ile ASABE olur; Eshab-ı Varzunun hisseleri mirası aştığı için (AVLİYE) ASABEye "
             u"hisse kalmamıştır."_s});

        // Daughter 1/2, son's son's daughter 1/6; the remaining 1/3 returned 3:1 (over 12: 6+3, 2+1).
        row("son's son's daughter beside one daughter, with radd", u"14 19"_s, 1,
            {u"- 1 tane Kızı olduğu için, Oğlunun Oğlunun Kızları 2/3 ü tamamlamak üzere Eshab-ı Varzunden toplam 1/6 "
             u"hisse alır."_s,
             u"  Buradaki hissesi 2/12"_s,
             u"- Oğlunun Oğlunun Kızları, ASABEden kimse olmadığı için Reddiyeden hisse alırlar. Buradaki hissesi "
             u"1/12"_s,
             u"- Toplam Hissesi Eshab-ı Varzunden :2/12 + Reddiyeden :1/12 = 3/12"_s});
        // Husband 1/4 = 6/24; the two take 2/3 = 16/24 and the remaining 2/24 by radd.
        row("two son's son's daughters beside the husband", u"4 19 19"_s, 1,
            {u"- Kızı ve Oğlunun Kızı yoksa, Oğlunun Oğlunun Kızları 1 den fazla ise Eshab-ı Varzunden toplam 2/3 "
             u"hisse alırlar."_s,
             u"  Buradaki 1 Oğlun Oğlunun Kızının hissesi 8/24"_s,
             u"- Oğlunun Oğlunun Kızları, ASABEden kimse olmadığı için Reddiyeden hisse alırlar. Buradaki 1 Oğlun "
             u"Oğlunun Kızının hissesi 1/24"_s,
             u"- Toplam Hissesi Eshab-ı Varzunden :8/24 + Reddiyeden :1/24 = 9/24"_s});
    }

    // QtTest runs this slot once per row of reasonsFirstList_data.
    void reasonsFirstList() { check(); }

    // Distant kindred the catalogue leaves without a reason: the first-list heir or the nearer
    // class or rank that keeps them out, and the fourth class (uncles, aunts, their children)
    // receiving or not, under both methods.
    void reasonsKindred_data()
    {
        // These rows cover the fourth class and the reasons distant kindred are kept out.
        addColumns();
        // Wife and mother: the mother takes the return, so the distant kindred get nothing.
        row("mother's mother's father beside a wife and the mother", u"5 7 54"_s, 2,
            {u"- Eshab-ı Varzunden Annesi olduğu için Zevil erhama hisse düşmez."_s});
        // A residuary uncle is named as the reason the uterine brother's son gets nothing.
        row("uterine brother's son beside a wife and a consanguine paternal uncle", u"5 21 60"_s, 2,
            {u"- ASABEden (B) Amcası olduğu için Zevil erhama hisse düşmez."_s});
        // Same-group nearness: the mother's father keeps out the mother's father's father.
        row("mother's father's father beside a wife and the mother's father", u"5 50 52"_s, 2,
            {u"- Zevil Erhamda aynı grupta daha yakın olan Dedesi (Anasının Babası) varken hisse düşmez."_s});
        // A first-group heir, named by kind, keeps out the fourth group.
        row("uterine paternal uncle beside a daughter's son", u"70 30"_s, 0,
            {u"- Zevil Erhamda 1.gruptan Kızın Oğlu varken 4.gruba hisse düşmez."_s});
        // Two full sisters' sons take 2/3 as their mothers would, and the rest by return.
        row("consanguine sister's son beside two full sister's sons, Muhammed", u"68 65 65"_s, 0,
            {u"- İmam Muhammede göre (AB) Kız Kardeşinin çocukları 1 den fazla olduğu için (B) Kız Kardeşinin Oğlu, "
             u"Mahcub olur ve hisse alamaz."_s});
        // Husband 1/2 and the full sister's son 1/2 leave nothing for the residuary line.
        row("consanguine brother's daughter when husband and full sister's son take all, Muhammed", u"4 65 67"_s, 2,
            {u"- İmam Muhammede göre (B) Erkek Kardeşinin Kızı kalanı ASABE olarak alır; Eşin ve Zevil erhamın "
             u"hisseleri mirasın tümünü aldığı için hisse kalmamıştır."_s});

        // Uncles and aunts. Father's side class A: uncle 2 parts, aunt 1.
        row("uterine paternal uncle beside a uterine paternal aunt, Muhammed", u"70 73"_s, 0,
            {u"- Zevil Erhamda 1., 2. ve 3.gruptan kimse olmadığı için Zevil erhama düşen hisse 4.gruptaki amca, hala, "
             u"dayı ve teyzelere kalır."_s,
             u"- İmam Muhammede göre baba tarafında yakınlığı en kuvvetli olan (A) amca ve halalar hisse alır."_s,
             u"  Erkeklere 2 Kızlara 1 verilir. Buradaki Hissesi : 2/3"_s,
             u"- Toplam Hissesi Zevil Erhamdan :2/3 = 2/3"_s});
        // Under Muhammed the full paternal aunt keeps out the uterine paternal uncle. Under Ebu
        // Yusuf, in the next row, the same uncle takes 2/3 instead.
        row("uterine paternal uncle beside a full paternal aunt, Muhammed", u"70 71"_s, 0,
            {u"- İmam Muhammede göre baba tarafında yakınlığı daha kuvvetli olan (AB) Halası olduğu için (A) Amcası, "
             u"Mahcub olur ve hisse alamaz."_s});
        row("uterine paternal uncle beside a full paternal aunt, Ebu Yusuf", u"70 71"_s, 0,
            {u"- Zevil Erhamda 1., 2. ve 3.gruptan kimse olmadığı için Zevil erhama düşen hisse 4.gruptaki amca, hala, "
             u"dayı ve teyzelere kalır."_s,
             u"- İmam Ebu Yusufa göre baba tarafında erkeklerden ve kızlardan ayrı ayrı yakınlığı en kuvvetli olanlar "
             u"hisse alır."_s,
             u"  Erkeklere 2 Kızlara 1 verilir. Buradaki Hissesi : 2/3"_s,
             u"- Toplam Hissesi Zevil Erhamdan :2/3 = 2/3"_s},
            u"Y"_s);
        // Under Ebu Yusuf the full aunt keeps out the uterine aunt at index 2.
        row("uterine paternal aunt beside a full paternal aunt and an uncle, Ebu Yusuf", u"70 71 73"_s, 2,
            {u"- İmam Ebu Yusufa göre baba tarafında yakınlığı daha kuvvetli olan (AB) Halası olduğu için (A) Halası, "
             u"Mahcub olur ve hisse alamaz."_s},
            u"Y"_s);
        // Father's side 2/3 (uncle 4/9, aunt 2/9), mother's side 1/3 (maternal uncle 2/9, aunt 1/9).
        row("full maternal uncle with both sides present, Muhammed", u"70 73 74 77"_s, 2,
            {u"- Zevil Erhamda 1., 2. ve 3.gruptan kimse olmadığı için Zevil erhama düşen hisse 4.gruptaki amca, hala, "
             u"dayı ve teyzelere kalır."_s,
             u"- Baba tarafı (amca ve halalar) Zevil erhama kalan hissenin 2/3 ünü, ana tarafı (dayı ve teyzeler) 1/3 "
             u"ünü alır."_s,
             u"- İmam Muhammede göre ana tarafında yakınlığı en kuvvetli olan (AB) dayı ve teyzeler hisse alır."_s,
             u"  Erkeklere 2 Kızlara 1 verilir. Buradaki Hissesi : 2/9"_s,
             u"- Toplam Hissesi Zevil Erhamdan :2/9 = 2/9"_s});
        // Under Muhammed the full maternal aunt keeps out the consanguine maternal uncle; the next
        // row gives him 2/3 under Ebu Yusuf.
        row("consanguine maternal uncle beside a full maternal aunt, Muhammed", u"75 77"_s, 0,
            {u"- İmam Muhammede göre ana tarafında yakınlığı daha kuvvetli olan (AB) Teyzesi olduğu için (B) Dayısı, "
             u"Mahcub olur ve hisse alamaz."_s});
        row("consanguine maternal uncle beside a full maternal aunt, Ebu Yusuf", u"75 77"_s, 0,
            {u"- Zevil Erhamda 1., 2. ve 3.gruptan kimse olmadığı için Zevil erhama düşen hisse 4.gruptaki amca, hala, "
             u"dayı ve teyzelere kalır."_s,
             u"- İmam Ebu Yusufa göre ana tarafında erkeklerden ve kızlardan ayrı ayrı yakınlığı en kuvvetli olanlar "
             u"hisse alır."_s,
             u"  Erkeklere 2 Kızlara 1 verilir. Buradaki Hissesi : 2/3"_s,
             u"- Toplam Hissesi Zevil Erhamdan :2/3 = 2/3"_s},
            u"Y"_s);

        // Paternal uncles' daughters.
        row("full paternal uncle's daughter alone", u"102"_s, 0,
            {u"- Zevil Erhamda 1., 2. ve 3.gruptan ve amca, hala, dayı, teyzelerden kimse olmadığı için Zevil erhama "
             u"düşen hisse 4.grupta (AB) Amcasının Kızına kalır."_s,
             u"  Buradaki Hissesi : 1/1"_s, u"- Toplam Hissesi Zevil Erhamdan :1/1 = 1/1"_s});
        // Two daughters of paternal uncles: the full line keeps out the consanguine one.
        row("consanguine paternal uncle's daughter beside a full one", u"103 102"_s, 0,
            {u"- Zevil Erhamda aynı grupta yakınlığı daha kuvvetli olan (AB) Amcasının Kızı varken hisse düşmez."_s});
        // A full maternal aunt is nearer than a paternal uncle's daughter in the same group.
        row("full paternal uncle's daughter beside a full maternal aunt", u"102 77"_s, 0,
            {u"- Zevil Erhamda aynı grupta daha yakın olan (AB) Teyzesi varken hisse düşmez."_s});

        // Cousins: 80, 81, 82, 94, 96, 97. Muhammed: 82 2/3, 96 2/9, 97 1/9; Ebu Yusuf: 80 8/27,
        // 81 4/27, 82 2/9, 94 2/9, 96 2/27, 97 1/27.
        const QString cousins = u"80 81 82 94 96 97"_s;
        // Built once and reused as the first expected line of each cousin row that receives a
        // share.
        const QString cousinsClass =
            u"- Zevil Erhamda 1., 2. ve 3.gruptan, amca, hala, dayı ve teyzelerden, Amcasının "
            u"Kızından kimse olmadığı için Zevil erhama düşen hisse 4.gruptaki amca, hala, dayı "
            u"ve teyze çocuklarına kalır."_s;
        // The second shared line: the father's side takes 2/3 and the mother's side 1/3 of what
        // falls to Zevil erham.
        const QString cousinsSides = u"- Baba tarafı (amca ve hala çocukları) Zevil erhama kalan hissenin 2/3 ünü, ana "
                                     u"tarafı (dayı ve teyze çocukları) 1/3 ünü alır."_s;
        // Under Muhammed the uterine paternal uncle's son is kept out; under Ebu Yusuf, two rows
        // below, the same heir takes 8/27.
        row("uterine paternal uncle's son beside a full paternal aunt's son, Muhammed", cousins, 0,
            {u"- İmam Muhammede göre baba tarafında yakınlığı daha kuvvetli olan (AB) Halasının Oğlu olduğu için (A) "
             u"Amcasının Oğlu, Mahcub olur ve hisse alamaz."_s});
        // Index 4 is kind 96, whose 2/9 is one of the Muhammed shares listed above: 2/3 + 2/9 +
        // 1/9 = 1.
        row("full maternal aunt's son among the cousins, Muhammed", cousins, 4,
            {cousinsClass, cousinsSides,
             u"- İmam Muhammede göre ihtilafın çıktığı ilk yer olan amca, hala, dayı ve teyzelere bakılır; ana "
             u"tarafında yakınlığı en kuvvetli olan (AB) teyzelerin çocukları hisse alır."_s,
             u"  Aynı kolda Erkeklere 2 Kızlara 1 verilir. Buradaki Hissesi : 2/9"_s,
             u"- Toplam Hissesi Zevil Erhamdan :2/9 = 2/9"_s});
        // Ebu Yusuf's six shares add to 8 + 4 + 6 + 6 + 2 + 1 = 27 parts of 27, and this heir
        // holds 8.
        row("uterine paternal uncle's son among the cousins, Ebu Yusuf", cousins, 0,
            {cousinsClass, cousinsSides,
             u"- İmam Ebu Yusufa göre baba tarafında amca çocuklarından ve hala çocuklarından ayrı ayrı yakınlığı en "
             u"kuvvetli olanlar hisse alır."_s,
             u"  Amca çocuklarına 2/3, Hala çocuklarına 1/3 verilir. Aynı kolda Erkeklere 2 Kızlara 1 verilir. "
             u"Buradaki Hissesi : 8/27"_s,
             u"- Toplam Hissesi Zevil Erhamdan :8/27 = 8/27"_s},
            u"Y"_s);
        // Index 3 is kind 94, with 6/27, written 2/9 in the comment above. The fraction must match
        // the program's form, 6/27.
        row("uterine maternal uncle's son among the cousins, Ebu Yusuf", cousins, 3,
            {cousinsClass, cousinsSides,
             u"- İmam Ebu Yusufa göre ana tarafında dayı çocuklarından ve teyze çocuklarından ayrı ayrı yakınlığı en "
             u"kuvvetli olanlar hisse alır."_s,
             u"  Dayı çocuklarına 2/3, Teyze çocuklarına 1/3 verilir. Buradaki Hissesi : 6/27"_s,
             u"- Toplam Hissesi Zevil Erhamdan :6/27 = 6/27"_s},
            u"Y"_s);
        // On the mother's side, the full maternal uncle's son keeps out the consanguine maternal
        // aunt's son.
        row("consanguine maternal aunt's son beside a full maternal uncle's son, Muhammed", u"90 98"_s, 1,
            {u"- İmam Muhammede göre ana tarafında yakınlığı daha kuvvetli olan (AB) Dayısının Oğlu olduğu için (B) "
             u"Teyzesinin Oğlu, Mahcub olur ve hisse alamaz."_s});
        // The full paternal uncle's daughter outranks the uterine paternal uncle's son in the same
        // group.
        row("uterine paternal uncle's son beside a full paternal uncle's daughter", u"80 102"_s, 0,
            {u"- Zevil Erhamda aynı grupta yakınlığı daha kuvvetli olan (AB) Amcasının Kızı varken hisse düşmez."_s});
    }

    // QtTest runs this slot once per row of reasonsKindred_data.
    void reasonsKindred() { check(); }

    // Checks how AciklamaTurkce treats language codes and identifiers that name no entered heir,
    // using a single heir of kind 6 with default answers.
    void everyLanguageExplains()
    {
        // Uses its own in-memory store, separate from the stores explain builds for the table
        // rows.
        Td db(u"lang"_s);
        db.openInMemory();
        ScriptedPrompt prompt;
        // The two-argument append enters the kind with default answers and returns the identifier
        // used below.
        const qint64 id = HeirRows::append(db, 6);
        // calc.method is left at its default; this test looks only at whether an optional is
        // returned, not at the sentences.
        Calculation calc(db, prompt);
        // Shares must be computed before any explanation is asked for.
        calc.HisseleriYaz();
        // The three languages explain (in the program's current language); a code of none does not.
        for (const QString &code : {u"0"_s, u"1"_s, u"2"_s})
            QVERIFY2(AciklamaTurkce(calc, id, code).has_value(), qPrintable(code));
        // The code must match exactly: "3", an empty code and "1" with a trailing space each give
        // an empty optional, which explain would turn into "<not run>".
        for (const QString &code : {u"3"_s, QString(), u"1 "_s})
            QVERIFY2(!AciklamaTurkce(calc, id, code).has_value(), qPrintable(code));
        // The total line carries no identifier: the memo is emptied.
        QCOMPARE(AciklamaTurkce(calc, 0, u"1"_s), std::optional<QStringList>(QStringList()));
        // A row deleted since the list was filled explains nothing.
        HeirRows::remove(db, id);
        // Removing the row after HisseleriYaz still gives an engaged optional holding no lines,
        // unlike a refused language code.
        QCOMPARE(AciklamaTurkce(calc, id, u"1"_s), std::optional<QStringList>(QStringList()));
    }

private:
    // The shared body of every table-driven slot. It runs once per row of whichever _data slot
    // QtTest pairs with the calling slot.
    void check()
    {
        // QFETCH names and types must match addColumns exactly, or the row cannot be fetched.
        QFETCH(QString, heirs);
        QFETCH(int, selected);
        QFETCH(QString, method);
        QFETCH(int, hicariye);
        QFETCH(QStringList, expected);
        // On a mismatch QtTest prints both lists, including the "<not run>" line when no
        // explanation was produced.
        QCOMPARE(explain(heirs, selected, method, hicariye), expected);
    }
};

QTEST_GUILESS_MAIN(ExplanationTest)
#include "tst_explanation.moc"

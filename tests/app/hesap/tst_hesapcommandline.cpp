#include "SqliteFile.h"
#include "app/hesap/HesapCommandLine.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QHash>
#include <QSet>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

using namespace Qt::StringLiterals;

// The command-line calculator: its table and JSON output, its options, and its refusals of bad
// input, through the command-line class and through the built program.
class HesapCommandLineTest : public QObject
{
    Q_OBJECT

    struct Run
    {
        int code = -1;
        QString out, err;
    };

    static Run run(const QString &arguments)
    {
        Run r;
        QTextStream out(&r.out), err(&r.err);
        r.code = HesapCommandLine().run(arguments.split(u' ', Qt::SkipEmptyParts), out, err);
        out.flush();
        err.flush();
        return r;
    }

    static QJsonObject json(const QString &arguments)
    {
        const Run r = run(u"--json "_s + arguments);
        if (r.code != 0)
            qWarning() << r.err;
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(r.out.toUtf8(), &error);
        if (error.error != QJsonParseError::NoError)
            qWarning() << error.errorString() << r.out;
        return doc.object();
    }

    static QSet<QString> keySet(const QJsonObject &o)
    {
        const QStringList keys = o.keys();
        return QSet<QString>(keys.begin(), keys.end());
    }

    // "MurisID EF AS RD/Payda" of every heir line, in order.
    static QStringList shares(const QJsonObject &o)
    {
        QStringList out;
        for (const QJsonValue &v : o[u"varisler"_s].toArray()) {
            const QJsonObject h = v.toObject();
            out << u"%1 %2 %3 %4/%5"_s.arg(h[u"MurisID"_s].toInt())
                       .arg(h[u"Hisse_EF"_s].toInt())
                       .arg(h[u"Hisse_AS"_s].toInt())
                       .arg(h[u"Hisse_Red"_s].toInt())
                       .arg(h[u"Payda"_s].toInt());
        }
        return out;
    }

    // "MurisID EF AS RD ZE/Payda" of every heir line, in order.
    static QStringList allShares(const QJsonObject &o)
    {
        QStringList out;
        for (const QJsonValue &v : o[u"varisler"_s].toArray()) {
            const QJsonObject h = v.toObject();
            out << u"%1 %2 %3 %4 %5/%6"_s.arg(h[u"MurisID"_s].toInt())
                       .arg(h[u"Hisse_EF"_s].toInt())
                       .arg(h[u"Hisse_AS"_s].toInt())
                       .arg(h[u"Hisse_Red"_s].toInt())
                       .arg(h[u"Hisse_ZE"_s].toInt())
                       .arg(h[u"Payda"_s].toInt());
        }
        return out;
    }

private slots:
    void textTable()
    {
        const Run r = run(u"4 11x2 7 --tereke 250000"_s);
        QCOMPARE(r.code, 0);
        QCOMPARE(r.err, QString());
        const QStringList lines = r.out.split(u'\n');
        QCOMPARE(lines[0], u"Terekenin tamamı : 250.000,00"_s);
        QCOMPARE(lines[2].simplified(), u"NO VARİS TİPİ EF AS RD ZE TH PAYDA YÜZDE % HİSSE"_s);
        QCOMPARE(lines[3].simplified(), u"1 Kocası 3 - - - 3 8 37,50 % 93.750,00"_s);
        QCOMPARE(lines[4].simplified(), u"2 Annesi 1 - - - 1 8 12,50 % 31.250,00"_s);
        QCOMPARE(lines[5].simplified(), u"3 (AB) Kız Kardeşi 2 - - - 2 8 25,00 % 62.500,00"_s);
        QCOMPARE(lines[7].simplified(), u"TOPLAM 8 - - - 8 100,00 % 250.000,00"_s);
        // Columns line up: every HİSSE cell ends where the header does.
        QCOMPARE(lines[3].size(), lines[2].size());
        QVERIFY(r.out.contains(u"Edit2 = 1"_s));
        QVERIFY(r.out.contains(u"Edit3 = 6"_s));
        QVERIFY(r.out.contains(u"Edit4 = 8"_s));
        QVERIFY(!r.out.contains(u"Edit9"_s)); // "0": not set
    }

    void answerColumnsWhenFlagsAreGiven()
    {
        const Run r = run(u"16:g 14"_s);
        QCOMPARE(r.code, 0);
        const QStringList lines = r.out.split(u'\n');
        QVERIFY(lines[2].endsWith(u"MÜS  ÖS  EA  EV"_s));
        QCOMPARE(lines[3].simplified(), u"1 Kızı 1 - 1 - 2 2 100,00 % 0,00 √ × × ×"_s);
        QCOMPARE(lines[4].simplified(), u"2 Oğlu - - - - - - - - × × × ×"_s);
    }

    void jsonShape()
    {
        const QJsonObject o = json(u"7 11x2 4"_s);
        QCOMPARE(keySet(o),
                 (QSet<QString>{u"varisler"_s, u"toplam"_s, u"notlar"_s, u"tereke"_s, u"alacaklilar"_s,
                                u"vasiyetler"_s, u"aile"_s}));
        const QJsonArray heirs = o[u"varisler"_s].toArray();
        QCOMPARE(heirs.size(), 4);
        const QSet<QString> keys{u"ID"_s,       u"MurisID"_s,  u"ad"_s,        u"Musluman"_s, u"OlumSebep"_s,
                                 u"EvAl"_s,     u"EvVer"_s,    u"Hisse_EF"_s,  u"Hisse_AS"_s, u"Hisse_Red"_s,
                                 u"Hisse_ZE"_s, u"Hisse_TP"_s, u"Payda"_s,     u"yuzde"_s,    u"hisse"_s,
                                 u"kurus"_s,    u"kisi"_s,     u"isim"_s,      u"xref"_s,     u"iliski"_s};
        for (const QJsonValue &v : heirs) {
            const QJsonObject h = v.toObject();
            QCOMPARE(keySet(h), keys);
            for (const QString &k : keys) {
                const bool text = k == u"ad"_s || k == u"yuzde"_s || k == u"hisse"_s || k == u"isim"_s || k == u"iliski"_s;
                // A person who came from no genealogy file has no identifier of one.
                QVERIFY2(k == u"xref"_s ? h[k].isNull() : text ? h[k].isString() : h[k].isDouble(), qPrintable(k));
            }
        }
        // Result-list order (husband, mother, sisters), identifiers in argument order.
        const QJsonObject husband = heirs[0].toObject();
        QCOMPARE(husband[u"ID"_s].toInt(), 4);
        QCOMPARE(husband[u"ad"_s].toString(), u"Kocası"_s);
        QCOMPARE(husband[u"yuzde"_s].toString(), u"37,50 %"_s);
        QCOMPARE(husband[u"hisse"_s].toString(), u"0,00"_s);
        QCOMPARE(heirs[1].toObject()[u"ID"_s].toInt(), 1);
        QCOMPARE(shares(o), (QStringList{u"4 3 0 0/8"_s, u"7 1 0 0/8"_s, u"11 2 0 0/8"_s, u"11 2 0 0/8"_s}));
        const QJsonObject total = o[u"toplam"_s].toObject();
        QCOMPARE(total[u"EF"_s].toInt(), 8);
        QCOMPARE(total[u"TH"_s].toInt(), 8);
        QCOMPARE(total[u"AS"_s].toInt(), 0);
        const QJsonObject notes = o[u"notlar"_s].toObject();
        QCOMPARE(notes.size(), 6);
        QCOMPARE(notes[u"Edit2"_s].toString(), u"1"_s);
        QCOMPARE(notes[u"Edit4"_s].toString(), u"8"_s);
        QCOMPARE(notes[u"Edit10"_s].toString(), u"0"_s);
    }

    void haceriyeOption()
    {
        // Husband, mother, two uterine brothers, a full brother.
        QCOMPARE(shares(json(u"4 7 8x2 10"_s)),
                 (QStringList{u"4 3 0 0/6"_s, u"7 1 0 0/6"_s, u"8 1 0 0/6"_s, u"8 1 0 0/6"_s, u"10 0 0 0/0"_s}));
        const QJsonObject yes = json(u"--haceriye 4 7 8x2 10"_s);
        QCOMPARE(shares(yes),
                 (QStringList{u"4 9 0 0/18"_s, u"7 3 0 0/18"_s, u"8 0 2 0/18"_s, u"8 0 2 0/18"_s, u"10 0 2 0/18"_s}));
        QCOMPARE(yes[u"notlar"_s].toObject()[u"Edit2"_s].toString(), u"2"_s);
    }

    void flagsMakeHeirsIneligible()
    {
        const QJsonObject o = json(u"16:gs 16x2:a 16:v"_s);
        const QJsonArray heirs = o[u"varisler"_s].toArray();
        QCOMPARE(heirs.size(), 4);
        QCOMPARE(heirs[0].toObject()[u"Musluman"_s].toInt(), 0);
        QCOMPARE(heirs[0].toObject()[u"OlumSebep"_s].toInt(), 1);
        QCOMPARE(heirs[1].toObject()[u"EvAl"_s].toInt(), 1);
        QCOMPARE(heirs[3].toObject()[u"EvVer"_s].toInt(), 1);
        // Only the son given away in adoption still inherits.
        QCOMPARE(shares(o), (QStringList{u"16 0 0 0/0"_s, u"16 0 0 0/0"_s, u"16 0 0 0/0"_s, u"16 0 1 0/1"_s}));
    }

    // Father and daughter: each heir's explanation under its line, or as its "aciklama" array.
    void explanations()
    {
        const QStringList father{u"- Babası her zaman Eshab-ı Varzunden 1/6 hisse alır. Buradaki hissesi 1/6"_s,
                                 u"- Babası ASABE olarak kalan 2/6 hissenin tümünü alır."_s,
                                 u"- Toplam Hissesi Eshab-ı Varzunden :1/6 + Asabeden :2/6 = 3/6"_s};
        const QStringList daughter{u"- Kız 1 tane ise Eshab-ı Varzunden 1/2 hisse alır. Buradaki hissesi 3/6"_s,
                                   u"- Toplam Hissesi Eshab-ı Varzunden :3/6 = 3/6"_s};
        const Run r = run(u"--aciklama 14 6"_s);
        QCOMPARE(r.code, 0);
        QCOMPARE(r.err, QString());
        const QStringList lines = r.out.split(u'\n');
        QCOMPARE(lines[3].simplified(), u"1 Babası 1 2 - - 3 6 50,00 % 0,00"_s);
        QCOMPARE(lines.mid(4, 3), QStringList({u"    "_s + father[0], u"    "_s + father[1], u"    "_s + father[2]}));
        QCOMPARE(lines[7].simplified(), u"2 Kızı 3 - - - 3 6 50,00 % 0,00"_s);
        QCOMPARE(lines.mid(8, 2), QStringList({u"    "_s + daughter[0], u"    "_s + daughter[1]}));
        QCOMPARE(lines[10].simplified(), u"TOPLAM 4 2 - - 6 100,00 % 0,00"_s);

        const QJsonArray heirs = json(u"--aciklama 14 6"_s)[u"varisler"_s].toArray();
        QCOMPARE(heirs.size(), 2);
        QCOMPARE(heirs[0].toObject()[u"aciklama"_s].toArray(), QJsonArray::fromStringList(father));
        QCOMPARE(heirs[1].toObject()[u"aciklama"_s].toArray(), QJsonArray::fromStringList(daughter));
    }

    // A residuary the sentence catalogue has no sentence for still gets its reason in the output.
    void reasonWhereTheCatalogueIsSilent()
    {
        const QJsonArray heirs = json(u"--aciklama 11 12 13"_s)[u"varisler"_s].toArray();
        QCOMPARE(heirs.size(), 3);
        QCOMPARE(heirs[1].toObject()[u"MurisID"_s].toInt(), 12);
        QCOMPARE(heirs[1].toObject()[u"aciklama"_s].toArray(),
                 QJsonArray::fromStringList(
                     {u"- (B) Erkek Kardeşi, kendinden daha yakın ASABE olmadığı için ASABE olur; Eshab-ı Varzunden "
                      u"kalan hisseyi (B) Kız Kardeşi ile 2 li 1 li paylaşırlar."_s,
                      u"  Buradaki 1 (B) Erkek Kardeşin hissesi 2/6"_s, u"- Toplam Hissesi Asabeden :2/6 = 2/6"_s}));
    }

    void distantKindredByEitherMethod()
    {
        // A daughter's son's daughter and a daughter's daughter's son: the sex where the lines part
        // decides by Imam Muhammed, the heirs' own sex by Imam Ebu Yusuf.
        QCOMPARE(allShares(json(u"35 36"_s)), (QStringList{u"35 0 0 0 2/3"_s, u"36 0 0 0 1/3"_s}));
        QCOMPARE(allShares(json(u"--yusuf 35 36"_s)), (QStringList{u"35 0 0 0 1/3"_s, u"36 0 0 0 2/3"_s}));
        // Wife and one uterine brother's son by Imam Muhammed: a sixth, then the return.
        QCOMPARE(allShares(json(u"5 60"_s)), (QStringList{u"5 3 0 0 0/12"_s, u"60 0 0 7 2/12"_s}));

        // The text table by Imam Ebu Yusuf: a uterine paternal uncle beside a full paternal aunt.
        const Run r = run(u"--yusuf --tereke 90000 70 71"_s);
        QCOMPARE(r.code, 0);
        QCOMPARE(r.err, QString());
        const QStringList lines = r.out.split(u'\n');
        QCOMPARE(lines[3].simplified(), u"1 (A) Amcası - - - 2 2 3 66,67 % 60.000,00"_s);
        QCOMPARE(lines[4].simplified(), u"2 (AB) Halası - - - 1 1 3 33,33 % 30.000,00"_s);
        QCOMPARE(lines[5].simplified(), u"TOPLAM - - - 3 3 100,00 % 90.000,00"_s);
        // By Imam Muhammed the full aunt excludes him.
        QCOMPARE(allShares(json(u"70 71"_s)), (QStringList{u"70 0 0 0 0/0"_s, u"71 0 0 0 1/1"_s}));
    }

    void badInput_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("named"); // the offending argument, named in the message
        QTest::addColumn<bool>("withUsage");
        QTest::newRow("unknown code") << u"4 26"_s << u"26"_s << true;
        QTest::newRow("code not a number") << u"baba"_s << u"baba"_s << true;
        QTest::newRow("count of 0") << u"16x0"_s << u"16x0"_s << true;
        QTest::newRow("count not a number") << u"16xiki"_s << u"16xiki"_s << true;
        QTest::newRow("unknown flag") << u"16:q"_s << u"16:q"_s << true;
        QTest::newRow("unknown option") << u"--hizli 16"_s << u"--hizli"_s << true;
        QTest::newRow("estate not digits") << u"--tereke 1.000 16"_s << u"1.000"_s << true;
        QTest::newRow("no heir") << u"--json"_s << u"Hiç varis verilmedi."_s << true;
        QTest::newRow("second husband") << u"4x2"_s << u"Kocası zaten listede!"_s << false;
        QTest::newRow("wife beside husband") << u"4 5"_s << u"Kocası varken Hanımını Ekleyemezsiniz."_s << false;
        QTest::newRow("husband beside wife") << u"5 4"_s << u"Hanımı varken Kocasını Ekleyemezsiniz."_s << false;
        QTest::newRow("fifth wife") << u"5x3 5x2"_s << u"4 ten fazla Hanımı olamaz."_s << false;
        QTest::newRow("second non-Muslim father") << u"6:g 6"_s << u"Baba zaten listede!"_s << false;
        QTest::newRow("second maternal grandfather") << u"50 50"_s << u"Dede (Annenin Babası) zaten listede!"_s
                                                     << false;
        QTest::newRow("thirteen-digit estate") << u"--tereke 1234567890123 16"_s << u"1234567890123"_s << true;
        QTest::newRow("thirteen digits after zeros")
            << u"16 --vefat 1 --mal 001234567890123"_s << u"001234567890123"_s << true;
        QTest::newRow("debt not digits") << u"--borc 12a 16"_s << u"12a"_s << true;
        QTest::newRow("funeral too long") << u"--techiz 1234567890123 16"_s << u"1234567890123"_s << true;
        QTest::newRow("bequest 3/2") << u"--vasiyet 3/2 16"_s << u"3/2"_s << false;
        QTest::newRow("bequest 0/0") << u"--vasiyet 0/0 16"_s << u"0/0"_s << false;
        QTest::newRow("bequest in words") << u"--vasiyet yarım@Ali 16"_s << u"yarım"_s << false;
        QTest::newRow("bequest to a person not there") << u"--vasiyet 100@#4 16x2 14"_s << u"#4"_s << false;
        QTest::newRow("consent of a person not there") << u"--vasiyet 1/2 --izin 1,3 16x2"_s << u"1,3"_s << false;
        QTest::newRow("a death of nobody") << u"16x2 --vefat 5 10=1"_s << u"5. kişi hesapta yok"_s << false;
        QTest::newRow("a person who dies twice") << u"16x3 --vefat 3 10=1 --vefat 3 10=2"_s << u"zaten vefat etmiş"_s
                                                 << false;
        QTest::newRow("the dead as his own heir") << u"16x2 --vefat 1 10=1"_s << u"kendisine mirasçı olamaz"_s << false;
        QTest::newRow("a dead person as an heir") << u"16x3 --vefat 1 10=2 --vefat 2 10=1"_s << u"hayatta değildi"_s
                                                  << false;
        QTest::newRow("a known person with a count") << u"16x2 --vefat 1 10x2=2"_s << u"adet verilemez"_s << true;
        QTest::newRow("own property without a death") << u"--mal 100 16"_s << u"--vefat"_s << true;
        QTest::newRow("the first death together with nobody")
            << u"16x2 --vefat 1 --ayni-anda 10=2"_s << u"--ayni-anda ilk --vefat için verilemez"_s << true;
        QTest::newRow("fraction terms too long")
            << u"--vasiyet 9999999999/10000000000 16"_s << u"en çok 10 basamaklı olabilir: 9999999999/10000000000"_s
            << false;
        // After a --vefat, #K is the K-th of that dead heir's own heirs.
        QTest::newRow("a dead heir's bequest to a person not his heir")
            << u"16x2 --vefat 1 --vasiyet 10@#2 10=2"_s << u"1. kişinin terekesi: Vasiyet edilen mirasçı yok: #2"_s
            << false;
        QTest::newRow("a dead heir's consent of a person not his heir")
            << u"16x2 --vefat 1 --izin 2 10=2"_s << u"1. kişinin terekesi: --izin"_s << false;
        QTest::newRow("an unborn daughter") << u"5 --cenin 14"_s << u"--cenin"_s << true;
        QTest::newRow("five children reserved") << u"5 --cenin 16 --cenin-sayisi 5"_s << u"--cenin-sayisi"_s << true;
        QTest::newRow("a count without an unborn child") << u"5 --cenin-sayisi 2"_s << u"--cenin-sayisi"_s << true;
        QTest::newRow("an unknown view") << u"16 16:h --hunsa-gorusu sahin"_s << u"sahin"_s << true;
        QTest::newRow("a hünsa daughter") << u"14:h"_s << u"14:h"_s << true;
        QTest::newRow("missing and hünsa") << u"16:kh"_s << u"16:kh"_s << true;
        QTest::newRow("two unborn children") << u"5 --cenin 16 --cenin 16"_s << u"--cenin"_s << true;
    }

    // A genealogy file marks a person whose sex is not settled with _HUNSA: Ali leaves his wife, his
    // son Can and Ece. As a son Ece shares 7/8 with Can (7/16 each), as a daughter takes 7/24 beside
    // his 7/12. Ebu Hanife: 7/24; Muhammed: the averages, Ece 35/96 and Can 49/96.
    void genealogyMarks()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"hunsa.ged"_s);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("0 HEAD\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n1 CHAR UTF-8\n"
                "0 @I1@ INDI\n1 NAME Ali\n1 SEX M\n1 DEAT\n2 DATE 10 MAR 2020\n"
                "0 @I2@ INDI\n1 NAME Ayşe\n1 SEX F\n"
                "0 @I3@ INDI\n1 NAME Can\n1 SEX M\n"
                "0 @I4@ INDI\n1 NAME Ece\n1 SEX M\n1 _HUNSA Y\n"
                "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n1 CHIL @I4@\n0 TRLR\n");
        f.close();
        const auto byName = [](const QJsonObject &o) {
            QStringList out;
            for (const QJsonValue &r : o[u"varsayim"_s][u"simdi"_s].toArray())
                out << u"%1 %2 %3"_s.arg(r[u"isim"_s].toString(), r[u"pay"_s].toString())
                           .arg(r[u"kurus"_s].toInteger());
            out.sort();
            return out;
        };
        QCOMPARE(byName(json(u"--gedcom %1 --muris @I1@ --tereke 2400"_s.arg(path))),
                 (QStringList{u"Ayşe 1/8 30000"_s, u"Can 7/12 140000"_s, u"Ece 7/24 70000"_s}));
        QCOMPARE(byName(json(u"--gedcom %1 --muris @I1@ --tereke 2400 --hunsa-gorusu muhammed"_s.arg(path))),
                 (QStringList{u"Ayşe 1/8 30000"_s, u"Can 49/96 122500"_s, u"Ece 35/96 87500"_s}));
    }

    // Heirs not yet known: the share each heir row receives now, the reserve, a table per supposition
    // with the same row identifiers as the list.
    void suppositions_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QStringList>("now"); // "MurisID pay kurus" of each row of simdi
        QTest::addColumn<QString>("reserve"); // "pay kurus"
        QTest::addColumn<int>("tables");
        // Wife, father, mother, a daughter and a child in the womb: 1/9, 4/27, 4/27, 13/72; 89/216 held.
        QTest::newRow("a child in the womb")
            << u"--tereke 21600 5 6 7 14 --cenin 16"_s
            << QStringList{u"5 1/9 240000"_s, u"6 4/27 320000"_s, u"7 4/27 320000"_s, u"14 13/72 390000"_s}
            << u"89/216 890000"_s << 2;
        // Two daughters, a missing son, his son and daughter: a quarter to each daughter, half held.
        QTest::newRow("a missing son")
            << u"--tereke 1000 14x2 16:k 17 15"_s
            << QStringList{u"14 1/4 25000"_s, u"14 1/4 25000"_s, u"16 0 0"_s, u"17 0 0"_s, u"15 0 0"_s}
            << u"1/2 50000"_s << 2;
        // A son, a daughter, a hünsa child, by each view; Ebu Hanife settles him as a daughter.
        QTest::newRow("hünsa, Ebu Hanife") << u"--tereke 400 16 14 16:h"_s
                                           << QStringList{u"14 1/4 10000"_s, u"14 1/4 10000"_s, u"16 1/2 20000"_s}
                                           << u"0 0"_s << 2;
        QTest::newRow("hünsa, Ebu Yusuf") << u"--tereke 900 16 14 16:h --hunsa-gorusu yusuf"_s
                                          << QStringList{u"14 2/9 20000"_s, u"16 4/9 40000"_s, u"16 1/3 30000"_s}
                                          << u"0 0"_s << 2;
        QTest::newRow("hünsa, Muhammed") << u"--tereke 400 16 14 16:h --hunsa-gorusu muhammed"_s
                                         << QStringList{u"14 9/40 9000"_s, u"16 9/20 18000"_s, u"16 13/40 13000"_s}
                                         << u"0 0"_s << 2;
        // Two children reserved: two sons would bring the daughter to 13/120.
        QTest::newRow("two children reserved")
            << u"--tereke 21600 5 6 7 14 --cenin 16 --cenin-sayisi 2"_s
            << QStringList{u"5 1/9 240000"_s, u"6 4/27 320000"_s, u"7 4/27 320000"_s, u"14 13/120 234000"_s}
            << u"523/1080 1046000"_s << 4;
    }

    void suppositions()
    {
        QFETCH(QString, arguments);
        QFETCH(QStringList, now);
        QFETCH(QString, reserve);
        QFETCH(int, tables);
        const QJsonObject o = json(arguments);
        const QJsonObject v = o[u"varsayim"_s].toObject();
        QSet<qint64> ids;
        QHash<qint64, qint64> kindOf;
        for (const QJsonValue &h : o[u"varisler"_s].toArray()) {
            ids << h[u"ID"_s].toInteger();
            kindOf.insert(h[u"ID"_s].toInteger(), h[u"MurisID"_s].toInteger());
        }
        QStringList got;
        qint64 sum = 0;
        for (const QJsonValue &r : v[u"simdi"_s].toArray()) {
            QVERIFY(ids.contains(r[u"ID"_s].toInteger()));
            got << u"%1 %2 %3"_s.arg(kindOf.value(r[u"ID"_s].toInteger()))
                       .arg(r[u"pay"_s].toString())
                       .arg(r[u"kurus"_s].toInteger());
            sum += r[u"kurus"_s].toInteger();
        }
        got.sort();
        now.sort();
        QCOMPARE(got, now);
        const QJsonObject held = v[u"ayrilan"_s].toObject();
        QCOMPARE(u"%1 %2"_s.arg(held[u"pay"_s].toString()).arg(held[u"kurus"_s].toInteger()), reserve);
        QCOMPARE(sum + held[u"kurus"_s].toInteger(), o[u"tereke"_s].toObject()[u"net"_s].toInteger());
        const QJsonArray senaryolar = v[u"senaryolar"_s].toArray();
        QCOMPARE(senaryolar.size(), tables);
        for (const QJsonValue &t : senaryolar) {
            QVERIFY(!t[u"ad"_s].toString().isEmpty());
            for (const QJsonValue &r : t[u"varisler"_s].toArray())
                QVERIFY(r[u"ID"_s].isNull() ? r[u"cenin"_s].toBool() : ids.contains(r[u"ID"_s].toInteger()));
        }
        // Without suppositions there is no such object.
        QVERIFY(!json(u"16 14"_s).contains(u"varsayim"_s));
    }

    // Successive deaths: every living person's share of the first estate over the câmia.
    void successiveDeaths_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QStringList>("persons"); // "person pay/payda"
        QTest::newRow("son dies, widow and sister") << u"16 14 --vefat 1 5 11=2"_s
                                                    << QStringList{u"2 5/6"_s, u"3 1/6"_s};
        QTest::newRow("three sons, one dies") << u"16x3 --vefat 3 10=1 10=2"_s << QStringList{u"1 1/2"_s, u"2 1/2"_s};
        QTest::newRow("husband dies, four sons")
            << u"4 10x2 --vefat 1 16x4"_s
            << QStringList{u"2 2/8"_s, u"3 2/8"_s, u"4 1/8"_s, u"5 1/8"_s, u"6 1/8"_s, u"7 1/8"_s};
    }

    void successiveDeaths()
    {
        QFETCH(QString, arguments);
        QFETCH(QStringList, persons);
        const QJsonObject o = json(arguments);
        const QJsonObject camia = o[u"camia"_s].toObject();
        QStringList got;
        for (const QJsonValue &v : camia[u"kisiler"_s].toArray()) {
            const QJsonObject p = v.toObject();
            got << u"%1 %2/%3"_s.arg(p[u"kisi"_s].toInt()).arg(p[u"pay"_s].toInt()).arg(camia[u"payda"_s].toInt());
        }
        QCOMPARE(got, persons);
        QCOMPARE(o[u"bolumler"_s].toArray().size(), 2);
        // The second division is the dead person's, as --vefat named him.
        const int dead = arguments.section(u"--vefat "_s, 1).section(u' ', 0, 0).toInt();
        QCOMPARE(o[u"bolumler"_s].toArray()[1].toObject()[u"olen"_s].toInt(), dead);
    }

    // Settling the estate from the command line: the worked cases, in kuruş.
    void settlement_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QList<qint64>>("kurus"); // per heir line
        QTest::addColumn<qint64>("net");
        QTest::addColumn<QList<qint64>>("paid"); // per bequest
        QTest::newRow("wife, son, daughter")
            << u"--tereke 1000000 --techiz 20000 --borc 180000 --vasiyet 100000@Vakıf 5 16 14"_s
            << QList<qint64>{8750000, 20416667, 40833333} << qint64(70000000) << QList<qint64>{10000000};
        QTest::newRow("father and mother, the bequest cut")
            << u"--tereke 50000 --techiz 5000 --borc 30000 --vasiyet 10000 6 7"_s << QList<qint64>{666667, 333333}
            << qint64(1000000) << QList<qint64>{500000};
        // Person 2 of "5 16 14" is the son, person 3 the daughter.
        QTest::newRow("a bequest to the daughter, the son allows it")
            << u"--tereke 240000 --vasiyet 24000@#3 --izin 2 5 16 14"_s
            << QList<qint64>{3000000, 6300000, 12600000} << qint64(21900000) << QList<qint64>{2100000};
        QTest::newRow("a half and a third, İmameyn")
            << u"--tereke 1200000 --imameyn --vasiyet 1/2@A --vasiyet 1/3@B 16x2"_s
            << QList<qint64>{40000000, 40000000} << qint64(80000000) << QList<qint64>{24000000, 16000000};
        QTest::newRow("three sons share 100") << u"--tereke 100 16x3"_s << QList<qint64>{3334, 3333, 3333}
                                              << qint64(10000) << QList<qint64>{};
        // The brother is the only heir: the bequest to him is void and takes no part when the
        // stranger's 600, which he allows, is paid.
        QTest::newRow("a bequest to the only heir")
            << u"--tereke 1000 --vasiyet 1/2@#1 --vasiyet 600@V2 --izin 1 10"_s << QList<qint64>{40000}
            << qint64(40000) << QList<qint64>{0, 60000};
        // Sister (1) and husband (2): 300 and the whole 1.000 to the husband, which the sister
        // allows, share the 1.000 in proportion; nothing is left to inherit.
        QTest::newRow("bequests beyond the whole")
            << u"--tereke 1000 --vasiyet 3/10@A --vasiyet 1000@#2 --izin 1 11 4"_s << QList<qint64>{0, 0}
            << qint64(0) << QList<qint64>{23077, 76923};
        // The heirs divide the 5,84 actually left: wives 48,66… each, the sister 4,38.
        QTest::newRow("the net actually left")
            << u"--tereke 7 --vasiyet 1/6@V1 5x3 11"_s << QList<qint64>{49, 49, 48, 438} << qint64(584)
            << QList<qint64>{116};
        QTest::newRow("twelve-digit bequests")
            << u"--tereke 794625709025 --vasiyet 1/2@V1 --vasiyet 475586440162@V2 --vasiyet 55675658186@V3 "
               u"--izin hepsi 16x3"_s
            << QList<qint64>{0, 0, 0} << qint64(0) << QList<qint64>{33999948819336, 40698191465560, 4764430617604};
        // 1.200 less 200 and 100: leading zeros are no digits, however many.
        QTest::newRow("leading zeros") << u"--tereke 000000000000001200 --techiz 000000000000000200 --borc "
                                          u"0000000000000100 --vasiyet 00000000000000000090@A 16"_s
                                       << QList<qint64>{81000} << qint64(81000) << QList<qint64>{9000};
    }

    // The gross estate and the heirs' share each under its own label, as in the window; a debt
    // without a creditor's name is named as the window names it.
    void oneLabelPerAmount()
    {
        const Run r = run(u"--tereke 100000 --techiz 10000 --borc 15000 --vasiyet 1/3@Vakıf 16"_s);
        QCOMPARE(r.code, 0);
        const QStringList lines = r.out.split(u'\n');
        QCOMPARE(lines[0], u"Terekenin tamamı : 100.000,00"_s);
        // 100.000 - 10.000 - 15.000 = 75.000; a third of it goes to the bequest.
        QVERIFY2(lines.filter(u"Mirasçılara kalan"_s).value(0).simplified() == u"= Mirasçılara kalan : 50.000,00"_s,
                 qPrintable(r.out));
        QCOMPARE(r.out.count(u"100.000,00"_s), 2); // the label line and the block's first line
        const QJsonObject o = json(u"--tereke 100000 --borc 150000 --borc 50000 16"_s);
        const QJsonArray creditors = o[u"alacaklilar"_s].toArray();
        QCOMPARE(creditors[0].toObject()[u"ad"_s].toString(), u"Alacaklı 1"_s);
        QCOMPARE(creditors[1].toObject()[u"ad"_s].toString(), u"Alacaklı 2"_s);
        // The debts pass the estate: each creditor is named in the block as in the window.
        const Run over = run(u"--tereke 100000 --borc 150000 --borc 50000 16"_s);
        QVERIFY2(over.out.contains(u"Alacaklı 2: alacağı 50.000,00, ödenen 25.000,00"_s), qPrintable(over.out));
    }

    void settlement()
    {
        QFETCH(QString, arguments);
        QFETCH(QList<qint64>, kurus);
        QFETCH(qint64, net);
        QFETCH(QList<qint64>, paid);
        const QJsonObject o = json(arguments);
        QList<qint64> got;
        for (const QJsonValue &v : o[u"varisler"_s].toArray())
            got << v.toObject()[u"kurus"_s].toInteger();
        QCOMPARE(got, kurus);
        QCOMPARE(o[u"tereke"_s].toObject()[u"net"_s].toInteger(), net);
        QList<qint64> bequests;
        for (const QJsonValue &v : o[u"vasiyetler"_s].toArray())
            bequests << v.toObject()[u"odenen"_s].toInteger();
        QCOMPARE(bequests, paid);
        checkEstate(o);
    }

    // Every estate of the JSON, the first and each dead heir's, is paid out to the kuruş, nothing
    // negative: funeral costs, creditors, bequests, heirs and the treasury make up the gross.
    static void checkEstate(const QJsonObject &division)
    {
        const QJsonObject t = division[u"tereke"_s].toObject();
        qint64 out = qMin(t[u"techiz"_s].toInteger(), t[u"brut"_s].toInteger()) + t[u"vasiyet_odenen"_s].toInteger() +
                     t[u"dagitilmayan"_s].toInteger();
        for (const QJsonValue &c : division[u"alacaklilar"_s].toArray())
            out += c.toObject()[u"odenen"_s].toInteger();
        qint64 heirs = 0;
        for (const QJsonValue &h : division[u"varisler"_s].toArray()) {
            QVERIFY(h.toObject()[u"kurus"_s].toInteger() >= 0);
            heirs += h.toObject()[u"kurus"_s].toInteger();
        }
        for (const QString &key : {u"net"_s, u"vasiyet_odenen"_s, u"dagitilmayan"_s})
            QVERIFY2(t[key].toInteger() >= 0, qPrintable(key));
        QCOMPARE(heirs, t[u"net"_s].toInteger());
        QCOMPARE(out + heirs, t[u"brut"_s].toInteger());
    }

    // Successive deaths to the kuruş: every estate reaches its heirs in full, bequests to heirs and
    // the amounts consent left travel on, a dead heir nobody inherits from leaves his holding to
    // the treasury, and a dead heir's own deductions come out of his whole estate.
    void moneyNeverGoesAstray_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QStringList>("persons"); // "person kuruş" of the câmia, in its order
        QTest::addColumn<qint64>("treasury");
        QTest::addColumn<qint64>("total"); // the câmia's money: what the estates left to persons and the treasury
        // The brother, barred by the sons, leaves 100 of his own: his son 66,67, his daughter 33,33.
        QTest::newRow("own property of a dead heir who held nothing")
            << u"--tereke 1000 16x2 10 --vefat 3 --mal 100 16 14"_s
            << QStringList{u"1 50000"_s, u"2 50000"_s, u"4 6667"_s, u"5 3333"_s} << qint64(0) << qint64(110000);
        // The daughter's 300 and her bequest of 100 pass to her husband and her brother by halves.
        QTest::newRow("a bequest to an heir who then dies")
            << u"--tereke 1000 --vasiyet 100@#2 --izin hepsi 16 14 --vefat 2 4 10=1"_s
            << QStringList{u"1 80000"_s, u"3 20000"_s} << qint64(0) << qint64(100000);
        // The husband alone allowed more than the third: he kept 250 (his son's), the sister 333,34.
        QTest::newRow("who bore a bequest") << u"--tereke 1000 --vasiyet 1/2@A --izin 1 4 11 --vefat 1 16"_s
                                            << QStringList{u"2 33334"_s, u"3 25000"_s} << qint64(0) << qint64(58334);
        QTest::newRow("a dead heir nobody inherits from")
            << u"--tereke 1000 16 14 5 --vefat 2 16:g"_s << QStringList{u"1 58333"_s, u"3 12500"_s} << qint64(29167)
            << qint64(100000);
        QTest::newRow("a dead heir with no heirs given") << u"--tereke 1000 16 14 5 --vefat 2"_s
                                                         << QStringList{u"1 58333"_s, u"3 12500"_s} << qint64(29167)
                                                         << qint64(100000);
        QTest::newRow("twelve-digit bequests and a death")
            << u"--tereke 794625709025 --vasiyet 1/2@V1 --vasiyet 475586440162@V2 --vasiyet 55675658186@V3 "
               u"--izin hepsi 16x3 --vefat 1 10=2"_s
            << QStringList{u"2 0"_s, u"3 0"_s} << qint64(0) << qint64(0);
        // The son's 800 and 600 of his own: his funeral 100 and debt 200 out, then a half of the
        // 1.100 left to a charity, his sister (his 2nd heir) alone allowing more than the third:
        // the widow a quarter of 733,34, the sister three quarters of 550 besides her own 400.
        QTest::newRow("a dead heir's own deductions")
            << u"--tereke 1200 14 16 --vefat 2 --mal 600 --techiz 100 --borc 200 --vasiyet 1/2@Vakıf --izin 2 "
               u"5 11=1"_s
            << QStringList{u"1 81250"_s, u"3 18334"_s} << qint64(0) << qint64(99584);
    }

    void moneyNeverGoesAstray()
    {
        QFETCH(QString, arguments);
        QFETCH(QStringList, persons);
        QFETCH(qint64, treasury);
        QFETCH(qint64, total);
        const QJsonObject o = json(arguments);
        const QJsonObject camia = o[u"camia"_s].toObject();
        QStringList got;
        qint64 sum = 0;
        for (const QJsonValue &v : camia[u"kisiler"_s].toArray()) {
            const QJsonObject p = v.toObject();
            QVERIFY(p[u"kurus"_s].toInteger() >= 0);
            got << u"%1 %2"_s.arg(p[u"kisi"_s].toInt()).arg(p[u"kurus"_s].toInteger());
            sum += p[u"kurus"_s].toInteger();
        }
        QCOMPARE(got, persons);
        QCOMPARE(camia[u"hazine"_s].toObject()[u"kurus"_s].toInteger(), treasury);
        QCOMPARE(sum + treasury, total);
        // The percentages of the same list add up to 100,00 % with the treasury's.
        const auto hundredths = [](const QJsonValue &v) {
            return v.toObject()[u"yuzde"_s].toString().remove(u" %"_s).remove(u'.').remove(u',').toLongLong();
        };
        qint64 percent = hundredths(camia[u"hazine"_s]);
        for (const QJsonValue &v : camia[u"kisiler"_s].toArray())
            percent += hundredths(v);
        QCOMPARE(percent, 10000);
        checkEstate(o);
        const QJsonArray divisions = o[u"bolumler"_s].toArray();
        for (qsizetype d = 1; d < divisions.size(); ++d) {
            const QJsonObject division = divisions[d].toObject();
            checkEstate(division);
            QCOMPARE(division[u"tereke"_s].toObject()[u"brut"_s].toInteger(),
                     division[u"mal"_s].toInteger() + division[u"aldigi"_s].toInteger());
        }
        // The stage line of a holding left to the treasury says so.
        for (const QJsonValue &line : camia[u"asamalar"_s].toArray()) {
            if (treasury > 0)
                QVERIFY2(!line.toString().contains(u"ilk terekeden payı yok"_s), qPrintable(line.toString()));
        }
    }

    // What the bequest lines say of themselves: a bequest to an heir stays one when the debts
    // take everything, and bequests scaled to the whole estate with everybody's consent are not
    // said to be cut to the third.
    void bequestFlags()
    {
        const QJsonObject debts = json(u"--tereke 100 --borc 200 --vasiyet 10@#1 16"_s);
        QCOMPARE(debts[u"vasiyetler"_s].toArray()[0].toObject()[u"mirasciya"_s].toBool(), true);
        const QJsonObject whole = json(u"--tereke 1000 --vasiyet 1/2@A --vasiyet 800@B --izin hepsi 16"_s);
        for (const QJsonValue &v : whole[u"vasiyetler"_s].toArray()) {
            QCOMPARE(v.toObject()[u"ucte_bire_indirildi"_s].toBool(), false);
            QCOMPARE(v.toObject()[u"oranla_indirildi"_s].toBool(), true);
        }
        const Run text = run(u"--tereke 1000 --vasiyet 1/2@A --vasiyet 800@B --izin hepsi 16"_s);
        QVERIFY2(text.out.contains(u"(vasiyetler kalanı aştığından oranla indirildi)"_s), qPrintable(text.out));
        QVERIFY(!text.out.contains(u"üçte bire"_s));
    }

    void badInput()
    {
        QFETCH(QString, arguments);
        QFETCH(QString, named);
        QFETCH(bool, withUsage);
        const Run r = run(arguments);
        QCOMPARE(r.code, 2);
        QCOMPARE(r.out, QString());
        QVERIFY2(r.err.contains(named), qPrintable(r.err));
        QCOMPARE(r.err.contains(u"Kullanım: varzun-hesap"_s), withUsage);
    }

    void longArgumentIsCutInTheMessage_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QChar>("filler"); // the long run of characters in the argument
        const QString a(60000, u'a');
        const QString nine(60000, u'9');
        QTest::newRow("unknown code") << a << QChar(u'a');
        QTest::newRow("count") << u"16x"_s + nine << QChar(u'9');
        QTest::newRow("unknown flag") << u"16:"_s + QString(60000, u'q') << QChar(u'q');
        QTest::newRow("unknown option") << u"--"_s + QString(60000, u'z') << QChar(u'z');
        QTest::newRow("estate") << u"--tereke "_s + QString(60000, u'k') + u" 16"_s << QChar(u'k');
    }

    void longArgumentIsCutInTheMessage()
    {
        QFETCH(QString, arguments);
        QFETCH(QChar, filler);
        const Run r = run(arguments);
        QCOMPARE(r.code, 2);
        const QString firstLine = r.err.section(u'\n', 0, 0);
        // "varzun-hesap: ", the message and at most 60 characters of each echo and an ellipsis.
        QVERIFY2(firstLine.size() < 250, qPrintable(firstLine.left(300)));
        QVERIFY2(firstLine.contains(u'…'), qPrintable(firstLine));
        QVERIFY(!firstLine.contains(QString(61, filler)));
        QVERIFY(r.err.size() < 6000); // the usage text follows, nothing more
    }

    void help()
    {
        const Run r = run(u"--help"_s);
        QCOMPARE(r.code, 0);
        QVERIFY(r.out.startsWith(u"Kullanım: varzun-hesap [--yusuf] [--haceriye] [--tereke N] [--aciklama] [--json] "
                                 u"VARİS..."_s));
        QVERIFY(r.out.contains(u"   16  Oğlu\n"_s));
        QVERIFY(r.out.contains(u"  103  (B) Amcasının Kızı\n"_s));
        QCOMPARE(r.err, QString());
    }

    // --dil writes every text in the language asked for: the shares and the JSON keys stay those of
    // the Turkish run, the messages and explanations change, and the run leaves the language as it was.
    void languages_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("usage");   // the first words of the usage under a refusal
        QTest::addColumn<QString>("refusal"); // an unknown option's message
        QTest::newRow("Turkish") << u"tr"_s << u"Kullanım: varzun-hesap"_s << u"Bilinmeyen seçenek: --hizli"_s;
        QTest::newRow("English") << u"en"_s << u"Usage: varzun-hesap"_s << u"Unknown option: --hizli"_s;
        QTest::newRow("Arabic") << u"ar"_s << u"الاستعمال: varzun-hesap"_s << u"خيار غير معروف: --hizli"_s;
    }

    void languages()
    {
        QFETCH(QString, tag);
        QFETCH(QString, usage);
        QFETCH(QString, refusal);
        const QString heirs = u"--aciklama --tereke 1000 5 14x2 6 9"_s;
        const QJsonObject turkish = json(heirs);
        const QJsonObject asked = json(u"--dil "_s + tag + u' ' + heirs);
        QCOMPARE(allShares(asked), allShares(turkish));
        QCOMPARE(keySet(asked), keySet(turkish));
        const QJsonArray turkishHeirs = turkish[u"varisler"_s].toArray();
        const QJsonArray askedHeirs = asked[u"varisler"_s].toArray();
        QCOMPARE(askedHeirs.size(), turkishHeirs.size());
        for (qsizetype i = 0; i < askedHeirs.size(); ++i) {
            const QJsonObject a = askedHeirs[i].toObject(), t = turkishHeirs[i].toObject();
            QCOMPARE(keySet(a), keySet(t));
            QCOMPARE(a[u"kurus"_s], t[u"kurus"_s]);
            // The amount and the percentage written in the language's own numbers: the same digits.
            for (const QString &key : {u"hisse"_s, u"yuzde"_s}) {
                const QString shown = a[key].toString(), inTurkish = t[key].toString();
                QCOMPARE(shown == inTurkish, tag == u"tr"_s || inTurkish == u"-"_s);
                const auto digits = [](const QString &text) {
                    QString out;
                    for (QChar ch : text) {
                        if (ch.isDigit())
                            out += QChar(u'0' + ch.digitValue());
                    }
                    return out;
                };
                QCOMPARE(digits(shown), digits(inTurkish));
            }
            // A name the program gave by the kind is written in the language too.
            QCOMPARE(a[u"isim"_s] == t[u"isim"_s], tag == u"tr"_s);
            QVERIFY(!a[u"aciklama"_s].toArray().isEmpty());
            QCOMPARE(a[u"aciklama"_s] == t[u"aciklama"_s], tag == u"tr"_s);
        }

        const Run bad = run(u"--dil "_s + tag + u" --hizli 16"_s);
        QCOMPARE(bad.code, 2);
        QVERIFY2(bad.err.contains(refusal), qPrintable(bad.err));
        QVERIFY2(bad.err.contains(usage), qPrintable(bad.err));

        // The language of the next run is again the one the program had.
        QVERIFY(run(u"--hizli 16"_s).err.contains(u"Bilinmeyen seçenek: --hizli"_s));
    }

    void unknownLanguage_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a language") << u"--dil fr 16"_s << u"--dil tr, en ya da ar olmalı: fr"_s;
        QTest::newRow("no value") << u"16 --dil"_s << u"--dil seçeneğinin değeri eksik."_s;
    }

    void unknownLanguage()
    {
        QFETCH(QString, arguments);
        QFETCH(QString, message);
        const Run r = run(arguments);
        QCOMPARE(r.code, 2);
        QCOMPARE(r.out, QString());
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
    }

    // --kaydet keeps the case given on the command line; --dosya computes it again, with the options
    // and further heirs of the new command line on top.
    void savedCases()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"dava"_s);
        const Run saved = run(u"--json --yusuf --tereke 1200 --kaydet "_s + file + u" 6 14 80:g"_s);
        QCOMPARE(saved.code, 0);
        QVERIFY(QFile::exists(file + u".varzun"_s));
        const QJsonObject first = QJsonDocument::fromJson(saved.out.toUtf8()).object();

        const Run again = run(u"--json --dosya "_s + file + u".varzun"_s);
        QCOMPARE(again.code, 0);
        QCOMPARE(QJsonDocument::fromJson(again.out.toUtf8()).object(), first);

        // Father 1/6 + 1/6, two daughters 2/3, a new estate.
        const QJsonObject more = json(u"--tereke 600 --dosya "_s + file + u".varzun 14"_s);
        QCOMPARE(shares(more), (QStringList{u"6 1 1 0/6"_s, u"14 2 0 0/6"_s, u"14 2 0 0/6"_s, u"80 0 0 0/0"_s}));
        QCOMPARE(more[u"varisler"_s].toArray()[0].toObject()[u"hisse"_s].toString(), u"200,00"_s);
        // The saved case's refusals hold for the added heirs too.
        const Run refused = run(u"--dosya "_s + file + u".varzun 6"_s);
        QCOMPARE(refused.code, 2);
        QVERIFY(refused.err.contains(u"Baba zaten listede!"_s));

        const Run missing = run(u"--dosya "_s + dir.filePath(u"yok.varzun"_s));
        QCOMPARE(missing.code, 2);
        QVERIFY2(missing.err.contains(u"Dosya bulunamadı."_s), qPrintable(missing.err));
        const QString folder = dir.filePath(u"klasor.varzun"_s);
        QVERIFY(QDir().mkdir(folder));
        const Run unwritable = run(u"--kaydet "_s + folder + u" 16"_s);
        QCOMPARE(unwritable.code, 3);
        QVERIFY2(unwritable.err.contains(u"Dosya kaydedilemedi"_s), qPrintable(unwritable.err));
    }

    // A file that is no case file gets the file's name and a Turkish reason, nothing else; the
    // engine's words come only with --ayrinti.
    void refusedFilesInTurkishOnly_data()
    {
        QTest::addColumn<QByteArray>("text");        // the file's bytes, unless null
        QTest::addColumn<QStringList>("statements"); // else the changes to a saved case
        QTest::addColumn<QString>("reason");
        QTest::newRow("text file") << QByteArray("Bu bir metin dosyasıdır.\n") << QStringList()
                                   << u"Bu dosya bir Varzun miras dosyası değil."_s;
        QTest::newRow("another program's database") << QByteArray() << QStringList{u"PRAGMA application_id=0"_s}
                                                    << u"Bu dosya bir Varzun miras dosyası değil."_s;
        QTest::newRow("endless view in place of the heirs")
            << QByteArray()
            << QStringList{u"DROP TABLE heirs"_s,
                           u"CREATE VIEW heirs AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c) "
                           u"SELECT x AS position, 16 AS kind, 1 AS muslim, 0 AS caused_death, 0 AS adopted_in, "
                           u"0 AS given_away, 0 AS fixed_share, 0 AS residuary_share, 0 AS radd_share, "
                           u"0 AS kindred_share, 0 AS denominator, 0 AS consents FROM c"_s}
            << u"Dosyanın içi programın yazdığı gibi değil: programın yazmadığı görünümler, tetikleyiciler, dizinler, "
               u"tablolar ya da sütunlar var. Dosya başka bir programla hazırlanmış ya da değiştirilmiş olabilir; "
               u"güvenli olmadığı için açılmadı."_s;
    }

    void refusedFilesInTurkishOnly()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, statements);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString file = dir.filePath(u"gelen.varzun"_s);
        if (text.isNull()) {
            QCOMPARE(run(u"--kaydet "_s + file + u" 5 16 14"_s).code, 0);
            SqliteFile::write(file, statements);
        } else {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text);
        }
        const QString expected =
            u"varzun-hesap: Dosya açılamadı: %1\n%2\n"_s.arg(QDir::toNativeSeparators(file), reason);

        const Run plain = run(u"--dosya "_s + file);
        QCOMPARE(plain.code, 2);
        QCOMPARE(plain.out, QString());
        QCOMPARE(plain.err, expected);

        const Run detailed = run(u"--ayrinti --dosya "_s + file);
        QCOMPARE(detailed.code, 2);
        QVERIFY2(detailed.err.startsWith(expected + u"\nAyrıntılar:\n"_s), qPrintable(detailed.err));
        QVERIFY(detailed.err.size() > plain.err.size() + 14);
    }

    void builtProgramEndToEnd()
    {
        QProcess p;
        p.start(QStringLiteral(VARZUN_HESAP_BINARY), {u"--json"_s, u"--tereke"_s, u"1000"_s, u"5"_s, u"16"_s,
                                                      u"14"_s});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(p.readAllStandardError(), QByteArray());
        const QJsonObject o = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
        // Wife 3/24, son 14/24, daughter 7/24.
        QCOMPARE(shares(o), (QStringList{u"5 3 0 0/24"_s, u"14 0 7 0/24"_s, u"16 0 14 0/24"_s}));
        QCOMPARE(o[u"varisler"_s].toArray()[0].toObject()[u"hisse"_s].toString(), u"125,00"_s);
        QCOMPARE(o[u"varisler"_s].toArray()[1].toObject()[u"ad"_s].toString(), u"Kızı"_s);

        // Distant kindred by Imam Ebu Yusuf: a wife and cousins of both sides, 1/4, 1/2, 1/4.
        p.start(QStringLiteral(VARZUN_HESAP_BINARY), {u"--yusuf"_s, u"--json"_s, u"5"_s, u"80"_s, u"90"_s});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(allShares(QJsonDocument::fromJson(p.readAllStandardOutput()).object()),
                 (QStringList{u"5 1 0 0 0/4"_s, u"80 0 0 0 2/4"_s, u"90 0 0 0 1/4"_s}));

        p.start(QStringLiteral(VARZUN_HESAP_BINARY), {u"16x"_s});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 2);
        QCOMPARE(p.readAllStandardOutput(), QByteArray());
        QVERIFY(QString::fromUtf8(p.readAllStandardError()).contains(u"16x"_s));
    }

    // A family as a genealogy program writes it: Ali (died 2020) leaves his wife Ayşe, the sons Can and
    // Deniz and the daughter Ece; Deniz dies in 2021, before the division, leaving his wife Filiz and
    // his son Gökhan. Ali's brother Hasan and their parents, who died before him, are in the file too.
    static QString familyFile(const QTemporaryDir &dir)
    {
        const QString path = dir.filePath(u"aile.ged"_s);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return {};
        f.write("0 HEAD\n1 SOUR Test\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n1 CHAR UTF-8\n"
                "0 @I1@ INDI\n1 NAME Ali /Yılmaz/\n1 SEX M\n1 BIRT\n2 DATE 1940\n1 DEAT\n2 DATE 10 MAR 2020\n"
                "0 @I2@ INDI\n1 NAME Ayşe\n1 SEX F\n"
                "0 @I3@ INDI\n1 NAME Can\n1 SEX M\n"
                "0 @I4@ INDI\n1 NAME Ece\n1 SEX F\n"
                "0 @I5@ INDI\n1 NAME Deniz\n1 SEX M\n1 DEAT\n2 DATE 5 JUN 2021\n"
                "0 @I6@ INDI\n1 NAME Filiz\n1 SEX F\n"
                "0 @I7@ INDI\n1 NAME Gökhan\n1 SEX M\n"
                "0 @I8@ INDI\n1 NAME Hasan\n1 SEX M\n"
                "0 @I9@ INDI\n1 NAME Baba\n1 SEX M\n1 DEAT\n2 DATE 1990\n"
                "0 @I10@ INDI\n1 NAME Anne\n1 SEX F\n1 DEAT\n2 DATE 1995\n"
                "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n1 CHIL @I4@\n1 CHIL @I5@\n"
                "0 @F2@ FAM\n1 HUSB @I5@\n1 WIFE @I6@\n1 CHIL @I7@\n"
                "0 @F3@ FAM\n1 HUSB @I9@\n1 WIFE @I10@\n1 CHIL @I1@\n1 CHIL @I8@\n"
                "0 TRLR\n");
        return path;
    }

    // The heirs of a genealogy file's person: his wife 1/8, the sons 7/20 each, the daughter 7/40, the
    // brother and the grandson barred; with a division date, Deniz's 14/40 goes to his mother 1/6, his wife 1/8 and his
    // son: a table of 480.
    void genealogyFile()
    {
        QTemporaryDir dir;
        const QString file = familyFile(dir);
        const QJsonObject o = json(u"--gedcom %1 --muris @I1@ --tereke 4800"_s.arg(file));
        QCOMPARE(shares(o), (QStringList{u"5 5 0 0/40"_s, u"10 0 0 0/0"_s, u"14 0 7 0/40"_s, u"16 0 14 0/40"_s,
                                         u"16 0 14 0/40"_s, u"17 0 0 0/0"_s}));
        const QJsonObject wife = o[u"varisler"_s].toArray()[0].toObject();
        QCOMPARE(wife[u"isim"_s].toString(), u"Ayşe"_s);
        QCOMPARE(wife[u"xref"_s].toString(), u"@I2@"_s);
        QCOMPARE(wife[u"iliski"_s].toString(), u"Hanımı"_s);
        const QJsonObject family = o[u"aile"_s].toObject();
        QCOMPARE(family[u"muris"_s].toObject()[u"xref"_s].toString(), u"@I1@"_s);
        QCOMPARE(family[u"olum"_s].toString(), u"10 MAR 2020"_s);
        QVERIFY(family[u"taksim"_s].isNull());
        QStringList others;
        for (const QJsonValue &v : family[u"mirasci_olmayanlar"_s].toArray())
            others << v.toObject()[u"xref"_s].toString() + u' ' + v.toObject()[u"neden"_s].toString();
        QVERIFY2(others.contains(u"@I9@ muristen önce vefat etmiş"_s), qPrintable(others.join(u'\n')));
        QVERIFY(!o.contains(u"bolumler"_s)); // without a division date nobody died before it

        const QJsonObject later = json(u"--gedcom %1 --muris @I1@ --tereke 4800 --taksim 2024-06-01"_s.arg(file));
        const QJsonObject camia = later[u"camia"_s].toObject();
        QCOMPARE(camia[u"payda"_s].toInt(), 480);
        QStringList table;
        for (const QJsonValue &v : camia[u"kisiler"_s].toArray())
            table << v.toObject()[u"xref"_s].toString() + u' ' + QString::number(v.toObject()[u"pay"_s].toInt()) +
                         u' ' + QString::number(v.toObject()[u"kurus"_s].toInteger());
        QCOMPARE(table, (QStringList{u"@I2@ 88 88000"_s, u"@I3@ 168 168000"_s, u"@I4@ 84 84000"_s, u"@I6@ 21 21000"_s,
                                     u"@I7@ 119 119000"_s}));
        const QJsonArray divisions = later[u"bolumler"_s].toArray();
        QCOMPARE(divisions[1].toObject()[u"muris"_s].toObject()[u"isim"_s].toString(), u"Deniz"_s);

        // The text table names each line's person before it.
        const Run text = run(u"--gedcom %1 --muris I1 --olum 2020-03-10"_s.arg(file));
        QCOMPARE(text.code, 0);
        QVERIFY2(text.out.contains(u"Muris: Ali Yılmaz (@I1@), ölüm 10.03.2020"_s), qPrintable(text.out));
        QVERIFY2(text.out.contains(u"Hasan (@I8@) — (AB) Erkek Kardeşi"_s), qPrintable(text.out));
        QVERIFY2(text.out.contains(u"Mirasçı olmayan yakınlar:"_s), qPrintable(text.out));
    }

    void genealogyFileRefusals_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("no such person") << u"--muris @I99@"_s << u"Muris soy ağacında yok: @I99@"_s;
        QTest::newRow("a date that is no date") << u"--muris @I1@ --olum 2020-13-45"_s << u"--olum bir tarih ister"_s;
        QTest::newRow("divided before the death") << u"--muris @I1@ --taksim 2019-01-01"_s
                                                  << u"murisin ölümünden (10.03.2020) önce olamaz"_s;
        QTest::newRow("heirs beside the family") << u"--muris @I1@ 16"_s << u"soy ağacından bulunur"_s;
        QTest::newRow("no deceased") << QString() << u"--muris ile verilmeli"_s;
    }
    void genealogyFileRefusals()
    {
        QFETCH(QString, arguments);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const Run r = run(u"--gedcom %1 %2"_s.arg(familyFile(dir), arguments));
        QCOMPARE(r.code, 2);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        // A damaged file names its line.
        QFile f(dir.filePath(u"bozuk.ged"_s));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("0 HEAD\n1 CHAR UTF-8\nX @I1@ INDI\n0 TRLR\n");
        f.close();
        const Run damaged = run(u"--gedcom %1 --muris @I1@"_s.arg(f.fileName()));
        QCOMPARE(damaged.code, 2);
        QVERIFY2(damaged.err.contains(u"3. satır"_s), qPrintable(damaged.err));
    }

    // "--tmk": every heir under either division with "xref-or-relation Code reserved Hanafi kuruş", sorted.
    static QStringList comparison(const QJsonObject &o)
    {
        QStringList out;
        for (const QJsonValue &v : o[u"tmk"_s][u"kisiler"_s].toArray()) {
            const QJsonObject p = v.toObject();
            const QString who = p[u"xref"_s].isString() ? p[u"xref"_s].toString() : p[u"iliski"_s].toString();
            out << u"%1 %2 %3 %4 %5"_s
                       .arg(p[u"kisi"_s].isNull() ? p[u"isim"_s].toString() : who, p[u"pay"_s].toString(),
                            p[u"sakli_pay"_s].toString(), p[u"hanefi_pay"_s].toString())
                       .arg(p[u"kurus"_s].toInteger());
        }
        out.sort();
        return out;
    }

    // The Civil Code's shares beside the Hanafi ones, worked by hand from TMK 495–501 and 506: from the
    // heir lists (whose placeholders are noted), with the state as the only heir, and from a family tree
    // with and without a later death before the division.
    void civilCode_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("note");
        // Hanafi: the wife 1/8, the sons 7/20, the daughter 7/40. Code: a quarter each of 1.000 lira.
        QTest::newRow("wife, two sons, a daughter")
            << u"5 16x2 14"_s
            << QStringList{u"Hanımı 1/4 1/4 1/8 25000"_s, u"Kızı 1/4 1/8 7/40 25000"_s, u"Oğlu 1/4 1/8 7/20 25000"_s,
                           u"Oğlu 1/4 1/8 7/20 25000"_s}
            << QString();
        // The lists put both son's sons under one dead son: under the Code they take his half, which
        // they would not if they were the living son's sons.
        QTest::newRow("son and two son's sons from the lists")
            << u"16 17x2"_s
            << QStringList{u"Oğlu 1/2 1/4 1/1 50000"_s, u"Oğlunun Oğlu 1/4 1/8 0/1 25000"_s,
                           u"Oğlunun Oğlu 1/4 1/8 0/1 25000"_s}
            << u"gerçek soy ağacı girilmeli"_s;
        // The only son caused the death: the Hanafi rule bars him, the Code only for an intentional,
        // unlawful killing; as entered, both leave the estate to the state.
        QTest::newRow("nobody inherits: the state")
            << u"16:s"_s << QStringList{u"Hazine 1/1 0/1 1/1 100000"_s} << u"yalnız kasten ve hukuka aykırı"_s;
    }
    void civilCode()
    {
        QFETCH(QString, arguments);
        QFETCH(QStringList, expected);
        QFETCH(QString, note);
        const QJsonObject o = json(u"--tmk --tereke 1000 "_s + arguments);
        QCOMPARE(comparison(o), expected);
        const QJsonObject tmk = o[u"tmk"_s].toObject();
        QCOMPARE(tmk[u"net"_s].toInteger(), 100000);
        QStringList notes;
        for (const QJsonValue &v : tmk[u"notlar"_s].toArray())
            notes << v.toString();
        QVERIFY2(note.isEmpty() ? notes.isEmpty() : notes.join(u'\n').contains(note), qPrintable(notes.join(u'\n')));
        // The state row names nobody.
        for (const QJsonValue &v : tmk[u"kisiler"_s].toArray()) {
            const QJsonObject p = v.toObject();
            QCOMPARE(p[u"kisi"_s].isNull(), p[u"isim"_s].toString() == u"Hazine"_s);
            QCOMPARE(p[u"xref"_s].isNull(), true);
        }
        QVERIFY(!json(arguments).contains(u"tmk"_s));
    }

    // The comparison's text table, with the explanations when asked for.
    void civilCodeText()
    {
        const Run r = run(u"--tmk --aciklama --tereke 1000 5 16"_s);
        QCOMPARE(r.code, 0);
        const QStringList lines = r.out.split(u'\n');
        const qsizetype head =
            lines.indexOf(u"HANEFİ / KANUN (TMK) — tutarlar teçhiz ve borçlardan sonra kalan 1.000,00 "
                          u"üzerinden"_s);
        QVERIFY2(head > 0, qPrintable(r.out));
        QCOMPARE(lines[head + 1].simplified(), u"KİŞİ AD YAKINLIK HANEFİ HANEFİ % HANEFİ HİSSE KANUN (TMK) KANUN % "
                                               u"KANUN HİSSE SAKLI PAY SAKLI % SAKLI HİSSE FARK FARK HİSSE"_s);
        // The wife: Hanafi 1/8, Code 1/4 and all of it reserved; the son 7/8 against 3/4, half reserved.
        QVERIFY2(lines[head + 2].simplified().endsWith(
                     u"Hanımı 1/8 12,50 % 125,00 1/4 25,00 % 250,00 1/4 25,00 % 250,00 1/8 125,00"_s),
                 qPrintable(lines[head + 2]));
        QCOMPARE(lines[head + 3].simplified(), u"TMK 499: sağ kalan eş; altsoyla birlikte mirasın dörtte biri"_s);
        QVERIFY2(lines[head + 4].simplified().endsWith(
                     u"Oğlu 7/8 87,50 % 875,00 3/4 75,00 % 750,00 3/8 37,50 % 375,00 -1/8 -125,00"_s),
                 qPrintable(lines[head + 4]));
        QVERIFY2(lines[head + 6].simplified().startsWith(u"TOPLAM 1/1 100,00 % 1.000,00 1/1 100,00 % 1.000,00 5/8"_s),
                 qPrintable(lines[head + 6]));
    }

    // A family tree: Ayşe 1/4 and each child 1/4 under the Code; with the division date Deniz's quarter
    // goes to his wife (1/4 of it) and his son (3/4), and his reserved eighth the same way.
    void civilCodeFamily()
    {
        QTemporaryDir dir;
        const QString file = familyFile(dir);
        QCOMPARE(comparison(json(u"--tmk --gedcom %1 --muris @I1@ --tereke 4800"_s.arg(file))),
                 (QStringList{u"@I2@ 1/4 1/4 1/8 120000"_s, u"@I3@ 1/4 1/8 7/20 120000"_s,
                              u"@I4@ 1/4 1/8 7/40 120000"_s, u"@I5@ 1/4 1/8 7/20 120000"_s}));
        const QJsonObject later = json(u"--tmk --gedcom %1 --muris @I1@ --tereke 4800 --taksim 2024-06-01"_s.arg(file));
        const QStringList expected{u"@I2@ 1/4 1/4 11/60 120000"_s, u"@I3@ 1/4 1/8 7/20 120000"_s,
                                   u"@I4@ 1/4 1/8 7/40 120000"_s, u"@I6@ 1/16 1/32 7/160 30000"_s,
                                   u"@I7@ 3/16 3/32 119/480 90000"_s};
        QCOMPARE(comparison(later), expected);
        // Every person is named, with his tie to the deceased.
        for (const QJsonValue &v : later[u"tmk"_s][u"kisiler"_s].toArray()) {
            QVERIFY(!v[u"isim"_s].toString().isEmpty());
            QVERIFY(!v[u"iliski"_s].toString().isEmpty());
        }

        // The same case saved and opened again.
        const QString saved = dir.filePath(u"aile.varzun"_s);
        QCOMPARE(run(u"--gedcom %1 --muris @I1@ --tereke 4800 --taksim 2024-06-01 --kaydet %2"_s.arg(file, saved)).code,
                 0);
        QCOMPARE(comparison(json(u"--tmk --dosya %1"_s.arg(saved))), expected);
    }

    // A family saved as a case file opens the same, and the tree's file works as --gedcom does.
    void familyCaseFile()
    {
        QTemporaryDir dir;
        const QString saved = dir.filePath(u"aile.varzun"_s);
        const Run first = run(u"--gedcom %1 --muris @I1@ --tereke 4800 --taksim 2024-06-01 --kaydet %2"_s.arg(
            familyFile(dir), saved));
        QCOMPARE(first.code, 0);
        const Run again = run(u"--dosya %1"_s.arg(saved));
        QCOMPARE(again.code, 0);
        QCOMPARE(again.out, first.out);
    }
};

QTEST_GUILESS_MAIN(HesapCommandLineTest)
#include "tst_hesapcommandline.moc"

#include "HesapCommandLine.h"

#include "calc/Calculation.h"
#include "case/HeirAdmission.h"
#include "case/HeirCatalogue.h"
#include "case/HeirRows.h"
#include "case/IUserPrompt.h"
#include "results/ExplanationGenerator.h"
#include "results/ResultList.h"
#include "results/TurkishNumber.h"
#include "storage/HisseRow.h"
#include "storage/Td.h"
#include "storage/VarzunError.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

constexpr int maxCount = 1000;

// An argument quoted in a message, cut to a readable length: a pasted 60,000-character argument
// must not become a 240 KB error line.
QString echoed(const QString &argument)
{
    constexpr qsizetype shown = 60;
    if (argument.size() <= shown)
        return argument;
    const qsizetype cut = argument.at(shown - 1).isHighSurrogate() ? shown - 1 : shown;
    return argument.left(cut) + u'…';
}

// The command line's answer to the core: Hicariye as the option says, messages to stderr.
class OptionPrompt : public IUserPrompt
{
public:
    OptionPrompt(bool yes, QTextStream &err) : m_yes(yes), m_err(err) {}
    void showMessage(const QString &text) override { m_err << text << Qt::endl; }
    bool askYesNo(const QString &, const QString &) override { return m_yes; }

private:
    bool m_yes;
    QTextStream &m_err;
};

struct Note
{
    const char16_t *name;
    QString Calculation::*field;
};

const Note notes[] = {
    {u"Edit2", &Calculation::Edit2}, {u"Edit3", &Calculation::Edit3}, {u"Edit4", &Calculation::Edit4},
    {u"Edit8", &Calculation::Edit8}, {u"Edit9", &Calculation::Edit9}, {u"Edit10", &Calculation::Edit10},
};

QString noteMeaning(const QString &name, const QString &value)
{
    if (name == u"Edit2"_s)
        return value == u"2"_s ? u"Haceriye yapıldı"_s : u"Avliye yapıldı"_s;
    if (name == u"Edit3"_s)
        return u"Avliyeden önceki payda"_s;
    if (name == u"Edit4"_s)
        return u"Avliyeden sonraki payda"_s;
    if (name == u"Edit8"_s)
        return u"Oğlunun kızları, oğlunun oğlunun oğlu ile asabe oldu"_s;
    if (name == u"Edit9"_s)
        return u"Asabeye kalan pay"_s;
    return u"Anne, eşten kalanın 1/3'ünü aldı"_s;
}

// explanations: the lines to print under each heir line (by line index), or none.
void printTable(const ResultTable &table, const QList<QStringList> &explanations, QTextStream &out)
{
    // Columns 0 and 1 are the hidden keys of the grid.
    const qsizetype columns = table.headers.size();
    QList<qsizetype> width(columns, 0);
    for (qsizetype c = 2; c < columns; ++c) {
        width[c] = table.headers[c].size();
        for (const QStringList &line : table.lines)
            width[c] = std::max(width[c], line.value(c).size());
    }
    auto print = [&](const QStringList &cells) {
        QString text;
        for (qsizetype c = 2; c < columns; ++c) {
            if (c > 2)
                text += u"  "_s;
            const QString cell = cells.value(c);
            text += c == 3 ? cell.leftJustified(width[c]) : cell.rightJustified(width[c]);
        }
        while (text.endsWith(u' '))
            text.chop(1);
        out << text << '\n';
    };
    print(table.headers);
    for (qsizetype i = 0; i < table.lines.size(); ++i) {
        print(table.lines[i]);
        for (const QString &text : explanations.value(i))
            out << u"    "_s << text << '\n';
    }
}

} // namespace

QString HesapCommandLine::usage()
{
    return u"Kullanım: varzun-hesap [--yusuf] [--haceriye] [--tereke N] [--aciklama] [--json] VARİS...\n"
           u"\n"
           u"Mirası, verilen varisler arasında Hanefi mezhebine göre paylaştırır ve sonuç listesini yazar.\n"
           u"\n"
           u"VARİS: KOD[xADET][:BAYRAK...]\n"
           u"  KOD     varis türünün kodu (1-25, 30-37, 50-54, 60-87, 90-103; liste için --help)\n"
           u"  ADET    bu türden kaç varis olduğu, 1 ile 1000 arası (varsayılan 1)\n"
           u"  BAYRAK  g: Müslüman değil, s: ölümüne sebep oldu, a: evlatlık alındı, v: evlatlık verildi\n"
           u"\n"
           u"Seçenekler:\n"
           u"  --yusuf      Zevi'l Erham için İmam Ebu Yusuf'un yolu (varsayılan: İmam Muhammed)\n"
           u"  --haceriye   Haceriye sorusunu \"Evet\" ile cevaplar (varsayılan: Hayır)\n"
           u"  --tereke N   paylaşılacak terekenin parasal değeri, yalnız rakam (varsayılan 0)\n"
           u"  --aciklama   her varisin açıklamasını da yazar\n"
           u"  --json       sonucu tek bir JSON nesnesi olarak yazar\n"
           u"  --help       bu yardımı gösterir\n"
           u"\n"
           u"Örnek: varzun-hesap 4 11x2 7   (kocası, iki ana baba bir kız kardeşi, annesi)\n"
           u"Çıkış kodu: 0 başarılı, 1 hesaplama yapılamadı, 2 hatalı giriş veya kabul edilmeyen varis.\n"_s;
}

QString HesapCommandLine::parseHeir(const QString &argument, Heir &heir)
{
    const qsizetype colon = argument.indexOf(u':');
    const QString head = colon < 0 ? argument : argument.left(colon);
    const QString flags = colon < 0 ? QString() : argument.mid(colon + 1);
    const qsizetype x = head.indexOf(u'x', 0, Qt::CaseInsensitive);
    const QString code = x < 0 ? head : head.left(x);

    bool ok = TurkishNumber::isDigits(code) && code.size() <= 3;
    heir.code = ok ? code.toLongLong() : 0;
    if (!ok || !HeirCatalogue::find(heir.code))
        return u"Bilinmeyen varis kodu \"%1\": %2"_s.arg(echoed(code), echoed(argument));

    if (x >= 0) {
        const QString count = head.mid(x + 1);
        ok = TurkishNumber::isDigits(count) && count.size() <= 4;
        heir.count = ok ? count.toInt() : 0;
        if (!ok || heir.count < 1 || heir.count > maxCount)
            return u"Geçersiz adet \"%1\" (1 ile %2 arasında bir sayı olmalı): %3"_s.arg(echoed(count))
                .arg(maxCount)
                .arg(echoed(argument));
    }
    for (QChar f : flags) {
        if (f == u'g')
            heir.notMuslim = true;
        else if (f == u's')
            heir.causedDeath = true;
        else if (f == u'a')
            heir.adoptedIn = true;
        else if (f == u'v')
            heir.givenAway = true;
        else if (f != u':')
            return u"Bilinmeyen bayrak \"%1\" (g, s, a veya v olmalı): %2"_s.arg(f).arg(echoed(argument));
    }
    return {};
}

QString HesapCommandLine::parse(const QStringList &arguments, Options &options)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        if (a == u"--help"_s || a == u"-h"_s) {
            options.help = true;
        } else if (a == u"--yusuf"_s) {
            options.yusuf = true;
        } else if (a == u"--haceriye"_s) {
            options.haceriye = true;
        } else if (a == u"--json"_s) {
            options.json = true;
        } else if (a == u"--aciklama"_s) {
            options.explain = true;
        } else if (a == u"--tereke"_s || a.startsWith(u"--tereke="_s)) {
            QString value;
            if (a == u"--tereke"_s) {
                if (i + 1 >= arguments.size())
                    return u"--tereke seçeneğinin değeri eksik."_s;
                value = arguments[++i];
            } else {
                value = a.mid(9);
            }
            if (!TurkishNumber::isDigits(value))
                return u"Terekenin değeri yalnız rakamlardan oluşmalı: %1"_s.arg(echoed(value));
            options.estate = value;
        } else if (a.startsWith(u'-')) {
            return u"Bilinmeyen seçenek: %1"_s.arg(echoed(a));
        } else {
            Heir heir;
            const QString problem = parseHeir(a, heir);
            if (!problem.isEmpty())
                return problem;
            options.heirs << heir;
        }
    }
    if (!options.help && options.heirs.isEmpty())
        return u"Hiç varis verilmedi."_s;
    return {};
}

int HesapCommandLine::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    Options options;
    const QString problem = parse(arguments, options);
    if (options.help) {
        out << usage() << u"\nKodlar:\n"_s;
        for (const HeirKind &k : HeirCatalogue::kinds())
            out << QString::number(k.MurisID).rightJustified(5) << u"  "_s << k.resultName.trimmed() << '\n';
        out.flush();
        return Success;
    }
    if (!problem.isEmpty()) {
        err << u"varzun-hesap: "_s << problem << u"\n\n"_s << usage();
        err.flush();
        return BadInput;
    }
    try {
        Td db(u"varzun-hesap"_s);
        db.openInMemory();
        bool withAnswers = false;
        for (const Heir &h : std::as_const(options.heirs)) {
            HeirAnswers answers;
            answers.Musluman = !h.notMuslim;
            answers.OlumSebep = h.causedDeath;
            answers.EvAl = h.adoptedIn;
            answers.EvVer = h.givenAway;
            withAnswers = withAnswers || h.notMuslim || h.causedDeath || h.adoptedIn || h.givenAway;
            for (int r = 0; r < h.count; ++r) {
                const QString refusal = HeirAdmission::refusal(db, h.code);
                if (!refusal.isEmpty()) {
                    err << refusal << Qt::endl;
                    return BadInput;
                }
                HeirRows::append(db, h.code, answers);
            }
        }

        OptionPrompt prompt(options.haceriye, err);
        Calculation calc(db, prompt);
        calc.method = options.yusuf ? Calculation::KindredMethod::EbuYusuf : Calculation::KindredMethod::Muhammed;
        calc.HisseleriYaz();
        const ResultTable table = ListeAl_Turkce(calc, options.estate, withAnswers);
        // Every heir line's explanation, in Turkish; the total line has none.
        QList<QStringList> explanations;
        if (options.explain) {
            for (qsizetype i = 0; i + 1 < table.lines.size(); ++i)
                explanations
                    << AciklamaTurkce(calc, table.lines[i].value(0).toLongLong(), u"1"_s).value_or(QStringList());
        }

        if (!options.json) {
            out << u"Paylaşılacak Terekenin Parasal Değeri : "_s << TurkishNumber::estate(options.estate) << "\n\n";
            printTable(table, explanations, out);
            bool first = true;
            for (const Note &n : notes) {
                const QString value = calc.*n.field;
                if (value == u"0"_s)
                    continue;
                const QString name = QString::fromUtf16(n.name);
                out << (first ? u"\n"_s : QString()) << name << u" = "_s << value << u"  ("_s
                    << noteMeaning(name, value) << u")\n"_s;
                first = false;
            }
            out.flush();
            return Success;
        }

        // The integers come from the rows themselves, in the list's order.
        QHash<QString, HisseRow> rows;
        db.HisseT.setSql(u"SELECT * FROM Hisse"_s);
        db.HisseT.open();
        for (db.HisseT.first(); !db.HisseT.eof(); db.HisseT.next()) {
            const HisseRow r = HisseRow::read(db.HisseT);
            rows.insert(QString::number(r.ID), r);
        }
        db.HisseT.close();

        QJsonArray heirs;
        for (qsizetype i = 0; i + 1 < table.lines.size(); ++i) {
            const QStringList &line = table.lines[i];
            const HisseRow r = rows.value(line[0]);
            QJsonObject heir{
                {u"ID"_s, r.ID},
                {u"MurisID"_s, r.MurisID},
                {u"ad"_s, line[3]},
                {u"Musluman"_s, r.Musluman},
                {u"OlumSebep"_s, r.OlumSebep},
                {u"EvAl"_s, r.EvAl},
                {u"EvVer"_s, r.EvVer},
                {u"Hisse_EF"_s, r.Hisse_EF},
                {u"Hisse_AS"_s, r.Hisse_AS},
                {u"Hisse_Red"_s, r.Hisse_Red},
                {u"Hisse_ZE"_s, r.Hisse_ZE},
                {u"Hisse_TP"_s, r.Hisse_TP},
                {u"Payda"_s, r.Payda},
                {u"yuzde"_s, line[10]},
                {u"hisse"_s, line[11]},
            };
            if (options.explain)
                heir.insert(u"aciklama"_s, QJsonArray::fromStringList(explanations.value(i)));
            heirs.append(heir);
        }
        QJsonObject noteObject;
        for (const Note &n : notes)
            noteObject.insert(QString::fromUtf16(n.name), calc.*n.field);
        const QJsonObject result{
            {u"varisler"_s, heirs},
            {u"toplam"_s, QJsonObject{{u"EF"_s, calc.ef},
                                      {u"AS"_s, calc.asa},
                                      {u"RD"_s, calc.red},
                                      {u"ZE"_s, calc.ze},
                                      {u"TH"_s, calc.ef + calc.asa + calc.red + calc.ze}}},
            {u"notlar"_s, noteObject},
        };
        out << QString::fromUtf8(QJsonDocument(result).toJson(QJsonDocument::Indented));
        out.flush();
        return Success;
    } catch (const VarzunError &e) {
        err << u"varzun-hesap: "_s << e.fullText() << Qt::endl;
        return CalculationFailed;
    }
}

#include "HesapCommandLine.h"

#include "case/CaseSession.h"
#include "case/HeirAdmission.h"
#include "case/HeirCatalogue.h"
#include "case/IUserPrompt.h"
#include "casefile/CaseDocument.h"
#include "casefile/CaseFile.h"
#include "results/ExplanationGenerator.h"
#include "results/ResultList.h"
#include "results/TurkishNumber.h"
#include "storage/Td.h"
#include "storage/VarzunError.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

constexpr int maxCount = HeirAdmission::maxOfOneKind;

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
    QString CalculationNotes::*field;
};

const Note notes[] = {
    {u"Edit2", &CalculationNotes::Edit2}, {u"Edit3", &CalculationNotes::Edit3}, {u"Edit4", &CalculationNotes::Edit4},
    {u"Edit8", &CalculationNotes::Edit8}, {u"Edit9", &CalculationNotes::Edit9}, {u"Edit10", &CalculationNotes::Edit10},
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
           u"          varzun-hesap --dosya DOSYA [SEÇENEK...] [VARİS...]\n"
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
           u"  --dosya D    kaydedilmiş D dosyasındaki hesabı açar; verilen varisler ona eklenir,\n"
           u"               --tereke ve --yusuf dosyadaki değerlerin yerine geçer\n"
           u"  --kaydet D   hesabı ayrıca D dosyasına kaydeder (.varzun)\n"
           u"  --json       sonucu tek bir JSON nesnesi olarak yazar\n"
           u"  --help       bu yardımı gösterir\n"
           u"\n"
           u"Örnek: varzun-hesap 4 11x2 7   (kocası, iki ana baba bir kız kardeşi, annesi)\n"
           u"Çıkış kodu: 0 başarılı, 1 hesaplama yapılamadı, 2 hatalı giriş veya kabul edilmeyen varis,\n"
           u"3 dosya kaydedilemedi.\n"_s;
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
        return u"Bilinmeyen varis kodu \"%1\": %2"_s.arg(code, argument);

    if (x >= 0) {
        const QString count = head.mid(x + 1);
        ok = TurkishNumber::isDigits(count) && count.size() <= 4;
        heir.count = ok ? count.toInt() : 0;
        if (!ok || heir.count < 1 || heir.count > maxCount)
            return u"Geçersiz adet \"%1\" (1 ile %2 arasında bir sayı olmalı): %3"_s.arg(count).arg(maxCount).arg(
                argument);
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
            return u"Bilinmeyen bayrak \"%1\" (g, s, a veya v olmalı): %2"_s.arg(f).arg(argument);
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
                return u"Terekenin değeri yalnız rakamlardan oluşmalı: %1"_s.arg(value);
            options.estate = value;
        } else if (a == u"--dosya"_s || a == u"--kaydet"_s) {
            if (i + 1 >= arguments.size())
                return u"%1 seçeneğinin değeri eksik."_s.arg(a);
            (a == u"--dosya"_s ? options.caseFile : options.saveTo) = arguments[++i];
        } else if (a.startsWith(u'-')) {
            return u"Bilinmeyen seçenek: %1"_s.arg(a);
        } else {
            Heir heir;
            const QString problem = parseHeir(a, heir);
            if (!problem.isEmpty())
                return problem;
            options.heirs << heir;
        }
    }
    if (!options.help && options.heirs.isEmpty() && options.caseFile.isEmpty())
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
    // The case as a document: the saved one or an empty one, the command line's heirs added under
    // the admission rules, the options in place of the file's values.
    CaseDocument document;
    if (!options.caseFile.isEmpty()) {
        try {
            document = CaseFile::read(options.caseFile);
        } catch (const VarzunError &e) {
            err << u"varzun-hesap: "_s << e.fullText() << Qt::endl;
            return BadInput;
        }
    }
    if (options.estate)
        document.settlement.grossDigits = *options.estate;
    if (options.yusuf)
        document.method = Calculation::KindredMethod::EbuYusuf;
    if (options.haceriye)
        document.hicariyeAnswer = true;
    QHash<qint64, int> counts;
    for (const CaseHeir &h : std::as_const(document.heirs))
        ++counts[h.kind];
    for (const Heir &h : std::as_const(options.heirs)) {
        CaseHeir heir;
        heir.kind = h.code;
        heir.answers = {!h.notMuslim, h.causedDeath, h.adoptedIn, h.givenAway};
        for (int r = 0; r < h.count; ++r) {
            const QString refusal = HeirAdmission::refusal(h.code, [&counts](qint64 kind) { return counts.value(kind); });
            if (!refusal.isEmpty()) {
                err << refusal << Qt::endl;
                return BadInput;
            }
            if (++counts[h.code] > maxCount) {
                err << u"Bir türden en çok %1 varis olabilir."_s.arg(maxCount) << Qt::endl;
                return BadInput;
            }
            document.heirs << heir;
        }
    }

    try {
        Td db(u"varzun-hesap"_s);
        db.openInMemory();
        OptionPrompt prompt(options.haceriye, err);
        CaseSession session(db, prompt);
        session.load(document, options.caseFile);
        const CaseResult &result = session.result();
        const ResultTable table = ResultList::table(result);
        // Every heir line's explanation, in Turkish; the total line has none.
        QList<QStringList> explanations;
        if (options.explain) {
            for (const ResultRow &row : result.rows)
                explanations << AciklamaTurkce(session.calculation(), row.id, u"1"_s).value_or(QStringList());
        }
        if (!options.saveTo.isEmpty()) {
            try {
                session.save(CaseFile::withSuffix(options.saveTo));
            } catch (const VarzunError &e) {
                err << u"varzun-hesap: "_s << e.fullText() << Qt::endl;
                return SaveFailed;
            }
        }

        if (!options.json) {
            out << u"Paylaşılacak Terekenin Parasal Değeri : "_s << TurkishNumber::estate(session.estateDigits())
                << "\n\n";
            printTable(table, explanations, out);
            bool first = true;
            for (const Note &n : notes) {
                const QString value = result.notes.*n.field;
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

        QJsonArray heirs;
        for (qsizetype i = 0; i < result.rows.size(); ++i) {
            const ResultRow &r = result.rows[i];
            QJsonObject heir{
                {u"ID"_s, r.id},
                {u"MurisID"_s, r.murisId},
                {u"ad"_s, r.name},
                {u"Musluman"_s, r.answers.Musluman ? 1 : 0},
                {u"OlumSebep"_s, r.answers.OlumSebep ? 1 : 0},
                {u"EvAl"_s, r.answers.EvAl ? 1 : 0},
                {u"EvVer"_s, r.answers.EvVer ? 1 : 0},
                {u"Hisse_EF"_s, r.fixed},
                {u"Hisse_AS"_s, r.residuary},
                {u"Hisse_Red"_s, r.radd},
                {u"Hisse_ZE"_s, r.kindred},
                {u"Hisse_TP"_s, r.total()},
                {u"Payda"_s, r.denominator},
                {u"yuzde"_s, r.percent},
                {u"hisse"_s, r.money},
            };
            if (options.explain)
                heir.insert(u"aciklama"_s, QJsonArray::fromStringList(explanations.value(i)));
            heirs.append(heir);
        }
        QJsonObject noteObject;
        for (const Note &n : notes)
            noteObject.insert(QString::fromUtf16(n.name), result.notes.*n.field);
        const QJsonObject json{
            {u"varisler"_s, heirs},
            {u"toplam"_s, QJsonObject{{u"EF"_s, result.totals.fixed},
                                      {u"AS"_s, result.totals.residuary},
                                      {u"RD"_s, result.totals.radd},
                                      {u"ZE"_s, result.totals.kindred},
                                      {u"TH"_s, result.totals.total()}}},
            {u"notlar"_s, noteObject},
        };
        out << QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Indented));
        out.flush();
        return Success;
    } catch (const VarzunError &e) {
        err << u"varzun-hesap: "_s << e.fullText() << Qt::endl;
        return CalculationFailed;
    }
}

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
#include "settlement/Money.h"
#include "settlement/SettlementTexts.h"
#include "storage/Td.h"
#include "storage/VarzunError.h"
#include "succession/SuccessiveDeaths.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

constexpr int maxCount = HeirAdmission::maxOfOneKind;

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

// An error for the user: the Turkish message, and the engine's text (SQL, the driver's words) only
// when --ayrinti asks for it.
void printError(QTextStream &err, const QString &message, const QString &detail, bool withDetail)
{
    err << u"varzun-hesap: "_s << message << Qt::endl;
    if (withDetail && !detail.isEmpty())
        err << u"\nAyrıntılar:\n"_s << detail << Qt::endl;
}

// An amount option's value: whole lira as plain digits, leading zeros not counted. Returns the
// message for a value that is no such amount; else `digits` holds it without the zeros.
QString readAmount(const QString &option, const QString &value, QString &digits)
{
    const Money::Reading amount = Money::readLiraDigits(value);
    if (amount.outcome == Money::Outcome::TooLarge)
        return u"%1 %2: %3"_s.arg(option, echoed(value), Money::tooLarge());
    if (!amount.isAmount())
        return u"%1 değeri lira olarak yalnız rakamlarla yazılır: %2"_s.arg(option, echoed(value));
    digits = amount.value().liraDigits();
    return {};
}

// The command line's answer to the core: Hicariye as the option says, messages to stderr.
class OptionPrompt : public IUserPrompt
{
public:
    OptionPrompt(bool yes, bool withDetail, QTextStream &err) : m_yes(yes), m_withDetail(withDetail), m_err(err) {}
    void showMessage(const QString &text) override { m_err << text << Qt::endl; }
    bool askYesNo(const QString &, const QString &) override { return m_yes; }
    void showDetailedMessage(const QString &text, const QString &details) override
    {
        m_err << text << Qt::endl;
        if (m_withDetail && !details.isEmpty())
            m_err << u"\nAyrıntılar:\n"_s << details << Qt::endl;
    }

private:
    bool m_yes;
    bool m_withDetail;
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

// One heir line of a result list as JSON, with its explanation where asked for.
QJsonObject heirObject(const ResultRow &r, const std::optional<QStringList> &explanation)
{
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
        {u"kurus"_s, r.kurus},
    };
    if (explanation)
        heir.insert(u"aciklama"_s, QJsonArray::fromStringList(*explanation));
    return heir;
}

// An heir line's explanation in Turkish, with what its amount carries.
QStringList explanationOf(CaseSession &session, const ResultRow &row)
{
    return AciklamaTurkce(session.calculation(), row.id, u"1"_s).value_or(QStringList()) +
           SettlementTexts::heirLines(row.extraKurus, row.bearsBequest);
}

int personNumber(const SuccessiveDeaths &deaths, int division, qint64 heirId)
{
    const std::optional<SuccessiveDeaths::Person> p = deaths.person(deaths.personOf(division, heirId));
    return p ? p->number : 0;
}

// Each estate's settlement in JSON, below.
QJsonObject estateObject(const CaseResult &result);
QJsonArray creditorArray(const CaseResult &result);
QJsonArray bequestArray(const CaseResult &result);

// Every division: the dead person, his own property and his result list as the first one's.
QJsonArray divisionsArray(SuccessiveDeaths &deaths, bool explain)
{
    QJsonArray out;
    for (int d = 0; d < deaths.divisionCount(); ++d) {
        CaseSession &s = deaths.division(d);
        QJsonArray heirs;
        for (const ResultRow &r : s.result().rows) {
            QJsonObject heir = heirObject(r, explain ? std::optional(explanationOf(s, r)) : std::nullopt);
            heir.insert(u"kisi"_s, personNumber(deaths, d, r.id));
            heirs.append(heir);
        }
        QJsonObject division{{u"bolum"_s, d + 1}, {u"ad"_s, deaths.divisionTitle(d)}, {u"varisler"_s, heirs}};
        if (d > 0) {
            division.insert(u"olen"_s, deaths.person(deaths.death(d).deceased)->number);
            division.insert(u"mal"_s, deaths.death(d).ownPropertyDigits.toLongLong() * 100);
            division.insert(u"aldigi"_s, s.received());
            division.insert(u"ayni_anda"_s, deaths.death(d).simultaneous);
            // His own estate's settlement, as the first estate's at the top level.
            division.insert(u"tereke"_s, estateObject(s.result()));
            division.insert(u"alacaklilar"_s, creditorArray(s.result()));
            division.insert(u"vasiyetler"_s, bequestArray(s.result()));
        }
        out.append(division);
    }
    return out;
}

// The combined table: every living person's whole shares of the first estate, in lowest terms.
QJsonObject camiaObject(const SuccessiveDeaths &deaths)
{
    const CamiaOutcome c = deaths.camia();
    QJsonArray persons;
    for (qsizetype i = 0; i < c.persons.size(); ++i) {
        const PersonRef &ref = c.persons[i];
        const std::optional<SuccessiveDeaths::Person> p = deaths.person(ref);
        persons.append(QJsonObject{{u"kisi"_s, p ? p->number : 0},
                                   {u"ad"_s, p ? p->name : QString()},
                                   {u"pay"_s, c.table.shares.value(ref)},
                                   {u"yuzde"_s, QString(TurkishNumber::hundredths(c.percentHundredths[i]) + u" %"_s)},
                                   {u"hisse"_s, TurkishNumber::hundredths(c.kurus[i])},
                                   {u"kurus"_s, c.kurus[i]}});
    }
    QJsonObject camia{{u"payda"_s, c.table.denominator},
                      {u"kisiler"_s, persons},
                      {u"asamalar"_s, QJsonArray::fromStringList(c.stageTexts)},
                      {u"notlar"_s, QJsonArray::fromStringList(c.notes)}};
    if (c.hasTreasury()) {
        camia.insert(
            u"hazine"_s,
            QJsonObject{{u"ad"_s, SuccessiveDeaths::treasuryName()},
                        {u"pay"_s, c.table.treasury},
                        {u"yuzde"_s, QString(TurkishNumber::hundredths(c.treasuryPercentHundredths) + u" %"_s)},
                        {u"hisse"_s, TurkishNumber::hundredths(c.treasuryKurus)},
                        {u"kurus"_s, c.treasuryKurus}});
    }
    return camia;
}

// The later divisions one after the other, then the combined table.
void printDeaths(SuccessiveDeaths &deaths, bool explain, QTextStream &out)
{
    for (int d = 1; d < deaths.divisionCount(); ++d) {
        CaseSession &s = deaths.division(d);
        const SuccessiveDeaths::Death &death = deaths.death(d);
        out << u"\n"_s << deaths.divisionTitle(d);
        if (death.ownPropertyDigits.toLongLong() > 0)
            out << u", kendi malı "_s << TurkishNumber::estate(death.ownPropertyDigits);
        if (s.received() > 0)
            out << u", önceki terekelerden aldığı "_s << TurkishNumber::hundredths(s.received());
        if (death.simultaneous)
            out << u", bir öncekiyle aynı anda vefat etti"_s;
        out << u"\n"_s;
        if (s.result().settlementInput.hasDeductions()) {
            for (const QString &line : SettlementTexts::summary(s.result().settlementInput, s.result().settlement))
                out << line << '\n';
            out << '\n';
        }
        QList<QStringList> explanations;
        if (explain) {
            for (const ResultRow &r : s.result().rows)
                explanations << explanationOf(s, r);
        }
        printTable(ResultList::table(s.result()), explanations, out);
    }
    const CamiaOutcome c = deaths.camia();
    out << u"\nCÂMİA (payda %1)\n"_s.arg(c.table.denominator);
    ResultTable table;
    table.headers = {QString(), QString(), u"KİŞİ"_s, u"AD"_s, u"PAY"_s, u"YÜZDE %"_s, u"HİSSE"_s};
    for (qsizetype i = 0; i < c.persons.size(); ++i) {
        const std::optional<SuccessiveDeaths::Person> p = deaths.person(c.persons[i]);
        table.lines << QStringList{QString(), QString(), QString::number(p ? p->number : 0), p ? p->name : QString(),
                                   u"%1/%2"_s.arg(c.table.shares.value(c.persons[i])).arg(c.table.denominator),
                                   TurkishNumber::hundredths(c.percentHundredths[i]) + u" %"_s,
                                   TurkishNumber::hundredths(c.kurus[i])};
    }
    if (c.hasTreasury()) {
        table.lines << QStringList{QString(),
                                   QString(),
                                   QString(),
                                   SuccessiveDeaths::treasuryName(),
                                   u"%1/%2"_s.arg(c.table.treasury).arg(c.table.denominator),
                                   TurkishNumber::hundredths(c.treasuryPercentHundredths) + u" %"_s,
                                   TurkishNumber::hundredths(c.treasuryKurus)};
    }
    printTable(table, {}, out);
    for (const QString &line : c.stageTexts + c.notes)
        out << line << '\n';
}

// The settlement in kuruş: from the gross estate to the heirs' net amount.
QJsonObject estateObject(const CaseResult &result)
{
    const SettlementResult &s = result.settlement;
    return {{u"brut"_s, s.gross},
            {u"techiz"_s, s.funeral},
            {u"borc"_s, s.debts},
            {u"kalan"_s, s.remaining},
            {u"ucte_bir"_s, s.third},
            {u"vasiyet_istenen"_s, s.bequestsAsked},
            {u"vasiyet_odenen"_s, s.bequestsPaid},
            {u"net"_s, s.net},
            {u"borclar_terekeyi_asiyor"_s, s.debtsExceedEstate},
            {u"dagitilmayan"_s, s.undistributed}};
}

QJsonArray creditorArray(const CaseResult &result)
{
    QJsonArray out;
    const QList<Creditor> &creditors = result.settlementInput.creditors;
    for (qsizetype i = 0; i < creditors.size(); ++i) {
        out.append(QJsonObject{{u"ad"_s, SettlementTexts::creditorName(creditors, i)},
                               {u"alacak"_s, creditors[i].amountDigits.toLongLong() * 100},
                               {u"odenen"_s, result.settlement.creditorsPaid.value(i)}});
    }
    return out;
}

QJsonArray bequestArray(const CaseResult &result)
{
    QJsonArray out;
    const QList<Bequest> &bequests = result.settlementInput.bequests;
    for (qsizetype i = 0; i < bequests.size(); ++i) {
        const BequestOutcome o = result.settlement.bequests.value(i);
        QJsonObject b{{u"kime"_s, bequests[i].beneficiary},
                      {u"istenen"_s, o.asked},
                      {u"odenen"_s, o.paid},
                      {u"mirasciya"_s, o.toHeir},
                      {u"ucte_bire_indirildi"_s, o.cutToThird && o.paid < o.asked},
                      {u"oranla_indirildi"_s, o.scaledDown && o.paid < o.asked}};
        if (bequests[i].isFraction())
            b.insert(u"oran"_s, u"%1/%2"_s.arg(bequests[i].numerator).arg(bequests[i].denominator));
        out.append(b);
    }
    return out;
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
           u"  --tereke N   terekenin tamamı (brüt), yalnız rakam, en çok 12 basamak (varsayılan 0)\n"
           u"  --techiz N   teçhiz ve tekfin giderleri\n"
           u"  --borc N     bir alacaklının alacağı (her alacaklı için bir kez); mehir de bir borçtur\n"
           u"  --vasiyet DEGER[@KIME]\n"
           u"               vasiyet: DEGER bir tutar ya da borçlardan sonra kalanın bir kesri (1/3 gibi);\n"
           u"               KIME bir ad ya da #K (K. mirasçı, adetler açılarak sayılır)\n"
           u"  --izin hepsi|yok|K,K...\n"
           u"               üçte biri aşan vasiyete ve mirasçıya vasiyete izin veren mirasçılar (varsayılan yok)\n"
           u"  --imameyn    vasiyetler üçte biri paylaşırken İmameyn'in görüşü (varsayılan Ebu Hanife)\n"
           u"  --vefat P [--mal N] [--ayni-anda] VARİS...\n"
           u"               P. kişi taksimden önce vefat etti (kendi malı N); ardından gelen varisler onun\n"
           u"               mirasçılarıdır. Kişiler: önce ilk murisin varisleri sırasıyla (adetler açılarak),\n"
           u"               sonra her vefatın yeni mirasçıları. KOD=Q, hesapta zaten olan Q. kişidir (11=3:g).\n"
           u"               --ayni-anda: bir önceki vefatla aynı anda ya da sırası bilinmeden öldü.\n"
           u"               Bir --vefat'tan sonra gelen --techiz, --borc, --vasiyet, --izin ve --imameyn\n"
           u"               onun terekesine (kendi malı ve önceki terekelerden aldıkları) uygulanır;\n"
           u"               #K ve K orada onun K. mirasçısıdır.\n"
           u"  --aciklama   her varisin açıklamasını da yazar\n"
           u"  --dosya D    kaydedilmiş D dosyasındaki hesabı açar; verilen varisler ona eklenir,\n"
           u"               --tereke ve --yusuf dosyadaki değerlerin yerine geçer\n"
           u"  --kaydet D   hesabı ayrıca D dosyasına kaydeder (.varzun)\n"
           u"  --json       sonucu tek bir JSON nesnesi olarak yazar\n"
           u"  --ayrinti    bir hata iletisinin altına veritabanının kendi ayrıntılarını da yazar\n"
           u"  --help       bu yardımı gösterir\n"
           u"\n"
           u"Örnek: varzun-hesap 4 11x2 7   (kocası, iki ana baba bir kız kardeşi, annesi)\n"
           u"Çıkış kodu: 0 başarılı, 1 hesaplama yapılamadı, 2 hatalı giriş veya kabul edilmeyen varis,\n"
           u"3 dosya kaydedilemedi.\n"_s;
}

QString HesapCommandLine::parseHeir(const QString &argument, Heir &heir)
{
    const qsizetype colon = argument.indexOf(u':');
    QString head = colon < 0 ? argument : argument.left(colon);
    const QString flags = colon < 0 ? QString() : argument.mid(colon + 1);
    // "KOD=Q": one heir who is person Q, already in the case.
    if (const qsizetype equals = head.indexOf(u'='); equals >= 0) {
        const QString person = head.mid(equals + 1);
        head = head.left(equals);
        if (!TurkishNumber::isDigits(person) || person.size() > 6 || person.toInt() < 1)
            return u"Kişi numarası geçersiz \"%1\": %2"_s.arg(echoed(person), echoed(argument));
        heir.person = person.toInt();
        if (head.contains(u'x', Qt::CaseInsensitive))
            return u"Hesapta olan bir kişi tek bir mirasçıdır; adet verilemez: %1"_s.arg(echoed(argument));
    }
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

QString HesapCommandLine::applySettlement(const Deductions &options, const QList<CaseHeir> &heirs, SettlementInput &s)
{
    if (!options.funeral.isEmpty())
        s.funeralDigits = options.funeral;
    for (const QString &debt : options.debts)
        s.creditors << Creditor{QString(), debt};
    // Persons are the heirs in order, counts expanded: "#K" is the K-th.
    const qsizetype persons = heirs.size();
    const auto person = [persons](const QString &text, qint64 &position) {
        bool ok = false;
        position = text.toLongLong(&ok);
        return ok && TurkishNumber::isDigits(text) && position >= 1 && position <= persons;
    };
    for (const QString &written : options.bequests) {
        const qsizetype at = written.indexOf(u'@');
        const QString value = at < 0 ? written : written.left(at);
        const QString to = at < 0 ? QString() : written.mid(at + 1);
        Bequest b;
        if (value.contains(u'/')) {
            if (const QString problem = Settlement::fractionProblem(value, b.numerator, b.denominator);
                !problem.isEmpty())
                return problem;
        } else if (const Money::Reading amount = Money::readLiraDigits(value);
                   amount.isAmount() && !amount.value().isZero()) {
            b.amountDigits = amount.value().liraDigits();
        } else if (amount.outcome == Money::Outcome::TooLarge) {
            return u"--vasiyet %1: %2"_s.arg(echoed(value), Money::tooLarge());
        } else {
            return u"Vasiyet bir tutar (yalnız rakam) ya da bir kesir olmalı: %1"_s.arg(echoed(value));
        }
        if (to.startsWith(u'#')) {
            if (!person(to.mid(1), b.heirId))
                return u"Vasiyet edilen mirasçı yok: %1 (%2 kişi var)"_s.arg(echoed(to)).arg(persons);
            const HeirKind *kind = HeirCatalogue::find(heirs[b.heirId - 1].kind);
            b.beneficiary = (kind ? kind->resultName.trimmed() : QString()) + u" ("_s + to + u')';
        } else {
            b.beneficiary = to;
        }
        s.bequests << b;
    }
    if (options.imameyn)
        s.view = BequestView::Imameyn;
    if (!options.consent.isEmpty()) {
        s.consentingHeirs.clear();
        if (options.consent == u"hepsi"_s) {
            s.consent = ConsentMode::Everybody;
        } else if (options.consent == u"yok"_s) {
            s.consent = ConsentMode::Nobody;
        } else {
            s.consent = ConsentMode::Selected;
            for (const QString &k : options.consent.split(u',')) {
                qint64 position = 0;
                if (!person(k.trimmed(), position))
                    return u"--izin: \"hepsi\", \"yok\" ya da kişi numaraları (1 ile %1 arası) olmalı: %2"_s
                        .arg(persons)
                        .arg(echoed(options.consent));
                s.consentingHeirs << position;
            }
        }
    }
    return {};
}

QString HesapCommandLine::parse(const QStringList &arguments, Options &options)
{
    // Deductions given after a --vefat come out of that dead heir's own estate.
    const auto deductions = [&options]() -> Deductions & {
        return options.deaths.isEmpty() ? options.deductions : options.deaths.last().deductions;
    };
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
        } else if (a == u"--ayrinti"_s) {
            options.details = true;
        } else if (a == u"--tereke"_s || a.startsWith(u"--tereke="_s)) {
            QString value;
            if (a == u"--tereke"_s) {
                if (i + 1 >= arguments.size())
                    return u"--tereke seçeneğinin değeri eksik."_s;
                value = arguments[++i];
            } else {
                value = a.mid(9);
            }
            QString digits;
            if (const QString problem = readAmount(u"--tereke"_s, value, digits); !problem.isEmpty())
                return problem;
            options.estate = digits;
        } else if (a == u"--techiz"_s || a == u"--borc"_s) {
            if (i + 1 >= arguments.size())
                return u"%1 seçeneğinin değeri eksik."_s.arg(a);
            QString digits;
            if (const QString problem = readAmount(a, arguments[++i], digits); !problem.isEmpty())
                return problem;
            if (a == u"--techiz"_s)
                deductions().funeral = digits;
            else
                deductions().debts << digits;
        } else if (a == u"--vasiyet"_s || a == u"--izin"_s) {
            if (i + 1 >= arguments.size())
                return u"%1 seçeneğinin değeri eksik."_s.arg(a);
            if (a == u"--vasiyet"_s)
                deductions().bequests << arguments[++i];
            else
                deductions().consent = arguments[++i];
        } else if (a == u"--imameyn"_s) {
            deductions().imameyn = true;
        } else if (a == u"--vefat"_s) {
            if (i + 1 >= arguments.size())
                return u"--vefat seçeneğinin değeri eksik."_s;
            const QString person = arguments[++i];
            if (!TurkishNumber::isDigits(person) || person.size() > 6 || person.toInt() < 1)
                return u"--vefat bir kişi numarası ister (1, 2, ...): %1"_s.arg(echoed(person));
            Death death;
            death.person = person.toInt();
            options.deaths << death;
        } else if (a == u"--mal"_s || a == u"--ayni-anda"_s) {
            if (options.deaths.isEmpty())
                return u"%1 yalnız bir --vefat seçeneğinden sonra gelir."_s.arg(a);
            if (a == u"--ayni-anda"_s) {
                options.deaths.last().together = true;
            } else {
                if (i + 1 >= arguments.size())
                    return u"--mal seçeneğinin değeri eksik."_s;
                QString digits;
                if (const QString problem = readAmount(a, arguments[++i], digits); !problem.isEmpty())
                    return problem;
                options.deaths.last().ownProperty = digits;
            }
        } else if (a == u"--dosya"_s || a == u"--kaydet"_s) {
            if (i + 1 >= arguments.size())
                return u"%1 seçeneğinin değeri eksik."_s.arg(a);
            (a == u"--dosya"_s ? options.caseFile : options.saveTo) = arguments[++i];
        } else if (a.startsWith(u'-')) {
            return u"Bilinmeyen seçenek: %1"_s.arg(echoed(a));
        } else {
            Heir heir;
            const QString problem = parseHeir(a, heir);
            if (!problem.isEmpty())
                return problem;
            if (!options.deaths.isEmpty())
                options.deaths.last().heirs << heir;
            else if (heir.person != 0)
                return u"Hesapta olan bir kişi (\"=Q\") yalnız bir --vefat seçeneğinden sonra mirasçı olabilir: %1"_s.arg(
                    echoed(a));
            else
                options.heirs << heir;
        }
    }
    if (!options.help && options.heirs.isEmpty() && options.caseFile.isEmpty())
        return u"Hiç varis verilmedi."_s;
    // Only a later death can have happened together with the one before it (a saved case may
    // bring earlier deaths; the case refuses the rest).
    if (options.caseFile.isEmpty() && !options.deaths.isEmpty() && options.deaths.first().together)
        return u"--ayni-anda ilk --vefat için verilemez: ondan önce vefat eden bir mirasçı yok."_s;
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
            printError(err, e.message(), e.detail(), options.details);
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
    const QString settlementProblem = applySettlement(options.deductions, document.heirs, document.settlement);
    if (!settlementProblem.isEmpty()) {
        err << u"varzun-hesap: "_s << settlementProblem << Qt::endl;
        return BadInput;
    }
    // Heirs who died before the division, each with his own heirs; persons are numbered as the
    // program numbers them: the first division's heirs in order, then each death's new heirs.
    for (const Death &death : std::as_const(options.deaths)) {
        DeathDocument d;
        d.deceasedPerson = death.person;
        d.ownPropertyDigits = death.ownProperty;
        d.simultaneous = death.together;
        QHash<qint64, int> deathCounts;
        for (const Heir &h : death.heirs) {
            for (int r = 0; r < h.count; ++r) {
                const QString refusal =
                    HeirAdmission::refusal(h.code, [&deathCounts](qint64 kind) { return deathCounts.value(kind); });
                if (!refusal.isEmpty()) {
                    err << u"varzun-hesap: %1. kişinin mirasçıları: "_s.arg(death.person) << refusal << Qt::endl;
                    return BadInput;
                }
                if (++deathCounts[h.code] > maxCount) {
                    err << u"Bir türden en çok %1 varis olabilir."_s.arg(maxCount) << Qt::endl;
                    return BadInput;
                }
                CaseHeir heir;
                heir.kind = h.code;
                heir.answers = {!h.notMuslim, h.causedDeath, h.adoptedIn, h.givenAway};
                d.heirs << heir;
                d.heirPersons << h.person;
            }
        }
        d.settlement.grossDigits = d.ownPropertyDigits;
        const QString deathProblem = applySettlement(death.deductions, d.heirs, d.settlement);
        if (!deathProblem.isEmpty()) {
            err << u"varzun-hesap: %1. kişinin terekesi: "_s.arg(death.person) << deathProblem << Qt::endl;
            return BadInput;
        }
        document.deaths << d;
    }
    if (!document.deaths.isEmpty()) {
        try {
            CaseSession::check(document);
        } catch (const VarzunError &e) {
            printError(err, e.message(), e.detail(), options.details);
            return BadInput;
        }
    }

    try {
        Td db(u"varzun-hesap"_s);
        db.openInMemory();
        OptionPrompt prompt(options.haceriye, options.details, err);
        CaseSession session(db, prompt);
        session.load(document, options.caseFile);
        const CaseResult &result = session.result();
        const ResultTable table = ResultList::table(result);
        // Every heir line's explanation, in Turkish; the total line has none.
        QList<QStringList> explanations;
        if (options.explain) {
            for (const ResultRow &row : result.rows)
                explanations << explanationOf(session, row);
        }
        if (!options.saveTo.isEmpty()) {
            try {
                session.save(CaseFile::withSuffix(options.saveTo));
            } catch (const VarzunError &e) {
                printError(err, e.message(), e.detail(), options.details);
                return SaveFailed;
            }
        }

        if (!options.json) {
            // The gross estate under the label the window gives it; what the heirs share, where
            // anything comes out of it first, is the block's last line.
            out << u"Terekenin tamamı : "_s << TurkishNumber::estate(session.estateDigits()) << "\n\n";
            if (result.settlementInput.hasDeductions()) {
                for (const QString &line : SettlementTexts::summary(result.settlementInput, result.settlement))
                    out << line << '\n';
                out << '\n';
            }
            printTable(table, explanations, out);
            for (const QString &line : result.listNotes)
                out << line << '\n';
            if (!document.deaths.isEmpty())
                printDeaths(session.deaths(), options.explain, out);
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
        for (qsizetype i = 0; i < result.rows.size(); ++i)
            heirs.append(heirObject(result.rows[i], options.explain ? std::optional(explanations.value(i)) : std::nullopt));
        QJsonObject noteObject;
        for (const Note &n : notes)
            noteObject.insert(QString::fromUtf16(n.name), result.notes.*n.field);
        QJsonObject json{
            {u"varisler"_s, heirs},
            {u"toplam"_s, QJsonObject{{u"EF"_s, result.totals.fixed},
                                      {u"AS"_s, result.totals.residuary},
                                      {u"RD"_s, result.totals.radd},
                                      {u"ZE"_s, result.totals.kindred},
                                      {u"TH"_s, result.totals.total()}}},
            {u"notlar"_s, noteObject},
            {u"tereke"_s, estateObject(result)},
            {u"alacaklilar"_s, creditorArray(result)},
            {u"vasiyetler"_s, bequestArray(result)},
        };
        if (!document.deaths.isEmpty()) {
            json.insert(u"bolumler"_s, divisionsArray(session.deaths(), options.explain));
            json.insert(u"camia"_s, camiaObject(session.deaths()));
        }
        out << QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Indented));
        out.flush();
        return Success;
    } catch (const VarzunError &e) {
        printError(err, e.message(), e.detail(), options.details);
        return CalculationFailed;
    }
}

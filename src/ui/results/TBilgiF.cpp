#include "TBilgiF.h"

#include "ui/settlement/MoneyEdit.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TBilgiF::TBilgiF(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(u"BilgiF"_s);
    setWindowTitle(u"Bilgiler"_s);
    setModal(true);
    resize(637, 416);
    QFont f = font();
    f.setPixelSize(13);
    setFont(f);

    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(u"Lütfen, Ölen Kişiye Ait Bilgileri Doldurunuz."_s);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);

    auto *form = new QFormLayout;
    auto field = [&](QLineEdit *&edit, const QString &name, const QString &label) {
        edit = new QLineEdit;
        edit->setObjectName(name);
        auto *l = new QLabel(label);
        l->setBuddy(edit);
        edit->setAccessibleName(label.trimmed().remove(u':').trimmed());
        form->addRow(l, edit);
    };
    field(AdiSoyadi, u"AdiSoyadi"_s, u"Adı Soyadı :"_s);
    field(TCno, u"TCno"_s, u"TC Kimlik No: "_s);
    field(AnneBabaAdi, u"AnneBabaAdi"_s, u"Anne-Baba Adı :"_s);
    field(DogumTarihi, u"DogumTarihi"_s, u"Doğum Tarihi :"_s);
    field(OlumTarihi, u"OlumTarihi"_s, u"Ölüm Tarihi :"_s);
    field(OlumSaati, u"OlumSaati"_s, u"Ölüm Saati :"_s);
    layout->addLayout(form);

    for (const QString &line : {u"Mirasın dağılımında yapmanız gerekenler:"_s,
                                u"1 - Önce murisin (ölen kimsenin) kefenlenme, gömülme masrafları çıkarılır."_s,
                                u"Murisin bıraktığı terike bunları karşılamazsa murisin nafakası kimin üzerine vacipse bu masraflar ona ait olur."_s,
                                u"2 - BORÇ : Murise ait borç var ise mirastan ödenecek."_s,
                                u"3 - VASİYET : Muris bir vasiyette bulunmuşsa, mirastan borçlar düşüldükten sonra kalan"_s,
                                u"kısmın 3 te 1 ini geçmeyecek şekilde vasiyet ettiği kurum kişi yada vb yerlere verilecek."_s,
                                u"(Not : Miras dağılımında hazır bulunan yetim, fakir fukarayıda sevindirecek bir pay verilmeli.)"_s}) {
        auto *l = new QLabel(line);
        l->setWordWrap(true);
        layout->addWidget(l);
    }

    // The gross estate and what comes out of it first; the bequests follow once the heirs are known.
    auto *amount = new QFormLayout;
    const auto moneyField = [&](MoneyEdit *&edit, const QString &name, const QString &label,
                                const QString &accessible) {
        edit = new MoneyEdit;
        edit->setObjectName(name);
        edit->setText(u"0"_s);
        connect(edit, &MoneyEdit::refused, this, &TBilgiF::amountRefused);
        auto *l = new QLabel(label);
        l->setBuddy(edit);
        edit->setAccessibleName(accessible);
        amount->addRow(l, edit);
    };
    moneyField(Tutar, u"Tutar"_s, u"Terekenin tamamı : "_s, u"Terekenin tamamı"_s);
    moneyField(Techiz, u"Techiz"_s, u"Teçhiz ve tekfin giderleri : "_s, u"Teçhiz ve tekfin giderleri"_s);
    moneyField(Borc, u"Borc"_s, u"Borçlar : "_s, u"Borçlar"_s);
    auto *mehir = new QLabel(u"(Ödenmemiş mehir de murisin borcudur. Vasiyetler, mirasçılar girildikten sonra "
                             u"\"Tereke ve Vasiyet\" sayfasında yazılır.)"_s);
    mehir->setWordWrap(true);
    amount->addRow(mehir);
    layout->addLayout(amount);

    Button1 = new QPushButton(u"Devam Et"_s);
    Button1->setObjectName(u"Button1"_s);
    Button1->setAccessibleName(u"Devam Et"_s);
    Button1->setAutoDefault(false);
    layout->addWidget(Button1, 0, Qt::AlignRight);
    connect(Button1, &QPushButton::clicked, this, &TBilgiF::Button1Click);
}

void TBilgiF::showEvent(QShowEvent *event)
{
    for (QLineEdit *e : {AdiSoyadi, TCno, AnneBabaAdi, DogumTarihi, OlumTarihi, OlumSaati})
        e->clear();
    for (QLineEdit *e : {Tutar, Techiz, Borc})
        e->setText(u"0"_s);
    AdiSoyadi->setFocus();
    QDialog::showEvent(event);
}

void TBilgiF::keyPressEvent(QKeyEvent *event)
{
    // Enter in a field does not close the form; only "Devam Et" does. Esc leaves the estate unchanged.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (Button1->hasFocus())
            Button1Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

TBilgiF::Entry TBilgiF::ask()
{
    m_accepted.reset();
    exec();
    return {{AdiSoyadi->text(), TCno->text(), AnneBabaAdi->text(), DogumTarihi->text(), OlumTarihi->text(),
             OlumSaati->text()},
            m_accepted};
}

void TBilgiF::Button1Click()
{
    // An emptied field counts as 0; a text that is no amount is refused by its field, and the form
    // stays open on it.
    const std::optional<Money> gross = Tutar->amount(), funeral = Techiz->amount(), debts = Borc->amount();
    for (auto [field, value] : {std::pair{Tutar, gross}, std::pair{Techiz, funeral}, std::pair{Borc, debts}}) {
        if (!value) {
            field->setFocus();
            return;
        }
    }
    SettlementInput estate;
    estate.grossDigits = gross->liraDigits();
    estate.funeralDigits = funeral->liraDigits();
    // The form's one debt has no creditor's name; it is named like any unnamed one ("Alacaklı 1").
    if (!debts->isZero())
        estate.creditors << Creditor{QString(), debts->liraDigits()};
    m_accepted = estate;
    accept();
}

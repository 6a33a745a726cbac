/*
 * A modal form that collects the deceased's particulars and the remaining estate value. The
 * constructor builds six labelled text fields, a fixed list of reminder lines, a digits-only
 * estate field starting at "0" and the "Devam Et" button. Every showing clears the fields again.
 * ask() runs the dialog and returns the six texts together with the estate that Button1Click()
 * records only when the button is used. Refusals from the estate field's validator are passed on
 * as this dialog's estateRefused signal.
 */
#include "TBilgiF.h"

#include "DigitsValidator.h"
#include "results/TurkishNumber.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// CustomizeWindowHint with only WindowTitleHint asks for a title bar without close, minimize or
// maximize buttons.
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
    // Assigns through a reference to the member pointer, so each call fills one public field. The
    // accessible name is the label without its colon: "TC Kimlik No: " becomes "TC Kimlik No".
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

    auto *amount = new QFormLayout;
    Tutar = new QLineEdit(u"0"_s);
    Tutar->setObjectName(u"Tutar"_s);
    Tutar->setAlignment(Qt::AlignRight);
    // Caps the estate field at TurkishNumber::maxEstateDigits digits; the signal-to-signal
    // connection below forwards each refusal message unchanged.
    auto *validator = new DigitsValidator(TurkishNumber::maxEstateDigits, Tutar);
    Tutar->setValidator(validator);
    connect(validator, &DigitsValidator::refused, this, &TBilgiF::estateRefused);
    auto *tutarLabel = new QLabel(u"Mirasın kalan tutarını giriniz : "_s);
    tutarLabel->setBuddy(Tutar);
    Tutar->setAccessibleName(u"Mirasın kalan tutarı"_s);
    amount->addRow(tutarLabel, Tutar);
    layout->addLayout(amount);

    Button1 = new QPushButton(u"Devam Et"_s);
    Button1->setObjectName(u"Button1"_s);
    Button1->setAccessibleName(u"Devam Et"_s);
    // Without auto-default the button does not become the dialog's default, so Enter in a field is
    // not turned into a click; keyPressEvent handles Enter instead.
    Button1->setAutoDefault(false);
    layout->addWidget(Button1, 0, Qt::AlignRight);
    connect(Button1, &QPushButton::clicked, this, &TBilgiF::Button1Click);
}

void TBilgiF::showEvent(QShowEvent *event)
{
    // The same dialog object can be shown again for another case, so each showing starts from
    // empty particulars and an estate of 0.
    for (QLineEdit *e : {AdiSoyadi, TCno, AnneBabaAdi, DogumTarihi, OlumTarihi, OlumSaati})
        e->clear();
    Tutar->setText(u"0"_s);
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
    // Cleared first, so a form left with Esc returns no estate value, and the caller can tell that
    // apart from an accepted 0.
    m_accepted.reset();
    exec();
    return {{AdiSoyadi->text(), TCno->text(), AnneBabaAdi->text(), DogumTarihi->text(), OlumTarihi->text(),
             OlumSaati->text()},
            m_accepted};
}

void TBilgiF::Button1Click()
{
    // An emptied field counts as 0, so the estate always holds a number.
    m_accepted = Tutar->text().isEmpty() ? u"0"_s : Tutar->text();
    accept();
}

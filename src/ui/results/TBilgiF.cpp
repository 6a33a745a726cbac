/*
 * A modal form for the deceased's particulars and three money amounts. ask runs the dialog;
 * showEvent empties the fields first. ask returns the six text fields together with a
 * SettlementInput, which Button1Click sets only when all three amounts parse, so Esc leaves it
 * empty. retranslate pairs labels with texts by index, so the order of the field and moneyField
 * calls here must match its list. Refusals from the amount fields are passed on through
 * amountRefused.
 */
#include "TBilgiF.h"

#include "ui/settlement/MoneyEdit.h"

#include <QEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// CustomizeWindowHint with only WindowTitleHint asks the window frame for a title bar without the
// usual buttons.
TBilgiF::TBilgiF(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(u"BilgiF"_s);
    setModal(true);
    resize(637, 416);
    QFont f = font();
    f.setPixelSize(13);
    setFont(f);

    auto *layout = new QVBoxLayout(this);
    m_title = new QLabel;
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    layout->addWidget(m_title);

    auto *form = new QFormLayout;
    // Each label is appended to m_labels in creation order; retranslate relies on this order to
    // give each label its text.
    auto field = [&](QLineEdit *&edit, const QString &name) {
        edit = new QLineEdit;
        edit->setObjectName(name);
        auto *l = new QLabel;
        l->setBuddy(edit);
        m_labels << l;
        form->addRow(l, edit);
    };
    field(AdiSoyadi, u"AdiSoyadi"_s);
    field(TCno, u"TCno"_s);
    field(AnneBabaAdi, u"AnneBabaAdi"_s);
    field(DogumTarihi, u"DogumTarihi"_s);
    field(OlumTarihi, u"OlumTarihi"_s);
    field(OlumSaati, u"OlumSaati"_s);
    layout->addLayout(form);

    // Seven lines, matched one to one by index with the seven reminder texts in retranslate.
    for (int i = 0; i < 7; ++i) {
        auto *l = new QLabel;
        l->setWordWrap(true);
        m_reminder << l;
        layout->addWidget(l);
    }

    // The gross estate and what comes out of it first; the bequests follow once the heirs are known.
    auto *amount = new QFormLayout;
    const auto moneyField = [&](MoneyEdit *&edit, const QString &name) {
        edit = new MoneyEdit;
        edit->setObjectName(name);
        // Each amount starts at "0"; showEvent sets "0" again on every showing.
        edit->setText(u"0"_s);
        // An amount field's refusal is re-emitted as the form's own signal, carrying the field's
        // message.
        connect(edit, &MoneyEdit::refused, this, &TBilgiF::amountRefused);
        auto *l = new QLabel;
        l->setBuddy(edit);
        m_labels << l;
        amount->addRow(l, edit);
    };
    moneyField(Tutar, u"Tutar"_s);
    moneyField(Techiz, u"Techiz"_s);
    moneyField(Borc, u"Borc"_s);
    m_mehir = new QLabel;
    m_mehir->setWordWrap(true);
    // A single-widget row spans both columns of the amount form.
    amount->addRow(m_mehir);
    layout->addLayout(amount);

    Button1 = new QPushButton;
    Button1->setObjectName(u"Button1"_s);
    // With autoDefault off, Enter does not press the button by default; keyPressEvent decides what
    // Enter does.
    Button1->setAutoDefault(false);
    layout->addWidget(Button1, 0, Qt::AlignRight);
    connect(Button1, &QPushButton::clicked, this, &TBilgiF::Button1Click);
    retranslate();
}

void TBilgiF::retranslate()
{
    setWindowTitle(tr("Bilgiler"));
    m_title->setText(tr("Lütfen, Ölen Kişiye Ait Bilgileri Doldurunuz."));
    // A field's label, and its accessible name: the label without its colon.
    const QList<std::pair<QLineEdit *, QString>> fields{{AdiSoyadi, tr("Adı Soyadı :")},
                                                        {TCno, tr("TC Kimlik No: ")},
                                                        {AnneBabaAdi, tr("Anne-Baba Adı :")},
                                                        {DogumTarihi, tr("Doğum Tarihi :")},
                                                        {OlumTarihi, tr("Ölüm Tarihi :")},
                                                        {OlumSaati, tr("Ölüm Saati :")},
                                                        {Tutar, tr("Terekenin tamamı : ")},
                                                        {Techiz, tr("Teçhiz ve tekfin giderleri : ")},
                                                        {Borc, tr("Borçlar : ")}};
    // The first six entries pair with the text fields and the last three with the amount fields,
    // in the order m_labels was filled. Example accessible name: "TC Kimlik No: " trims to "TC
    // Kimlik No:", loses the colon, and ends as "TC Kimlik No".
    for (qsizetype i = 0; i < fields.size(); ++i) {
        m_labels[i]->setText(fields[i].second);
        fields[i].first->setAccessibleName(QString(fields[i].second).trimmed().remove(u':').trimmed());
    }
    const QStringList reminder{
        tr("Mirasın dağılımında yapmanız gerekenler:"),
        tr("1 - Önce murisin (ölen kimsenin) kefenlenme, gömülme masrafları çıkarılır."),
        tr("Murisin bıraktığı terike bunları karşılamazsa murisin nafakası kimin üzerine vacipse bu masraflar ona "
           "ait olur."),
        tr("2 - BORÇ : Murise ait borç var ise mirastan ödenecek."),
        tr("3 - VASİYET : Muris bir vasiyette bulunmuşsa, mirastan borçlar düşüldükten sonra kalan"),
        tr("kısmın 3 te 1 ini geçmeyecek şekilde vasiyet ettiği kurum kişi yada vb yerlere verilecek."),
        tr("(Not : Miras dağılımında hazır bulunan yetim, fakir fukarayıda sevindirecek bir pay verilmeli.)")};
    // The loop runs over m_reminder's seven labels and indexes the reminder list, which has seven
    // entries too.
    for (qsizetype i = 0; i < m_reminder.size(); ++i)
        m_reminder[i]->setText(reminder[i]);
    m_mehir->setText(tr("(Ödenmemiş mehir de murisin borcudur. Vasiyetler, mirasçılar girildikten sonra "
                        "\"Tereke ve Vasiyet\" sayfasında yazılır.)"));
    Button1->setText(tr("Devam Et"));
    Button1->setAccessibleName(tr("Devam Et"));
}

void TBilgiF::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void TBilgiF::showEvent(QShowEvent *event)
{
    // Each showing starts empty, so a reused form carries nothing over from the last case.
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
        // Enter acts only when the button itself has focus; anywhere else it is swallowed. Esc and
        // other keys go on to QDialog, which rejects on Esc.
        if (Button1->hasFocus())
            Button1Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

TBilgiF::Entry TBilgiF::ask()
{
    // Cleared before every run, so a form closed without "Devam Et" reports no estate, even if an
    // earlier run accepted one.
    m_accepted.reset();
    // The dialog's result code is not read; whether m_accepted is set is what tells the caller how
    // the form closed.
    exec();
    // The particulars are returned however the form was closed.
    return {{AdiSoyadi->text(), TCno->text(), AnneBabaAdi->text(), DogumTarihi->text(), OlumTarihi->text(),
             OlumSaati->text()},
            m_accepted};
}

void TBilgiF::Button1Click()
{
    // An emptied field counts as 0; a text that is no amount is refused by its field, and the form
    // stays open on it.
    const std::optional<Money> gross = Tutar->amount(), funeral = Techiz->amount(), debts = Borc->amount();
    // The amounts are checked in the order Tutar, Techiz, Borc. Focus goes to the first one that
    // did not parse, and the form stays open.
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
    // m_accepted is set before accept(), so ask sees it once exec returns.
    m_accepted = estate;
    accept();
}

/*
 * Builds the settlement page for one division and keeps it in step with the session. refresh reads
 * the division's SettlementInput and fills the funeral field, the creditor and bequest lists, the
 * view buttons, and the consent choice and list. It raises m_refreshing while doing so, so the
 * signals those setters send do not write back. Each user action builds the new value (a whole
 * creditor or bequest list, or a mode with the ticked heirs) and hands it to apply. apply runs the
 * session call, shows a VarzunError's message, refreshes and emits changed. showDivision switches
 * the division; retranslate and changeEvent renew the texts in a new language.
 */
#include "SettlementPanel.h"

#include "BequestDialog.h"
#include "CreditorDialog.h"
#include "EntryDialogParts.h"
#include "case/CaseSession.h"
#include "case/IUserPrompt.h"
#include "settings/ProgramLanguage.h"
#include "settlement/SettlementTexts.h"
#include "storage/VarzunError.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Makes a named push button with auto-default turned off, so it never becomes the button that
// Enter presses while it has focus in a dialog.
QPushButton *button(const QString &name)
{
    auto *b = new QPushButton;
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// A button's text, and its accessible name: the text without its mnemonic and its dots.
void setButtonText(QPushButton *b, const QString &text)
{
    b->setText(text);
    // For example, "Borç &Ekle..." is shown with its mnemonic and named "Borç Ekle" for screen
    // readers.
    b->setAccessibleName(QString(text).remove(u'&').remove(u"..."_s));
}

QListWidget *list(const QString &name)
{
    auto *l = new QListWidget;
    l->setObjectName(name);
    // Each list is capped at 90 pixels high; longer contents scroll.
    l->setMaximumHeight(90);
    return l;
}

} // namespace

// The widgets are built top to bottom in the page's order. Each label's buddy takes its mnemonic
// key to the field it names.
SettlementPanel::SettlementPanel(CaseSession &session, IUserPrompt &prompt, QWidget *parent)
    : QWidget(parent), m_session(session), m_prompt(prompt)
{
    setObjectName(u"settlementPanel"_s);
    auto *layout = new QVBoxLayout(this);

    // Whose estate the page settles: the first deceased's or a dead heir's own.
    m_title = new QLabel;
    m_title->setObjectName(u"settlementDivision"_s);
    // Keyboard selection lets the title be reached and read without the mouse.
    m_title->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    layout->addWidget(m_title);

    auto *funeralRow = new QHBoxLayout;
    m_funeralLabel = new QLabel;
    // Refusal messages from the funeral field are passed to the prompt's showMessage.
    m_funeral =
        moneyField(u"funeralField"_s, QString(), this, [this](const QString &why) { m_prompt.showMessage(why); });
    m_funeralLabel->setBuddy(m_funeral);
    funeralRow->addWidget(m_funeralLabel);
    funeralRow->addWidget(m_funeral, 1);
    layout->addLayout(funeralRow);
    // editingFinished is sent on Enter and when focus leaves the field; commitFuneral reads the
    // amount then.
    connect(m_funeral, &QLineEdit::editingFinished, this, &SettlementPanel::commitFuneral);

    m_debtsLabel = new QLabel;
    m_debtsLabel->setWordWrap(true);
    m_creditors = list(u"creditorList"_s);
    m_debtsLabel->setBuddy(m_creditors);
    auto *debtButtons = new QHBoxLayout;
    m_addCreditor = button(u"addCreditorButton"_s);
    m_removeCreditor = button(u"removeCreditorButton"_s);
    debtButtons->addWidget(m_addCreditor);
    debtButtons->addWidget(m_removeCreditor);
    debtButtons->addStretch();
    layout->addWidget(m_debtsLabel);
    layout->addWidget(m_creditors);
    layout->addLayout(debtButtons);
    connect(m_addCreditor, &QPushButton::clicked, this, &SettlementPanel::addCreditor);
    connect(m_removeCreditor, &QPushButton::clicked, this, &SettlementPanel::removeCreditor);

    m_bequestsLabel = new QLabel;
    m_bequests = list(u"bequestList"_s);
    m_bequestsLabel->setBuddy(m_bequests);
    auto *bequestButtons = new QHBoxLayout;
    m_addBequest = button(u"addBequestButton"_s);
    m_removeBequest = button(u"removeBequestButton"_s);
    bequestButtons->addWidget(m_addBequest);
    bequestButtons->addWidget(m_removeBequest);
    bequestButtons->addStretch();
    layout->addWidget(m_bequestsLabel);
    layout->addWidget(m_bequests);
    layout->addLayout(bequestButtons);
    connect(m_addBequest, &QPushButton::clicked, this, &SettlementPanel::addBequest);
    connect(m_removeBequest, &QPushButton::clicked, this, &SettlementPanel::removeBequest);

    // The two Hanafi views on sharing the third, as the two methods of the distant kindred.
    m_viewLabel = new QLabel;
    m_viewLabel->setWordWrap(true);
    m_ebuHanife = new QRadioButton;
    m_ebuHanife->setObjectName(u"ebuHanifeView"_s);
    m_imameyn = new QRadioButton;
    m_imameyn->setObjectName(u"imameynView"_s);
    auto *views = new QButtonGroup(this);
    views->addButton(m_ebuHanife);
    views->addButton(m_imameyn);
    // Ebu Hanife stays checked only until refresh shows the session's view.
    m_ebuHanife->setChecked(true);
    layout->addWidget(m_viewLabel);
    layout->addWidget(m_ebuHanife);
    layout->addWidget(m_imameyn);
    // clicked, unlike toggled, is not sent by setChecked, so refresh setting a button never
    // commits a view.
    connect(m_ebuHanife, &QRadioButton::clicked, this, &SettlementPanel::commitView);
    connect(m_imameyn, &QRadioButton::clicked, this, &SettlementPanel::commitView);

    m_consentLabel = new QLabel;
    m_consentLabel->setWordWrap(true);
    m_consent = new QComboBox;
    m_consent->setObjectName(u"consentChoice"_s);
    for (ConsentMode mode : {ConsentMode::Nobody, ConsentMode::Everybody, ConsentMode::Selected})
        m_consent->addItem(QString(), int(mode));
    m_consentLabel->setBuddy(m_consent);
    m_consentingHeirs = list(u"consentingHeirs"_s);
    layout->addWidget(m_consentLabel);
    layout->addWidget(m_consent);
    layout->addWidget(m_consentingHeirs);
    layout->addStretch();
    // retranslate runs only once every widget exists, since it sets text on each of them.
    retranslate();
    // Connected only after the entries exist, so the first addItem making index 0 current commits
    // nothing.
    connect(m_consent, &QComboBox::currentIndexChanged, this, &SettlementPanel::commitConsent);
    // Ticking or unticking an heir sends itemChanged, and the whole ticked set is committed again.
    connect(m_consentingHeirs, &QListWidget::itemChanged, this, &SettlementPanel::commitConsent);
}

void SettlementPanel::retranslate()
{
    // The title names a division; the main window gives it again in the new language.
    if (!m_titled)
        m_title->setText(tr("1. Muris"));
    m_title->setAccessibleName(tr("Terekesi gösterilen bölüm"));
    m_funeralLabel->setText(tr("&Teçhiz ve tekfin giderleri :"));
    m_funeral->setAccessibleName(tr("Teçhiz ve tekfin giderleri"));
    m_debtsLabel->setText(tr("&Borçlar (ödenmemiş mehir de murisin borcudur) :"));
    m_creditors->setAccessibleName(tr("Borçlar"));
    setButtonText(m_addCreditor, tr("Borç &Ekle..."));
    setButtonText(m_removeCreditor, tr("Borcu &Sil"));
    m_bequestsLabel->setText(tr("&Vasiyetler :"));
    m_bequests->setAccessibleName(tr("Vasiyetler"));
    setButtonText(m_addBequest, tr("Vasiyet Ek&le..."));
    setButtonText(m_removeBequest, tr("Vasiyeti S&il"));
    m_viewLabel->setText(tr("Üçte biri aşan vasiyetler üçte biri paylaşırken :"));
    m_ebuHanife->setText(tr("İmam Ebu &Hanife"));
    m_ebuHanife->setAccessibleName(tr("İmam Ebu Hanife"));
    m_imameyn->setText(tr("İma&meyn (Ebu Yusuf ve Muhammed)"));
    m_imameyn->setAccessibleName(tr("İmameyn"));
    m_consentLabel->setText(tr("Üçte biri aşan kısma ve mirasçıya vasiyete i&zin verenler :"));
    m_consent->setAccessibleName(tr("İzin veren mirasçılar"));
    // Entries are found by their mode's data, so their order in the box does not matter here.
    m_consent->setItemText(m_consent->findData(int(ConsentMode::Nobody)), tr("hiçbiri"));
    m_consent->setItemText(m_consent->findData(int(ConsentMode::Everybody)), tr("hepsi"));
    m_consent->setItemText(m_consent->findData(int(ConsentMode::Selected)), tr("seçilenler"));
    m_consentingHeirs->setAccessibleName(tr("İzin veren mirasçılar listesi"));
}

void SettlementPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // The lists hold the session's texts (a debt's unnamed creditor, a bequest's sentence).
        refresh();
    }
    QWidget::changeEvent(event);
}

int SettlementPanel::division() const
{
    // A division that no longer exists falls back to 0. With two divisions and m_division 3, the
    // page shows division 0, while m_division itself is kept.
    return m_division < m_session.divisionCount() ? m_division : 0;
}

void SettlementPanel::showDivision(int division, const QString &title)
{
    // Another division's value replaces whatever was being typed for the one before.
    if (division != m_division) {
        // Guarded like refresh. This write happens even while the field has focus, which refresh
        // skips.
        m_refreshing = true;
        m_funeral->setText(m_session.settlementInput(division).funeralDigits);
        m_refreshing = false;
    }
    // Stored unchecked; division() handles a value out of range.
    m_division = division;
    m_titled = true;
    m_title->setText(title);
    m_title->setAccessibleDescription(title);
    refresh();
}

void SettlementPanel::refresh()
{
    // While this is raised, commitFuneral and commitConsent return at once. That way the setters
    // below, which send itemChanged and currentIndexChanged, write nothing back to the session.
    m_refreshing = true;
    const SettlementInput s = m_session.settlementInput(division());
    // A focused field keeps what the user is typing; that value is committed on editingFinished.
    if (!m_funeral->hasFocus())
        m_funeral->setText(s.funeralDigits);
    m_creditors->clear();
    // Row i of the list is creditor i of the input, which removeCreditor relies on when it removes
    // by row.
    for (qsizetype i = 0; i < s.creditors.size(); ++i) {
        m_creditors->addItem(SettlementTexts::creditorName(s.creditors, i) + u": "_s +
                             ProgramLanguage::estate(s.creditors[i].amountDigits));
    }
    m_bequests->clear();
    for (const Bequest &b : s.bequests)
        m_bequests->addItem(SettlementTexts::bequestText(b));
    m_removeCreditor->setEnabled(!s.creditors.isEmpty());
    m_removeBequest->setEnabled(!s.bequests.isEmpty());
    (s.view == BequestView::Imameyn ? m_imameyn : m_ebuHanife)->setChecked(true);
    m_consent->setCurrentIndex(m_consent->findData(int(s.consent)));
    m_consentingHeirs->clear();
    // One item per result row, labelled "lineNo. name", with the person number stored in
    // Qt::UserRole. Under Everybody every item is ticked; otherwise only those in consentingHeirs
    // are.
    for (const ResultRow &r : m_session.result(division()).rows) {
        auto *item = new QListWidgetItem(u"%1. %2"_s.arg(r.lineNo).arg(r.name.trimmed()), m_consentingHeirs);
        item->setData(Qt::UserRole, r.person);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(
            s.consent == ConsentMode::Everybody || s.consentingHeirs.contains(r.person) ? Qt::Checked : Qt::Unchecked);
    }
    // Ticks can be changed only when the mode is Selected.
    m_consentingHeirs->setEnabled(s.consent == ConsentMode::Selected);
    m_refreshing = false;
}

void SettlementPanel::apply(const std::function<void()> &change)
{
    // change runs at once, so lambdas that capture locals by reference stay valid for the call.
    try {
        change();
    } catch (const VarzunError &e) {
        m_prompt.showDetailedMessage(e.message(), e.detail());
    }
    // refresh and changed() follow whether or not the change threw, so after a refusal the page
    // shows the session's values again.
    refresh();
    emit changed();
}

void SettlementPanel::commitFuneral()
{
    if (m_refreshing)
        return;
    // amount() reports a text that is no amount and puts back the last amount; in that case
    // nothing is committed.
    const std::optional<Money> amount = m_funeral->amount();
    if (!amount)
        return;
    const QString digits = amount->liraDigits();
    // An unchanged value, such as "1500" typed over "1500", makes no session step and sends no
    // changed().
    if (digits == m_session.settlementInput(division()).funeralDigits)
        return;
    apply([&] { m_session.setFuneral(division(), digits); });
}

void SettlementPanel::addCreditor()
{
    // Made on first use and kept as the panel's child for later asks.
    if (!m_creditorDialog)
        m_creditorDialog = new CreditorDialog(this);
    if (const std::optional<Creditor> c = m_creditorDialog->ask(m_prompt)) {
        // The session takes the whole list, so the new creditor is appended to a copy of the
        // current one.
        QList<Creditor> all = m_session.settlementInput(division()).creditors;
        all << *c;
        apply([&] { m_session.setCreditors(division(), all); });
    }
}

void SettlementPanel::removeCreditor()
{
    // With no current row, the last row goes. Three debts and no selection remove row 2; an empty
    // list gives -1 and nothing happens.
    const int row = m_creditors->currentRow() < 0 ? m_creditors->count() - 1 : m_creditors->currentRow();
    QList<Creditor> all = m_session.settlementInput(division()).creditors;
    // Also skips a list row that the input no longer has.
    if (row < 0 || row >= all.size())
        return;
    all.removeAt(row);
    apply([&] { m_session.setCreditors(division(), all); });
}

void SettlementPanel::addBequest()
{
    if (!m_bequestDialog)
        m_bequestDialog = new BequestDialog(this);
    QList<BequestDialog::HeirChoice> heirs;
    // The dialog offers the same heirs as the consent list, labelled the same way.
    for (const ResultRow &r : m_session.result(division()).rows)
        heirs << BequestDialog::HeirChoice{r.person, u"%1. %2"_s.arg(r.lineNo).arg(r.name.trimmed())};
    if (const std::optional<Bequest> b = m_bequestDialog->ask(heirs, m_prompt)) {
        QList<Bequest> all = m_session.settlementInput(division()).bequests;
        all << *b;
        apply([&] { m_session.setBequests(division(), all); });
    }
}

void SettlementPanel::removeBequest()
{
    // Same choice of row as removeCreditor: the current row, or the last when none is current.
    const int row = m_bequests->currentRow() < 0 ? m_bequests->count() - 1 : m_bequests->currentRow();
    QList<Bequest> all = m_session.settlementInput(division()).bequests;
    if (row < 0 || row >= all.size())
        return;
    all.removeAt(row);
    apply([&] { m_session.setBequests(division(), all); });
}

void SettlementPanel::commitView()
{
    // Reads whichever button is checked rather than the sender, so a click on either writes the
    // current choice.
    apply([&] {
        m_session.setBequestView(division(), m_imameyn->isChecked() ? BequestView::Imameyn : BequestView::EbuHanife);
    });
}

void SettlementPanel::commitConsent()
{
    if (m_refreshing)
        return;
    // Each entry's data holds a ConsentMode as an int, so it converts back directly.
    const auto mode = ConsentMode(m_consent->currentData().toInt());
    QSet<qint64> ticked;
    for (int i = 0; i < m_consentingHeirs->count(); ++i) {
        const QListWidgetItem *item = m_consentingHeirs->item(i);
        if (item->checkState() == Qt::Checked)
            ticked << item->data(Qt::UserRole).toLongLong();
    }
    // Choosing "seçilenler" starts from nobody ticked unless some were.
    if (mode == ConsentMode::Selected && m_session.settlementInput(division()).consent == ConsentMode::Everybody)
        ticked.clear();
    // The mode and the ticked set go to the session together in one call.
    apply([&] { m_session.setConsent(division(), mode, ticked); });
}

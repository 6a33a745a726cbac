#include "SettlementPanel.h"

#include "BequestDialog.h"
#include "CreditorDialog.h"
#include "EntryDialogParts.h"
#include "settlement/SettlementTexts.h"
#include "case/CaseSession.h"
#include "case/IUserPrompt.h"
#include "results/TurkishNumber.h"
#include "storage/VarzunError.h"

#include <QButtonGroup>
#include <QComboBox>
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

QPushButton *button(const QString &text, const QString &name)
{
    auto *b = new QPushButton(text);
    b->setObjectName(name);
    b->setAccessibleName(QString(text).remove(u'&').remove(u"..."_s));
    b->setAutoDefault(false);
    return b;
}

QListWidget *list(const QString &name, const QString &accessibleName)
{
    auto *l = new QListWidget;
    l->setObjectName(name);
    l->setAccessibleName(accessibleName);
    l->setMaximumHeight(90);
    return l;
}

} // namespace

SettlementPanel::SettlementPanel(CaseSession &session, IUserPrompt &prompt, QWidget *parent)
    : QWidget(parent), m_session(session), m_prompt(prompt)
{
    setObjectName(u"settlementPanel"_s);
    auto *layout = new QVBoxLayout(this);

    // Whose estate the page settles: the first deceased's or a dead heir's own.
    m_title = new QLabel(u"1. Muris"_s);
    m_title->setObjectName(u"settlementDivision"_s);
    m_title->setAccessibleName(u"Terekesi gösterilen bölüm"_s);
    m_title->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    layout->addWidget(m_title);

    auto *funeralRow = new QHBoxLayout;
    auto *funeralLabel = new QLabel(u"&Teçhiz ve tekfin giderleri :"_s);
    m_funeral = moneyField(u"funeralField"_s, u"Teçhiz ve tekfin giderleri"_s, this,
                           [this](const QString &why) { m_prompt.showMessage(why); });
    funeralLabel->setBuddy(m_funeral);
    funeralRow->addWidget(funeralLabel);
    funeralRow->addWidget(m_funeral, 1);
    layout->addLayout(funeralRow);
    connect(m_funeral, &QLineEdit::editingFinished, this, &SettlementPanel::commitFuneral);

    auto *debtsLabel = new QLabel(u"&Borçlar (ödenmemiş mehir de murisin borcudur) :"_s);
    debtsLabel->setWordWrap(true);
    m_creditors = list(u"creditorList"_s, u"Borçlar"_s);
    debtsLabel->setBuddy(m_creditors);
    auto *debtButtons = new QHBoxLayout;
    auto *addCreditor = button(u"Borç &Ekle..."_s, u"addCreditorButton"_s);
    m_removeCreditor = button(u"Borcu &Sil"_s, u"removeCreditorButton"_s);
    debtButtons->addWidget(addCreditor);
    debtButtons->addWidget(m_removeCreditor);
    debtButtons->addStretch();
    layout->addWidget(debtsLabel);
    layout->addWidget(m_creditors);
    layout->addLayout(debtButtons);
    connect(addCreditor, &QPushButton::clicked, this, &SettlementPanel::addCreditor);
    connect(m_removeCreditor, &QPushButton::clicked, this, &SettlementPanel::removeCreditor);

    auto *bequestsLabel = new QLabel(u"&Vasiyetler :"_s);
    m_bequests = list(u"bequestList"_s, u"Vasiyetler"_s);
    bequestsLabel->setBuddy(m_bequests);
    auto *bequestButtons = new QHBoxLayout;
    auto *addBequest = button(u"Vasiyet Ek&le..."_s, u"addBequestButton"_s);
    m_removeBequest = button(u"Vasiyeti S&il"_s, u"removeBequestButton"_s);
    bequestButtons->addWidget(addBequest);
    bequestButtons->addWidget(m_removeBequest);
    bequestButtons->addStretch();
    layout->addWidget(bequestsLabel);
    layout->addWidget(m_bequests);
    layout->addLayout(bequestButtons);
    connect(addBequest, &QPushButton::clicked, this, &SettlementPanel::addBequest);
    connect(m_removeBequest, &QPushButton::clicked, this, &SettlementPanel::removeBequest);

    // The two Hanafi views on sharing the third, as the two methods of the distant kindred.
    auto *viewLabel = new QLabel(u"Üçte biri aşan vasiyetler üçte biri paylaşırken :"_s);
    viewLabel->setWordWrap(true);
    m_ebuHanife = new QRadioButton(u"İmam Ebu &Hanife"_s);
    m_ebuHanife->setObjectName(u"ebuHanifeView"_s);
    m_ebuHanife->setAccessibleName(u"İmam Ebu Hanife"_s);
    m_imameyn = new QRadioButton(u"İma&meyn (Ebu Yusuf ve Muhammed)"_s);
    m_imameyn->setObjectName(u"imameynView"_s);
    m_imameyn->setAccessibleName(u"İmameyn"_s);
    auto *views = new QButtonGroup(this);
    views->addButton(m_ebuHanife);
    views->addButton(m_imameyn);
    m_ebuHanife->setChecked(true);
    layout->addWidget(viewLabel);
    layout->addWidget(m_ebuHanife);
    layout->addWidget(m_imameyn);
    connect(m_ebuHanife, &QRadioButton::clicked, this, &SettlementPanel::commitView);
    connect(m_imameyn, &QRadioButton::clicked, this, &SettlementPanel::commitView);

    auto *consentLabel = new QLabel(u"Üçte biri aşan kısma ve mirasçıya vasiyete i&zin verenler :"_s);
    consentLabel->setWordWrap(true);
    m_consent = new QComboBox;
    m_consent->setObjectName(u"consentChoice"_s);
    m_consent->setAccessibleName(u"İzin veren mirasçılar"_s);
    m_consent->addItem(u"hiçbiri"_s, int(ConsentMode::Nobody));
    m_consent->addItem(u"hepsi"_s, int(ConsentMode::Everybody));
    m_consent->addItem(u"seçilenler"_s, int(ConsentMode::Selected));
    consentLabel->setBuddy(m_consent);
    m_consentingHeirs = list(u"consentingHeirs"_s, u"İzin veren mirasçılar listesi"_s);
    layout->addWidget(consentLabel);
    layout->addWidget(m_consent);
    layout->addWidget(m_consentingHeirs);
    layout->addStretch();
    connect(m_consent, &QComboBox::currentIndexChanged, this, &SettlementPanel::commitConsent);
    connect(m_consentingHeirs, &QListWidget::itemChanged, this, &SettlementPanel::commitConsent);
}

int SettlementPanel::division() const
{
    return m_division < m_session.divisionCount() ? m_division : 0;
}

void SettlementPanel::showDivision(int division, const QString &title)
{
    // Another division's value replaces whatever was being typed for the one before.
    if (division != m_division) {
        m_refreshing = true;
        m_funeral->setText(m_session.settlementInput(division).funeralDigits);
        m_refreshing = false;
    }
    m_division = division;
    m_title->setText(title);
    m_title->setAccessibleDescription(title);
    refresh();
}

void SettlementPanel::refresh()
{
    m_refreshing = true;
    const SettlementInput s = m_session.settlementInput(division());
    if (!m_funeral->hasFocus())
        m_funeral->setText(s.funeralDigits);
    m_creditors->clear();
    for (qsizetype i = 0; i < s.creditors.size(); ++i) {
        m_creditors->addItem(SettlementTexts::creditorName(s.creditors, i) + u": "_s +
                             TurkishNumber::estate(s.creditors[i].amountDigits));
    }
    m_bequests->clear();
    for (const Bequest &b : s.bequests)
        m_bequests->addItem(SettlementTexts::bequestText(b));
    m_removeCreditor->setEnabled(!s.creditors.isEmpty());
    m_removeBequest->setEnabled(!s.bequests.isEmpty());
    (s.view == BequestView::Imameyn ? m_imameyn : m_ebuHanife)->setChecked(true);
    m_consent->setCurrentIndex(m_consent->findData(int(s.consent)));
    m_consentingHeirs->clear();
    for (const ResultRow &r : m_session.result(division()).rows) {
        auto *item = new QListWidgetItem(u"%1. %2"_s.arg(r.lineNo).arg(r.name.trimmed()), m_consentingHeirs);
        item->setData(Qt::UserRole, r.person);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(s.consent == ConsentMode::Everybody || s.consentingHeirs.contains(r.person)
                                ? Qt::Checked
                                : Qt::Unchecked);
    }
    m_consentingHeirs->setEnabled(s.consent == ConsentMode::Selected);
    m_refreshing = false;
}

void SettlementPanel::apply(const std::function<void()> &change)
{
    try {
        change();
    } catch (const VarzunError &e) {
        m_prompt.showDetailedMessage(e.message(), e.detail());
    }
    refresh();
    emit changed();
}

void SettlementPanel::commitFuneral()
{
    if (m_refreshing)
        return;
    const std::optional<Money> amount = m_funeral->amount();
    if (!amount)
        return;
    const QString digits = amount->liraDigits();
    if (digits == m_session.settlementInput(division()).funeralDigits)
        return;
    apply([&] { m_session.setFuneral(division(), digits); });
}

void SettlementPanel::addCreditor()
{
    if (!m_creditorDialog)
        m_creditorDialog = new CreditorDialog(this);
    if (const std::optional<Creditor> c = m_creditorDialog->ask(m_prompt)) {
        QList<Creditor> all = m_session.settlementInput(division()).creditors;
        all << *c;
        apply([&] { m_session.setCreditors(division(), all); });
    }
}

void SettlementPanel::removeCreditor()
{
    const int row = m_creditors->currentRow() < 0 ? m_creditors->count() - 1 : m_creditors->currentRow();
    QList<Creditor> all = m_session.settlementInput(division()).creditors;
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
    const int row = m_bequests->currentRow() < 0 ? m_bequests->count() - 1 : m_bequests->currentRow();
    QList<Bequest> all = m_session.settlementInput(division()).bequests;
    if (row < 0 || row >= all.size())
        return;
    all.removeAt(row);
    apply([&] { m_session.setBequests(division(), all); });
}

void SettlementPanel::commitView()
{
    apply([&] {
        m_session.setBequestView(division(), m_imameyn->isChecked() ? BequestView::Imameyn : BequestView::EbuHanife);
    });
}

void SettlementPanel::commitConsent()
{
    if (m_refreshing)
        return;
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
    apply([&] { m_session.setConsent(division(), mode, ticked); });
}

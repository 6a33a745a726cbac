/*
 * Shows two case-wide choices as combo boxes whose entries carry their values as data. One is how
 * many children are reserved for an unborn child (1 to 4); the other is the HunsaView. The user's
 * pick is written to the session from the activated signal. Each CaseSession::changed runs
 * refresh, which selects the entries matching the session's state while m_refreshing is raised.
 * retranslate names the entries by position.
 */
#include "SuppositionChoicesPanel.h"

#include "case/CaseSession.h"
#include "case/IUserPrompt.h"
#include "storage/VarzunError.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>

SuppositionChoicesPanel::SuppositionChoicesPanel(CaseSession &session, IUserPrompt &prompt, QWidget *parent)
    : QWidget(parent), m_session(session), m_prompt(prompt)
{
    setObjectName(QStringLiteral("SuppositionChoicesPanel"));
    auto *form = new QFormLayout(this);
    m_reserved = new QComboBox(this);
    m_reserved->setObjectName(QStringLiteral("UnbornReserved"));
    // The entries' texts are set with the other texts.
    for (const int children : {1, 2, 3, 4})
        m_reserved->addItem(QString(), children);
    m_view = new QComboBox(this);
    m_view->setObjectName(QStringLiteral("HunsaView"));
    for (const HunsaView view : {HunsaView::EbuHanife, HunsaView::EbuYusuf, HunsaView::Muhammed})
        m_view->addItem(QString(), int(view));
    auto *reservedLabel = m_reservedLabel = new QLabel(this);
    reservedLabel->setBuddy(m_reserved);
    auto *viewLabel = m_viewLabel = new QLabel(this);
    viewLabel->setBuddy(m_view);
    retranslate();
    // The panel sits in the narrow settlement page: each label above its choice, and the choices no
    // wider than the page (their lists open as wide as their longest entry).
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    for (QComboBox *choice : {m_reserved, m_view}) {
        choice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // The boxes ask for room for at least 16 characters, whatever their entries' lengths.
        choice->setMinimumContentsLength(16);
    }
    form->addRow(reservedLabel, m_reserved);
    form->addRow(viewLabel, m_view);
    setTabOrder(m_reserved, m_view);

    // activated comes only from the user, never from setCurrentIndex in refresh; m_refreshing
    // guards besides.
    connect(m_reserved, &QComboBox::activated, this, [this](int index) {
        if (m_refreshing)
            return;
        try {
            m_session.setUnbornReserved(m_reserved->itemData(index).toInt());
        } catch (const VarzunError &e) {
            // A refused count is reported, and refresh puts back the count the session still
            // holds.
            m_prompt.showMessage(e.message());
            refresh();
        }
    });
    connect(m_view, &QComboBox::activated, this, [this](int index) {
        // The index's data converts back to the HunsaView it was added as.
        if (!m_refreshing)
            m_session.setHunsaView(HunsaView(m_view->itemData(index).toInt()));
    });
    connect(&m_session, &CaseSession::changed, this, &SuppositionChoicesPanel::refresh);
    refresh();
}

void SuppositionChoicesPanel::refresh()
{
    m_refreshing = true;
    const SuppositionChoices &c = m_session.state().suppositions;
    // A count with no entry makes findData return -1, which leaves the box with no entry selected.
    m_reserved->setCurrentIndex(m_reserved->findData(c.unbornReserved));
    m_view->setCurrentIndex(m_view->findData(int(c.hunsaView)));
    m_refreshing = false;
}

void SuppositionChoicesPanel::retranslate()
{
    const QStringList reserved{tr("Bir çocuk (İmam Ebu Yusuf; fetva)"), tr("İki çocuk"), tr("Üç çocuk"),
                               tr("Dört çocuk (İmam Ebu Hanife, İbnü'l-Mübarek rivayeti)")};
    for (int i = 0; i < reserved.size(); ++i)
        m_reserved->setItemText(i, reserved[i]);
    m_reserved->setAccessibleName(tr("Cenin için ayrılacak çocuk sayısı"));
    const QStringList views{tr("İmam Ebu Hanife (fetva)"), tr("İmam Ebu Yusuf"), tr("İmam Muhammed")};
    for (int i = 0; i < views.size(); ++i)
        m_view->setItemText(i, views[i]);
    m_view->setAccessibleName(tr("Hünsanın payında görüş"));
    m_reservedLabel->setText(tr("&Cenin için ayrılan:"));
    m_viewLabel->setText(tr("&Hünsa için görüş:"));
}

void SuppositionChoicesPanel::changeEvent(QEvent *event)
{
    // The base class handles the event first; only a language change renews the texts.
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

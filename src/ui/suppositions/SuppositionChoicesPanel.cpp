#include "SuppositionChoicesPanel.h"

#include "case/CaseSession.h"
#include "case/IUserPrompt.h"
#include "storage/VarzunError.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

SuppositionChoicesPanel::SuppositionChoicesPanel(CaseSession &session, IUserPrompt &prompt, QWidget *parent)
    : QWidget(parent), m_session(session), m_prompt(prompt)
{
    setObjectName(QStringLiteral("SuppositionChoicesPanel"));
    auto *form = new QFormLayout(this);
    m_reserved = new QComboBox(this);
    m_reserved->setObjectName(QStringLiteral("UnbornReserved"));
    m_reserved->addItem(tr("Bir çocuk (İmam Ebu Yusuf; fetva)"), 1);
    m_reserved->addItem(tr("İki çocuk"), 2);
    m_reserved->addItem(tr("Üç çocuk"), 3);
    m_reserved->addItem(tr("Dört çocuk (İmam Ebu Hanife, İbnü'l-Mübarek rivayeti)"), 4);
    m_reserved->setAccessibleName(tr("Cenin için ayrılacak çocuk sayısı"));
    m_view = new QComboBox(this);
    m_view->setObjectName(QStringLiteral("HunsaView"));
    m_view->addItem(tr("İmam Ebu Hanife (fetva)"), int(HunsaView::EbuHanife));
    m_view->addItem(tr("İmam Ebu Yusuf"), int(HunsaView::EbuYusuf));
    m_view->addItem(tr("İmam Muhammed"), int(HunsaView::Muhammed));
    m_view->setAccessibleName(tr("Hünsanın payında görüş"));
    auto *reservedLabel = new QLabel(tr("&Cenin için ayrılan:"), this);
    reservedLabel->setBuddy(m_reserved);
    auto *viewLabel = new QLabel(tr("&Hünsa için görüş:"), this);
    viewLabel->setBuddy(m_view);
    // The panel sits in the narrow settlement page: each label above its choice, and the choices no
    // wider than the page (their lists open as wide as their longest entry).
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    for (QComboBox *choice : {m_reserved, m_view}) {
        choice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        choice->setMinimumContentsLength(16);
    }
    form->addRow(reservedLabel, m_reserved);
    form->addRow(viewLabel, m_view);
    setTabOrder(m_reserved, m_view);

    connect(m_reserved, &QComboBox::activated, this, [this](int index) {
        if (m_refreshing)
            return;
        try {
            m_session.setUnbornReserved(m_reserved->itemData(index).toInt());
        } catch (const VarzunError &e) {
            m_prompt.showMessage(e.message());
            refresh();
        }
    });
    connect(m_view, &QComboBox::activated, this, [this](int index) {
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
    m_reserved->setCurrentIndex(m_reserved->findData(c.unbornReserved));
    m_view->setCurrentIndex(m_view->findData(int(c.hunsaView)));
    m_refreshing = false;
}

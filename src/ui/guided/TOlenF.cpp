/*
 * Asks whether the deceased was a man or a woman with two radio buttons in one group. Each showing
 * checks "man" again and gives it focus, so an earlier answer is not carried over. "Devam >"
 * stores 1 for a man or 0 for a woman and then accepts. "Vazgeç" and Esc reject and leave the
 * stored answer as it was.
 */
#include "TOlenF.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TOlenF::TOlenF(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"OlenF"_s);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    Label1 = new QLabel;
    Label1->setObjectName(u"Label1"_s);
    RadioButton1 = new QRadioButton;
    RadioButton1->setObjectName(u"RadioButton1"_s);
    RadioButton2 = new QRadioButton;
    RadioButton2->setObjectName(u"RadioButton2"_s);
    // The group is exclusive, so only one of the two buttons is checked at a time.
    auto *group = new QButtonGroup(this);
    group->addButton(RadioButton1);
    group->addButton(RadioButton2);
    Button1 = new QPushButton;
    Button1->setObjectName(u"Button1"_s);
    Button1->setDefault(true);
    Button2 = new QPushButton;
    Button2->setObjectName(u"Button2"_s);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(RadioButton1);
    layout->addWidget(RadioButton2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    layout->addLayout(buttons);
    // The arrow keys move between the two answers; Enter confirms.
    setTabOrder(RadioButton1, Button1);
    setTabOrder(Button1, Button2);

    connect(Button1, &QPushButton::clicked, this, &TOlenF::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TOlenF::Button2Click);
    retranslate();
}

void TOlenF::retranslate()
{
    setWindowTitle(tr("Adım Adım Seçim"));
    Label1->setText(tr("Lütfen Seçim Yapınız."));
    RadioButton1->setText(tr("Ölen Kişi Erkek"));
    RadioButton2->setText(tr("Ölen Kişi Kadın"));
    Button1->setText(tr("Devam >"));
    Button2->setText(tr("Vazgeç"));
    // Accessible names follow the visible texts, so they change with every language change.
    for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{RadioButton1, RadioButton2, Button1, Button2})
        b->setAccessibleName(b->text());
}

void TOlenF::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void TOlenF::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TOlenF::FormShow()
{
    RadioButton1->setChecked(true);
    RadioButton1->setFocus();
}

void TOlenF::Button1Click()
{
    // Anything but "woman" counts as a man.
    m_olen = RadioButton2->isChecked() ? 0 : 1;
    accept();
}

void TOlenF::Button2Click()
{
    QDialog::reject();
}

void TOlenF::reject()
{
    Button2Click();
}

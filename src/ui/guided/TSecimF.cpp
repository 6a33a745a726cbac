/*
 * Edits the four yes/no answers of one heir line. `setLine` stores the kind and title and ticks
 * the boxes. Each showing then applies `StepRules::selection` for that kind, hiding or clearing
 * the adoption questions, and `answers()` reads the boxes back. Box captions read "Evet" or
 * "Hayır" and are refreshed on every toggle, every language change and every showing. Only "Devam"
 * closes the window, because `reject` does nothing.
 */
#include "TSecimF.h"

#include "guided/StepRules.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TSecimF::TSecimF(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"SecimF"_s);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    Label6 = new QLabel;
    Label6->setObjectName(u"Label6"_s);
    Label6->setAlignment(Qt::AlignCenter);
    QFont bold = Label6->font();
    bold.setBold(true);
    Label6->setFont(bold);

    auto *grid = new QGridLayout;
    int row = 0;
    // `row` is captured by reference and advanced, so each question takes the next grid row; the
    // box becomes its label's buddy, which `retranslate` relies on to name the box.
    auto question = [&](QLabel *&label, const QString &labelName, QCheckBox *&box, const QString &boxName) {
        label = new QLabel;
        label->setObjectName(labelName);
        box = new QCheckBox;
        box->setObjectName(boxName);
        label->setBuddy(box);
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
        ++row;
        // `refreshCaption` is static, so the handler needs only the box itself.
        connect(box, &QCheckBox::toggled, this, [box] { refreshCaption(box); });
    };
    // The grid rows are Muslim, caused death, adopted in and given for adoption, in that order;
    // the widget numbers do not follow the rows.
    question(Label2, u"Label2"_s, CheckBox1, u"CheckBox1"_s);
    question(Label5, u"Label5"_s, CheckBox2, u"CheckBox2"_s);
    question(Label3, u"Label3"_s, CheckBox3, u"CheckBox3"_s);
    question(Label4, u"Label4"_s, CheckBox4, u"CheckBox4"_s);

    Button1 = new QPushButton;
    Button1->setObjectName(u"Button1"_s);
    Button1->setDefault(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label6);
    layout->addLayout(grid);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    layout->addLayout(buttons);
    setTabOrder(CheckBox1, CheckBox2);
    setTabOrder(CheckBox2, CheckBox3);
    setTabOrder(CheckBox3, CheckBox4);
    setTabOrder(CheckBox4, Button1);

    connect(Button1, &QPushButton::clicked, this, &TSecimF::Button1Click);
    retranslate();
}

void TSecimF::retranslate()
{
    setWindowTitle(tr("Seçim"));
    // Each box keeps its question as its name even where the label is hidden.
    const QList<std::pair<QLabel *, QString>> questions{{Label2, tr("Müslüman mı?")},
                                                        {Label5, tr("Ölüme Sebep mi?")},
                                                        {Label3, tr("Evlatlık Alındı mı?")},
                                                        {Label4, tr("Evlatlık Verildi mı?")}};
    for (const auto &[label, text] : questions) {
        label->setText(text);
        // Every label got its buddy in the constructor, so `buddy()` is set here.
        label->buddy()->setAccessibleName(text);
    }
    Button1->setText(tr("Devam"));
    Button1->setAccessibleName(Button1->text());
    for (QCheckBox *box : {CheckBox1, CheckBox2, CheckBox3, CheckBox4})
        refreshCaption(box);
}

void TSecimF::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void TSecimF::setLine(int murisId, const QString &title, const HeirAnswers &answers)
{
    m_kind = murisId;
    Label6->setText(title);
    CheckBox1->setChecked(answers.Musluman);
    CheckBox2->setChecked(answers.OlumSebep);
    CheckBox3->setChecked(answers.EvAl);
    CheckBox4->setChecked(answers.EvVer);
}

HeirAnswers TSecimF::answers() const
{
    HeirAnswers a;
    a.Musluman = CheckBox1->isChecked();
    a.OlumSebep = CheckBox2->isChecked();
    a.EvAl = CheckBox3->isChecked();
    a.EvVer = CheckBox4->isChecked();
    return a;
}

void TSecimF::refreshCaption(QCheckBox *box)
{
    box->setText(box->isChecked() ? tr("Evet") : tr("Hayır"));
}

void TSecimF::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TSecimF::FormShow()
{
    for (QCheckBox *box : {CheckBox1, CheckBox2, CheckBox3, CheckBox4})
        refreshCaption(box);
    // Everything is made visible first, so hiding done for an earlier line does not carry over.
    for (QWidget *w : std::initializer_list<QWidget *>{CheckBox3, CheckBox4, Label3, Label4})
        w->setVisible(true);
    // Focus on "Devam" lets Enter confirm at once.
    Button1->setFocus();
    switch (StepRules::selection(m_kind)) {
    case StepRules::Selection::NoAdoption:
        for (QWidget *w : std::initializer_list<QWidget *>{CheckBox3, CheckBox4, Label3, Label4})
            w->setVisible(false);
        break;
    case StepRules::Selection::AdoptionUnlabelled:
        // The boxes stay, showing "Hayır"; what they hold is not stored for these kinds.
        CheckBox3->setChecked(false);
        CheckBox4->setChecked(false);
        Label3->setVisible(false);
        Label4->setVisible(false);
        break;
    case StepRules::Selection::AllQuestions:
        break;
    }
}

void TSecimF::Button1Click()
{
    accept();
}

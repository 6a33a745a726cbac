/*
 * A modal language chooser. The constructor builds the title lines, the prompt, three radio
 * buttons and two buttons. chooseLanguage() records the current code and runs the dialog. Each
 * show rewrites the texts in that code's language, and done() settles the answer before exec()
 * returns. The answer is held in m_chosen, which chooseLanguage() clears, Button1Click() and
 * FormClose() fill, and chooseLanguage() returns.
 */
#include "TGirisF.h"

#include "PageColours.h"
#include "settings/SettingsTexts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TGirisF::TGirisF(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"GirisF"_s);
    setModal(true);
    PageColours::whitePage(this);

    auto *layout = new QVBoxLayout(this);
    const QStringList titles = SettingsTexts::chooserTitles();
    for (int i = 0; i < titles.size(); ++i) {
        auto *title = new QLabel(titles[i]);
        // Titles are named from one: the first is "title1", the second "title2", and so on.
        title->setObjectName(u"title%1"_s.arg(i + 1));
        title->setAlignment(Qt::AlignCenter);
        QFont font = title->font();
        font.setBold(true);
        font.setPointSize(font.pointSize() + 3);
        title->setFont(font);
        layout->addWidget(title);
    }
    layout->addSpacing(12);
    Label1 = new QLabel(u"Please, Select your language:"_s);
    Label1->setObjectName(u"Label1"_s);
    layout->addWidget(Label1);
    RadioButton1 = new QRadioButton(u"English"_s);
    RadioButton2 = new QRadioButton(u"Turkish"_s);
    RadioButton3 = new QRadioButton(u"Arabic"_s);
    RadioButton1->setObjectName(u"RadioButton1"_s);
    RadioButton2->setObjectName(u"RadioButton2"_s);
    RadioButton3->setObjectName(u"RadioButton3"_s);
    // Starting with English checked means one radio is always on, so storeSelection() finds a
    // selection.
    RadioButton1->setChecked(true);
    for (QRadioButton *radio : {RadioButton1, RadioButton2, RadioButton3})
        layout->addWidget(radio);
    layout->addSpacing(12);
    auto *buttons = new QHBoxLayout;
    Button1 = new QPushButton(u"Next"_s);
    Button2 = new QPushButton(u"Cancel"_s);
    Button1->setObjectName(u"Button1"_s);
    Button2->setObjectName(u"Button2"_s);
    Button1->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    layout->addLayout(buttons);
    connect(Button1, &QPushButton::clicked, this, &TGirisF::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TGirisF::Button2Click);
    // Only the window title follows the application's language; FormShow() sets every other text.
    retranslate();
}

void TGirisF::retranslate()
{
    setWindowTitle(tr("Dil Seçimi"));
}

void TGirisF::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

std::optional<int> TGirisF::chooseLanguage(const QString &currentCode)
{
    m_current = currentCode;
    // Clearing the answer keeps a previous run's choice from coming back when this run is
    // cancelled.
    m_chosen.reset();
    exec();
    return m_chosen;
}

void TGirisF::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The texts are rewritten on each show because m_current can differ from one chooseLanguage()
    // call to the next.
    FormShow();
}

void TGirisF::FormShow()
{
    Button1->setFocus();
    const std::optional<ChooserTexts> texts = SettingsTexts::chooser(m_current);
    // With no texts for the code, the labels keep whatever they showed before: the constructor's
    // English, or an earlier show's.
    if (!texts)
        return;
    Label1->setText(texts->prompt);
    RadioButton1->setText(texts->english);
    RadioButton2->setText(texts->turkish);
    RadioButton3->setText(texts->arabic);
    Button1->setText(texts->goOn);
    Button2->setText(texts->cancel);
    // Only Arabic (index 2) turns the prompt and the radios right to left; the buttons keep their
    // direction.
    const Qt::LayoutDirection direction = texts->preselected == 2 ? Qt::RightToLeft : Qt::LeftToRight;
    for (QWidget *w : std::initializer_list<QWidget *>{Label1, RadioButton1, RadioButton2, RadioButton3})
        w->setLayoutDirection(direction);
    QRadioButton *const radios[] = {RadioButton1, RadioButton2, RadioButton3};
    // preselected indexes the radios in the order 0 English, 1 Turkish, 2 Arabic.
    radios[texts->preselected]->setChecked(true);
}

void TGirisF::storeSelection()
{
    // For example, with Turkish checked the answer is 1.
    m_chosen = RadioButton1->isChecked() ? 0 : RadioButton2->isChecked() ? 1 : 2;
}

void TGirisF::Button1Click()
{
    // The answer is stored before accept() because accept() runs done(), and FormClose() reads
    // m_chosen there.
    storeSelection();
    accept();
}

void TGirisF::Button2Click()
{
    reject();
}

void TGirisF::done(int result)
{
    // done() is reached by accept, by reject and by closing the window. Running FormClose() first
    // settles m_chosen before exec() returns in chooseLanguage().
    FormClose();
    QDialog::done(result);
}

void TGirisF::FormClose()
{
    // Closed without a language at all: the choice on screen is stored as "İleri" would.
    // The main window returns to its home page after the chooser closes.
    if (m_current.isEmpty() && !m_chosen)
        storeSelection();
}

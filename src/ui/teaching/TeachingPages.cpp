#include "TeachingPages.h"

#include "teaching/Addresses.h"
#include "ClickableLabel.h"
#include "teaching/ReferenceTexts.h"
#include "ui/settings/PageColours.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TeachingPages {

namespace {

QFont pixelFont(const QFont &base, int pixels, bool bold = false)
{
    QFont font = base;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QLabel *named(QLabel *label, const QString &name)
{
    label->setObjectName(name);
    return label;
}

} // namespace

QPlainTextEdit *buildTextPage(QWidget *page, const QString &memoName, const QString &caption, const QString &text)
{
    auto *layout = new QVBoxLayout(page);
    auto *memo = new QPlainTextEdit;
    memo->setObjectName(memoName);
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setFont(pixelFont(memo->font(), 13));
    memo->setPlainText(text);
    memo->setAccessibleName(caption);
    layout->addWidget(memo);
    return memo;
}

QList<ClickableLabel *> buildHeirsPage(QWidget *page)
{
    auto *outer = new QVBoxLayout(page);
    auto *panel = new QFrame;
    panel->setObjectName(u"heirsPanel"_s);
    PageColours::whitePage(panel);
    outer->addWidget(panel);

    auto *layout = new QVBoxLayout(panel);
    auto *heading = named(new QLabel(ReferenceTexts::eshabulVarzunHeading()), u"heirsHeading"_s);
    heading->setFont(pixelFont(heading->font(), 24, true));
    layout->addWidget(heading);
    auto *intro = named(new QLabel(ReferenceTexts::eshabulVarzunIntro()), u"heirsIntro"_s);
    intro->setFont(pixelFont(intro->font(), 13));
    intro->setWordWrap(true);
    layout->addWidget(intro);
    layout->addSpacing(10);

    // Two columns of names, read top to bottom.
    QList<ClickableLabel *> labels;
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(90);
    grid->setVerticalSpacing(6);
    const QList<HeirLink> &links = ReferenceTexts::heirLinks();
    const int perColumn = int(links.size() + 1) / 2;
    for (int i = 0; i < links.size(); ++i) {
        auto *label = new ClickableLabel(links[i].text);
        label->setObjectName(links[i].label);
        label->setFont(pixelFont(label->font(), 21));
        PageColours::textColour(label, QColor(0x00, 0x33, 0x99));
        grid->addWidget(label, i % perColumn, i / perColumn);
        labels << label;
    }
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid);
    layout->addStretch();
    return labels;
}

SourcesPage buildSourcesPage(QWidget *page)
{
    PageColours::whitePage(page);
    auto *layout = new QVBoxLayout(page);
    const QFont text = pixelFont(page->font(), 13);
    const QFont bold = pixelFont(page->font(), 13, true);

    auto *intro = named(new QLabel(ReferenceTexts::sourcesIntro()), u"sourcesIntro"_s);
    intro->setFont(bold);
    layout->addWidget(intro);
    layout->addSpacing(8);

    auto *people = new QHBoxLayout;
    const QList<SourcePerson> persons = ReferenceTexts::sourcePersons();
    for (int i = 0; i < persons.size(); ++i) {
        auto *card = new QFrame;
        card->setObjectName(u"teacher%1"_s.arg(i + 1));
        PageColours::block(card);
        auto *cardLayout = new QVBoxLayout(card);
        auto *name = named(new QLabel(persons[i].name), u"teacherName%1"_s.arg(i + 1));
        name->setFont(bold);
        name->setAlignment(Qt::AlignCenter);
        auto *title = named(new QLabel(persons[i].title), u"teacherTitle%1"_s.arg(i + 1));
        title->setFont(text);
        title->setAlignment(Qt::AlignCenter);
        cardLayout->addWidget(name);
        cardLayout->addWidget(title);
        people->addWidget(card);
    }
    layout->addLayout(people);
    auto *institution = named(new QLabel(ReferenceTexts::institution()), u"Label5"_s);
    institution->setFont(bold);
    institution->setAlignment(Qt::AlignCenter);
    layout->addWidget(institution);
    layout->addSpacing(16);

    auto *prompt = named(new QLabel(ReferenceTexts::lessonPrompt()), u"lessonPrompt"_s);
    prompt->setFont(bold);
    PageColours::textColour(prompt, QColor(0x00, 0x00, 0xcc));
    layout->addWidget(prompt);
    auto *row = new QHBoxLayout;
    SourcesPage controls{new QComboBox, new QPushButton(u"Git"_s)};
    controls.ComboBox1->setObjectName(u"ComboBox1"_s);
    controls.ComboBox1->addItems(Addresses::lessonTitles(0));
    controls.ComboBox1->setCurrentIndex(0);
    controls.ComboBox1->setMinimumWidth(360);
    controls.ComboBox1->setAccessibleName(ReferenceTexts::lessonPrompt());
    prompt->setBuddy(controls.ComboBox1);
    controls.Button1->setObjectName(u"Button1"_s);
    controls.Button1->setAccessibleName(u"Git"_s);
    // Enter as well as Space opens the lesson when the button holds the focus.
    controls.Button1->setAutoDefault(true);
    row->addWidget(controls.ComboBox1);
    row->addWidget(controls.Button1);
    row->addStretch();
    layout->addLayout(row);
    layout->addSpacing(16);

    auto *complaint = named(new QLabel(ReferenceTexts::complaintLine()), u"complaintLine"_s);
    complaint->setFont(bold);
    PageColours::textColour(complaint, QColor(0xc0, 0x00, 0x00));
    layout->addWidget(complaint);
    const Addresses::Contact contact = Addresses::programContact();
    auto *contactLine =
        named(new QLabel(u"İletişim: %1   Tel: %2   E-posta: %3"_s.arg(contact.name, contact.telephone, contact.email)),
              u"contactLine"_s);
    contactLine->setFont(text);
    contactLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(contactLine);
    auto *download = named(new QLabel(u"İndirme adresi: %1"_s.arg(Addresses::downloadAddress())), u"downloadLine"_s);
    download->setFont(text);
    download->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(download);
    layout->addStretch();
    return controls;
}

} // namespace TeachingPages

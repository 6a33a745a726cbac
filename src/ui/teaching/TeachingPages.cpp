/*
 * Free functions that fill a given page widget with one teaching page: a read-only text page, a
 * page of heir links in two columns, or a sources page with a lesson chooser and contact lines.
 * Each builder creates and lays out its widgets. It then attaches a PageTexts helper owned by the
 * page, which sets every translatable text at once and again whenever the page receives
 * LanguageChange. The builders never set texts themselves. They return what a caller needs to
 * connect: the memo, the heir labels in link order, or the lesson list and its button.
 */
#include "TeachingPages.h"

#include "ClickableLabel.h"
#include "settings/ProgramLanguage.h"
#include "teaching/Addresses.h"
#include "teaching/ReferenceTexts.h"
#include "ui/settings/PageColours.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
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

// Copies base with an absolute pixel size and optional bold; the pages use 13, 21 and 24 pixels.
QFont pixelFont(const QFont &base, int pixels, bool bold = false)
{
    QFont font = base;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Sets the object name and hands back the same label, so creating and naming fit in one
// expression.
QLabel *named(QLabel *label, const QString &name)
{
    label->setObjectName(name);
    return label;
}

// Runs a page's text setter now and again whenever the page is told that the language changed.
class PageTexts : public QObject
{
public:
    // Parented to the page, so Qt deletes it with the page; the setter runs at once so no text
    // starts empty.
    PageTexts(QWidget *page, std::function<void()> setTexts) : QObject(page), m_setTexts(std::move(setTexts))
    {
        m_setTexts();
        // The filter sits on the page itself, so the page must receive LanguageChange for its
        // texts to follow the language.
        page->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            m_setTexts();
        // Returns the base result, which lets the event still reach the page after the texts are
        // reset.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_setTexts;
};

} // namespace

QPlainTextEdit *buildTextPage(QWidget *page, const QString &memoName, const std::function<QString()> &caption,
                              const std::function<QString()> &text)
{
    auto *layout = new QVBoxLayout(page);
    auto *memo = new QPlainTextEdit;
    memo->setObjectName(memoName);
    memo->setReadOnly(true);
    // With the bar always shown, the text area's width does not change with the length of the text
    // loaded.
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setFont(pixelFont(memo->font(), 13));
    layout->addWidget(memo);
    // caption and text are copied into the helper and called again on every language change, so
    // they should return the current language's strings.
    new PageTexts(page, [memo, caption, text] {
        memo->setPlainText(text());
        memo->setAccessibleName(caption());
    });
    return memo;
}

// For texts that do not follow the language: each string is wrapped in a function that returns it
// unchanged.
QPlainTextEdit *buildTextPage(QWidget *page, const QString &memoName, const QString &caption, const QString &text)
{
    return buildTextPage(
        page, memoName, [caption] { return caption; }, [text] { return text; });
}

QList<ClickableLabel *> buildHeirsPage(QWidget *page)
{
    auto *outer = new QVBoxLayout(page);
    auto *panel = new QFrame;
    panel->setObjectName(u"heirsPanel"_s);
    PageColours::whitePage(panel);
    outer->addWidget(panel);

    auto *layout = new QVBoxLayout(panel);
    auto *heading = named(new QLabel, u"heirsHeading"_s);
    heading->setFont(pixelFont(heading->font(), 24, true));
    layout->addWidget(heading);
    auto *intro = named(new QLabel, u"heirsIntro"_s);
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
    // Rounds up so the first column takes the extra name: 11 links give 6 per column, rows 0 to 5
    // in column 0 and rows 0 to 4 in column 1.
    const int perColumn = int(links.size() + 1) / 2;
    for (int i = 0; i < links.size(); ++i) {
        // Created without text; PageTexts fills it. The object name comes from the link and stays
        // the same in every language.
        auto *label = new ClickableLabel(QString());
        label->setObjectName(links[i].label);
        label->setFont(pixelFont(label->font(), 21));
        PageColours::textColour(label, QColor(0x00, 0x33, 0x99));
        grid->addWidget(label, i % perColumn, i / perColumn);
        labels << label;
    }
    // Column 2 holds nothing and takes all spare width, so both name columns stay packed at the
    // left.
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid);
    layout->addStretch();
    new PageTexts(page, [heading, intro, labels] {
        heading->setText(ReferenceTexts::eshabulVarzunHeading());
        intro->setText(ReferenceTexts::eshabulVarzunIntro());
        // The links keep their order and names in every language.
        const QList<HeirLink> &current = ReferenceTexts::heirLinks();
        // Bounded by both lists, so a language with fewer links leaves the remaining labels as
        // they were.
        for (int i = 0; i < labels.size() && i < current.size(); ++i)
            labels[i]->setText(current[i].text);
    });
    // Index i of the result is link i of heirLinks, which is how a caller matches clicks to heirs.
    return labels;
}

SourcesPage buildSourcesPage(QWidget *page)
{
    PageColours::whitePage(page);
    auto *layout = new QVBoxLayout(page);
    const QFont text = pixelFont(page->font(), 13);
    const QFont bold = pixelFont(page->font(), 13, true);

    auto *intro = named(new QLabel, u"sourcesIntro"_s);
    intro->setFont(bold);
    layout->addWidget(intro);
    layout->addSpacing(8);

    auto *people = new QHBoxLayout;
    QList<std::pair<QLabel *, QLabel *>> cards;
    // One card per source person at build time; later language changes only refill these cards and
    // never add or remove any.
    for (int i = 0; i < ReferenceTexts::sourcePersons().size(); ++i) {
        auto *card = new QFrame;
        card->setObjectName(u"teacher%1"_s.arg(i + 1));
        PageColours::block(card);
        auto *cardLayout = new QVBoxLayout(card);
        auto *name = named(new QLabel, u"teacherName%1"_s.arg(i + 1));
        name->setFont(bold);
        name->setAlignment(Qt::AlignCenter);
        auto *title = named(new QLabel, u"teacherTitle%1"_s.arg(i + 1));
        title->setFont(text);
        title->setAlignment(Qt::AlignCenter);
        cardLayout->addWidget(name);
        cardLayout->addWidget(title);
        people->addWidget(card);
        cards << std::pair{name, title};
    }
    layout->addLayout(people);
    auto *institution = named(new QLabel, u"Label5"_s);
    institution->setFont(bold);
    institution->setAlignment(Qt::AlignCenter);
    layout->addWidget(institution);
    layout->addSpacing(16);

    auto *prompt = named(new QLabel, u"lessonPrompt"_s);
    prompt->setFont(bold);
    PageColours::textColour(prompt, QColor(0x00, 0x00, 0xcc));
    layout->addWidget(prompt);
    auto *row = new QHBoxLayout;
    SourcesPage controls{new QComboBox, new QPushButton};
    controls.ComboBox1->setObjectName(u"ComboBox1"_s);
    // Items are added only here, from lessonTitles(0); later runs of the text setter replace their
    // texts in place.
    controls.ComboBox1->addItems(Addresses::lessonTitles(0));
    controls.ComboBox1->setCurrentIndex(0);
    controls.ComboBox1->setMinimumWidth(360);
    // The buddy lets a mnemonic in the prompt's text move the focus to the list.
    prompt->setBuddy(controls.ComboBox1);
    controls.Button1->setObjectName(u"Button1"_s);
    // Enter as well as Space opens the lesson when the button holds the focus.
    controls.Button1->setAutoDefault(true);
    row->addWidget(controls.ComboBox1);
    row->addWidget(controls.Button1);
    row->addStretch();
    layout->addLayout(row);
    layout->addSpacing(16);

    auto *complaint = named(new QLabel, u"complaintLine"_s);
    complaint->setFont(bold);
    PageColours::textColour(complaint, QColor(0xc0, 0x00, 0x00));
    layout->addWidget(complaint);
    auto *contactLine = named(new QLabel, u"contactLine"_s);
    contactLine->setFont(text);
    contactLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(contactLine);
    auto *download = named(new QLabel, u"downloadLine"_s);
    download->setFont(text);
    download->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(download);
    layout->addStretch();

    // built is the lambda's own copy, kept between calls because it is mutable; it is false only
    // on the first run, made from the PageTexts constructor.
    new PageTexts(page, [=, built = false]() mutable {
        intro->setText(ReferenceTexts::sourcesIntro());
        const QList<SourcePerson> persons = ReferenceTexts::sourcePersons();
        for (int i = 0; i < cards.size() && i < persons.size(); ++i) {
            cards[i].first->setText(persons[i].name);
            cards[i].second->setText(persons[i].title);
        }
        institution->setText(ReferenceTexts::institution());
        prompt->setText(ReferenceTexts::lessonPrompt());
        // The list starts with the window's own items; a change of language gives the lessons'
        // titles in the new one (in Turkish as the main window's Turkish captions give them). The
        // lessons keep their order, so the one chosen stays chosen.
        if (built) {
            const bool turkish = ProgramLanguage::current() == ProgramLanguage::Language::Turkish;
            // Turkish takes lessonTitles(1); every other language takes lessonTitles() with its
            // default argument.
            const QStringList lessons = turkish ? Addresses::lessonTitles(1) : Addresses::lessonTitles();
            // Bounded by both counts, so items beyond the new list's length keep their old text.
            for (int i = 0; i < controls.ComboBox1->count() && i < lessons.size(); ++i)
                controls.ComboBox1->setItemText(i, lessons[i]);
        }
        built = true;
        controls.ComboBox1->setAccessibleName(ReferenceTexts::lessonPrompt());
        controls.Button1->setText(QCoreApplication::translate("TeachingPages", "Git"));
        // The accessible name is copied from the translated caption, so it must come after
        // setText.
        controls.Button1->setAccessibleName(controls.Button1->text());
        complaint->setText(ReferenceTexts::complaintLine());
        const Addresses::Contact contact = Addresses::programContact();
        // All three parts go in one arg call, so a % sequence inside a name or number cannot be
        // taken as a placeholder.
        contactLine->setText(QCoreApplication::translate("TeachingPages", "İletişim: %1   Tel: %2   E-posta: %3")
                                 .arg(contact.name, contact.telephone, contact.email));
        download->setText(
            QCoreApplication::translate("TeachingPages", "İndirme adresi: %1").arg(Addresses::downloadAddress()));
    });
    // The returned controls already sit in the page's layout; the caller only connects to them.
    return controls;
}

} // namespace TeachingPages

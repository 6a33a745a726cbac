/*
 * Builds and runs a modal teaching dialog whose content is looked up by the window's object name
 * through TeachingExamples::find. The constructor lays out the title, the case lines, one framed
 * block per worked example and the video button, mostly as empty labels. retranslate() then fills
 * them, and runs again on each LanguageChange with the content fetched anew for the current
 * language. fitToTexts() keeps defaultSize unless the texts need more room. The solution buttons
 * reach showSolution() through Button4Click to Button6Click, and use the injected prompt or a
 * message box; the video button uses the injected opener or the desktop one.
 */
#include "TeachingWindow.h"

#include "DesktopAddressOpener.h"
#include "case/IUserPrompt.h"
#include "settings/ProgramLanguage.h"
#include "teaching/Addresses.h"
#include "teaching/TeachingExamples.h"
#include "ui/settings/PageColours.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Starts from a copy of the given font so that the family and other attributes carry over, and
// only the pixel size, weight and underline are set.
QFont pixelFont(const QFont &base, int pixels, bool bold = false, bool underline = false)
{
    QFont font = base;
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

// Vertical centring is added to whatever horizontal alignment is passed, so that the cells of one
// grid row sit on the same line.
QLabel *cell(const QString &text, const QFont &font, Qt::Alignment align)
{
    auto *label = new QLabel(text);
    label->setFont(font);
    label->setAlignment(align | Qt::AlignVCenter);
    return label;
}

// A zero becomes an empty string, so a cell with no amount is blank; for example 0 gives "" and 3
// gives "3".
QString number(qint64 n)
{
    return n == 0 ? QString() : QString::number(n);
}

} // namespace

TeachingWindow::TeachingWindow(const QString &objectName, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_text(TeachingExamples::find(objectName))
{
    // Every method dereferences m_text, so the object name must match some content.
    Q_ASSERT(m_text);
    setObjectName(objectName);
    setModal(true);
    setFixedSize(defaultSize);
    PageColours::whitePage(this);

    auto *layout = new QVBoxLayout(this);
    m_title = new QLabel;
    m_title->setObjectName(u"title"_s);
    m_title->setFont(pixelFont(font(), 27, true));
    layout->addWidget(m_title);
    m_caseCount = new QLabel;
    m_caseCount->setObjectName(u"caseCount"_s);
    m_caseCount->setFont(pixelFont(font(), 15, true));
    layout->addWidget(m_caseCount);
    // The number of case labels is fixed here, with the object names case1, case2 and so on;
    // retranslate() fills only as many labels as both the labels and the current content have.
    for (int i = 0; i < m_text->cases.size(); ++i) {
        auto *line = new QLabel;
        line->setObjectName(u"case%1"_s.arg(i + 1));
        line->setFont(pixelFont(font(), 13));
        line->setWordWrap(true);
        layout->addWidget(line);
        m_cases << line;
    }
    layout->addSpacing(8);

    // The examples side by side, each a framed block of its own that reaches down to the bottom
    // row, so a table never reads on into its neighbour's.
    auto *examples = new QHBoxLayout;
    examples->setSpacing(12);
    for (int i = 0; i < m_text->examples.size(); ++i)
        examples->addWidget(buildExample(i), 1);
    layout->addLayout(examples, 1);

    auto *bottom = new QHBoxLayout;
    Button1 = new QPushButton;
    Button1->setObjectName(u"Button1"_s);
    Button1->setToolTip(u"Alt+V"_s);
    Button1->setFocusPolicy(Qt::ClickFocus);
    Button1->setAutoDefault(false);
    bottom->addStretch();
    bottom->addWidget(Button1);
    layout->addLayout(bottom);
    connect(Button1, &QPushButton::clicked, this, &TeachingWindow::Button1Click);
    // Fills every text for the first time; it also fits the window, which was given defaultSize
    // above.
    retranslate();
}

// The index picks one of three button pointers and handlers below, so it must be 0, 1 or 2.
QWidget *TeachingWindow::buildExample(int index)
{
    const WorkedExample &example = m_text->examples[index];
    ExampleTexts texts;
    auto *box = new QFrame;
    box->setObjectName(u"example%1"_s.arg(index + 1));
    PageColours::block(box);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(10, 8, 10, 10);
    layout->setSpacing(8);

    texts.heading = new QLabel;
    texts.heading->setFont(pixelFont(font(), 13, true));
    PageColours::textColour(texts.heading, QColor(0xc0, 0, 0));
    layout->addWidget(texts.heading);

    // Columns TH, AS or RED, EF, then the heir and its share; the first row is the denominator.
    auto *table = new QWidget;
    table->setObjectName(u"table%1"_s.arg(index + 1));
    auto *grid = new QGridLayout(table);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    const QFont plain = pixelFont(font(), 13);
    const QFont bold = pixelFont(font(), 13, true);
    const QFont underlined = pixelFont(font(), 13, true, true);
    const Qt::Alignment right = Qt::AlignRight;
    // The header cells start empty; retranslate() writes TH, the middle column's caption and EF
    // into them.
    texts.total = cell(QString(), bold, right);
    texts.middle = cell(QString(), bold, right);
    texts.fixed = cell(QString(), bold, right);
    grid->addWidget(texts.total, 0, 0);
    grid->addWidget(texts.middle, 0, 1);
    grid->addWidget(texts.fixed, 0, 2);
    auto *denominator = cell(QString::number(example.denominator), underlined, right);
    denominator->setObjectName(u"denominator%1"_s.arg(index + 1));
    grid->addWidget(denominator, 1, 0);
    int row = 2;
    for (const ExampleHeir &h : example.heirs) {
        // A zero total shows "-", while the other amount columns stay blank for zero.
        grid->addWidget(cell(h.total() == 0 ? u"-"_s : QString::number(h.total()), plain, right), row, 0);
        // AS and RED share one column, whose header comes from TeachingExamples::middleColumn. For
        // example, as 0 and red 2 shows "2".
        grid->addWidget(cell(number(h.as + h.red), plain, right), row, 1);
        grid->addWidget(cell(number(h.ef), plain, right), row, 2);
        // The numbers do not depend on the language, so they are written once here. Names and
        // shares do, so they are kept by row and filled in retranslate().
        texts.names << cell(QString(), plain, Qt::AlignLeft);
        texts.shares << cell(QString(), plain, Qt::AlignLeft);
        grid->addWidget(texts.names.last(), row, 3);
        grid->addWidget(texts.shares.last(), row, 4);
        ++row;
    }
    // The share stands right after the heir's name; the spare width lies beyond it.
    grid->setColumnStretch(5, 1);
    layout->addWidget(table);

    texts.note = new QLabel;
    texts.note->setObjectName(u"note%1"_s.arg(index + 1));
    texts.note->setFont(pixelFont(font(), 12, false, true));
    layout->addWidget(texts.note);

    auto *solution = new QPushButton;
    // Index 0 gives Button4 with the tooltip Alt+1, and index 2 gives Button6 with Alt+3; the
    // shortcut itself is set in retranslate().
    solution->setObjectName(u"Button%1"_s.arg(index + 4));
    solution->setToolTip(u"Alt+%1"_s.arg(index + 1));
    solution->setFocusPolicy(Qt::ClickFocus);
    solution->setAutoDefault(false);
    texts.solution = solution;
    auto *row2 = new QHBoxLayout;
    row2->addWidget(solution);
    row2->addStretch();
    layout->addLayout(row2);
    layout->addStretch();
    // The same index stores the button in its public pointer and connects it to its matching
    // handler.
    QPushButton **targets[] = {&Button4, &Button5, &Button6};
    *targets[index] = solution;
    void (TeachingWindow::*handlers[])() = {&TeachingWindow::Button4Click, &TeachingWindow::Button5Click,
                                            &TeachingWindow::Button6Click};
    connect(solution, &QPushButton::clicked, this, handlers[index]);
    m_examples << texts;
    return box;
}

void TeachingWindow::retranslate()
{
    // The content in the current language: the same cases and examples, the same numbers.
    if (const TeachingWindowText *text = TeachingExamples::find(objectName()))
        m_text = text;
    setWindowTitle(tr("ESHABÜL VARZUN"));
    m_title->setText(m_text->title);
    m_caseCount->setText(TeachingExamples::caseCountLine(*m_text));
    // Both bounds are checked because the label count was fixed at construction, while the content
    // may differ.
    for (int i = 0; i < m_cases.size() && i < m_text->cases.size(); ++i)
        m_cases[i]->setText(m_text->cases[i]);
    for (int e = 0; e < m_examples.size() && e < m_text->examples.size(); ++e) {
        const WorkedExample &example = m_text->examples[e];
        const ExampleTexts &texts = m_examples[e];
        texts.heading->setText(tr("Örnek %1 :").arg(ProgramLanguage::integer(e + 1)));
        texts.total->setText(tr("TH"));
        texts.middle->setText(TeachingExamples::middleColumn(example));
        texts.fixed->setText(tr("EF"));
        for (int h = 0; h < texts.names.size() && h < example.heirs.size(); ++h) {
            texts.names[h]->setText(example.heirs[h].name);
            texts.shares[h]->setText(example.heirs[h].share);
        }
        texts.note->setText(TeachingExamples::note(example));
        // A new text takes the button's shortcut with it: the shortcut is set after it.
        texts.solution->setText(tr("Çözüm"));
        // Key_1 + e maps example 0 to Alt+1, which agrees with the tooltip set in buildExample().
        texts.solution->setShortcut(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_1 + e)));
        texts.solution->setAccessibleName(tr("Örnek %1 Çözüm").arg(ProgramLanguage::integer(e + 1)));
    }
    Button1->setText(tr("Video İzle"));
    Button1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_V));
    Button1->setAccessibleName(tr("Video İzle"));
    fitToTexts();
    // The blocks learn their new sizes only as the change of language passes through them: once it
    // has, the window is fitted again.
    QTimer::singleShot(0, this, &TeachingWindow::fitToTexts);
}

void TeachingWindow::fitToTexts()
{
    // Each child's layout is invalidated so that totalMinimumSize() below measures the new texts,
    // not cached sizes.
    for (QWidget *child : findChildren<QWidget *>()) {
        if (child->layout())
            child->layout()->invalidate();
        child->updateGeometry();
    }
    layout()->invalidate();
    // The window keeps the size it has always had, and grows only where a language's names and notes
    // need more room than the examples have side by side. Every block is measured anew, not from the
    // sizes its layout kept before the new texts (it would learn of them only through its events).
    const QSize needed = layout()->totalMinimumSize();
    // For example, a need of 900 pixels against the default 846 gives 900; a smaller need keeps
    // 846.
    const int width = std::max(defaultSize.width(), needed.width());
    const int height =
        std::max(defaultSize.height(), layout()->hasHeightForWidth()
                                           ? std::max(needed.height(), layout()->totalHeightForWidth(width))
                                           : needed.height());
    setFixedSize(width, height);
}

void TeachingWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // The base class still sees every change event after the texts are rewritten.
    QDialog::changeEvent(event);
}

void TeachingWindow::setServices(IUserPrompt *prompt, IAddressOpener *opener)
{
    m_prompt = prompt;
    m_opener = opener;
}

void TeachingWindow::Button1Click()
{
    // With no opener injected through setServices(), the desktop opener is used.
    IAddressOpener &opener = m_opener ? *m_opener : DesktopAddressOpener::instance();
    // The content's lesson is counted from 1, while lessonAddress takes an index from 0; lesson 3
    // asks for index 2.
    opener.openAddress(Addresses::lessonAddress(m_text->lesson - 1));
}

void TeachingWindow::Button4Click()
{
    showSolution(0);
}

void TeachingWindow::Button5Click()
{
    showSolution(1);
}

void TeachingWindow::Button6Click()
{
    showSolution(2);
}

void TeachingWindow::showSolution(int example)
{
    // Windows whose content has no solutions ignore the buttons, and an index beyond the examples
    // is ignored too.
    if (!m_text->hasSolutions || example >= m_text->examples.size())
        return;
    const QString text = TeachingExamples::solution(m_text->examples[example]);
    if (m_prompt)
        m_prompt->showMessage(text);
    else
        QMessageBox::information(this, windowTitle(), text);
}

void TeachingWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the window wherever the focus is, unless the window says otherwise.
    if (event->key() == Qt::Key_Escape) {
        // The event is accepted and handled here even when escapeCloses() says no. Returning early
        // keeps QDialog's own Escape handling from rejecting the dialog anyway.
        event->accept();
        if (escapeCloses())
            reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

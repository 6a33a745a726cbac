/*
 * Runs one question of the step-by-step entry. `prepare` stores the heir kind, the present value
 * and the count without signals. Showing the window runs `FormShow`, which builds the lines
 * through `SpinEdit1Change`. Each count change asks `m_lines` to resize, and the field is pulled
 * back to the count `StepLines` keeps. The grid mirrors `m_lines`: a double click, Space or Enter
 * on a row opens the selection window and writes its answers back into that line. "Devam >"
 * accepts and leaves `answers()` to the caller; "Vazgeç" and Esc run the recompute callback, then
 * reject.
 */
#include "TAdimAdimF.h"

#include "TSecimF.h"
#include "case/IUserPrompt.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

using namespace Qt::StringLiterals;

TAdimAdimF::TAdimAdimF(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"AdimAdimF"_s);
    // With `CustomizeWindowHint` and only `WindowTitleHint`, the title bar shows no close,
    // minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    Label1 = new QLabel;
    Label1->setObjectName(u"Label1"_s);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->setWordWrap(true);

    SpinEdit1 = new QSpinBox;
    SpinEdit1->setObjectName(u"SpinEdit1"_s);
    // The visible count is kept between 0 and `StepRules::maxCount`.
    SpinEdit1->setRange(0, StepRules::maxCount);
    Label1->setBuddy(SpinEdit1);
    // The class and group travel with the question to the stored rows; the user never sees them.
    SpinEdit2 = new QSpinBox(this);
    SpinEdit2->setObjectName(u"SpinEdit2"_s);
    SpinEdit3 = new QSpinBox(this);
    SpinEdit3->setObjectName(u"SpinEdit3"_s);
    for (QSpinBox *s : {SpinEdit2, SpinEdit3}) {
        // The full int range lets any class or group value from the request be stored without
        // clipping.
        s->setRange(INT_MIN, INT_MAX);
        s->setVisible(false);
        s->setFocusPolicy(Qt::NoFocus);
    }

    StringGrid1 = new QTableWidget;
    StringGrid1->setObjectName(u"StringGrid1"_s);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setTabKeyNavigation(false);
    StringGrid1->verticalHeader()->setVisible(false);
    // Column 0 carries the kind code one pixel wide.
    StringGrid1->horizontalHeader()->setMinimumSectionSize(1);
    // Lets `eventFilter` see the table's key presses.
    StringGrid1->installEventFilter(this);
    Label6 = new QLabel;
    Label6->setObjectName(u"Label6"_s);
    Label6->setWordWrap(true);
    Label6->setBuddy(StringGrid1);

    Button1 = new QPushButton;
    Button1->setObjectName(u"Button1"_s);
    Button1->setDefault(true);
    Button2 = new QPushButton;
    Button2->setObjectName(u"Button2"_s);
    StatusBar1 = new QStatusBar;
    StatusBar1->setObjectName(u"StatusBar1"_s);
    StatusBar1->setSizeGripEnabled(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(SpinEdit1, 0, Qt::AlignLeft);
    layout->addWidget(StringGrid1, 1);
    layout->addWidget(Label6);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    layout->addLayout(buttons);
    layout->addWidget(StatusBar1);
    setTabOrder(SpinEdit1, StringGrid1);
    setTabOrder(StringGrid1, Button1);
    setTabOrder(Button1, Button2);
    resize(420, 360);

    for (QSpinBox *s : {SpinEdit1, SpinEdit2, SpinEdit3})
        connect(s, &QSpinBox::valueChanged, this, &TAdimAdimF::SpinEdit1Change);
    connect(StringGrid1, &QTableWidget::cellDoubleClicked, this, &TAdimAdimF::StringGrid1DblClick);
    connect(Button1, &QPushButton::clicked, this, &TAdimAdimF::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TAdimAdimF::Button2Click);
    // `m_kind` is still 0 here, so no lines are built yet.
    retranslate();
}

void TAdimAdimF::retranslate()
{
    setWindowTitle(tr("Adım Adım"));
    SpinEdit2->setAccessibleName(tr("Turu"));
    SpinEdit3->setAccessibleName(tr("Tipi"));
    Label6->setText(tr("Değişiklik yapmak için istediğiniz kaydın üzerine çift tıklayın."));
    StringGrid1->setAccessibleName(Label6->text());
    Button1->setText(tr("Devam >"));
    Button1->setAccessibleName(Button1->text());
    Button2->setText(tr("Vazgeç"));
    Button2->setAccessibleName(Button2->text());
    // The question itself was asked in the language of its time; the lines are written again.
    if (m_kind != 0)
        ListeAl();
}

void TAdimAdimF::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void TAdimAdimF::prepare(const StepRequest &request)
{
    // The fields are set quietly; showing the window builds the lines once.
    const QSignalBlocker b1(SpinEdit1), b2(SpinEdit2), b3(SpinEdit3);
    m_kind = request.MurisID;
    m_present = request.present;
    Label1->setText(request.prompt);
    SpinEdit1->setAccessibleName(request.prompt);
    SpinEdit1->setValue(request.count);
    SpinEdit2->setValue(request.Turu);
    SpinEdit3->setValue(request.Tipi);
}

TSecimF *TAdimAdimF::selectionWindow()
{
    if (!m_secim)
        m_secim = new TSecimF(this);
    return m_secim;
}

void TAdimAdimF::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TAdimAdimF::FormShow()
{
    // The grid stays disabled until `ListeAl` finds at least one line.
    StringGrid1->setEnabled(false);
    SpinEdit1Change();
    // The count is typed at once; Tab reaches the lines and the buttons.
    SpinEdit1->setFocus(Qt::TabFocusReason);
    SpinEdit1->selectAll();
}

void TAdimAdimF::SpinEdit1Change()
{
    // The kind and present value are given again before each count, so `m_lines` judges the count
    // against the current question.
    m_lines.setKind(m_kind, m_present);
    const StepRules::CountCheck check = m_lines.setCount(SpinEdit1->value());
    // Suppose 5 is typed and `StepLines` keeps 2. The refusal is shown if a prompt is set,
    // `setValue(2)` re-enters this handler, that call passes the check and builds the list, and
    // the `return` keeps the list from being built twice.
    if (check.count != SpinEdit1->value()) {
        if (!check.refusal.isEmpty() && m_prompt)
            m_prompt->showMessage(check.refusal);
        // Setting the field back runs this handler again with the count it keeps.
        SpinEdit1->setValue(check.count);
        return;
    }
    ListeAl();
}

void TAdimAdimF::ListeAl()
{
    const int columns = m_lines.columnCount();
    StringGrid1->setEnabled(m_lines.count() > 0);
    // `clear` removes the items and headings; the row count is set again below.
    StringGrid1->clear();
    StringGrid1->setColumnCount(columns);
    const QStringList headers = StepRules::headers(m_kind);
    StringGrid1->setHorizontalHeaderLabels(headers);
    // Each column as wide as it has always been, or as its heading needs in the current language.
    const QList<int> widths = StepRules::columnWidths(m_kind);
    const QHeaderView *header = StringGrid1->horizontalHeader();
    // The header margin is counted on both sides of the text.
    const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int c = 0; c < columns; ++c) {
        const QString heading = headers.value(c);
        // A stored width of 60 with a heading 80 pixels wide plus margins of 8 gives 88. An empty
        // heading needs nothing, so the code column keeps its stored width of one pixel.
        const int needed = heading.isEmpty() ? 0 : header->fontMetrics().horizontalAdvance(heading) + margin;
        StringGrid1->setColumnWidth(c, std::max(widths[c], needed));
    }
    StringGrid1->setRowCount(m_lines.count());
    // Lines are numbered from 1 and rows from 0.
    for (int line = 1; line <= m_lines.count(); ++line)
        showLine(line);
    if (m_lines.count() > 0)
        StringGrid1->setCurrentCell(0, 1);
}

void TAdimAdimF::showLine(int line)
{
    const QStringList cells = m_lines.cells(line);
    for (int c = 0; c < cells.size(); ++c) {
        auto *item = new QTableWidgetItem(cells[c]);
        // Columns from index 3 on are centred.
        if (c >= 3)
            item->setTextAlignment(Qt::AlignCenter);
        StringGrid1->setItem(line - 1, c, item);
    }
}

void TAdimAdimF::StringGrid1DblClick()
{
    const int row = StringGrid1->currentRow();
    // The keyboard path reaches here too, so a disabled grid or a row without a line is ignored.
    if (!StringGrid1->isEnabled() || row < 0 || row >= m_lines.count())
        return;
    const int line = row + 1;
    TSecimF *secim = selectionWindow();
    secim->setLine(m_kind, m_lines.kindName().trimmed() + u" - "_s + QString::number(line), m_lines.answers(line));
    // `TSecimF` closes only through its "Devam", so its answers are always taken back.
    secim->exec();
    m_lines.setAnswers(line, secim->answers());
    showLine(line);
    // Keeps the edited row current after its cells are replaced.
    StringGrid1->setCurrentCell(row, 1);
}

void TAdimAdimF::Button1Click()
{
    accept();
}

void TAdimAdimF::Button2Click()
{
    if (m_recompute)
        m_recompute();
    // The base `reject` is called directly, because the overridden `reject` calls back into this
    // method.
    QDialog::reject();
}

void TAdimAdimF::reject()
{
    // Esc goes through "Vazgeç", so the recompute runs there too.
    Button2Click();
}

bool TAdimAdimF::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == StringGrid1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            StringGrid1DblClick();
            // Consuming the key keeps it from the table, and keeps Enter from pressing the default
            // "Devam >".
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

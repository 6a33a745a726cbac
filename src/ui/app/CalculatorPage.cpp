// The calculator page: calculation modes, adding and removing heirs, the estate field and the
// result list. The page only gathers input and shows what the core returns; every rule lives in
// the core.
#include "CalculatorPage.h"

#include "DivisionsPane.h"
#include "MainDialogs.h"
#include "TextBlock.h"
#include "case/CaseSession.h"
#include "case/HeirCatalogue.h"
#include "case/IUserPrompt.h"
#include "results/ResultList.h"
#include "results/ResultTableModel.h"
#include "results/TurkishNumber.h"
#include "settings/ProgramLanguage.h"
#include "settlement/SettlementTexts.h"
#include "storage/VarzunError.h"
#include "ui/results/GridColumns.h"
#include "ui/results/ResultGrid.h"
#include "ui/results/TBilgiF.h"
#include "ui/settings/PageColours.h"
#include "ui/settlement/MoneyEdit.h"
#include "ui/settlement/SettlementPanel.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The estate as its field shows it for editing: in Turkish grouped as the list writes it ("250.000,00");
// in the other languages plain lira digits, which the field reads in every language, where "250,000.00"
// would be read the Turkish way.
QString estateFieldText(const QString &digits)
{
    if (ProgramLanguage::current() == ProgramLanguage::Language::Turkish)
        return TurkishNumber::estate(digits);
    return digits;
}

template <typename W> W *named(W *object, const QString &name, const QString &accessibleName = {})
{
    object->setObjectName(name);
    if constexpr (std::is_base_of_v<QWidget, W>) {
        if (!accessibleName.isEmpty())
            object->setAccessibleName(accessibleName);
    }
    return object;
}

QTableWidget *makeList(const QString &name)
{
    auto *grid = named(new QTableWidget, name);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setShowGrid(true);
    grid->setWordWrap(false);
    grid->verticalHeader()->setVisible(false);
    grid->setTabKeyNavigation(false);
    return grid;
}

// The kind code a heir list's line stands for.
constexpr int kindRole = Qt::UserRole + 1;

// Fills one heir list from the catalogue: hidden code, visible number, name.
void fillHeirList(QTableWidget *grid, int which)
{
    // Refilled in a new language, the list keeps the line it stood on.
    const int current = grid->currentRow();
    grid->clear();
    grid->setColumnCount(3);
    grid->setHorizontalHeaderLabels({u"0"_s, QCoreApplication::translate("CalculatorPage", "NO"),
                                     QCoreApplication::translate("CalculatorPage", "VARİS LİSTESİ")});
    grid->setColumnWidth(0, 0);
    grid->setColumnHidden(0, true);
    const QList<HeirKind> kinds = HeirCatalogue::list(which);
    grid->setRowCount(int(kinds.size()));
    for (int r = 0; r < kinds.size(); ++r) {
        auto *code = new QTableWidgetItem(QString::number(kinds[r].MurisID));
        code->setData(kindRole, kinds[r].MurisID);
        grid->setItem(r, 0, code);
        grid->setItem(r, 1, new QTableWidgetItem(QString::number(kinds[r].listNo)));
        grid->setItem(r, 2, new QTableWidgetItem(HeirCatalogue::listName(kinds[r])));
    }
    GridColumns::fit(grid, 2, GridColumns::Names::KeepWhole);
    if (grid->rowCount() > 0)
        grid->setCurrentCell(current >= 0 && current < grid->rowCount() ? current : 0, 1);
}

} // namespace

CalculatorPage::CalculatorPage(CaseSession &session, IUserPrompt &prompt, MainDialogs &dialogs, QUndoStack &undo,
                               QWidget *parent)
    : QWidget(parent), m_session(session), m_prompt(prompt), m_dialogs(dialogs), m_undo(undo)
{
    setObjectName(u"TabSheet6"_s);
    // Without a case the list shows its columns and an empty total line.
    m_noCase = new ResultTableModel(this);
    buildLists();
    buildCommands();
    retranslate();
    // Every change of the case, and every other division chosen, shows the list anew.
    connect(&m_session, &CaseSession::changed, this, &CalculatorPage::ListeAl_Turkce);
    connect(m_divisions, &DivisionsPane::shownChanged, this, [this] {
        Memo5->clear();
        ListeAl_Turkce();
    });
    fillHeirLists();
    updateDeathCommands();
}

void CalculatorPage::fillHeirLists()
{
    fillHeirList(StringGrid2, 1);
    fillHeirList(StringGrid3, 2);
}

CalculatorPage::~CalculatorPage() = default;

void CalculatorPage::buildLists()
{
    auto *outer = new QHBoxLayout(this);

    auto *left = new QVBoxLayout;
    StringGrid1 = new ResultGrid(u"StringGrid1"_s, QString());
    // The division the list shows: the first deceased's, a dead heir's own, or the combined table.
    m_divisions = new DivisionsPane(m_session, m_prompt, *StringGrid1);
    left->addWidget(m_divisions, 1);
    // Under the list: who bears a bequest, which lines got a kuruş in the rounding.
    m_listNotes = named(new TextBlock, u"listNotes"_s);
    m_listNotes->setWordWrap(true);
    m_listNotes->setVisible(false);
    left->addWidget(m_listNotes);
    auto *estateRow = new QHBoxLayout;
    Label1 = named(new QLabel, u"Label1"_s);
    Edit1 = named(new MoneyEdit, u"Edit1"_s);
    Edit1->setText(u"0"_s);
    Label1->setBuddy(Edit1);
    Button2 = named(new QPushButton, u"Button2"_s);
    Button2->setDefault(true);
    Button3 = named(new QPushButton, u"Button3"_s);
    Button3->setVisible(false);
    // Enter as well as Space runs the step when the button holds the focus.
    Button3->setAutoDefault(true);
    estateRow->addWidget(Label1);
    estateRow->addWidget(Edit1, 1);
    estateRow->addWidget(Button2);
    estateRow->addWidget(Button3);
    left->addLayout(estateRow);
    // From the gross estate to what the heirs share, where anything comes out of it first.
    m_settlementSummary = named(new TextBlock, u"settlementSummary"_s);
    m_settlementSummary->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // A long note of the block ("Mirasçı olmadığından ...") wraps instead of widening the window.
    m_settlementSummary->setWordWrap(true);
    m_settlementSummary->setVisible(false);
    left->addWidget(m_settlementSummary);
    Memo5 = named(new QPlainTextEdit, u"Memo5"_s);
    Memo5->setReadOnly(true);
    Memo5->setMaximumHeight(150);
    left->addWidget(Memo5);
    // The heir lists take the width of their names; the result list takes the rest.
    outer->addLayout(left, 1);

    PageControl2 = named(new QTabWidget, u"PageControl2"_s);
    // Every page is in sight, whole: no scroll arrows hide the settlement page, no name is cut;
    // the heir lists take the width their tabs need and the result list the rest.
    PageControl2->setUsesScrollButtons(false);
    PageControl2->setElideMode(Qt::ElideNone);
    TabSheet7 = named(new QWidget, u"TabSheet7"_s);
    TabSheet8 = named(new QWidget, u"TabSheet8"_s);
    PageControl2->addTab(TabSheet7, QString());
    PageControl2->addTab(TabSheet8, QString());
    m_settlementPanel = new SettlementPanel(m_session, m_prompt);
    PageControl2->addTab(m_settlementPanel, QString());

    auto *list1 = new QVBoxLayout(TabSheet7);
    Label2 = named(new QLabel, u"Label2"_s);
    StringGrid2 = makeList(u"StringGrid2"_s);
    Label2->setBuddy(StringGrid2);
    list1->addWidget(Label2);
    list1->addWidget(StringGrid2, 1);

    auto *list2 = new QVBoxLayout(TabSheet8);
    Label3 = named(new QLabel, u"Label3"_s);
    StringGrid3 = makeList(u"StringGrid3"_s);
    Label3->setBuddy(StringGrid3);
    RadioButton1 = named(new QRadioButton, u"RadioButton1"_s);
    RadioButton2 = named(new QRadioButton, u"RadioButton2"_s);
    RadioButton1->setChecked(true);
    list2->addWidget(Label3);
    list2->addWidget(StringGrid3, 1);
    list2->addWidget(RadioButton1);
    list2->addWidget(RadioButton2);
    for (QLabel *hint : {Label2, Label3})
        PageColours::warningText(hint);
    outer->addWidget(PageControl2, 0);
}

void CalculatorPage::buildCommands()
{
    // Result list commands, in the popup menu and as keys of the list itself.
    PopupMenu1 = new QMenu(StringGrid1);
    PopupMenu1->setObjectName(u"PopupMenu1"_s);
    Yenile1 = PopupMenu1->addAction(QString());
    Yenile1->setObjectName(u"Yenile1"_s);
    PopupMenu1->addSeparator();
    Sil1 = PopupMenu1->addAction(QString());
    Sil1->setObjectName(u"Sil1"_s);
    Sil1->setShortcut(QKeySequence(Qt::Key_Delete));
    PopupMenu1->addSeparator();
    mnSil1 = PopupMenu1->addAction(QString());
    mnSil1->setObjectName(u"mnSil1"_s);
    mnSil1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    // The separator before the unused "Yazdır" stays hidden with it.
    PopupMenu1->addSeparator()->setVisible(false);
    Yazdr1 = PopupMenu1->addAction(QString());
    Yazdr1->setObjectName(u"Yazdr1"_s);
    Yazdr1->setVisible(false);
    Yazdr1->setEnabled(false);
    PopupMenu1->addSeparator();
    SonuGster1 = PopupMenu1->addAction(QString());
    SonuGster1->setObjectName(u"SonuGster1"_s);
    SonuGsterAklamal1 = PopupMenu1->addAction(QString());
    SonuGsterAklamal1->setObjectName(u"SonuGsterAklamal1"_s);
    for (QAction *a : {Sil1, mnSil1}) {
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        StringGrid1->addAction(a);
    }
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(StringGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu1->popup(StringGrid1->viewport()->mapToGlobal(pos)); });
    // Shift+F10 asks for the popup menu as the Menu key does, at the selected line.
    auto *menuKey = new QAction(StringGrid1);
    menuKey->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
    menuKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    StringGrid1->addAction(menuKey);
    connect(menuKey, &QAction::triggered, this, [this] {
        QWidget *viewport = StringGrid1->viewport();
        const QRect line = StringGrid1->visualRect(StringGrid1->currentIndex());
        const QPoint at = line.isValid() ? line.center() : viewport->rect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, at, viewport->mapToGlobal(at));
        QCoreApplication::sendEvent(viewport, &request);
    });
    connect(Yenile1, &QAction::triggered, this, &CalculatorPage::Yenile1Click);
    connect(Sil1, &QAction::triggered, this, &CalculatorPage::Sil1Click);
    connect(mnSil1, &QAction::triggered, this, &CalculatorPage::mnSil1Click);
    connect(StringGrid1, &QTableWidget::cellDoubleClicked, this, &CalculatorPage::Sil1Click);

    // The commands on later deaths sit in the main window's "Hisse Hesapla" menu and in the
    // result list's popup menu.
    m_markDeadAction = named(new QAction(this), u"markDeadAction"_s);
    m_removeDeathAction = named(new QAction(this), u"removeDeathAction"_s);
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(m_markDeadAction);
    PopupMenu1->addAction(m_removeDeathAction);
    connect(m_markDeadAction, &QAction::triggered, this, &CalculatorPage::markDeadClick);
    connect(m_removeDeathAction, &QAction::triggered, this, &CalculatorPage::removeDeathClick);
    connect(PopupMenu1, &QMenu::aboutToShow, this, &CalculatorPage::updateDeathCommands);

    // A click, or the keyboard moving to another line, explains the line; every refill of the
    // list explains the line it keeps selected.
    connect(StringGrid1, &QTableWidget::cellClicked, this, &CalculatorPage::StringGrid1Click);
    // The heir row and the kind stay out of sight; the names take the room the numbers leave.
    connect(StringGrid1, &ResultGrid::refilled, this, [this] {
        StringGrid1->setColumnHidden(0, true);
        StringGrid1->setColumnHidden(1, true);
        GridColumns::fit(StringGrid1, 3, GridColumns::Names::Wrap);
    });
    connect(StringGrid1, &QTableWidget::currentCellChanged, this, [this](int row, int, int previousRow, int) {
        if (row != previousRow)
            StringGrid1Click();
        updateDeathCommands();
    });
    connect(SonuGster1, &QAction::triggered, this, &CalculatorPage::SonuGster1Click);
    connect(SonuGsterAklamal1, &QAction::triggered, this, &CalculatorPage::SonuGsterAklamal1Click);
    connect(Yazdr1, &QAction::triggered, this, &CalculatorPage::Yazdr1Click);

    connect(StringGrid2, &QTableWidget::cellDoubleClicked, this, &CalculatorPage::StringGrid2DblClick);
    connect(StringGrid3, &QTableWidget::cellDoubleClicked, this, &CalculatorPage::StringGrid3DblClick);
    for (QWidget *grid : {static_cast<QWidget *>(StringGrid1), static_cast<QWidget *>(StringGrid2),
                          static_cast<QWidget *>(StringGrid3)})
        grid->installEventFilter(this);

    connect(Button2, &QPushButton::clicked, this, &CalculatorPage::Yenile1Click);
    connect(Button3, &QPushButton::clicked, this, &CalculatorPage::Button3Click);
    connect(RadioButton1, &QRadioButton::clicked, this, &CalculatorPage::Yenile1Click);
    connect(RadioButton2, &QRadioButton::clicked, this, &CalculatorPage::Yenile1Click);

    connect(Edit1, &MoneyEdit::refused, this, [this](const QString &why) { m_prompt.showMessage(why); });
    connect(Edit1, &QLineEdit::returnPressed, this, &CalculatorPage::Yenile1Click);
    Edit1->installEventFilter(this);
    // The money column follows the estate field after a short pause in typing, not only when the
    // field is left.
    m_estatePause = new QTimer(this);
    m_estatePause->setSingleShot(true);
    m_estatePause->setInterval(estateTypingPause);
    connect(m_estatePause, &QTimer::timeout, this, [this] { commitEstate(Refusal::Quiet); });
    connect(Edit1, &QLineEdit::textEdited, m_estatePause, qOverload<>(&QTimer::start));
}

void CalculatorPage::retranslate()
{
    StringGrid1->setAccessibleName(tr("Hisse listesi"));
    m_listNotes->setAccessibleName(tr("Liste notları"));
    Label1->setText(tr("Terekenin tamamı :"));
    Edit1->setAccessibleName(Label1->text());
    Button2->setText(tr("Ok"));
    Button2->setAccessibleName(Button2->text());
    Button3->setText(tr("Adım Adım Seç"));
    Button3->setAccessibleName(Button3->text());
    m_settlementSummary->setAccessibleName(tr("Tereke hesabı"));
    Memo5->setAccessibleName(tr("Açıklama"));
    PageControl2->setTabText(PageControl2->indexOf(TabSheet7), tr("Eshab-ı Varzun - Asabe"));
    PageControl2->setTabText(PageControl2->indexOf(TabSheet8), tr("Zevi'l Erham"));
    PageControl2->setTabText(PageControl2->indexOf(m_settlementPanel), tr("Tereke ve Vasiyet"));
    Label2->setText(tr("Ölenin, hayatta olan yakınlarını çift tıklayınız."));
    Label3->setText(Label2->text());
    StringGrid2->setAccessibleName(tr("Eshab-ı Varzun - Asabe"));
    StringGrid3->setAccessibleName(tr("Zevi'l Erham"));
    RadioButton1->setText(tr("İmam Muhammed"));
    RadioButton1->setAccessibleName(RadioButton1->text());
    RadioButton2->setText(tr("İmam Ebu Yusuf"));
    RadioButton2->setAccessibleName(RadioButton2->text());
    Yenile1->setText(tr("Yenile"));
    Sil1->setText(tr("Sil"));
    mnSil1->setText(tr("Tümünü Sil"));
    Yazdr1->setText(tr("Yazdır"));
    SonuGster1->setText(tr("Sonuç Göster"));
    SonuGsterAklamal1->setText(tr("Sonuç Göster (Açıklamalı)"));
    m_markDeadAction->setText(tr("Bu mirasçı taksimden önce &vefat etti"));
    m_removeDeathAction->setText(tr("Vefat &kaydını kaldır"));
    // Without a case the list shows its columns and an empty total line.
    const ResultTable empty = ResultList::table(CaseResult());
    QList<ResultTableLine> lines;
    for (const QStringList &cells : empty.lines)
        lines << ResultTableLine{cells, 0, 0, true};
    m_noCase->setTable(empty.headers, lines);
}

void CalculatorPage::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    retranslate();
    // The kinds' names in the new language; the result list follows the session's own refresh.
    fillHeirLists();
}

bool CalculatorPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit1 && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // Only the user moving between controls counts, not another window or a popup taking the focus.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
        if (event->type() == QEvent::FocusIn)
            Edit1Enter();
        else
            Edit1Exit();
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (watched == StringGrid1 && key->key() == Qt::Key_Delete) {
            if (key->modifiers() & Qt::ControlModifier)
                mnSil1Click();
            else
                Sil1Click();
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter on a heir list adds its kind; Enter in the result list adds one more of the
            // kind selected in the first list.
            if (watched == StringGrid3)
                StringGrid3DblClick();
            else if (watched == StringGrid1 || watched == StringGrid2)
                StringGrid2DblClick();
            return watched == StringGrid1 || watched == StringGrid2 || watched == StringGrid3;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CalculatorPage::reportError(const VarzunError &error)
{
    // The engine's text (SQL, the driver's words) only under "Ayrıntılar".
    m_prompt.showDetailedMessage(error.message(), error.detail());
}

bool CalculatorPage::runAction(const std::function<void()> &action)
{
    try {
        action();
        return true;
    } catch (const VarzunError &e) {
        reportError(e);
        return false;
    }
}

int CalculatorPage::shownDivision() const
{
    return m_divisions->shownDivision();
}

void CalculatorPage::showDivision(int division)
{
    m_divisions->select(division);
}

int CalculatorPage::workingDivision() const
{
    return m_divisions->workingDivision();
}

void CalculatorPage::enterCase(CalculationMode mode)
{
    const TBilgiF::Entry entry = m_dialogs.bilgi()->ask();
    // Closing the form without "Devam Et" keeps the estate value as it was.
    SettlementInput kept;
    kept.grossDigits = m_session.estateDigits();
    const SettlementInput estate = entry.estate.value_or(kept);
    runAction([&] { m_session.startMode(mode, entry.particulars, estate); });
}

void CalculatorPage::beginEntry()
{
    StringGrid2->setFocus();
    if (m_session.mode() == CalculationMode::StepByStep)
        Button3Click();
}

void CalculatorPage::resetFields()
{
    Edit1->setText(u"0"_s);
    fillHeirLists();
}

void CalculatorPage::showCase()
{
    // A new or opened case shows the first deceased's division.
    m_divisions->select(0);
    PageControl2->setCurrentIndex(0);
    RadioButton2->setChecked(m_session.method() == Calculation::KindredMethod::EbuYusuf);
    RadioButton1->setChecked(m_session.method() == Calculation::KindredMethod::Muhammed);
}

void CalculatorPage::showFirstSidePage()
{
    PageControl2->setCurrentIndex(0);
}

void CalculatorPage::Button3Click()
{
    if (shownDivision() < 0)
        return;
    // The flow enters the division's heirs afresh: a dead heir among them takes his division along.
    if (!confirmRemoval(rowIds(workingDivision())))
        return;
    enterHeirs([this](int division, IStepAsker &asker, QList<int> &added) {
        m_session.runGuidedFlow(division, asker, &added);
    });
}

void CalculatorPage::StringGrid2DblClick()
{
    admitFromList(StringGrid2);
}

void CalculatorPage::StringGrid3DblClick()
{
    admitFromList(StringGrid3);
}

void CalculatorPage::admitFromList(QTableWidget *grid)
{
    // Heirs can be added only once a mode has started.
    if (m_session.mode() == CalculationMode::None || grid->currentRow() < 0)
        return;
    Ekle(grid->item(grid->currentRow(), 0)->data(kindRole).toLongLong());
}

void CalculatorPage::Ekle(qint64 kind)
{
    const int shown = shownDivision();
    if (shown < 0) {
        m_prompt.showMessage(tr("Câmia tablosuna mirasçı eklenmez; önce listeden bir bölüm seçiniz."));
        return;
    }
    Memo5->clear();
    enterHeirs([this, kind](int division, IStepAsker &asker, QList<int> &added) {
        // The admission rules and what the deceased's sex rules out (a husband for a man) refuse here.
        const QString refusal = m_session.admitFromList(division, kind, asker, &added);
        if (!refusal.isEmpty())
            m_prompt.showMessage(refusal);
    });
}

void CalculatorPage::Sil1Click()
{
    const qint64 id = StringGrid1->currentRowId();
    if (shownDivision() < 0 || id == 0 || !confirmRemoval({id}))
        return;
    runAction([&] { m_session.remove(workingDivision(), id); });
}

void CalculatorPage::mnSil1Click()
{
    if (shownDivision() < 0)
        return;
    if (!confirmRemoval(rowIds(workingDivision())))
        return;
    runAction([&] { m_session.removeAll(workingDivision()); });
}

void CalculatorPage::Yenile1Click()
{
    // Leaving the estate field is processed before the recompute.
    StringGrid1->setFocus();
    recompute();
}

void CalculatorPage::recompute()
{
    // The distant-kindred method is the whole case's: a division whose method changes is
    // calculated again, and so is the division shown.
    const auto method =
        RadioButton2->isChecked() ? Calculation::KindredMethod::EbuYusuf : Calculation::KindredMethod::Muhammed;
    runAction([&] {
        if (m_session.method() != method)
            m_session.setMethod(method);
        else
            m_session.recompute();
    });
}

void CalculatorPage::ListeAl_Turkce()
{
    const bool camia = shownDivision() < 0;
    Button3->setVisible(!camia && m_session.mode() == CalculationMode::StepByStep);
    // The method's buttons and the estate field show the case's values unless the user is editing them.
    RadioButton2->setChecked(m_session.method() == Calculation::KindredMethod::EbuYusuf);
    RadioButton1->setChecked(m_session.method() != Calculation::KindredMethod::EbuYusuf);
    if (!Edit1->hasFocus())
        Edit1->setText(estateFieldText(m_session.estateDigits()));
    if (camia) {
        Memo5->setPlainText(m_divisions->camiaText());
        m_settlementSummary->setVisible(false);
        m_listNotes->setVisible(false);
        // The settlement page keeps to an estate: the first deceased's while the table is shown.
        m_settlementPanel->showDivision(0, m_session.divisionTitle(0));
        updateDeathCommands();
        emit shown();
        return;
    }
    const int division = workingDivision();
    StringGrid1->follow(m_session.divisionCount() > 0 ? &m_session.resultModel(division) : m_noCase);
    if (StringGrid1->rowCount() > 0 && StringGrid1->currentRow() < 0)
        StringGrid1->setCurrentCell(0, 2);
    const CaseResult &result = m_session.result(division);
    const bool deductions = result.settlementInput.hasDeductions();
    m_settlementSummary->setBlockText(
        deductions ? SettlementTexts::summary(result.settlementInput, result.settlement).join(u'\n') : QString());
    m_settlementSummary->setVisible(deductions);
    const QStringList notes = result.listNotes + m_divisions->notes(shownDivision());
    m_listNotes->setBlockText(notes.join(u'\n'));
    m_listNotes->setVisible(!notes.isEmpty());
    // The settlement page shows the estate of the division shown.
    m_settlementPanel->showDivision(division, m_session.divisionTitle(division));
    updateDeathCommands();
    StringGrid1Click();
    emit shown();
}

void CalculatorPage::Edit1Enter()
{
    // The plain digits to edit, all selected: typing replaces them, a stray click loses nothing.
    Edit1->setText(m_session.estateDigits());
    QTimer::singleShot(0, Edit1, [edit = Edit1] { edit->selectAll(); });
}

void CalculatorPage::commitEstate(Refusal refusal)
{
    m_estatePause->stop();
    const std::optional<Money> amount = refusal == Refusal::Report ? Edit1->amount() : Edit1->peek();
    if (!amount)
        return;
    runAction([&] { m_session.setEstate(amount->liraDigits()); });
}

void CalculatorPage::Edit1Exit()
{
    commitEstate();
    Edit1->setText(estateFieldText(m_session.estateDigits()));
}

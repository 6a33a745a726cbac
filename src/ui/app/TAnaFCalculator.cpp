// The calculator tab of the main window: calculation modes, adding and removing heirs,
// the estate field and the result list. The windows only gather input and show what the
// core returns; every rule lives in the core.
#include "TAnaF.h"
#include "TextBlock.h"

#include "case/CaseSession.h"
#include "case/HeirAdmission.h"
#include "case/IUserPrompt.h"
#include "ui/guided/StepWindowAsker.h"
#include "ui/guided/TAdimAdimF.h"
#include "ui/guided/TOlenF.h"
#include "ui/guided/TSecimF.h"
#include "ui/results/GridColumns.h"
#include "results/ResultList.h"
#include "ui/results/TBilgiF.h"
#include "results/TurkishNumber.h"
#include "ui/settlement/MoneyEdit.h"
#include "ui/settlement/SettlementPanel.h"
#include "settlement/SettlementTexts.h"
#include "storage/VarzunError.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

using namespace Qt::StringLiterals;

void TAnaF::connectCalculator()
{
    connect(DirektHesaplama1, &QAction::triggered, this, &TAnaF::DirektHesaplama1Click);
    connect(AdmAdm1, &QAction::triggered, this, &TAnaF::AdmAdm1Click);

    // Result list commands, in the popup menu and as keys of the list itself.
    PopupMenu1 = new QMenu(StringGrid1);
    PopupMenu1->setObjectName(u"PopupMenu1"_s);
    Yenile1 = PopupMenu1->addAction(u"Yenile"_s);
    Yenile1->setObjectName(u"Yenile1"_s);
    PopupMenu1->addSeparator();
    Sil1 = PopupMenu1->addAction(u"Sil"_s);
    Sil1->setObjectName(u"Sil1"_s);
    Sil1->setShortcut(QKeySequence(Qt::Key_Delete));
    PopupMenu1->addSeparator();
    mnSil1 = PopupMenu1->addAction(u"Tümünü Sil"_s);
    mnSil1->setObjectName(u"mnSil1"_s);
    mnSil1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    // The separator before the unused "Yazdır" stays hidden with it.
    PopupMenu1->addSeparator()->setVisible(false);
    Yazdr1 = PopupMenu1->addAction(u"Yazdır"_s);
    Yazdr1->setObjectName(u"Yazdr1"_s);
    Yazdr1->setVisible(false);
    Yazdr1->setEnabled(false);
    PopupMenu1->addSeparator();
    SonuGster1 = PopupMenu1->addAction(u"Sonuç Göster"_s);
    SonuGster1->setObjectName(u"SonuGster1"_s);
    SonuGsterAklamal1 = PopupMenu1->addAction(u"Sonuç Göster (Açıklamalı)"_s);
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
    connect(Yenile1, &QAction::triggered, this, &TAnaF::Yenile1Click);
    connect(Sil1, &QAction::triggered, this, &TAnaF::Sil1Click);
    connect(mnSil1, &QAction::triggered, this, &TAnaF::mnSil1Click);
    connect(StringGrid1, &QTableWidget::cellDoubleClicked, this, &TAnaF::Sil1Click);

    connect(StringGrid2, &QTableWidget::cellDoubleClicked, this, &TAnaF::StringGrid2DblClick);
    connect(StringGrid3, &QTableWidget::cellDoubleClicked, this, &TAnaF::StringGrid3DblClick);
    for (QWidget *grid : {static_cast<QWidget *>(StringGrid1), static_cast<QWidget *>(StringGrid2),
                          static_cast<QWidget *>(StringGrid3)})
        grid->installEventFilter(this);

    connect(Button2, &QPushButton::clicked, this, &TAnaF::Yenile1Click);
    connect(Button3, &QPushButton::clicked, this, &TAnaF::Button3Click);
    connect(RadioButton1, &QRadioButton::clicked, this, &TAnaF::Yenile1Click);
    connect(RadioButton2, &QRadioButton::clicked, this, &TAnaF::Yenile1Click);

    connect(Edit1, &MoneyEdit::refused, this, [this](const QString &why) { m_prompt.showMessage(why); });
    connect(Edit1, &QLineEdit::returnPressed, this, &TAnaF::Yenile1Click);
    Edit1->installEventFilter(this);
    // The money column follows the estate field after a short pause in typing, not only when the
    // field is left.
    m_estatePause = new QTimer(this);
    m_estatePause->setSingleShot(true);
    m_estatePause->setInterval(estateTypingPause);
    connect(m_estatePause, &QTimer::timeout, this, [this] { commitEstate(Refusal::Quiet); });
    connect(Edit1, &QLineEdit::textEdited, m_estatePause, qOverload<>(&QTimer::start));
}

bool TAnaF::eventFilter(QObject *watched, QEvent *event)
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
    return QMainWindow::eventFilter(watched, event);
}

bool TAnaF::runAction(const std::function<void()> &action)
{
    try {
        action();
        return true;
    } catch (const VarzunError &e) {
        reportError(e);
        return false;
    }
}

void TAnaF::startMode(CalculationMode mode)
{
    if (!maybeSave())
        return;
    const TBilgiF::Entry entry = dialog(BilgiF)->ask();
    // Closing the form without "Devam Et" keeps the estate value as it was.
    SettlementInput kept;
    kept.grossDigits = m_session.estateDigits();
    const SettlementInput estate = entry.estate.value_or(kept);
    runAction([&] { m_session.startMode(mode, entry.particulars, estate); });
    showCalculator();
    StringGrid2->setFocus();
    ListeAl_Turkce();
    if (mode == CalculationMode::StepByStep)
        Button3Click();
}

void TAnaF::showCalculator()
{
    const bool stepByStep = m_session.mode() == CalculationMode::StepByStep;
    // A new or opened case shows the first deceased's division.
    rebuildDivisionChoice(0);
    Button3->setVisible(stepByStep);
    showOnlyTab(TabSheet6);
    PageControl1->setTabText(PageControl1->indexOf(TabSheet6), stepByStep ? u"Hisse Hesapla - Adım Adım Hesaplama"_s
                                                                           : u"Hisse Hesapla - Direkt Hesaplama"_s);
    PageControl2->setCurrentIndex(0);
    RadioButton2->setChecked(m_session.method() == Calculation::KindredMethod::EbuYusuf);
    RadioButton1->setChecked(m_session.method() == Calculation::KindredMethod::Muhammed);
}

void TAnaF::Button3Click()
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

void TAnaF::DirektHesaplama1Click()
{
    startMode(CalculationMode::Direct);
}

void TAnaF::AdmAdm1Click()
{
    startMode(CalculationMode::StepByStep);
}

void TAnaF::StringGrid2DblClick()
{
    admitFromList(StringGrid2);
}

void TAnaF::StringGrid3DblClick()
{
    admitFromList(StringGrid3);
}

void TAnaF::admitFromList(QTableWidget *grid)
{
    // Heirs can be added only once a mode has started.
    if (m_session.mode() == CalculationMode::None || grid->currentRow() < 0)
        return;
    Ekle(grid->item(grid->currentRow(), 0)->text().toLongLong());
}

void TAnaF::Ekle(qint64 kind)
{
    const int shown = shownDivision();
    if (shown < 0) {
        m_prompt.showMessage(u"Câmia tablosuna mirasçı eklenmez; önce listeden bir bölüm seçiniz."_s);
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

void TAnaF::Sil1Click()
{
    const qint64 id = selectedHeirId();
    if (shownDivision() < 0 || id == 0 || !confirmRemoval({id}))
        return;
    runAction([&] { m_session.remove(workingDivision(), id); });
    ListeAl_Turkce();
}

void TAnaF::mnSil1Click()
{
    if (shownDivision() < 0)
        return;
    if (!confirmRemoval(rowIds(workingDivision())))
        return;
    runAction([&] { m_session.removeAll(workingDivision()); });
    ListeAl_Turkce();
}

void TAnaF::Yenile1Click()
{
    // Leaving the estate field is processed before the recompute.
    StringGrid1->setFocus();
    recompute();
}

void TAnaF::recompute()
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
    ListeAl_Turkce();
}

void TAnaF::mirrorSession()
{
    const CalculationNotes &notes = m_session.result(workingDivision()).notes;
    Edit2->setText(notes.Edit2);
    Edit3->setText(notes.Edit3);
    Edit4->setText(notes.Edit4);
    Edit8->setText(notes.Edit8);
    Edit9->setText(notes.Edit9);
    Edit10->setText(notes.Edit10);
    Edit5->setText(m_session.estateDigits());
    Edit6->setText(m_session.languageCode());
    Edit7->setText(m_session.styleNumber());
    // The estate field shows the session's value unless the user is editing it.
    if (!Edit1->hasFocus())
        Edit1->setText(TurkishNumber::estate(m_session.estateDigits()));
}

void TAnaF::ListeAl_Turkce()
{
    mirrorSession();
    const bool camia = shownDivision() < 0;
    StringGrid1->setVisible(!camia);
    m_camiaGrid->setVisible(camia);
    Button3->setVisible(!camia && m_session.mode() == CalculationMode::StepByStep);
    if (camia) {
        fillCamiaGrid();
        m_settlementSummary->setVisible(false);
        m_listNotes->setVisible(false);
        // The settlement page keeps to an estate: the first deceased's while the table is shown.
        m_settlementPanel->showDivision(0, m_session.divisionTitle(0));
        updateDeathCommands();
        return;
    }
    const int keepRow = StringGrid1->currentRow();
    const ResultTable table = ResultList::table(m_session.result(workingDivision()));
    StringGrid1->clear();
    StringGrid1->setColumnCount(int(table.headers.size()));
    StringGrid1->setHorizontalHeaderLabels(table.headers);
    StringGrid1->setColumnHidden(0, true);
    StringGrid1->setColumnHidden(1, true);
    StringGrid1->setRowCount(int(table.lines.size()));
    for (int r = 0; r < table.lines.size(); ++r) {
        for (int c = 0; c < table.lines[r].size(); ++c) {
            auto *item = new QTableWidgetItem(table.lines[r][c]);
            if (c >= 4)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            StringGrid1->setItem(r, c, item);
        }
    }
    GridColumns::fit(StringGrid1, 3, GridColumns::Names::Wrap);
    if (StringGrid1->rowCount() > 0)
        StringGrid1->setCurrentCell(qBound(0, keepRow, StringGrid1->rowCount() - 1), 2);
    const CaseResult &result = m_session.result(workingDivision());
    const bool deductions = result.settlementInput.hasDeductions();
    m_settlementSummary->setBlockText(
        deductions ? SettlementTexts::summary(result.settlementInput, result.settlement).join(u'\n') : QString());
    m_settlementSummary->setVisible(deductions);
    const QStringList notes = result.listNotes + divisionNotes(shownDivision());
    m_listNotes->setBlockText(notes.join(u'\n'));
    m_listNotes->setVisible(!notes.isEmpty());
    // The settlement page shows the estate of the division shown.
    m_settlementPanel->showDivision(workingDivision(), m_session.divisionTitle(workingDivision()));
    updateDeathCommands();
    if (m_afterListRebuilt)
        m_afterListRebuilt();
}

void TAnaF::connectDataForm(QDialog *window)
{
    if (window == AdimAdimF) {
        AdimAdimF->setSelectionWindow(dialog(SecimF));
        AdimAdimF->setUserPrompt(&m_prompt);
        // The step window's cancel shows the rows of the confirmed steps with their shares.
        AdimAdimF->setRecompute([this] {
            runAction([&] { m_session.recompute(); });
            ListeAl_Turkce();
        });
    } else if (window == BilgiF) {
        connect(BilgiF, &TBilgiF::amountRefused, this, [this](const QString &why) { m_prompt.showMessage(why); });
    }
}

void TAnaF::Edit1Enter()
{
    // The plain digits to edit, all selected: typing replaces them, a stray click loses nothing.
    Edit1->setText(m_session.estateDigits());
    QTimer::singleShot(0, Edit1, [edit = Edit1] { edit->selectAll(); });
}

void TAnaF::commitEstate(Refusal refusal)
{
    m_estatePause->stop();
    const std::optional<Money> amount = refusal == Refusal::Report ? Edit1->amount() : Edit1->peek();
    if (!amount)
        return;
    bool changed = false;
    runAction([&] { changed = m_session.setEstate(amount->liraDigits()); });
    if (changed)
        ListeAl_Turkce();
}

void TAnaF::Edit1Exit()
{
    commitEstate();
    Edit1->setText(TurkishNumber::estate(m_session.estateDigits()));
}

#include "TAnaF.h"

#include "DeathDialog.h"
#include "HomePicture.h"
#include "PersonLinkDialog.h"

#include "QtFileChooser.h"
#include "TextBlock.h"
#include "case/CaseSession.h"
#include "case/HeirCatalogue.h"
#include "case/IUserPrompt.h"
#include "ui/guided/TAdimAdimF.h"
#include "ui/guided/TOlenF.h"
#include "ui/guided/TSecimF.h"
#include "ui/results/GridColumns.h"
#include "ui/results/TBilgiF.h"
#include "ui/results/TSonucF.h"
#include "ui/settings/CaptionApplier.h"
#include "settings/DataReset.h"
#include "ui/settings/PageColours.h"
#include "settings/SettingsTexts.h"
#include "ui/settings/StyleApplier.h"
#include "settings/StyleFile.h"
#include "ui/settings/TGirisF.h"
#include "settings/Verses.h"
#include "settings/VisualStyles.h"
#include "ui/settlement/MoneyEdit.h"
#include "ui/settlement/SettlementPanel.h"
#include "storage/StartupData.h"
#include "storage/Td.h"
#include "storage/VarzunError.h"
#include "teaching/Addresses.h"
#include "ui/teaching/ClickableLabel.h"
#include "ui/teaching/DesktopAddressOpener.h"
#include "teaching/ReferenceTexts.h"
#include "ui/teaching/TABKKF.h"
#include "ui/teaching/TAKardesF.h"
#include "ui/teaching/TAnneF.h"
#include "ui/teaching/TBKKF.h"
#include "ui/teaching/TBabaF.h"
#include "ui/teaching/TDedeF.h"
#include "ui/teaching/THakkindaF.h"
#include "ui/teaching/TKariF.h"
#include "ui/teaching/TKizF.h"
#include "ui/teaching/TKocaF.h"
#include "ui/teaching/TNineF.h"
#include "ui/teaching/TOglunKiziF.h"
#include "ui/teaching/TeachingPages.h"
#include "ui/teaching/TeachingWindow.h"

#include <QActionGroup>

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

template<typename W>
W *named(W *object, const QString &name, const QString &accessibleName = {})
{
    object->setObjectName(name);
    if constexpr (std::is_base_of_v<QWidget, W>) {
        if (!accessibleName.isEmpty())
            object->setAccessibleName(accessibleName);
    }
    return object;
}

QTableWidget *makeGrid(const QString &name, const QString &accessibleName)
{
    auto *grid = named(new QTableWidget, name, accessibleName);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setShowGrid(true);
    grid->setWordWrap(false);
    grid->verticalHeader()->setVisible(false);
    grid->setTabKeyNavigation(false);
    return grid;
}

// The font of the verse: the window design's face where it is installed, else one that has Arabic glyphs.
QFont verseFont()
{
    const QStringList families = QFontDatabase::families();
    for (const QString &f : {u"Arabic Typesetting"_s, u"Amiri"_s, u"Noto Naskh Arabic"_s, u"DejaVu Sans"_s}) {
        if (families.contains(f))
            return QFont(f, 20);
    }
    QFont font;
    font.setPointSize(20);
    return font;
}

// Fills one heir list from the catalogue: hidden code, visible number, name.
void fillHeirList(QTableWidget *grid, int which)
{
    grid->clear();
    grid->setColumnCount(3);
    grid->setHorizontalHeaderLabels({u"0"_s, u"NO"_s, u"VARİS LİSTESİ"_s});
    grid->setColumnWidth(0, 0);
    grid->setColumnHidden(0, true);
    const QList<HeirKind> kinds = HeirCatalogue::list(which);
    grid->setRowCount(int(kinds.size()));
    for (int r = 0; r < kinds.size(); ++r) {
        grid->setItem(r, 0, new QTableWidgetItem(QString::number(kinds[r].MurisID)));
        grid->setItem(r, 1, new QTableWidgetItem(QString::number(kinds[r].listNo)));
        grid->setItem(r, 2, new QTableWidgetItem(kinds[r].listName));
    }
    GridColumns::fit(grid, 2, GridColumns::Names::KeepWhole);
    if (grid->rowCount() > 0 && grid->currentRow() < 0)
        grid->setCurrentCell(0, 1);
}

} // namespace

TAnaF::TAnaF(CaseSession &session, IUserPrompt &prompt, QWidget *parent)
    : QMainWindow(parent), m_session(session), m_prompt(prompt), m_opener(&DesktopAddressOpener::instance())
{
    setObjectName(u"AnaF"_s);
    setWindowTitle(SettingsTexts::mainWindowCaption());
    buildFileMenu();
    buildMenus();
    buildHomePage();
    buildHiddenPanel();
    connectCalculator();
    connectDeaths();
    connectResults();
    buildTeachingPages();
    buildSettingsCommands();
    connectSession();
    // Wide enough for the sixteen columns of the step-by-step list beside the three pages of the
    // heir lists and the settlement, each tab whole.
    resize(1010, 613 + menuBar()->sizeHint().height());
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    FormCreate();
}

TAnaF::~TAnaF() = default;

void TAnaF::FormCreate()
{
    // The stored style replaces whatever look the program started with.
    runAction([&] { m_session.loadStyleNumber(); });
    Style();
}

void TAnaF::createDialogs()
{
    dialog(GirisF);
    dialog(HakkindaF);
    dialog(OlenF);
    dialog(AdimAdimF);
    dialog(SecimF);
    for (const HeirLink &link : ReferenceTexts::heirLinks())
        teachingWindow(link.window);
    dialog(SonucF);
    dialog(BilgiF);
    dialog(m_deathDialog);
    dialog(m_linkDialog);
}

void TAnaF::wireDialog(QDialog *window)
{
    connectDataForm(window);
    if (window == SonucF)
        SonucF->setPrompt(&m_prompt);
    // Captions once set stay set, whatever language follows; a window created after them gets them.
    if (m_turkishCaptions)
        CaptionApplier::apply(this, SettingsTexts::turkishCaptions(), window->objectName());
}

TeachingWindow *TAnaF::teachingWindow(const QString &objectName)
{
    const std::pair<QString, std::function<TeachingWindow *()>> windows[] = {
        {u"BabaF"_s, [this] { return dialog(BabaF); }},
        {u"DedeF"_s, [this] { return dialog(DedeF); }},
        {u"AKardesF"_s, [this] { return dialog(AKardesF); }},
        {u"KariF"_s, [this] { return dialog(KariF); }},
        {u"KocaF"_s, [this] { return dialog(KocaF); }},
        {u"KizF"_s, [this] { return dialog(KizF); }},
        {u"OglunKiziF"_s, [this] { return dialog(OglunKiziF); }},
        {u"ABKKF"_s, [this] { return dialog(ABKKF); }},
        {u"NineF"_s, [this] { return dialog(NineF); }},
        {u"BKKF"_s, [this] { return dialog(BKKF); }},
        {u"AnneF"_s, [this] { return dialog(AnneF); }},
    };
    for (const auto &[name, window] : windows) {
        if (name == objectName)
            return window();
    }
    return nullptr;
}

void TAnaF::buildMenus()
{
    AnaSayfa1 = menuBar()->addMenu(u"&Ana Sayfa"_s);
    AnaSayfa1->setObjectName(u"AnaSayfa1"_s);
    // Opening this menu always returns to the home view.
    connect(AnaSayfa1, &QMenu::aboutToShow, this, &TAnaF::AnaSayfa1Click);
    MirasHukuku1 = named(AnaSayfa1->addAction(u"&Miras Hukuku"_s), u"MirasHukuku1"_s);
    EshablVarzun1 = named(AnaSayfa1->addAction(u"&Eshab-ı Varzun"_s), u"EshablVarzun1"_s);
    ASABE1 = named(AnaSayfa1->addAction(u"&Asabe"_s), u"ASABE1"_s);
    ZevilErham1 = named(AnaSayfa1->addAction(u"&Zev'il Erham"_s), u"ZevilErham1"_s);
    Kaynak1 = named(AnaSayfa1->addAction(u"&Kaynak"_s), u"Kaynak1"_s);
    Lgate1 = named(AnaSayfa1->addAction(u"&Lügatçe"_s), u"Lgate1"_s);
    Hakknda1 = named(AnaSayfa1->addAction(u"&Hakkında"_s), u"Hakknda1"_s);
    connect(MirasHukuku1, &QAction::triggered, this, &TAnaF::MirasHukuku1Click);
    connect(EshablVarzun1, &QAction::triggered, this, &TAnaF::EshablVarzun1Click);
    connect(ASABE1, &QAction::triggered, this, &TAnaF::ASABE1Click);
    connect(ZevilErham1, &QAction::triggered, this, &TAnaF::ZevilErham1Click);
    connect(Kaynak1, &QAction::triggered, this, &TAnaF::Kaynak1Click);

    HisseHesapla1 = menuBar()->addMenu(u"&Hisse Hesapla"_s);
    HisseHesapla1->setObjectName(u"HisseHesapla1"_s);
    DirektHesaplama1 = named(HisseHesapla1->addAction(u"&Direkt Hesaplama"_s), u"DirektHesaplama1"_s);
    AdmAdm1 = named(HisseHesapla1->addAction(u"&Adım Adım Hesaplama"_s), u"AdmAdm1"_s);
    HisseHesapla1->addSeparator();
    m_markDeadAction = named(HisseHesapla1->addAction(u"Bu mirasçı taksimden önce &vefat etti"_s), u"markDeadAction"_s);
    m_removeDeathAction = named(HisseHesapla1->addAction(u"Vefat &kaydını kaldır"_s), u"removeDeathAction"_s);

    Ayarlar1 = menuBar()->addMenu(u"A&yarlar"_s);
    Ayarlar1->setObjectName(u"Ayarlar1"_s);
    DilDeitir1 = named(Ayarlar1->addAction(u"&Dil "_s), u"DilDeitir1"_s);
    DilDeitir1->setEnabled(false);
    Grnm1 = Ayarlar1->addMenu(u"&Görünüm"_s);
    Grnm1->setObjectName(u"Grnm1"_s);
    Ayarlar1->addSeparator();
    ProgramSfrla1 = named(Ayarlar1->addAction(u"&Programı Sıfırla"_s), u"ProgramSfrla1"_s);
    Ayarlar1->addSeparator();
    SonGncellemeTarihi1 = named(Ayarlar1->addAction(u"&Son Güncelleme Tarihi"_s), u"SonGncellemeTarihi1"_s);
}

void TAnaF::buildHomePage()
{
    m_stack = new QStackedWidget;
    setCentralWidget(m_stack);

    m_home = named(new QWidget, u"HomePage"_s);
    PageColours::whitePage(m_home);
    auto *homeLayout = new QVBoxLayout(m_home);
    Image1 = named(new QLabel, u"Image1"_s, u"Varzun"_s);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(HomePicture::make(QSize(940, 260)));
    Label8 = named(new QLabel, u"Label8"_s);
    Label8->setAlignment(Qt::AlignCenter);
    Label8->setWordWrap(true);
    Label8->setFont(verseFont());
    homeLayout->addWidget(Image1, 3);
    homeLayout->addWidget(Label8, 2);
    m_stack->addWidget(m_home);

    PageControl1 = named(new QTabWidget, u"PageControl1"_s);
    TabSheet2 = named(new QWidget, u"TabSheet2"_s);
    TabSheet3 = named(new QWidget, u"TabSheet3"_s);
    TabSheet4 = named(new QWidget, u"TabSheet4"_s);
    TabSheet5 = named(new QWidget, u"TabSheet5"_s);
    TabSheet6 = named(new QWidget, u"TabSheet6"_s);
    TabSheet9 = named(new QWidget, u"TabSheet9"_s);
    PageControl1->addTab(TabSheet2, u"İslam Miras Hukuku"_s);
    PageControl1->addTab(TabSheet3, u"Eshabül Varzun"_s);
    PageControl1->addTab(TabSheet4, u"Asabe"_s);
    PageControl1->addTab(TabSheet5, u"Zevi'l Erham"_s);
    PageControl1->addTab(TabSheet6, u"Hisse Hesapla"_s);
    PageControl1->addTab(TabSheet9, u"Kaynak"_s);
    m_stack->addWidget(PageControl1);
    buildCalculatorTab();
}

void TAnaF::buildCalculatorTab()
{
    auto *outer = new QHBoxLayout(TabSheet6);

    auto *left = new QVBoxLayout;
    // The division the list shows: the first deceased's, a dead heir's own, or the combined table.
    auto *divisionRow = new QHBoxLayout;
    auto *divisionLabel = named(new QLabel(u"&Bölüm :"_s), u"divisionLabel"_s);
    m_divisionChoice = named(new QComboBox, u"divisionChoice"_s, u"Bölüm"_s);
    divisionLabel->setBuddy(m_divisionChoice);
    divisionRow->addWidget(divisionLabel);
    divisionRow->addWidget(m_divisionChoice, 1);
    left->addLayout(divisionRow);
    StringGrid1 = makeGrid(u"StringGrid1"_s, u"Hisse listesi"_s);
    left->addWidget(StringGrid1, 1);
    m_camiaGrid = makeGrid(u"camiaGrid"_s, u"Câmia tablosu"_s);
    m_camiaGrid->setVisible(false);
    left->addWidget(m_camiaGrid, 1);
    // Under the list: who bears a bequest, which lines got a kuruş in the rounding.
    m_listNotes = named(new TextBlock, u"listNotes"_s, u"Liste notları"_s);
    m_listNotes->setWordWrap(true);
    m_listNotes->setVisible(false);
    left->addWidget(m_listNotes);
    auto *estateRow = new QHBoxLayout;
    Label1 = named(new QLabel(u"Terekenin tamamı :"_s), u"Label1"_s);
    Edit1 = named(new MoneyEdit, u"Edit1"_s);
    Edit1->setText(u"0"_s);
    Label1->setBuddy(Edit1);
    Edit1->setAccessibleName(Label1->text());
    Button2 = named(new QPushButton(u"Ok"_s), u"Button2"_s, u"Ok"_s);
    Button2->setDefault(true);
    Button3 = named(new QPushButton(u"Adım Adım Seç"_s), u"Button3"_s, u"Adım Adım Seç"_s);
    Button3->setVisible(false);
    // Enter as well as Space runs the step when the button holds the focus.
    Button3->setAutoDefault(true);
    estateRow->addWidget(Label1);
    estateRow->addWidget(Edit1, 1);
    estateRow->addWidget(Button2);
    estateRow->addWidget(Button3);
    left->addLayout(estateRow);
    // From the gross estate to what the heirs share, where anything comes out of it first.
    m_settlementSummary = named(new TextBlock, u"settlementSummary"_s, u"Tereke hesabı"_s);
    m_settlementSummary->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // A long note of the block ("Mirasçı olmadığından ...") wraps instead of widening the window.
    m_settlementSummary->setWordWrap(true);
    m_settlementSummary->setVisible(false);
    left->addWidget(m_settlementSummary);
    Memo5 = named(new QPlainTextEdit, u"Memo5"_s, u"Açıklama"_s);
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
    PageControl2->addTab(TabSheet7, u"Eshab-ı Varzun - Asabe"_s);
    PageControl2->addTab(TabSheet8, u"Zevi'l Erham"_s);
    m_settlementPanel = new SettlementPanel(m_session, m_prompt);
    PageControl2->addTab(m_settlementPanel, u"Tereke ve Vasiyet"_s);
    connect(m_settlementPanel, &SettlementPanel::changed, this, &TAnaF::ListeAl_Turkce);

    auto *list1 = new QVBoxLayout(TabSheet7);
    Label2 = named(new QLabel(u"Ölenin, hayatta olan yakınlarını çift tıklayınız."_s), u"Label2"_s);
    StringGrid2 = makeGrid(u"StringGrid2"_s, u"Eshab-ı Varzun - Asabe"_s);
    Label2->setBuddy(StringGrid2);
    list1->addWidget(Label2);
    list1->addWidget(StringGrid2, 1);

    auto *list2 = new QVBoxLayout(TabSheet8);
    Label3 = named(new QLabel(u"Ölenin, hayatta olan yakınlarını çift tıklayınız."_s), u"Label3"_s);
    StringGrid3 = makeGrid(u"StringGrid3"_s, u"Zevi'l Erham"_s);
    Label3->setBuddy(StringGrid3);
    RadioButton1 = named(new QRadioButton(u"İmam Muhammed"_s), u"RadioButton1"_s, u"İmam Muhammed"_s);
    RadioButton2 = named(new QRadioButton(u"İmam Ebu Yusuf"_s), u"RadioButton2"_s, u"İmam Ebu Yusuf"_s);
    RadioButton1->setChecked(true);
    list2->addWidget(Label3);
    list2->addWidget(StringGrid3, 1);
    list2->addWidget(RadioButton1);
    list2->addWidget(RadioButton2);
    for (QLabel *hint : {Label2, Label3})
        PageColours::warningText(hint);
    outer->addWidget(PageControl2, 0);
}

void TAnaF::buildHiddenPanel()
{
    // State fields shared by several windows; never shown, never focused.
    Panel3 = named(new QWidget(this), u"Panel3"_s);
    Panel3->setVisible(false);
    auto *layout = new QHBoxLayout(Panel3);
    auto field = [&](const QString &name) {
        auto *e = named(new QLineEdit(u"0"_s, Panel3), name);
        e->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(e);
        return e;
    };
    Edit2 = field(u"Edit2"_s);
    Edit3 = field(u"Edit3"_s);
    Edit4 = field(u"Edit4"_s);
    Edit5 = field(u"Edit5"_s);
    Edit6 = field(u"Edit6"_s);
    Edit7 = field(u"Edit7"_s);
    Edit8 = field(u"Edit8"_s);
    Edit9 = field(u"Edit9"_s);
    Edit10 = field(u"Edit10"_s);
    Edit6->clear();
    Edit7->clear();
    auto box = [&](const QString &name, const QString &caption) {
        auto *c = named(new QCheckBox(caption, Panel3), name);
        c->setChecked(true);
        c->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(c);
        return c;
    };
    CheckBox1 = box(u"CheckBox1"_s, u"Okek"_s);
    CheckBox2 = box(u"CheckBox2"_s, u"Obeb"_s);
    CheckBox3 = box(u"CheckBox3"_s, u"Aviye"_s);
    CheckBox4 = box(u"CheckBox4"_s, u"Asabe"_s);
    CheckBox5 = box(u"CheckBox5"_s, u"Reddiye"_s);
    CheckBox6 = box(u"CheckBox6"_s, u"Zevil Erham"_s);
}

void TAnaF::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_shownOnce) {
        m_shownOnce = true;
        FormShow();
    }
}

void TAnaF::reportError(const VarzunError &error)
{
    // The engine's text (SQL, the driver's words) only under "Ayrıntılar".
    m_prompt.showDetailedMessage(error.message(), error.detail());
}

void TAnaF::FormShow()
{
    setPageControlVisible(false);
    // The database: a failure leaves the program usable for the teaching pages.
    try {
        m_session.openStorage();
        setCalculationCommandsEnabled(true);
    } catch (const VarzunError &e) {
        // One message naming the file and the way out, the engine's text under its details; the
        // commands that would fail on every click stay off until a start or reset that works.
        m_prompt.showDetailedMessage(e.message(), e.detail());
        setCalculationCommandsEnabled(false);
    }
    Edit6->setText(m_session.languageCode());
    applyLanguage(m_session.languageCode().toInt());
    for (QLineEdit *e : std::initializer_list<QLineEdit *>{Edit1, Edit2, Edit3, Edit4, Edit5})
        e->setText(u"0"_s);
    ListeAl_EFASABE();
    ListeAl_ZE();
    AnaSayfa1Click();
}

void TAnaF::setCalculationCommandsEnabled(bool enabled)
{
    for (QAction *a : {DirektHesaplama1, AdmAdm1, m_newAction, m_openAction})
        a->setEnabled(enabled);
    m_recentMenu->setEnabled(enabled && !m_recentMenu->isEmpty());
}

void TAnaF::applyLanguage(int code)
{
    Label8->setText(Verses::forLanguage(code).replace(u'\r', u'\n'));
    if (code == 2)
        Label8->setLayoutDirection(Qt::RightToLeft);
    else
        Label8->setLayoutDirection(Qt::LeftToRight);
    // Only Turkish sets captions; the window design's own texts serve every other code.
    if (code != 1)
        return;
    m_turkishCaptions = true;
    CaptionApplier::apply(this, SettingsTexts::turkishCaptions());
    ComboBox1->clear();
    ComboBox1->addItems(Addresses::lessonTitles(1));
    ComboBox1->setCurrentIndex(0);
}

void TAnaF::setPageControlVisible(bool visible)
{
    m_stack->setCurrentWidget(visible ? static_cast<QWidget *>(PageControl1) : m_home);
}

void TAnaF::hideCalculationTabs()
{
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->setTabVisible(i, false);
}

void TAnaF::showOnlyTab(QWidget *tab)
{
    setPageControlVisible(true);
    const int index = PageControl1->indexOf(tab);
    PageControl1->setTabVisible(index, true);
    for (int i = 0; i < PageControl1->count(); ++i) {
        if (i != index)
            PageControl1->setTabVisible(i, false);
    }
    PageControl1->setCurrentIndex(index);
}

void TAnaF::AnaSayfa1Click()
{
    setPageControlVisible(false);
    hideCalculationTabs();
    PageControl2->setCurrentIndex(0);
}

void TAnaF::MirasHukuku1Click()
{
    showOnlyTab(TabSheet2);
}

void TAnaF::EshablVarzun1Click()
{
    showOnlyTab(TabSheet3);
}

void TAnaF::ASABE1Click()
{
    showOnlyTab(TabSheet4);
}

void TAnaF::ZevilErham1Click()
{
    showOnlyTab(TabSheet5);
}

void TAnaF::Kaynak1Click()
{
    showOnlyTab(TabSheet9);
}

void TAnaF::ListeAl_EFASABE()
{
    fillHeirList(StringGrid2, 1);
}

void TAnaF::ListeAl_ZE()
{
    fillHeirList(StringGrid3, 2);
}

void TAnaF::buildTeachingPages()
{
    const auto caption = [this](QWidget *page) { return PageControl1->tabText(PageControl1->indexOf(page)); };
    TeachingPages::buildTextPage(TabSheet2, u"Memo1"_s, caption(TabSheet2), ReferenceTexts::mirasHukuku());
    TeachingPages::buildTextPage(TabSheet4, u"Memo3"_s, caption(TabSheet4), ReferenceTexts::asabe());
    TeachingPages::buildTextPage(TabSheet5, u"Memo4"_s, caption(TabSheet5), ReferenceTexts::zevilErham());
    const QList<ClickableLabel *> heirs = TeachingPages::buildHeirsPage(TabSheet3);
    const QList<HeirLink> &links = ReferenceTexts::heirLinks();
    for (int i = 0; i < heirs.size(); ++i) {
        const QString window = links[i].window;
        connect(heirs[i], &ClickableLabel::clicked, this, [this, window] {
            if (TeachingWindow *w = teachingWindow(window)) {
                w->setServices(&m_prompt, m_opener);
                w->exec();
            }
        });
    }
    const TeachingPages::SourcesPage sources = TeachingPages::buildSourcesPage(TabSheet9);
    ComboBox1 = sources.ComboBox1;
    Button1 = sources.Button1;
    connect(Button1, &QPushButton::clicked, this, &TAnaF::Button1Click);
}

void TAnaF::buildSettingsCommands()
{
    connect(Lgate1, &QAction::triggered, this, &TAnaF::Lgate1Click);
    connect(Hakknda1, &QAction::triggered, this, &TAnaF::Hakknda1Click);
    // The language chooser is reachable only through this entry, so it is enabled.
    DilDeitir1->setEnabled(true);
    connect(DilDeitir1, &QAction::triggered, this, &TAnaF::DilDeitir1Click);
    connect(ProgramSfrla1, &QAction::triggered, this, &TAnaF::ProgramSfrla1Click);
    connect(SonGncellemeTarihi1, &QAction::triggered, this, &TAnaF::SonGncellemeTarihi1Click);
    auto *group = new QActionGroup(Grnm1);
    for (const StyleLook &look : VisualStyles::all()) {
        QAction *command = Grnm1->addAction(look.name);
        command->setObjectName(look.command);
        command->setCheckable(true);
        group->addAction(command);
        const int number = look.number;
        connect(command, &QAction::triggered, this, [this, number] {
            m_session.setStyleNumber(QString::number(number));
            Style();
        });
    }
}

void TAnaF::Style()
{
    // A new look always comes with the home page; the case itself is not touched.
    setPageControlVisible(false);
    hideCalculationTabs();
    runAction([&] { m_session.storeStyleNumber(); });
    Edit7->setText(m_session.styleNumber());
    const StyleLook &look = VisualStyles::resolve(m_session.styleNumber());
    StyleApplier::apply(look);
    if (QAction *command = Grnm1->findChild<QAction *>(look.command))
        command->setChecked(true);
}

void TAnaF::Lgate1Click()
{
    m_prompt.showMessage(ReferenceTexts::glossary().replace(u'\r', u'\n'));
}

void TAnaF::Hakknda1Click()
{
    dialog(HakkindaF)->setAddressOpener(m_opener);
    HakkindaF->exec();
}

void TAnaF::DilDeitir1Click()
{
    if (const std::optional<int> code = dialog(GirisF)->chooseLanguage(m_session.languageCode()))
        runAction([&] { m_session.setLanguage(*code); });
    FormShow();
}

void TAnaF::ProgramSfrla1Click()
{
    // The open case ends with the data: unsaved changes are asked about first, and nothing of the
    // case stays to be saved or shown. Then the data files go, the show step builds an empty
    // database, the default style returns.
    if (!maybeSave())
        return;
    runAction([&] { m_session.resetProgram(); });
    FormShow();
    Style();
    Memo5->clear();
    ListeAl_Turkce();
}

void TAnaF::SonGncellemeTarihi1Click()
{
    m_prompt.showMessage(SettingsTexts::updateNote().replace(u'\r', u'\n'));
}

void TAnaF::Button1Click()
{
    const int lesson = ComboBox1->currentIndex();
    if (lesson >= 0)
        m_opener->openAddress(Addresses::lessonAddress(lesson));
}

#include "TAnaF.h"

#include "CalculatorPage.h"
#include "HomePicture.h"
#include "MainDialogs.h"
#include "SessionUndoStack.h"
#include "case/CaseSession.h"
#include "case/IUserPrompt.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsTexts.h"
#include "settings/Verses.h"
#include "settings/VisualStyles.h"
#include "storage/VarzunError.h"
#include "teaching/Addresses.h"
#include "teaching/ReferenceTexts.h"
#include "ui/settings/CaptionApplier.h"
#include "ui/settings/PageColours.h"
#include "ui/settings/StyleApplier.h"
#include "ui/settings/TGirisF.h"
#include "ui/teaching/ClickableLabel.h"
#include "ui/teaching/DesktopAddressOpener.h"
#include "ui/teaching/THakkindaF.h"
#include "ui/teaching/TeachingPages.h"
#include "ui/teaching/TeachingWindow.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

template <typename W> W *named(W *object, const QString &name, const QString &accessibleName = {})
{
    object->setObjectName(name);
    if constexpr (std::is_base_of_v<QWidget, W>) {
        if (!accessibleName.isEmpty())
            object->setAccessibleName(accessibleName);
    }
    return object;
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

} // namespace

TAnaF::TAnaF(CaseSession &session, IUserPrompt &prompt, QWidget *parent)
    : QMainWindow(parent), m_session(session), m_prompt(prompt), m_opener(&DesktopAddressOpener::instance()),
      m_settings(std::make_unique<ProgramSettings>(session.db())),
      m_dialogs(std::make_unique<MainDialogs>(*this, session, prompt)), m_undo(new SessionUndoStack(session, this))
{
    setObjectName(u"AnaF"_s);
    m_session.useSettings(*m_settings);
    setWindowTitle(SettingsTexts::mainWindowCaption());
    buildFileMenu();
    buildEditMenu();
    buildMenus();
    buildHomePage();
    buildHiddenPanel();
    buildTeachingPages();
    buildSettingsCommands();
    buildCasePages();
    connectSession();
    // Wide enough for the sixteen columns of the step-by-step list beside the three pages of the
    // heir lists and the settlement, each tab whole.
    resize(1010, 613 + menuBar()->sizeHint().height());
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    FormCreate();
}

TAnaF::~TAnaF()
{
    // The pages and the undo stack go with the window's children, after this destructor: nothing
    // they announce on the way may reach the window any more.
    m_undo->disconnect(this);
    m_calculator->disconnect(this);
    m_session.disconnect(this);
}

void TAnaF::FormCreate()
{
    // The stored style replaces whatever look the program started with.
    runAction([&] { m_settings->loadStyleNumber(); });
    Style();
}

void TAnaF::createDialogs()
{
    m_dialogs->createAll();
}

int TAnaF::addPage(QWidget *page, const QString &title, PagePlace place)
{
    if (place == PagePlace::BesideLists)
        return m_calculator->sideTabs()->addTab(page, title);
    const int index = PageControl1->addTab(page, title);
    m_casePages << page;
    // In sight only with the calculator.
    PageControl1->setTabVisible(index, PageControl1->isTabVisible(PageControl1->indexOf(m_calculator)));
    return index;
}

QMenu *TAnaF::addMenu(const QString &title, const QString &objectName)
{
    auto *menu = new QMenu(title, menuBar());
    menu->setObjectName(objectName);
    menuBar()->insertMenu(Ayarlar1->menuAction(), menu);
    return menu;
}

QUndoStack &TAnaF::undoStack()
{
    return *m_undo;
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
    connect(DirektHesaplama1, &QAction::triggered, this, &TAnaF::DirektHesaplama1Click);
    connect(AdmAdm1, &QAction::triggered, this, &TAnaF::AdmAdm1Click);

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
    m_calculator = new CalculatorPage(m_session, m_prompt, *m_dialogs, *m_undo);
    TabSheet9 = named(new QWidget, u"TabSheet9"_s);
    PageControl1->addTab(TabSheet2, u"İslam Miras Hukuku"_s);
    PageControl1->addTab(TabSheet3, u"Eshabül Varzun"_s);
    PageControl1->addTab(TabSheet4, u"Asabe"_s);
    PageControl1->addTab(TabSheet5, u"Zevi'l Erham"_s);
    PageControl1->addTab(m_calculator, u"Hisse Hesapla"_s);
    PageControl1->addTab(TabSheet9, u"Kaynak"_s);
    m_stack->addWidget(PageControl1);

    // The death commands sit in the "Hisse Hesapla" menu as in the result list's popup menu.
    HisseHesapla1->addSeparator();
    HisseHesapla1->addAction(m_calculator->markDeadAction());
    HisseHesapla1->addAction(m_calculator->removeDeathAction());
    connect(HisseHesapla1, &QMenu::aboutToShow, m_calculator, &CalculatorPage::updateDeathCommands);
    // The hidden fields follow the division the calculator shows.
    connect(m_calculator, &CalculatorPage::shown, this, &TAnaF::mirrorSession);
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
        m_settings->readLanguage();
        setCalculationCommandsEnabled(true);
    } catch (const VarzunError &e) {
        // A file that cannot be used may still tell the language.
        m_settings->readLanguageOrDefault();
        // One message naming the file and the way out, the engine's text under its details; the
        // commands that would fail on every click stay off until a start or reset that works.
        m_prompt.showDetailedMessage(e.message(), e.detail());
        setCalculationCommandsEnabled(false);
    }
    Edit6->setText(m_settings->languageCode());
    applyLanguage(m_settings->languageCode().toInt());
    for (QLineEdit *e : std::initializer_list<QLineEdit *>{Edit2, Edit3, Edit4, Edit5})
        e->setText(u"0"_s);
    m_calculator->resetFields();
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
    m_dialogs->applyTurkishCaptions();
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
    m_calculator->showFirstSidePage();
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
            if (TeachingWindow *w = m_dialogs->teaching(window)) {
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
            m_settings->setStyleNumber(QString::number(number));
            Style();
        });
    }
}

void TAnaF::Style()
{
    // A new look always comes with the home page; the case itself is not touched.
    setPageControlVisible(false);
    hideCalculationTabs();
    runAction([&] { m_settings->storeStyleNumber(); });
    Edit7->setText(m_settings->styleNumber());
    const StyleLook &look = VisualStyles::resolve(m_settings->styleNumber());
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
    THakkindaF *about = m_dialogs->hakkinda();
    about->setAddressOpener(m_opener);
    about->exec();
}

void TAnaF::DilDeitir1Click()
{
    if (const std::optional<int> code = m_dialogs->giris()->chooseLanguage(m_settings->languageCode()))
        runAction([&] { m_settings->setLanguage(*code); });
    FormShow();
}

void TAnaF::ProgramSfrla1Click()
{
    // The open case ends with the data: unsaved changes are asked about first, and nothing of the
    // case stays to be saved or shown. Then the data files go, the show step builds an empty
    // database, the default style returns.
    if (!maybeSave())
        return;
    runAction([&] {
        m_session.discardCase();
        m_settings->resetProgram();
    });
    FormShow();
    Style();
    m_calculator->showCase();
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

void TAnaF::DirektHesaplama1Click()
{
    startMode(CalculationMode::Direct);
}

void TAnaF::AdmAdm1Click()
{
    startMode(CalculationMode::StepByStep);
}

void TAnaF::startMode(CalculationMode mode)
{
    if (!maybeSave())
        return;
    m_calculator->enterCase(mode);
    showCalculator();
    m_calculator->beginEntry();
}

void TAnaF::showCalculator()
{
    const bool stepByStep = m_session.mode() == CalculationMode::StepByStep;
    showOnlyTab(m_calculator);
    for (QWidget *page : std::as_const(m_casePages))
        PageControl1->setTabVisible(PageControl1->indexOf(page), true);
    PageControl1->setTabText(PageControl1->indexOf(m_calculator), stepByStep ? u"Hisse Hesapla - Adım Adım Hesaplama"_s
                                                                             : u"Hisse Hesapla - Direkt Hesaplama"_s);
    m_calculator->showCase();
}

void TAnaF::ListeAl_Turkce()
{
    m_calculator->ListeAl_Turkce();
}

void TAnaF::Yazdr1Click()
{
    m_calculator->Yazdr1Click();
}

void TAnaF::mirrorSession()
{
    const CalculationNotes &notes = m_session.result(m_calculator->workingDivision()).notes;
    Edit2->setText(notes.Edit2);
    Edit3->setText(notes.Edit3);
    Edit4->setText(notes.Edit4);
    Edit8->setText(notes.Edit8);
    Edit9->setText(notes.Edit9);
    Edit10->setText(notes.Edit10);
    Edit5->setText(m_session.estateDigits());
    Edit6->setText(m_settings->languageCode());
    Edit7->setText(m_settings->styleNumber());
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

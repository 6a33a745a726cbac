#include "TAnaF.h"

#include "CalculatorPage.h"
#include "HomePicture.h"
#include "MainDialogs.h"
#include "SessionUndoStack.h"
#include "case/CaseSession.h"
#include "case/IUserPrompt.h"
#include "civilcode/CivilCodeComparison.h"
#include "settings/ProgramLanguage.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsTexts.h"
#include "settings/Verses.h"
#include "settings/VisualStyles.h"
#include "storage/VarzunError.h"
#include "teaching/Addresses.h"
#include "teaching/ReferenceTexts.h"
#include "ui/civilcode/CivilCodeView.h"
#include "ui/family/FamilyPage.h"
#include "ui/settings/CaptionApplier.h"
#include "ui/settings/PageColours.h"
#include "ui/settings/StyleApplier.h"
#include "ui/settings/TGirisF.h"
#include "ui/suppositions/SuppositionsView.h"
#include "ui/teaching/ClickableLabel.h"
#include "ui/teaching/DesktopAddressOpener.h"
#include "ui/teaching/THakkindaF.h"
#include "ui/teaching/TeachingPages.h"
#include "ui/teaching/TeachingWindow.h"

#include <QActionGroup>
#include <QApplication>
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
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Language = ProgramLanguage::Language;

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

QString languageCommandName(Language language)
{
    switch (language) {
    case Language::English:
        return u"languageEnglish"_s;
    case Language::Arabic:
        return u"languageArabic"_s;
    case Language::Turkish:
        break;
    }
    return u"languageTurkish"_s;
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
    buildSettingsCommands();
    buildCasePages();
    retranslate();
    // The teaching pages take their headings from the tabs' texts.
    buildTeachingPages();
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
    AnaSayfa1 = menuBar()->addMenu(QString());
    AnaSayfa1->setObjectName(u"AnaSayfa1"_s);
    // Opening this menu always returns to the home view.
    connect(AnaSayfa1, &QMenu::aboutToShow, this, &TAnaF::AnaSayfa1Click);
    MirasHukuku1 = named(AnaSayfa1->addAction(QString()), u"MirasHukuku1"_s);
    EshablVarzun1 = named(AnaSayfa1->addAction(QString()), u"EshablVarzun1"_s);
    ASABE1 = named(AnaSayfa1->addAction(QString()), u"ASABE1"_s);
    ZevilErham1 = named(AnaSayfa1->addAction(QString()), u"ZevilErham1"_s);
    Kaynak1 = named(AnaSayfa1->addAction(QString()), u"Kaynak1"_s);
    Lgate1 = named(AnaSayfa1->addAction(QString()), u"Lgate1"_s);
    Hakknda1 = named(AnaSayfa1->addAction(QString()), u"Hakknda1"_s);
    connect(MirasHukuku1, &QAction::triggered, this, &TAnaF::MirasHukuku1Click);
    connect(EshablVarzun1, &QAction::triggered, this, &TAnaF::EshablVarzun1Click);
    connect(ASABE1, &QAction::triggered, this, &TAnaF::ASABE1Click);
    connect(ZevilErham1, &QAction::triggered, this, &TAnaF::ZevilErham1Click);
    connect(Kaynak1, &QAction::triggered, this, &TAnaF::Kaynak1Click);

    HisseHesapla1 = menuBar()->addMenu(QString());
    HisseHesapla1->setObjectName(u"HisseHesapla1"_s);
    DirektHesaplama1 = named(HisseHesapla1->addAction(QString()), u"DirektHesaplama1"_s);
    AdmAdm1 = named(HisseHesapla1->addAction(QString()), u"AdmAdm1"_s);
    connect(DirektHesaplama1, &QAction::triggered, this, &TAnaF::DirektHesaplama1Click);
    connect(AdmAdm1, &QAction::triggered, this, &TAnaF::AdmAdm1Click);

    Ayarlar1 = menuBar()->addMenu(QString());
    Ayarlar1->setObjectName(u"Ayarlar1"_s);
    // "Dil " is a submenu of the three languages; the one in use is checked.
    m_languageMenu = Ayarlar1->addMenu(QString());
    m_languageMenu->setObjectName(u"languageMenu"_s);
    DilDeitir1 = named(m_languageMenu->menuAction(), u"DilDeitir1"_s);
    auto *languages = new QActionGroup(m_languageMenu);
    for (const Language language : {Language::Turkish, Language::English, Language::Arabic}) {
        // Each language under its own name, whatever language the program speaks.
        QAction *command =
            named(m_languageMenu->addAction(ProgramLanguage::nativeName(language)), languageCommandName(language));
        command->setCheckable(true);
        languages->addAction(command);
        connect(command, &QAction::triggered, this, [this, language] { chooseLanguage(language); });
    }
    Grnm1 = Ayarlar1->addMenu(QString());
    Grnm1->setObjectName(u"Grnm1"_s);
    Ayarlar1->addSeparator();
    ProgramSfrla1 = named(Ayarlar1->addAction(QString()), u"ProgramSfrla1"_s);
    Ayarlar1->addSeparator();
    SonGncellemeTarihi1 = named(Ayarlar1->addAction(QString()), u"SonGncellemeTarihi1"_s);
}

void TAnaF::buildHomePage()
{
    m_stack = new QStackedWidget;
    setCentralWidget(m_stack);

    m_home = named(new QWidget, u"HomePage"_s);
    PageColours::whitePage(m_home);
    auto *homeLayout = new QVBoxLayout(m_home);
    Image1 = named(new QLabel, u"Image1"_s);
    Image1->setAlignment(Qt::AlignCenter);
    Label8 = named(new QLabel, u"Label8"_s);
    Label8->setAlignment(Qt::AlignCenter);
    Label8->setWordWrap(true);
    Label8->setFont(verseFont());
    // The verse takes the height its lines need in the language shown; the picture above it the rest
    // (cut at its edges, never the verse, on a low screen).
    Image1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    homeLayout->addWidget(Image1, 1);
    homeLayout->addWidget(Label8, 0);
    m_stack->addWidget(m_home);

    PageControl1 = named(new QTabWidget, u"PageControl1"_s);
    TabSheet2 = named(new QWidget, u"TabSheet2"_s);
    TabSheet3 = named(new QWidget, u"TabSheet3"_s);
    TabSheet4 = named(new QWidget, u"TabSheet4"_s);
    TabSheet5 = named(new QWidget, u"TabSheet5"_s);
    m_calculator = new CalculatorPage(m_session, m_prompt, *m_dialogs, *m_undo);
    TabSheet9 = named(new QWidget, u"TabSheet9"_s);
    for (QWidget *page : {TabSheet2, TabSheet3, TabSheet4, TabSheet5, static_cast<QWidget *>(m_calculator), TabSheet9})
        PageControl1->addTab(page, QString());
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
    auto box = [&](const QString &name) {
        auto *c = named(new QCheckBox(Panel3), name);
        c->setChecked(true);
        c->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(c);
        return c;
    };
    CheckBox1 = box(u"CheckBox1"_s);
    CheckBox2 = box(u"CheckBox2"_s);
    CheckBox3 = box(u"CheckBox3"_s);
    CheckBox4 = box(u"CheckBox4"_s);
    CheckBox5 = box(u"CheckBox5"_s);
    CheckBox6 = box(u"CheckBox6"_s);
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
    // A stored code the program does not speak leaves its texts in Turkish, without captions.
    const std::optional<Language> language = ProgramLanguage::fromCode(code);
    if (ProgramLanguage::current() != language.value_or(Language::Turkish)) {
        ProgramLanguage::apply(language.value_or(Language::Turkish));
        // Every window re-sets its texts now, so the captions below go over the new texts and the
        // caller sees the window in the new language.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // The open case stays; what was computed for it is said again in the new language.
        runAction([&] { m_session.languageChanged(); });
    }
    // Arabic mirrors every window, right to left.
    QApplication::setLayoutDirection(ProgramLanguage::direction());
    checkCurrentLanguage();
    Label8->setText(Verses::forLanguage(code).replace(u'\r', u'\n'));
    Label8->setLayoutDirection(code == 2 ? Qt::RightToLeft : Qt::LeftToRight);
    if (!language)
        return;
    // The captions of the show step, in the language the program speaks; windows made later get them too.
    m_dialogs->applyCaptions();
    applyCaptions();
    const int lesson = std::max(0, ComboBox1->currentIndex());
    ComboBox1->clear();
    ComboBox1->addItems(Addresses::lessonTitles(code));
    ComboBox1->setCurrentIndex(lesson);
}

void TAnaF::chooseLanguage(Language language)
{
    // Kept for the next start first: a language that cannot be stored is not taken for this run either.
    if (!runAction([&] { m_settings->setLanguage(ProgramLanguage::code(language)); })) {
        checkCurrentLanguage();
        return;
    }
    Edit6->setText(m_settings->languageCode());
    applyLanguage(ProgramLanguage::code(language));
}

void TAnaF::checkCurrentLanguage()
{
    if (auto *command = m_languageMenu->findChild<QAction *>(languageCommandName(ProgramLanguage::current())))
        command->setChecked(true);
}

void TAnaF::applyCaptions()
{
    CaptionApplier::apply(this, SettingsTexts::captions());
    // The caption's title is the program's; with a case open the title names the case's file first.
    updateTitle();
    // The calculator's tab names the mode in which the case is entered.
    if (m_session.mode() != CalculationMode::None)
        PageControl1->setTabText(PageControl1->indexOf(m_calculator), calculatorTabText());
}

QString TAnaF::calculatorTabText() const
{
    switch (m_session.mode()) {
    case CalculationMode::StepByStep:
        return tr("Hisse Hesapla - Adım Adım Hesaplama");
    case CalculationMode::Direct:
        return tr("Hisse Hesapla - Direkt Hesaplama");
    default:
        return tr("Hisse Hesapla");
    }
}

void TAnaF::retranslate()
{
    setWindowTitle(SettingsTexts::mainWindowCaption());
    AnaSayfa1->setTitle(tr("&Ana Sayfa"));
    MirasHukuku1->setText(tr("&Miras Hukuku"));
    EshablVarzun1->setText(tr("&Eshab-ı Varzun"));
    ASABE1->setText(tr("&Asabe"));
    ZevilErham1->setText(tr("&Zev'il Erham"));
    Kaynak1->setText(tr("&Kaynak"));
    Lgate1->setText(tr("&Lügatçe"));
    Hakknda1->setText(tr("&Hakkında"));
    HisseHesapla1->setTitle(tr("&Hisse Hesapla"));
    DirektHesaplama1->setText(tr("&Direkt Hesaplama"));
    AdmAdm1->setText(tr("&Adım Adım Hesaplama"));
    Ayarlar1->setTitle(tr("A&yarlar"));
    m_languageMenu->setTitle(tr("&Dil "));
    Grnm1->setTitle(tr("&Görünüm"));
    ProgramSfrla1->setText(tr("&Programı Sıfırla"));
    SonGncellemeTarihi1->setText(tr("&Son Güncelleme Tarihi"));
    retranslateFileMenus();

    Image1->setAccessibleName(tr("Varzun"));
    Image1->setPixmap(HomePicture::make(QSize(940, 260)));
    const std::pair<QWidget *, QString> tabs[] = {
        {TabSheet2, tr("İslam Miras Hukuku")},
        {TabSheet3, tr("Eshabül Varzun")},
        {TabSheet4, tr("Asabe")},
        {TabSheet5, tr("Zevi'l Erham")},
        {m_calculator, calculatorTabText()},
        {TabSheet9, tr("Kaynak")},
        {m_familyPage, tr("Aile")},
        {m_civilCode, CivilCodeComparison::viewText(CivilCodeComparison::ViewText::Title)},
        {m_suppositions, tr("Varsayımlar")},
    };
    for (const auto &[page, text] : tabs)
        PageControl1->setTabText(PageControl1->indexOf(page), text);

    // The hidden mirror's check boxes, never shown.
    CheckBox1->setText(tr("Okek"));
    CheckBox2->setText(tr("Obeb"));
    CheckBox3->setText(tr("Aviye"));
    CheckBox4->setText(tr("Asabe"));
    CheckBox5->setText(tr("Reddiye"));
    CheckBox6->setText(tr("Zevil Erham"));
}

void TAnaF::retranslateTabScrollButtons()
{
    // Qt names its tab bars' scroll buttons once, when it makes them, in its own catalogue's words.
    static const char *const context = "QTabBar";
    static const std::pair<const char *, const char *> buttons[] = {{"ScrollLeftButton", "Scroll Left"},
                                                                    {"ScrollRightButton", "Scroll Right"}};
    for (QTabBar *bar : findChildren<QTabBar *>()) {
        for (const auto &[name, text] : buttons) {
            if (auto *button = bar->findChild<QWidget *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly))
                button->setAccessibleName(QCoreApplication::translate(context, text));
        }
    }
}

void TAnaF::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    retranslate();
    buildUndoActions();
    updateTitle();
    retranslateTabScrollButtons();
    // The captions go over the design's texts once every window has re-set its own: the windows
    // inside this one get the event after it, the other windows from the queue.
    if (m_dialogs->captionsApplied() && !m_captionsQueued) {
        m_captionsQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_captionsQueued = false;
                applyCaptions();
            },
            Qt::QueuedConnection);
    }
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
    // The pages' captions and texts are asked for again in each language (the tabs are renamed first).
    const auto caption = [this](QWidget *page) {
        return [this, page] { return PageControl1->tabText(PageControl1->indexOf(page)).remove(u'&'); };
    };
    TeachingPages::buildTextPage(TabSheet2, u"Memo1"_s, caption(TabSheet2), &ReferenceTexts::mirasHukuku);
    TeachingPages::buildTextPage(TabSheet4, u"Memo3"_s, caption(TabSheet4), &ReferenceTexts::asabe);
    TeachingPages::buildTextPage(TabSheet5, u"Memo4"_s, caption(TabSheet5), &ReferenceTexts::zevilErham);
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
    showOnlyTab(m_calculator);
    for (QWidget *page : std::as_const(m_casePages))
        PageControl1->setTabVisible(PageControl1->indexOf(page), true);
    PageControl1->setTabText(PageControl1->indexOf(m_calculator), calculatorTabText());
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

#pragma once

#include <QMainWindow>

#include "case/HeirRows.h"
#include "guided/GuidedState.h"

#include <QList>

#include <functional>
#include <memory>

class Calculation;
class IAddressOpener;
class IUserPrompt;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class Td;
class TABKKF;
class TAdimAdimF;
class TAKardesF;
class TAnneF;
class TBabaF;
class TBilgiF;
class TBKKF;
class TDedeF;
class TGirisF;
class THakkindaF;
class TKariF;
class TKizF;
class TKocaF;
class TNineF;
class TOglunKiziF;
class TOlenF;
class TSecimF;
class TSonucF;
struct ResultTable;

// The main window: home page, the reference and calculator tabs, the three main menus and the
// hidden state fields that mirror the core's state for the explanations and the tests.
class TAnaF : public QMainWindow
{
    Q_OBJECT
public:
    TAnaF(Td &db, IUserPrompt &prompt, QWidget *parent = nullptr);
    ~TAnaF() override;

    // Creates the modal windows once, in start-up order (the data module already exists).
    void createDialogs();

    // Window shown: data folder, database, language, lists, home page. Safe to run twice.
    void FormShow();
    // Another start of the program on the same data folder handed over its command line:
    // this window comes to the front.
    void openArguments(const QStringList &arguments);
    void AnaSayfa1Click();

    void ListeAl_EFASABE();
    void ListeAl_ZE();

    // Appearance, language, reset and the teaching commands.
    void Style();
    void Lgate1Click();
    void Hakknda1Click();
    void DilDeitir1Click();
    void ProgramSfrla1Click();
    void SonGncellemeTarihi1Click();
    void Button1Click(); // "Git" of the sources page
    // Where web addresses open (the browser unless a test gives another).
    void setAddressOpener(IAddressOpener &opener) { m_opener = &opener; }

    // Home page or the tab control over it.
    void setPageControlVisible(bool visible);
    // Shows the tab control with exactly this one tab visible.
    void showOnlyTab(QWidget *tab);
    void hideCalculationTabs();

    Td &db() { return m_db; }
    IUserPrompt &prompt() { return m_prompt; }
    Calculation &calc() { return *m_calc; }
    GuidedState &guided() { return m_guided; }

    // Calculator tab (one handler per user action; each catches and reports the core's errors).
    void DirektHesaplama1Click();
    void AdmAdm1Click();
    void StringGrid2DblClick();
    void StringGrid3DblClick();
    void Ekle();
    void Sil1Click();
    void mnSil1Click();
    void Yenile1Click();
    void ListeAl_Turkce();
    // HisseleriYaz followed by ListeAl_Turkce, as after every change of the case.
    void recompute();

    // The question flow of the step-by-step mode ("Adım Adım Seç"), also run when the mode starts.
    void Button3Click();
    // Runs after every rebuild of the result list (the explanation of the selected line).
    void setAfterListRebuilt(std::function<void()> hook) { m_afterListRebuilt = std::move(hook); }

    // Result list: the selected heir's explanation in Memo5, the result window (summary or with
    // explanations) and the Rapor copy of the list.
    void StringGrid1Click();
    void SonuGster1Click();
    void SonuGsterAklamal1Click();
    void Yazdr1Click();

    // Controls other parts of the program read and write, under their window-design names.
    QLineEdit *Edit1 = nullptr;
    QLineEdit *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr,
              *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr,
              *CheckBox5 = nullptr, *CheckBox6 = nullptr;
    QWidget *Panel3 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label1 = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr, *TabSheet5 = nullptr,
            *TabSheet6 = nullptr, *TabSheet9 = nullptr;
    QTabWidget *PageControl2 = nullptr;
    QWidget *TabSheet7 = nullptr, *TabSheet8 = nullptr;
    QTableWidget *StringGrid1 = nullptr, *StringGrid2 = nullptr, *StringGrid3 = nullptr;
    QLabel *Label2 = nullptr, *Label3 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
    QPushButton *Button2 = nullptr, *Button3 = nullptr;
    QPlainTextEdit *Memo5 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QPushButton *Button1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Yenile1 = nullptr, *Sil1 = nullptr, *mnSil1 = nullptr, *Yazdr1 = nullptr, *SonuGster1 = nullptr,
            *SonuGsterAklamal1 = nullptr;

    QMenu *AnaSayfa1 = nullptr, *HisseHesapla1 = nullptr, *Ayarlar1 = nullptr, *Grnm1 = nullptr;
    QAction *MirasHukuku1 = nullptr, *EshablVarzun1 = nullptr, *ASABE1 = nullptr, *ZevilErham1 = nullptr,
            *Kaynak1 = nullptr, *Lgate1 = nullptr, *Hakknda1 = nullptr;
    QAction *DirektHesaplama1 = nullptr, *AdmAdm1 = nullptr;
    QAction *DilDeitir1 = nullptr, *ProgramSfrla1 = nullptr, *SonGncellemeTarihi1 = nullptr;

    TGirisF *GirisF = nullptr;
    THakkindaF *HakkindaF = nullptr;
    TOlenF *OlenF = nullptr;
    TAdimAdimF *AdimAdimF = nullptr;
    TSecimF *SecimF = nullptr;
    TBabaF *BabaF = nullptr;
    TDedeF *DedeF = nullptr;
    TAKardesF *AKardesF = nullptr;
    TKariF *KariF = nullptr;
    TKocaF *KocaF = nullptr;
    TKizF *KizF = nullptr;
    TOglunKiziF *OglunKiziF = nullptr;
    TABKKF *ABKKF = nullptr;
    TNineF *NineF = nullptr;
    TBKKF *BKKF = nullptr;
    TAnneF *AnneF = nullptr;
    TSonucF *SonucF = nullptr;
    TBilgiF *BilgiF = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void buildMenus();
    void buildHomePage();
    void buildCalculatorTab();
    void buildHiddenPanel();
    void applyLanguage(int code);
    // The two calculation modes, off while the database cannot be used.
    void setCalculationCommandsEnabled(bool enabled);
    void MirasHukuku1Click();
    void EshablVarzun1Click();
    void ASABE1Click();
    void ZevilErham1Click();
    void Kaynak1Click();
    void reportError(const class VarzunError &error);
    void buildTeachingPages();
    void buildSettingsCommands();
    void connectCalculator();
    void connectDataForm();
    void connectResults();
    void showReport(int tag);
    // The result list as its cells show it, for the report and the Rapor copy.
    ResultTable gridTable() const;
    void startMode(int hesapTuru);
    void admitFromList(QTableWidget *grid);
    void Edit1Enter();
    void Edit1Exit();
    void mirrorNotes();
    // Runs one user action and reports a core error instead of letting it escape.
    void runAction(const std::function<void()> &action);

    Td &m_db;
    IUserPrompt &m_prompt;
    QStackedWidget *m_stack = nullptr;
    QWidget *m_home = nullptr;
    bool m_shownOnce = false;
    std::unique_ptr<Calculation> m_calc;
    GuidedState m_guided;
    std::function<void()> m_afterListRebuilt;
    IAddressOpener *m_opener;
};

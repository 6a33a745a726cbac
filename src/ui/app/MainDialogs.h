#pragma once

#include <QString>

#include <functional>

class CaseSession;
class DeathDialog;
class IUserPrompt;
class PersonLinkDialog;
class QDialog;
class QWidget;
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
class TeachingWindow;

// The main window's modal windows, each created the first time it is needed as a direct child of
// the main window (so it is centred on it and found under its name), and wired once: the prompt,
// the step windows' selection window and recompute, the captions once they are set. The
// pages ask here for the window they open.
class MainDialogs
{
public:
    MainDialogs(QWidget &owner, CaseSession &session, IUserPrompt &prompt);

    // Creates every modal window now, in start-up order.
    void createAll();
    // From now on every window made carries the captions, in the language the program speaks when it
    // is made (the main window sets them on those already made).
    void applyCaptions() { m_captions = true; }
    bool captionsApplied() const { return m_captions; }

    TGirisF *giris();
    THakkindaF *hakkinda();
    TOlenF *olen();
    TAdimAdimF *adimAdim();
    TSecimF *secim();
    TSonucF *sonuc();
    TBilgiF *bilgi();
    DeathDialog *death();
    PersonLinkDialog *personLink();
    // A teaching window by its object name ("BabaF"), nullptr for another name.
    TeachingWindow *teaching(const QString &objectName);

private:
    template <typename W> W *dialog(W *&member);
    void wire(QDialog *window);

    QWidget &m_owner;
    CaseSession &m_session;
    IUserPrompt &m_prompt;
    bool m_captions = false;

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
    DeathDialog *m_deathDialog = nullptr;
    PersonLinkDialog *m_linkDialog = nullptr;
};

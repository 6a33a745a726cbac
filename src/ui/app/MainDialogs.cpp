/*
 * Creates the main window's modal windows on demand through one template. The first request for a
 * window constructs it with the owner as parent, stores it in its member, and wires it; later
 * requests return the same object. wire adds per-window links to the session and the prompt, and
 * applies the captions when they are already switched on. createAll requests each window in turn,
 * and teaching maps an object name to the matching teaching window.
 */
#include "MainDialogs.h"

#include "DeathDialog.h"
#include "PersonLinkDialog.h"
#include "case/CaseSession.h"
#include "case/IUserPrompt.h"
#include "settings/SettingsTexts.h"
#include "storage/VarzunError.h"
#include "teaching/ReferenceTexts.h"
#include "ui/guided/TAdimAdimF.h"
#include "ui/guided/TOlenF.h"
#include "ui/guided/TSecimF.h"
#include "ui/results/TBilgiF.h"
#include "ui/results/TSonucF.h"
#include "ui/settings/CaptionApplier.h"
#include "ui/settings/TGirisF.h"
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

#include <QObject>

#include <utility>

using namespace Qt::StringLiterals;

MainDialogs::MainDialogs(QWidget &owner, CaseSession &session, IUserPrompt &prompt)
    : m_owner(owner), m_session(session), m_prompt(prompt)
{
}

// The member is taken by reference, so the new window is stored before wire runs; this lets wire
// recognise it by comparing against AdimAdimF, BilgiF or SonucF.
template <typename W> W *MainDialogs::dialog(W *&member)
{
    if (!member) {
        member = new W(&m_owner);
        wire(member);
    }
    return member;
}

void MainDialogs::createAll()
{
    giris();
    hakkinda();
    olen();
    adimAdim();
    secim();
    // Each reference link's window name goes through teaching, so a name with no entry there
    // yields nullptr and creates nothing.
    for (const HeirLink &link : ReferenceTexts::heirLinks())
        teaching(link.window);
    sonuc();
    bilgi();
    death();
    personLink();
}

void MainDialogs::wire(QDialog *window)
{
    if (window == AdimAdimF) {
        // Calling secim() here creates the selection window first if it does not exist yet.
        AdimAdimF->setSelectionWindow(secim());
        AdimAdimF->setUserPrompt(&m_prompt);
        // The step window's cancel shows the rows of the confirmed steps with their shares.
        AdimAdimF->setRecompute([this] {
            // A failing recompute is shown to the user instead of leaving the cancel handler
            // through an exception.
            try {
                m_session.recompute();
            } catch (const VarzunError &e) {
                m_prompt.showDetailedMessage(e.message(), e.detail());
            }
        });
    } else if (window == BilgiF) {
        // The owner is the connection's context object, so the connection ends when the main
        // window is destroyed.
        QObject::connect(BilgiF, &TBilgiF::amountRefused, &m_owner,
                         [this](const QString &why) { m_prompt.showMessage(why); });
    } else if (window == SonucF) {
        SonucF->setPrompt(&m_prompt);
    }
    // A window created after the captions were set gets them too.
    if (m_captions)
        CaptionApplier::apply(&m_owner, SettingsTexts::captions(), window->objectName());
}

TGirisF *MainDialogs::giris()
{
    return dialog(GirisF);
}

THakkindaF *MainDialogs::hakkinda()
{
    return dialog(HakkindaF);
}

TOlenF *MainDialogs::olen()
{
    return dialog(OlenF);
}

TAdimAdimF *MainDialogs::adimAdim()
{
    return dialog(AdimAdimF);
}

TSecimF *MainDialogs::secim()
{
    return dialog(SecimF);
}

TSonucF *MainDialogs::sonuc()
{
    return dialog(SonucF);
}

TBilgiF *MainDialogs::bilgi()
{
    return dialog(BilgiF);
}

DeathDialog *MainDialogs::death()
{
    return dialog(m_deathDialog);
}

PersonLinkDialog *MainDialogs::personLink()
{
    return dialog(m_linkDialog);
}

TeachingWindow *MainDialogs::teaching(const QString &objectName)
{
    // The table is built anew on each call, but only the matching entry's lambda runs, so only
    // that one window is created.
    const std::pair<QString, std::function<TeachingWindow *()>> windows[] = {
        {u"BabaF"_s, [this] { return dialog(BabaF); }},           {u"DedeF"_s, [this] { return dialog(DedeF); }},
        {u"AKardesF"_s, [this] { return dialog(AKardesF); }},     {u"KariF"_s, [this] { return dialog(KariF); }},
        {u"KocaF"_s, [this] { return dialog(KocaF); }},           {u"KizF"_s, [this] { return dialog(KizF); }},
        {u"OglunKiziF"_s, [this] { return dialog(OglunKiziF); }}, {u"ABKKF"_s, [this] { return dialog(ABKKF); }},
        {u"NineF"_s, [this] { return dialog(NineF); }},           {u"BKKF"_s, [this] { return dialog(BKKF); }},
        {u"AnneF"_s, [this] { return dialog(AnneF); }},
    };
    for (const auto &[name, window] : windows) {
        if (name == objectName)
            return window();
    }
    return nullptr;
}

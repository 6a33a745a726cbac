#include "TAnaF.h"

#include "CalculatorPage.h"
#include "ui/civilcode/CivilCodeView.h"
#include "ui/family/FamilyPage.h"
#include "ui/family/GedcomTransfer.h"
#include "ui/suppositions/SuppositionsView.h"

#include <QMenu>
#include <QTabWidget>

using namespace Qt::StringLiterals;

// The pages that show the case in other ways than the result list, beside "Hisse Hesapla": the
// family drawn as a tree (with the "Kişi" menu and GEDCOM in the "Dosya" menu), the Civil Code's
// shares beside the Hanafi ones, and the heirs not yet known. Each renders from the session by itself.
void TAnaF::buildCasePages()
{
    m_familyPage = new FamilyPage(m_session, m_prompt);
    addPage(m_familyPage, QString());
    // A later deceased's box opens his own division on the calculator page.
    connect(m_familyPage, &FamilyPage::divisionRequested, this, [this](int division) {
        PageControl1->setCurrentWidget(m_calculator);
        m_calculator->showDivision(division);
    });
    m_personMenu = addMenu(QString(), u"personMenu"_s);
    m_personMenu->addActions(m_familyPage->personActions());
    m_personMenu->addSeparator();
    m_personMenu->addAction(m_familyPage->civilCodeAction());

    m_gedcom = new GedcomActions(m_session, m_prompt, this);
    m_importMenu = new QMenu(m_fileMenu);
    m_importMenu->setObjectName(u"importMenu"_s);
    m_importMenu->addAction(m_gedcom->importAction());
    m_exportMenu = new QMenu(m_fileMenu);
    m_exportMenu->setObjectName(u"exportMenu"_s);
    m_exportMenu->addAction(m_gedcom->exportAction());
    m_fileMenu->insertMenu(m_pdfAction, m_importMenu);
    m_fileMenu->insertMenu(m_pdfAction, m_exportMenu);
    // An imported family is shown drawn, on its page.
    connect(m_gedcom, &GedcomActions::imported, this, &TAnaF::showFamilyPage);

    m_civilCode = new CivilCodeView(m_session);
    addPage(m_civilCode, QString());
    HisseHesapla1->addSeparator();
    HisseHesapla1->addAction(m_civilCode->includeInReportAction());
    connect(m_civilCode, &CivilCodeView::reportComparisonChanged, m_calculator, &CalculatorPage::setReportComparison);

    // The views on heirs not yet known are chosen on this page, beside the marks they apply to (the
    // settlement page beside the lists has no room left at the window's size).
    m_suppositions = new SuppositionsView(m_session, m_prompt);
    addPage(m_suppositions, QString());
    HisseHesapla1->addAction(m_suppositions->recordOutcomeAction());
    connect(m_calculator, &CalculatorPage::shown, m_suppositions,
            [this] { m_suppositions->setDivision(m_calculator->workingDivision()); });
}

void TAnaF::showFamilyPage()
{
    showCalculator();
    PageControl1->setCurrentWidget(m_familyPage);
    m_familyPage->setFocus();
}

bool TAnaF::importGedcom(const QString &path)
{
    if (!GedcomTransfer::importFile(m_session, m_prompt, path, this))
        return false;
    showFamilyPage();
    return true;
}

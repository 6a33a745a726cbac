#include "ui/common/MessageBoxPrompt.h"
#include "ui/app/ProgramIdentity.h"
#include "ui/app/SingleInstance.h"
#include "ui/app/TAnaF.h"
#include "case/CaseSession.h"
#include "settings/ProgramLanguage.h"
#include "storage/DataFolder.h"
#include "storage/StartupData.h"
#include "storage/Td.h"
#include "ui/family/GedcomTransfer.h"

#include <QApplication>
#include <QTimer>

// Program entry: the stored language, one program per data folder, then the data module, the case
// session and the main window, then the event loop. The other windows are created the first time they open, so the home
// page shows without waiting for them. Case files named on the command line (a double click in the
// file manager) open once the window is up, in this program or in the one already running; genealogy
// files (.ged) start their import there.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ProgramIdentity::apply();
    // The stored language from the start (read without changing the data), so that even a second
    // start that ends at once speaks it; the main window's show step reads it again with the data.
    ProgramLanguage::apply(ProgramLanguage::fromCode(StartupData::peekLanguageCode())
                               .value_or(ProgramLanguage::Language::Turkish));
    QApplication::setLayoutDirection(ProgramLanguage::direction());

    MessageBoxPrompt prompt;
    // A later start hands its command line to the running program and ends.
    SingleInstance instance(DataFolder::path());
    const QStringList arguments = QApplication::arguments().mid(1);
    const SingleInstance::Claim claim = instance.claim(arguments, prompt);
    if (claim != SingleInstance::Claim::First)
        return claim == SingleInstance::Claim::HandedOver ? EXIT_SUCCESS : EXIT_FAILURE;
    Td d;
    CaseSession session(d, prompt);
    TAnaF AnaF(session, prompt);
    prompt.setParent(&AnaF);
    const auto openArguments = [&AnaF](const QStringList &received) {
        QStringList cases, families;
        for (const QString &a : received)
            (GedcomTransfer::isGedcomArgument(a) ? families : cases) << a;
        AnaF.openArguments(cases);
        for (const QString &path : std::as_const(families))
            AnaF.importGedcom(path);
    };
    QObject::connect(&instance, &SingleInstance::argumentsReceived, &AnaF, openArguments);
    AnaF.show();
    if (!arguments.isEmpty())
        QTimer::singleShot(0, &AnaF, [openArguments, arguments] { openArguments(arguments); });
    return QApplication::exec();
}

#include "app/MessageBoxPrompt.h"
#include "app/SingleInstance.h"
#include "app/TAnaF.h"
#include "storage/DataFolder.h"
#include "storage/Td.h"

#include <QApplication>

using namespace Qt::StringLiterals;

// Program entry: the main window first, then the data module and the other windows, then the event loop.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Varzun"_s);
    QApplication::setApplicationDisplayName(u"Varzun"_s);
    QApplication::setOrganizationName(u"Varzun"_s);

    MessageBoxPrompt prompt;
    // One program per data folder: a later start hands its command line to the running one and ends.
    SingleInstance instance(DataFolder::path());
    const SingleInstance::Claim claim = instance.claim(QApplication::arguments().mid(1), prompt);
    if (claim != SingleInstance::Claim::First)
        return claim == SingleInstance::Claim::HandedOver ? EXIT_SUCCESS : EXIT_FAILURE;
    Td d;
    TAnaF AnaF(d, prompt);
    prompt.setParent(&AnaF);
    QObject::connect(&instance, &SingleInstance::argumentsReceived, &AnaF, &TAnaF::openArguments);
    AnaF.createDialogs();
    AnaF.show();
    return QApplication::exec();
}

#include "app/MessageBoxPrompt.h"
#include "app/QtTurkish.h"
#include "app/TAnaF.h"
#include "case/CaseSession.h"
#include "storage/Td.h"

#include <QApplication>
#include <QTimer>

using namespace Qt::StringLiterals;

// Program entry: the main window first, then the data module and the other windows, then the event
// loop. Case files named on the command line open once the window is up.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Varzun"_s);
    QApplication::setApplicationDisplayName(u"Varzun"_s);
    QApplication::setOrganizationName(u"Varzun"_s);
    QtTurkish::install();

    MessageBoxPrompt prompt;
    Td d;
    CaseSession session(d, prompt);
    TAnaF AnaF(session, prompt);
    prompt.setParent(&AnaF);
    AnaF.createDialogs();
    AnaF.show();
    const QStringList files = QApplication::arguments().mid(1);
    if (!files.isEmpty())
        QTimer::singleShot(0, &AnaF, [&AnaF, files] { AnaF.openArguments(files); });
    return QApplication::exec();
}

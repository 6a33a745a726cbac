#include "app/MessageBoxPrompt.h"
#include "app/ProgramIdentity.h"
#include "app/QtTurkish.h"
#include "app/TAnaF.h"
#include "case/CaseSession.h"
#include "storage/Td.h"

#include <QApplication>
#include <QTimer>

// Program entry: the data module, the case session and the main window, then the event loop. The
// other windows are created the first time they open, so the home page shows without waiting for
// them. Case files named on the command line (a double click in the file manager) open once the
// window is up.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ProgramIdentity::apply();
    QtTurkish::install();

    MessageBoxPrompt prompt;
    Td d;
    CaseSession session(d, prompt);
    TAnaF AnaF(session, prompt);
    prompt.setParent(&AnaF);
    AnaF.show();
    const QStringList files = QApplication::arguments().mid(1);
    if (!files.isEmpty())
        QTimer::singleShot(0, &AnaF, [&AnaF, files] { AnaF.openArguments(files); });
    return QApplication::exec();
}

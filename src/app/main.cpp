#include "app/MessageBoxPrompt.h"
#include "app/ProgramIdentity.h"
#include "app/TAnaF.h"
#include "storage/Td.h"

#include <QApplication>

// Program entry: the data module and the main window, then the event loop. The other windows are
// created the first time they open, so the home page shows without waiting for them.
// A case file named on the command line (a double click in the file manager) is accepted and not
// opened yet: the program starts on its home page as usual.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ProgramIdentity::apply();

    MessageBoxPrompt prompt;
    Td d;
    TAnaF AnaF(d, prompt);
    prompt.setParent(&AnaF);
    AnaF.show();
    return QApplication::exec();
}

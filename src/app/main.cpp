#include "app/MessageBoxPrompt.h"
#include "app/QtTurkish.h"
#include "app/TAnaF.h"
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
    QtTurkish::install();

    MessageBoxPrompt prompt;
    Td d;
    TAnaF AnaF(d, prompt);
    prompt.setParent(&AnaF);
    AnaF.createDialogs();
    AnaF.show();
    return QApplication::exec();
}

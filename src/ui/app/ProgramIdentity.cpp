#include "ProgramIdentity.h"

#include "ProgramVersion.h"

#include <QApplication>
#include <QIcon>

using namespace Qt::StringLiterals;

namespace ProgramIdentity {

QString iconResource()
{
    return u":/icons/"_s + QString::fromLatin1(ProgramVersion::appId) + u".svg"_s;
}

void apply()
{
    QApplication::setApplicationName(u"Varzun"_s);
    QApplication::setApplicationDisplayName(u"Varzun"_s);
    QApplication::setOrganizationName(u"Varzun"_s);
    QApplication::setApplicationVersion(QString::fromLatin1(ProgramVersion::text));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ProgramVersion::appId));
    // Every window, the dialogs included, shows the program's own icon instead of the platform's.
    QApplication::setWindowIcon(QIcon(iconResource()));
}

} // namespace ProgramIdentity

/*
 * Opens only valid addresses through Qt's desktop services, using one shared instance created on
 * first use.
 */
#include "DesktopAddressOpener.h"

#include <QDesktopServices>

void DesktopAddressOpener::openAddress(const QUrl &address)
{
    if (address.isValid())
        QDesktopServices::openUrl(address);
}

DesktopAddressOpener &DesktopAddressOpener::instance()
{
    static DesktopAddressOpener opener;
    return opener;
}

#pragma once

#include <QUrl>

// How the windows open a web address: the program hands it to the system's browser, tests record it.
// The result is ignored on purpose: a failure to open an address shows nothing.
class IAddressOpener
{
public:
    virtual ~IAddressOpener() = default;
    virtual void openAddress(const QUrl &address) = 0;
};

#pragma once

#include "teaching/IAddressOpener.h"

// Opens web addresses with the system's default browser.
class DesktopAddressOpener : public IAddressOpener
{
public:
    void openAddress(const QUrl &address) override;

    // The one the windows use unless they are given another.
    static DesktopAddressOpener &instance();
};

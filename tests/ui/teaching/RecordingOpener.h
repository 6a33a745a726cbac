#pragma once

#include "teaching/IAddressOpener.h"

#include <QList>

// Records the addresses the windows ask to open instead of starting a browser.
class RecordingOpener : public IAddressOpener
{
public:
    void openAddress(const QUrl &address) override { opened << address; }
    QList<QUrl> opened;
};

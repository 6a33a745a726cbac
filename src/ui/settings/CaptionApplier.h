#pragma once

#include <QList>
#include <QString>

struct Caption;
class QWidget;

// Sets captions on the windows that exist, by object names: the main window and its dialogs.
// A window or control that is not there is skipped, so windows still being built do no harm.
namespace CaptionApplier {

// With a window name, only the captions of that window (one created after the others got theirs).
void apply(QWidget *mainWindow, const QList<Caption> &captions, const QString &onlyWindow = {});

} // namespace CaptionApplier

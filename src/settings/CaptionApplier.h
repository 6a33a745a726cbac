#pragma once

#include <QList>

struct Caption;
class QWidget;

// Sets captions on the windows that exist, by object names: the main window and its dialogs.
// A window or control that is not there is skipped, so windows still being built do no harm.
namespace CaptionApplier {

void apply(QWidget *mainWindow, const QList<Caption> &captions);

} // namespace CaptionApplier

/*
 * Names the window for TeachingWindow and decides when Escape closes it.
 */
#include "TKizF.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

TKizF::TKizF(QWidget *parent) : TeachingWindow(u"KizF"_s, parent) {}

bool TKizF::escapeCloses() const
{
    return !qobject_cast<QPushButton *>(focusWidget());
}

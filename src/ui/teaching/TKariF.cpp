#include "TKariF.h"

using namespace Qt::StringLiterals;

TKariF::TKariF(QWidget *parent) : TeachingWindow(u"KariF"_s, parent) {}

#include "TNineF.h"

using namespace Qt::StringLiterals;

TNineF::TNineF(QWidget *parent) : TeachingWindow(u"NineF"_s, parent) {}

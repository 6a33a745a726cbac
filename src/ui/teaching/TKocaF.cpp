#include "TKocaF.h"

using namespace Qt::StringLiterals;

TKocaF::TKocaF(QWidget *parent) : TeachingWindow(u"KocaF"_s, parent) {}

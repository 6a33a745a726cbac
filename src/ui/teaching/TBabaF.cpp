/*
 * Only passes this window's name on to the TeachingWindow constructor.
 */
#include "TBabaF.h"

using namespace Qt::StringLiterals;

TBabaF::TBabaF(QWidget *parent) : TeachingWindow(u"BabaF"_s, parent) {}

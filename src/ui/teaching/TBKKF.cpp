/*
 * Hands only this window's name to TeachingWindow and adds nothing else.
 */
#include "TBKKF.h"

using namespace Qt::StringLiterals;

TBKKF::TBKKF(QWidget *parent) : TeachingWindow(u"BKKF"_s, parent) {}

/*
 * Hands only this window's name to TeachingWindow and adds nothing else.
 */
#include "TABKKF.h"

using namespace Qt::StringLiterals;

TABKKF::TABKKF(QWidget *parent) : TeachingWindow(u"ABKKF"_s, parent) {}

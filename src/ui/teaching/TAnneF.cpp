/*
 * Adds no behaviour; it just names the window for TeachingWindow.
 */
#include "TAnneF.h"

using namespace Qt::StringLiterals;

TAnneF::TAnneF(QWidget *parent) : TeachingWindow(u"AnneF"_s, parent) {}

/*
 * Adds no behaviour; it just names the window for TeachingWindow.
 */
#include "TDedeF.h"

using namespace Qt::StringLiterals;

TDedeF::TDedeF(QWidget *parent) : TeachingWindow(u"DedeF"_s, parent) {}

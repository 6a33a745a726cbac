/*
 * Only passes this window's name on to the TeachingWindow constructor.
 */
#include "TAKardesF.h"

using namespace Qt::StringLiterals;

TAKardesF::TAKardesF(QWidget *parent) : TeachingWindow(u"AKardesF"_s, parent) {}

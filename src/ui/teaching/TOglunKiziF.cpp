#include "TOglunKiziF.h"

using namespace Qt::StringLiterals;

TOglunKiziF::TOglunKiziF(QWidget *parent) : TeachingWindow(u"OglunKiziF"_s, parent) {}

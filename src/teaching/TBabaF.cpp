/*
 * Modal dialog with object name "BabaF", the key of its teaching examples.
 */
#include "TBabaF.h"

using namespace Qt::StringLiterals;

TBabaF::TBabaF(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"BabaF"_s);
    setWindowTitle(u"ESHABÜL VARZUN"_s);
    setModal(true);
}

/*
 * Modal dialog with object name "KariF", the key of its teaching examples.
 */
#include "TKariF.h"

using namespace Qt::StringLiterals;

TKariF::TKariF(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"KariF"_s);
    setWindowTitle(u"ESHABÜL VARZUN"_s);
    setModal(true);
}

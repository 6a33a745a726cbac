/*
 * Modal dialog with object name "KizF", the key of its teaching examples.
 */
#include "TKizF.h"

using namespace Qt::StringLiterals;

TKizF::TKizF(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"KizF"_s);
    setWindowTitle(u"ESHABÜL VARZUN"_s);
    setModal(true);
}

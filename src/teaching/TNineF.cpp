/*
 * Modal dialog with object name "NineF", the key of its teaching examples.
 */
#include "TNineF.h"

using namespace Qt::StringLiterals;

TNineF::TNineF(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"NineF"_s);
    setWindowTitle(u"ESHABÜL VARZUN"_s);
    setModal(true);
}

/*
 * Modal dialog with object name "BKKF", the key of its teaching examples.
 */
#include "TBKKF.h"

using namespace Qt::StringLiterals;

TBKKF::TBKKF(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"BKKF"_s);
    setWindowTitle(u"ESHABÜL VARZUN"_s);
    setModal(true);
}

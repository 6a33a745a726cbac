/*
 * Modal dialog with object name "ABKKF", the key of its teaching examples.
 */
#include "TABKKF.h"

using namespace Qt::StringLiterals;

TABKKF::TABKKF(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"ABKKF"_s);
    setWindowTitle(u"ESHABÜL VARZUN"_s);
    setModal(true);
}

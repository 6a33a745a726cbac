/*
 * Modal dialog with object name "AnneF", the key of its teaching examples.
 */
#include "TAnneF.h"

using namespace Qt::StringLiterals;

TAnneF::TAnneF(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"AnneF"_s);
    setWindowTitle(u"ESHABÜL VARZUN"_s);
    setModal(true);
}

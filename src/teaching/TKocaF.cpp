/*
 * Modal dialog with object name "KocaF", the key of its teaching examples.
 */
#include "TKocaF.h"

using namespace Qt::StringLiterals;

TKocaF::TKocaF(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"KocaF"_s);
    setWindowTitle(u"ESHABÜL VARZUN"_s);
    setModal(true);
}

/*
 * Modal dialog with object name "DedeF", the key of its teaching examples.
 */
#include "TDedeF.h"

using namespace Qt::StringLiterals;

TDedeF::TDedeF(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"DedeF"_s);
    setWindowTitle(u"ESHABÜL VARZUN"_s);
    setModal(true);
}

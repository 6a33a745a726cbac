/*
 * Modal dialog with object name "OglunKiziF", the key of its teaching examples.
 */
#include "TOglunKiziF.h"

using namespace Qt::StringLiterals;

TOglunKiziF::TOglunKiziF(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"OglunKiziF"_s);
    setWindowTitle(u"ESHABÜL VARZUN"_s);
    setModal(true);
}

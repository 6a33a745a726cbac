/*
 * Modal dialog with object name "AKardesF", the key of its examples.
 */
#include "TAKardesF.h"

using namespace Qt::StringLiterals;

TAKardesF::TAKardesF(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"AKardesF"_s);
    setWindowTitle(u"ESHABÜL VARZUN"_s);
    setModal(true);
}

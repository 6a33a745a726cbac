/*
 * Modal about dialog titled "Hakkında"; it has no entry in the examples table.
 */
#include "THakkindaF.h"

using namespace Qt::StringLiterals;

THakkindaF::THakkindaF(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"HakkindaF"_s);
    setWindowTitle(u"Hakkında"_s);
    setModal(true);
}

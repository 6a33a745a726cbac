/*
 * Builds an empty modal dialog; only its name and title are set.
 */
#include "TSecimF.h"

using namespace Qt::StringLiterals;

TSecimF::TSecimF(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"SecimF"_s);
    setWindowTitle(u"Seçim"_s);
    setModal(true);
}

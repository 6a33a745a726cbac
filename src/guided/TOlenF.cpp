/*
 * Builds an empty modal dialog with only its name and title set.
 */
#include "TOlenF.h"

using namespace Qt::StringLiterals;

TOlenF::TOlenF(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"OlenF"_s);
    setWindowTitle(u"Adım Adım Seçim"_s);
    setModal(true);
}

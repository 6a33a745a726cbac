/*
 * Gives the modal result window its object name and title.
 */
#include "TSonucF.h"

using namespace Qt::StringLiterals;

TSonucF::TSonucF(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"SonucF"_s);
    setWindowTitle(u"Sonuç Göster"_s);
    setModal(true);
}

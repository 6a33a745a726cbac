/*
 * Sets up the chooser dialog: modal, named GirisF, with a fixed Turkish title.
 */
#include "TGirisF.h"

using namespace Qt::StringLiterals;

TGirisF::TGirisF(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"GirisF"_s);
    setWindowTitle(u"Dil Seçimi"_s);
    setModal(true);
}

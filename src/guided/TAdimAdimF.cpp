/*
 * Builds an empty modal dialog, setting only its name and title.
 */
#include "TAdimAdimF.h"

using namespace Qt::StringLiterals;

TAdimAdimF::TAdimAdimF(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"AdimAdimF"_s);
    setWindowTitle(u"Adım Adım"_s);
    setModal(true);
}

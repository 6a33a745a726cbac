#include "TBilgiF.h"

using namespace Qt::StringLiterals;

TBilgiF::TBilgiF(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"BilgiF"_s);
    setWindowTitle(u"Bilgiler"_s);
    setModal(true);
}

#include "LanguageSetting.h"

#include "storage/Td.h"

using namespace Qt::StringLiterals;

namespace LanguageSetting {

QString store(Td &db, int code)
{
    db.AyarlarT.close();
    db.AyarlarT.setSql(u"SELECT * FROM Ayarlar"_s);
    db.AyarlarT.open();
    db.AyarlarT.first();
    // Edit mode on an empty result appends the row instead.
    db.AyarlarT.edit();
    db.AyarlarT.setValue(u"Dil"_s, code);
    db.AyarlarT.post();
    db.AyarlarT.close();
    return QString::number(code);
}

} // namespace LanguageSetting

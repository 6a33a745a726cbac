#pragma once

#include <QString>

// The names the program gives persons it places itself are kept as written when they were placed,
// in Turkish: an heir entered by the lists is named by his kind ("Oğlu", "Oğlu → Kızı"), a person
// between him and the deceased by his relation with " (vefat etmiş)". Shown in another language,
// those parts are written in it; a name the user gave stays exactly as he wrote it.
namespace PersonNames {

QString shown(const QString &stored);

} // namespace PersonNames

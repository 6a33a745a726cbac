#pragma once

#include <QString>

class Td;

// The language code kept in the single row of table Ayarlar (0 English, 1 Turkish, 2 Arabic).
namespace LanguageSetting {

// Writes the code into the first row of Ayarlar (appending the row on an empty table) and
// returns the stored value as text. Throws VarzunError.
QString store(Td &db, int code);

} // namespace LanguageSetting

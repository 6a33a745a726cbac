#pragma once

#include <QString>

class Td;

// The storage side of showing the main window: make sure the data folder and the database
// file with its four tables exist, open the connection, and read the language code.
namespace StartupData {

// Folder, file and connection. Throws VarzunError naming the path and the reason.
void ensureDatabase(Td &db);

// The language code from Ayarlar as text: "1" when there is no row, the column is NULL,
// or the stored value is not a whole number (a damaged setting must not stop start-up).
QString readLanguageCode(Td &db);

} // namespace StartupData

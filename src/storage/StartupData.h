#pragma once

#include <QString>

class Td;

// The storage side of showing the main window: make sure the data folder and the database
// file with its four tables exist, open the connection, and read the language code.
namespace StartupData {

// Folder, file and connection. Throws VarzunError naming the path, what is wrong and the way out;
// the detail holds the engine's text. A file the program cannot write stays open read-only (so the
// language can still be read) and throws as well: nothing may be added to it.
void ensureDatabase(Td &db);

// The language code from Ayarlar as text: "1" when there is no row, the column is NULL,
// or the stored value is not a whole number (a damaged setting must not stop start-up).
QString readLanguageCode(Td &db);
// The same after a start-up problem: "1" unless a connection stayed open and Ayarlar can be read.
QString readLanguageCodeOrDefault(Td &db) noexcept;

// The language code of the data folder's database, read without the data module and without changing
// the file (opened read-only, never created): for a second start that ends before the data module
// opens, so its message speaks the user's language. "1" when there is no file or it cannot be read.
QString peekLanguageCode() noexcept;

} // namespace StartupData

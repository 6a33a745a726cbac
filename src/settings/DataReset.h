#pragma once

class Td;

// The storage side of "Programı Sıfırla": close the connection and delete the program's own files.
namespace DataReset {

// Closes the data module's connection, then deletes, by their fixed names inside the data folder,
// the database file (with the journal files SQLite keeps beside it) and the style file. Nothing else
// in the folder is touched. Tries every file; throws VarzunError naming those that could not be deleted.
void deleteDataFiles(Td &db);

} // namespace DataReset

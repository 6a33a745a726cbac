#pragma once

class Td;

// The storage side of "Programı Sıfırla": close the connection and delete the program's own files.
namespace DataReset {

// Closes the data module's connection, then deletes, by their fixed names inside the data folder,
// the database file (with the journal files SQLite keeps beside it) and the style file. A database
// file that was not open for writing (start-up found it damaged, foreign, locked or read-only) is
// not deleted but kept beside under the name "Varzun4.mdb.bozuk-<date>-<time>", its journals with
// it. Nothing else in the folder is touched. Tries every file; throws VarzunError naming those that
// could be neither deleted nor kept.
void deleteDataFiles(Td &db);

} // namespace DataReset

#pragma once

#include <QString>

// Where the program keeps its files: the folder "VarzunData" in the user's generic data location
// (XDG_DATA_HOME moves it, which the tests use). The file names are fixed.
namespace DataFolder {

QString path();
QString databaseFile(); // "Varzun4.mdb", an SQLite file under its historical name
QString styleFile();    // "Styles.txt"

// Creates the folder with any missing parents; throws VarzunError naming the path and the reason.
void ensureExists();

} // namespace DataFolder

/*
 * Points XDG_DATA_HOME at a temporary directory while the object lives, then restores it.
 */
#include "TempDataFolder.h"

#include "storage/DataFolder.h"
#include "storage/Td.h"

#include <QStandardPaths>

using namespace Qt::StringLiterals;

// Whether the variable was set is kept apart, because an unset variable and an empty one read
// alike.
TempDataFolder::TempDataFolder() : m_old(qgetenv("XDG_DATA_HOME")), m_hadOld(qEnvironmentVariableIsSet("XDG_DATA_HOME"))
{
    qputenv("XDG_DATA_HOME", m_dir.path().toUtf8());
}

TempDataFolder::~TempDataFolder()
{
    if (m_hadOld)
        qputenv("XDG_DATA_HOME", m_old);
    else
        qunsetenv("XDG_DATA_HOME");
}

QString TempDataFolder::dataFolder() const
{
    return m_dir.path() + u"/VarzunData"_s;
}

void TempDataFolder::storeLanguage(int dil) const
{
    Td setup(u"language-seed"_s);
    // The folder must exist before the database file is created in it.
    DataFolder::ensureExists();
    setup.createDatabaseFile(DataFolder::databaseFile());
    setup.openConnection(DataFolder::databaseFile());
    setup.Q.setSql(u"INSERT INTO Ayarlar (Dil) VALUES ("_s + QString::number(dil) + u")"_s);
    setup.Q.execSql();
}

#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Moves the program's data folder into a fresh temporary directory for one test
// (through XDG_DATA_HOME) and restores the environment afterwards.
class TempDataFolder
{
public:
    TempDataFolder();
    ~TempDataFolder();
    TempDataFolder(const TempDataFolder &) = delete;
    TempDataFolder &operator=(const TempDataFolder &) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString root() const { return m_dir.path(); }
    QString dataFolder() const; // <root>/VarzunData
    // Creates the database file with one Ayarlar row holding this language code, as an earlier
    // run of the language chooser would have left it.
    void storeLanguage(int dil) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_old;
    bool m_hadOld;
};

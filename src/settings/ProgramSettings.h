#pragma once

#include <QString>

class Td;

// The program's own settings, kept apart from the open case: the language (its code in the data
// folder's Ayarlar table), the look (the number in the style file) and the reset of the program's
// data. The case session holds the case only; it reads here whether explanations can be given.
class ProgramSettings
{
public:
    explicit ProgramSettings(Td &db) : m_db(db) {}

    // The stored language code, read once the database is open (VarzunError when it cannot be read).
    void readLanguage();
    // The code a database that cannot be used still tells, else "1".
    void readLanguageOrDefault() noexcept;
    const QString &languageCode() const { return m_language; }
    // Stores the code in Ayarlar; the settings keep what the table now holds.
    void setLanguage(int code);
    // Whether the stored code is a language the program speaks (only then are heirs explained).
    bool explains() const;

    const QString &styleNumber() const { return m_style; }
    // The number from the style file, when there is one.
    void loadStyleNumber();
    void setStyleNumber(const QString &number) { m_style = number; }
    // Writes the number into the style file when there is one.
    void storeStyleNumber();

    // Deletes the program's data files and forgets the style number. The open case must be ended
    // first (nothing of it may be saved or shown afterwards); the database is opened again after.
    void resetProgram();

private:
    Td &m_db;
    QString m_language = QStringLiteral("1");
    QString m_style;
};

/*
 * Holds the language code and the style number, and passes each read, store and reset on to the
 * startup data, language setting, style file and data reset helpers, keeping what they return.
 */
#include "ProgramSettings.h"

#include "DataReset.h"
#include "LanguageSetting.h"
#include "ProgramLanguage.h"
#include "StyleFile.h"
#include "storage/StartupData.h"

void ProgramSettings::readLanguage()
{
    m_language = StartupData::readLanguageCode(m_db);
}

void ProgramSettings::readLanguageOrDefault() noexcept
{
    m_language = StartupData::readLanguageCodeOrDefault(m_db);
}

void ProgramSettings::setLanguage(int code)
{
    m_language = LanguageSetting::store(m_db, code);
}

bool ProgramSettings::explains() const
{
    // A code the language parser rejects, " 1" or "7" for instance, gives false.
    return ProgramLanguage::fromCode(m_language).has_value();
}

void ProgramSettings::loadStyleNumber()
{
    if (StyleFile::exists())
        m_style = StyleFile::readFirstLine();
}

void ProgramSettings::storeStyleNumber()
{
    if (!m_style.isEmpty())
        StyleFile::write(m_style);
}

void ProgramSettings::resetProgram()
{
    m_style.clear();
    DataReset::deleteDataFiles(m_db);
}

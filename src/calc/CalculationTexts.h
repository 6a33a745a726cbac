#pragma once

#include <QString>

// The calculation's own texts for the user, kept in one place so the windows and the tests
// compare against the same constants.
namespace CalculationTexts {

QString hicariyeCaption();  // "UYARI"
QString hicariyeQuestion(); // the two lines of the Hicariye question

} // namespace CalculationTexts

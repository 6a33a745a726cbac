#pragma once

#include <QString>

// The home-page verse (Nisa 13-14) for a language code: 0 English, 1 Turkish, 2 Arabic.
// Any other code gives the Turkish text, which is also the window design's.
namespace Verses {

QString forLanguage(int code);

} // namespace Verses

#pragma once

#include "family/Family.h"

#include <QString>

// A religion as genealogy files name it in free text (GEDCOM's RELI), read as the side of the divide it
// stands on: a value naming Islam in any language the files come in and in any case is Muslim, any
// other value is not, and no value leaves the religion unspecified.
namespace ReligionName {

Religion classify(const QString &text);

// The program's own word for a side, written where the file gave no words of its own.
QString word(Religion religion);

} // namespace ReligionName

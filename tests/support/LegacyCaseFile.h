#pragma once

#include <QString>

struct CaseDocument;

// Case files of the heir lists as the program wrote them before it kept families (formats 1 to 4),
// for the tests of opening them: the lists, their settlements and later deaths as a document holds them.
namespace LegacyCaseFile {

void write(const CaseDocument &document, const QString &path, int format = 4);

} // namespace LegacyCaseFile

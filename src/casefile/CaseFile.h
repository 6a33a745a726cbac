#pragma once

#include "CaseDocument.h"
#include "case/CaseState.h"

#include <QString>

#include <functional>
#include <optional>

// The ".varzun" case file: an SQLite database used as a document. It holds the format version,
// the program version and the time of saving, the case's values and its heirs in entry order.
// Reading checks everything before it returns, so a refused file never reaches the open case;
// writing builds the whole file beside the target and renames it over it only when it is complete.
namespace CaseFile {

// The highest format this program reads and the one it writes. Format 2 added what is paid out of
// the estate before the division (funeral costs, debts, bequests, the heirs' consent); format 3 the
// heirs who died before the division with their own heirs; format 4 what comes out of each dead heir's
// estate (his funeral costs, debts, bequests and consenting heirs); format 5 the family as persons and
// ties, from which every division is derived, and each deceased's estate by person.
inline constexpr int formatVersion = 5;
// SQLite's application_id of a case file ("VRZC").
inline constexpr qint32 applicationId = 0x56525A43;
inline constexpr char16_t suffix[] = u"varzun";

// Reads and checks a case file: a file that is not a case file, a damaged one, a newer format,
// unknown heir kinds, answers other than 0/1, invalid values, ties to persons the file does not have
// and heir lists the admission rules refuse are refused with a VarzunError whose message names the
// file and the reason in Turkish. Files of the heir lists (formats 1 to 4) come as families.
CaseState read(const QString &path);
// A file of the heir lists as its lists stand (formats 1 to 4; a later format is refused).
CaseDocument readLists(const QString &path);
// What a file holds: its family, and for a file of the heir lists the lists as they stand.
struct Contents
{
    CaseState state;
    std::optional<CaseDocument> lists;
};
Contents readContents(const QString &path);

// A test's hook into saving: runs on the complete temporary file just before it replaces the
// target; throwing a VarzunError there makes the save fail as a full disk would.
struct WriteHooks
{
    std::function<void(const QString &temporaryPath)> beforeReplace;
};

// Writes the case atomically: a temporary file in the target's folder, flushed to disk, then renamed
// over the target. On any failure the target is untouched, the temporary file is removed and a
// VarzunError names the file and the reason in Turkish. `firstHeirs` are the first division's rows with
// their shares, kept for other readers (the program calculates afresh on opening).
void write(const CaseState &state, const QList<CaseHeir> &firstHeirs, const QString &path,
           const WriteHooks &hooks = {});

// The path with ".varzun" added when it has no suffix of its own.
QString withSuffix(const QString &path);

} // namespace CaseFile

#pragma once

#include <QList>
#include <QString>

// One heir kind: its code, class and group, which of the two lists shows it and under which
// visible number, and the names each window gives it (their spacing differs on purpose).
struct HeirKind
{
    int MurisID;
    int Turu;          // 1 fixed share, 2 residuary, 3 distant kindred
    int Tipi;          // code of the first kind of its group
    int list;          // 1: fixed-share heirs and residuaries, 2: distant kindred
    int listNo;        // the number shown in the list's "NO" column
    // The names in Turkish, the source texts; the functions below give them in the program's language.
    QString listName;  // heir lists
    QString resultName; // result list, column "VARİS TİPİ"
    QString stepName;  // step window of the guided entry
};

// The 80 heir kinds, in the order of the two lists: the single source for class, group and names.
namespace HeirCatalogue {

const QList<HeirKind> &kinds();
// The kind with this code, or nullptr.
const HeirKind *find(qint64 murisId);
// A kind's names in the program's current language (in Turkish the fields themselves, spacing
// included). Windows and sentences show these; the fields stay the kind's Turkish identity.
QString listName(const HeirKind &kind);
QString resultName(const HeirKind &kind);
QString stepName(const HeirKind &kind);
// The kinds of list 1 or 2, in list order.
QList<HeirKind> list(int which);

} // namespace HeirCatalogue

#pragma once

class QTableWidget;

// Keeps every text of a list whole in the width its view has: each column as wide as its texts
// and header, the name column taking the room that is left. When the view is narrower than all
// the columns, the names wrap onto more lines instead of being cut (never narrower than their
// longest word). The list fits itself again whenever its view changes size.
namespace GridColumns {

enum class Names
{
    Wrap,     // the list takes the width it is given and wraps names that do not fit
    KeepWhole // the list asks for the width of its whole names (a list of short entries)
};

void fit(QTableWidget *grid, int nameColumn, Names names);

} // namespace GridColumns

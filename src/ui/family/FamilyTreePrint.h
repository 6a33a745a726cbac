#pragma once

#include <QList>
#include <QRectF>
#include <QSize>
#include <QStringList>

class QtReportPrinter;
struct FamilyChart;

// The drawn family tree on paper, before the report's tables: on one page, scaled to fit it, as long
// as its writing stays legible; a larger tree at the least legible scale, cut into pages read from the
// left and from the top, each page saying which part of the tree it holds.
namespace FamilyTreePrint {

// One page's part of the tree.
struct Tile
{
    QRectF source; // in the scene's units
    int index = 0; // from 0, across and then down
    int count = 1;
};

// The least scale from the scene's units to the printer's at which the boxes' writing stays legible,
// and the most (a small tree is not blown up), both at 600 dots per inch.
inline constexpr double leastScale = 3.5;
inline constexpr double mostScale = 8.0;

// The pages a tree of this size takes on a printable area of this size, and the scale it is drawn at.
QList<Tile> tiles(const QRectF &scene, const QSizeF &area, double &scale);

// Prints the chart's pages on the device. Throws VarzunError when a page cannot be started.
void print(QtReportPrinter &device, const FamilyChart &chart);

// The report's PDF with the tree before its lines, written atomically (see PdfReport).
void writePdf(const QStringList &lines, const QString &path, const FamilyChart &chart);

} // namespace FamilyTreePrint

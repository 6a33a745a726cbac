/*
 * Prints the family chart as drawn graphics ahead of a report. The chart is drawn into a fresh
 * scene in black on white; tiles() then decides from the scene's and the page's sizes whether it
 * fits on one page at a legible scale or must be cut into a grid of pages, and print() renders
 * each tile on a page of its own under a bold heading. writePdf() hands print() to PdfReport as
 * the step that puts the tree pages in the document.
 */
#include "FamilyTreePrint.h"

#include "FamilyScene.h"
#include "results/FamilyChart.h"
#include "ui/results/PdfReport.h"
#include "ui/results/QtReportPrinter.h"
#include "storage/VarzunError.h"

#include <QCoreApplication>
#include <QPainter>

#include <cmath>

using namespace Qt::StringLiterals;

namespace FamilyTreePrint {

namespace {

// The heading's height above the tree on each page, in device units.
constexpr int headingHeight = 240;

// Black writing on white paper, whatever the look on the screen.
QPalette paper()
{
    // Highlight goes white with the background roles and HighlightedText black with the text
    // roles, so nothing the scene draws in the highlight colours stands out on paper.
    QPalette p;
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Highlight})
        p.setColor(role, Qt::white);
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::HighlightedText})
        p.setColor(role, Qt::black);
    return p;
}

} // namespace

// Example: a 2000×1000 scene on a 4800×3000 area gives fit = min(2.4, 3.0) = 2.4, below
// leastScale, so the scale becomes 3.5 and each page holds about 1371×857 scene units:
// ceil(2000/1371) = 2 across, ceil(1000/857) = 2 down, four tiles.
QList<Tile> tiles(const QRectF &scene, const QSizeF &area, double &scale)
{
    QList<Tile> out;
    // An empty scene or area gives no pages and leaves the caller's scale as it was.
    if (scene.isEmpty() || area.isEmpty())
        return out;
    const double fit = std::min(area.width() / scene.width(), area.height() / scene.height());
    // A small tree is capped at mostScale: a 400×300 scene on 4800×3000 fits at 10 but is drawn at
    // 8.
    scale = std::min(fit, mostScale);
    if (fit >= leastScale) {
        out << Tile{scene, 0, 1};
        return out;
    }
    scale = leastScale;
    const double w = area.width() / scale, h = area.height() / scale;
    const int across = int(std::ceil(scene.width() / w)), down = int(std::ceil(scene.height() / h));
    for (int y = 0; y < down; ++y) {
        for (int x = 0; x < across; ++x) {
            const QRectF part(scene.left() + x * w, scene.top() + y * h, w, h);
            // The last column and row are cut down to the scene's edge, so their tiles may be
            // narrower or shorter than the rest.
            out << Tile{part.intersected(scene), y * across + x, across * down};
        }
    }
    return out;
}

void print(QtReportPrinter &device, const FamilyChart &chart)
{
    // A chart without boxes prints no page at all.
    if (chart.layout.boxes.isEmpty())
        return;
    FamilyScene scene;
    scene.draw(chart, paper());
    const QRectF source = scene.sceneRect();
    // The band reserved for the heading is taken off the height, so the tree never runs into the
    // heading.
    const QSizeF area(device.pageWidth(), device.pageHeight() - headingHeight);
    double scale = 1;
    const QList<Tile> pages = tiles(source, area, scale);
    for (const Tile &tile : pages) {
        // Each tile is one drawPicture call; when it returns false, printing stops with a
        // VarzunError carrying the device's error text, and later tiles are not drawn.
        const bool ok = device.drawPicture([&](QPainter &painter, const QRect &page) {
            QFont font = painter.font();
            font.setBold(true);
            painter.setFont(font);
            QString heading = QCoreApplication::translate("FamilyTreePrint", "AİLE AĞACI VE HİSSELER");
            if (tile.count > 1) {
                heading += QCoreApplication::translate("FamilyTreePrint",
                                                       " — ağaç %1 sayfaya bölündü; bu, %2. sayfa (soldan sağa, "
                                                       "yukarıdan aşağıya)")
                               .arg(tile.count)
                               .arg(tile.index + 1);
            }
            painter.drawText(QRect(page.left() + 200, page.top() + 60, page.width() - 400, headingHeight - 60),
                             Qt::AlignLeading | Qt::AlignTop, heading);
            // A tree on one page stands in the middle of it; the parts of a cut one from the left.
            const double width = tile.source.width() * scale;
            // Only a single tile is centred; a narrower last tile of a cut tree stays at the left,
            // in line with the tiles above it.
            const double left = tile.count == 1 ? page.left() + (page.width() - width) / 2 : page.left();
            const QRectF target(left, page.top() + headingHeight, width, tile.source.height() * scale);
            // The target already has the source's proportions times the scale, so KeepAspectRatio
            // does not shrink it any further.
            scene.render(&painter, target, tile.source, Qt::KeepAspectRatio);
        });
        if (!ok)
            throw VarzunError(QCoreApplication::translate("FamilyTreePrint", "Yazdırılamadı."), device.errorText());
    }
}

void writePdf(const QStringList &lines, const QString &path, const FamilyChart &chart)
{
    PdfReport::write(lines, path, [&chart](QtReportPrinter &device) { print(device, chart); });
}

} // namespace FamilyTreePrint

/*
 * Paints the home-page banner into a pixmap of the requested size. It draws a rounded,
 * gradient-filled panel inset from the edges, rows of gold eight-pointed stars along its top and
 * bottom, and two translated title lines. The font sizes and text bands are fractions of the panel
 * height, so the picture scales with the size it is given.
 */
#include "HomePicture.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace {

// Two overlapping squares: the eight-pointed star of the border pattern.
QPainterPath star(QPointF centre, qreal radius)
{
    QPainterPath path;
    // The second square is turned 45 degrees, putting its corners at 45, 135, 225 and 315 degrees,
    // each at distance radius from the centre.
    for (int square = 0; square < 2; ++square) {
        QPolygonF poly;
        for (int i = 0; i < 4; ++i) {
            const qreal a = qDegreesToRadians(45.0 * square + 90.0 * i);
            poly << centre + QPointF(radius * qCos(a), radius * qSin(a));
        }
        poly << poly.first();
        path.addPolygon(poly);
    }
    // Winding fill paints the overlap of the two squares; the odd-even rule would leave it as a
    // hole.
    path.setFillRule(Qt::WindingFill);
    return path;
}

} // namespace

namespace HomePicture {

QPixmap make(const QSize &size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    const QColor deep(0x1f, 0x4e, 0x5f);
    const QColor gold(0xc9, 0xa2, 0x4b);
    // Inset 24 pixels at the left and right and 16 at the top and bottom; for example, a 600×200
    // pixmap gives a 552×168 panel.
    const QRectF panel = QRectF(QPointF(0, 0), size).adjusted(24, 16, -24, -16);
    QLinearGradient fill(panel.topLeft(), panel.bottomLeft());
    fill.setColorAt(0, deep.lighter(115));
    fill.setColorAt(1, deep);
    p.setPen(QPen(gold, 3));
    p.setBrush(fill);
    p.drawRoundedRect(panel, 12, 12);

    // A row of stars along the top and the bottom edge of the panel.
    const qreal r = 11;
    p.setPen(QPen(gold, 1.5));
    p.setBrush(gold.lighter(130));
    // Centres start 3r from the left and step by 4r, stopping before 2r from the right; with r =
    // 11 and the 552-wide panel at 24, that gives 12 stars per row, at 57, 101, and so on up to
    // 541.
    for (qreal x = panel.left() + 3 * r; x < panel.right() - 2 * r; x += 4 * r) {
        p.drawPath(star(QPointF(x, panel.top() + 2.2 * r), r));
        p.drawPath(star(QPointF(x, panel.bottom() - 2.2 * r), r));
    }

    QFont title(u"DejaVu Serif"_s);
    // The title is 28% of the panel height, in a band from 22% to 58% of it; the subtitle takes
    // the next 20% at 10% height.
    title.setPixelSize(int(panel.height() * 0.28));
    title.setBold(true);
    title.setLetterSpacing(QFont::PercentageSpacing, 115);
    p.setFont(title);
    p.setPen(Qt::white);
    const QRectF upper(panel.left(), panel.top() + panel.height() * 0.22, panel.width(), panel.height() * 0.36);
    p.drawText(upper, Qt::AlignCenter, QCoreApplication::translate("HomePicture", "VARZUN"));

    QFont subtitle(u"DejaVu Sans"_s);
    subtitle.setPixelSize(int(panel.height() * 0.1));
    p.setFont(subtitle);
    p.setPen(gold.lighter(140));
    const QRectF lower(panel.left(), upper.bottom(), panel.width(), panel.height() * 0.2);
    p.drawText(lower, Qt::AlignCenter, QCoreApplication::translate("HomePicture", "İSLAM MİRAS HUKUKU"));
    return pixmap;
}

} // namespace HomePicture

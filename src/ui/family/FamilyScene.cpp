#include "FamilyScene.h"

#include "FamilyBoxItem.h"

#include <QGraphicsPathItem>
#include <QPainterPath>
#include <QPen>

FamilyScene::FamilyScene(QObject *parent) : QGraphicsScene(parent) {}

void FamilyScene::draw(const FamilyChart &chart, const QPalette &palette)
{
    clear();
    m_boxes.clear();
    m_ordered.clear();
    setBackgroundBrush(palette.color(QPalette::Base));
    for (const LayoutBox &b : chart.layout.boxes) {
        const auto it = chart.persons.constFind(b.person);
        if (it == chart.persons.cend())
            continue;
        auto *item = new FamilyBoxItem(*it, palette);
        item->setPos(b.x * columnStep, b.generation * generationStep);
        item->setZValue(1);
        addItem(item);
        m_boxes.insert(b.person, item);
        m_ordered << item;
    }
    // Lines in the text colour of a non-heir: they stay in the background of the boxes.
    const QColor ink = FamilyBoxItem::colours(palette, ChartPerson::Standing::NotHeir, false).text;
    constexpr qreal halfHeight = FamilyBoxItem::height / 2, halfWidth = FamilyBoxItem::width / 2;
    for (const LayoutLine &l : chart.layout.lines) {
        const FamilyBoxItem *from = m_boxes.value(l.from), *to = m_boxes.value(l.to);
        if (!from || !to)
            continue;
        QPainterPath path;
        QPen pen(ink, 1.5);
        if (l.kind == LayoutLineKind::Marriage || l.kind == LayoutLineKind::EndedMarriage) {
            // Across between the spouses, a little below the middle so that a line passing through
            // several boxes of the generation can still be told from a frame.
            const bool leftFirst = from->x() <= to->x();
            const QPointF a = from->pos() + QPointF(leftFirst ? halfWidth : -halfWidth, 8);
            const QPointF b = to->pos() + QPointF(leftFirst ? -halfWidth : halfWidth, 8);
            path.moveTo(a);
            path.lineTo(b);
            if (l.kind == LayoutLineKind::EndedMarriage)
                pen.setStyle(Qt::DotLine);
            else
                pen.setWidthF(2.5);
        } else {
            // From the parent's foot down, across, and down to the child's head.
            const QPointF a = from->pos() + QPointF(0, halfHeight);
            const QPointF b = to->pos() - QPointF(0, halfHeight);
            const qreal middle = (a.y() + b.y()) / 2;
            path.moveTo(a);
            path.lineTo(a.x(), middle);
            path.lineTo(b.x(), middle);
            path.lineTo(b);
            if (l.kind == LayoutLineKind::Adoptive)
                pen.setStyle(Qt::DashLine);
        }
        auto *line = addPath(path, pen);
        line->setZValue(0);
        line->setData(1, int(l.kind));
    }
    setSceneRect(itemsBoundingRect().adjusted(-20, -20, 20, 20));
}

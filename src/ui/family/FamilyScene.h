#pragma once

#include "results/FamilyChart.h"

#include <QGraphicsScene>
#include <QHash>
#include <QPalette>

class FamilyBoxItem;

// A family chart drawn as graphics: a box per person at his place, the ties between them (blood ties
// solid, adoptions dashed, marriages across, ended marriages dotted). The family page shows it and the
// printed report renders the same scene onto its pages.
class FamilyScene : public QGraphicsScene
{
    Q_OBJECT
public:
    // One column and one generation apart, in scene units.
    static constexpr qreal columnStep = 224;
    static constexpr qreal generationStep = 124;

    explicit FamilyScene(QObject *parent = nullptr);

    // Draws the chart anew in the look's colours.
    void draw(const FamilyChart &chart, const QPalette &palette);

    FamilyBoxItem *boxOf(int person) const { return m_boxes.value(person); }
    // The boxes from the top generation down, each from the left.
    const QList<FamilyBoxItem *> &boxes() const { return m_ordered; }

private:
    QHash<int, FamilyBoxItem *> m_boxes;
    QList<FamilyBoxItem *> m_ordered;
};

#pragma once

#include "results/FamilyChart.h"

#include <QColor>
#include <QGraphicsObject>
#include <QPalette>

// One person's box on the drawn family tree: his name (a cross before it once he died), his relation
// to the deceased, and his share or why he has none. Heirs stand out; relatives who receive nothing are
// written fainter and those who are no heirs fainter still, always readable on the box's ground. A
// placeholder has a dashed frame, the first deceased a thick one. The box takes the keyboard focus and
// is one object for a screen reader.
class FamilyBoxItem : public QGraphicsObject
{
    Q_OBJECT
public:
    static constexpr qreal width = 200;
    static constexpr qreal height = 76;

    // The colours a box is painted in under a look.
    struct Colours
    {
        QColor fill;
        QColor text;
        QColor frame;
    };
    static Colours colours(const QPalette &palette, ChartPerson::Standing standing, bool selected);

    FamilyBoxItem(const ChartPerson &person, const QPalette &palette, QGraphicsItem *parent = nullptr);

    const ChartPerson &person() const { return m_person; }
    // The lines written in the box, from the top.
    QStringList lines() const;
    // What a screen reader says of the box.
    QString accessibleName() const { return m_person.name; }
    QString accessibleDescription() const { return m_person.spoken(); }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    void focused(int person);

protected:
    void focusInEvent(QFocusEvent *event) override;

private:
    ChartPerson m_person;
    QPalette m_palette;
};

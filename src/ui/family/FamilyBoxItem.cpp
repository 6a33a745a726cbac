/*
 * Paints one person of a FamilyChart as a rounded box that can take the focus, be selected and be
 * read by a screen reader. colours takes the fill from the palette's base or highlight colour and
 * fades the text by standing while keeping a contrast of at least 4.6:1, measured with the
 * luminance and contrast helpers. lines builds the rows that paint writes from the top.
 * focusInEvent reports the person id through the focused signal and to assistive technology.
 */
#include "FamilyBoxItem.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Relative luminance of an sRGB colour. Each channel is linearised (divided by 12.92 up to
// 0.03928, a 2.4 power curve above), then weighted 0.2126, 0.7152 and 0.0722. Black gives 0 and
// white gives 1.
double luminance(const QColor &c)
{
    const auto channel = [](double s) { return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The ratio runs from 1 for equal colours to 21 for black on white: (1 + 0.05) / (0 + 0.05) = 21.
double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A linear blend per channel: amount 0 gives from and 1 gives to. Alpha is not carried over.
QColor mixed(const QColor &from, const QColor &to, double amount)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * amount),
                            float(from.greenF() + (to.greenF() - from.greenF()) * amount),
                            float(from.blueF() + (to.blueF() - from.blueF()) * amount));
}

// The text colour faded toward the ground by up to `amount`, as far as it stays readable (a contrast of
// 4.5:1, the least the guidelines allow for text). A look whose own text is not readable on its ground
// gets black or white.
QColor faded(const QColor &text, const QColor &ground, double amount)
{
    // 4.6 sits a little above the 4.5 the comment names, leaving a margin.
    constexpr double least = 4.6;
    // Text already below the threshold is replaced by black or white, whichever contrasts more
    // with the ground, even when amount is 0.
    if (contrast(text, ground) < least)
        return contrast(Qt::black, ground) > contrast(Qt::white, ground) ? QColor(Qt::black) : QColor(Qt::white);
    // Tries amount first, then 0.05 less each step, and takes the first mix that still reaches the
    // threshold. For example, amount 0.5 tries 0.5, 0.45, 0.4 and so on. With amount 0 the loop
    // does not run.
    for (double a = amount; a > 0; a -= 0.05) {
        const QColor c = mixed(text, ground, a);
        if (contrast(c, ground) >= least)
            return c;
    }
    // When no mix reaches the threshold, the unfaded text is used.
    return text;
}

} // namespace

FamilyBoxItem::Colours FamilyBoxItem::colours(const QPalette &palette, ChartPerson::Standing standing, bool selected)
{
    // A selected box takes the highlight pair, so fading is measured against the highlight ground.
    const QColor ground = palette.color(selected ? QPalette::Highlight : QPalette::Base);
    const QColor text = palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    Colours c;
    c.fill = ground;
    switch (standing) {
    case ChartPerson::Standing::Deceased:
    case ChartPerson::Standing::Heir:
        // Deceased and heirs keep the full text colour (amount 0), changed only if it fails the
        // contrast test.
        c.text = faded(text, ground, 0);
        break;
    case ChartPerson::Standing::Barred:
        c.text = faded(text, ground, 0.3);
        break;
    case ChartPerson::Standing::NotHeir:
        c.text = faded(text, ground, 0.5);
        break;
    }
    // The frame shares the text colour, so it fades with it.
    c.frame = c.text;
    return c;
}

FamilyBoxItem::FamilyBoxItem(const ChartPerson &person, const QPalette &palette, QGraphicsItem *parent)
    : QGraphicsObject(parent), m_person(person), m_palette(palette)
{
    // data(0) carries the person id; the page reads it to find the person behind a selected,
    // clicked or double-clicked item.
    setFlags(ItemIsFocusable | ItemIsSelectable);
    setToolTip(person.reason);
    setData(0, person.person);
}

QStringList FamilyBoxItem::lines() const
{
    QStringList out;
    // The cross goes before the name of a dead person, except the one whose standing is Deceased.
    out << (m_person.dead && m_person.standing != ChartPerson::Standing::Deceased ? u"† "_s : QString()) +
               m_person.name;
    // A mark (unborn, missing, unsettled sex) shares the relation's line, so the box keeps its size.
    QStringList second;
    // The relation is left out when it is empty or equal to the name.
    if (!m_person.relation.isEmpty() && m_person.relation != m_person.name)
        second << m_person.relation;
    if (!m_person.marks.isEmpty())
        second << m_person.marks;
    if (!second.isEmpty())
        out << second.join(u" · "_s);
    switch (m_person.standing) {
    case ChartPerson::Standing::Deceased:
        break;
    case ChartPerson::Standing::Heir:
        // Each line of the share text becomes a row of its own.
        out << m_person.share.split(u'\n');
        break;
    case ChartPerson::Standing::Barred:
        out << QCoreApplication::translate("FamilyPage", "Pay almaz");
        break;
    case ChartPerson::Standing::NotHeir:
        // A placeholder gets no not-heir row, because its placeholder row follows.
        if (!m_person.placeholder)
            out << QCoreApplication::translate("FamilyPage", "Mirasçı değil");
        break;
    }
    if (m_person.placeholder)
        out << QCoreApplication::translate("FamilyPage", "(yer tutucu: adlandırın ya da birleştirin)");
    // The part of divisionTitle before the first colon, followed by the arrow text, marks the
    // box's division.
    if (m_person.division > 0)
        out << m_person.divisionTitle.section(u':', 0, 0) + QCoreApplication::translate("FamilyPage", " →");
    return out;
}

QRectF FamilyBoxItem::boundingRect() const
{
    // Two pixels on each side cover the outer half of the widest frame pen, 3 pixels, which is
    // drawn on the box's edge.
    return {-width / 2 - 2, -height / 2 - 2, width + 4, height + 4};
}

void FamilyBoxItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(widget);
    // Selection and focus come from the option's state, not from the item.
    const bool selected = option->state & QStyle::State_Selected;
    const Colours c = colours(m_palette, m_person.standing, selected);
    const QRectF box(-width / 2, -height / 2, width, height);
    QPen frame(c.frame, m_person.standing == ChartPerson::Standing::Deceased ? 3.0 : 1.0);
    if (m_person.placeholder)
        frame.setStyle(Qt::DashLine);
    painter->setPen(frame);
    painter->setBrush(c.fill);
    painter->drawRoundedRect(box, 6, 6);
    // A dotted inner frame 3 pixels inside marks the focus.
    if (option->state & QStyle::State_HasFocus) {
        QPen focus(c.text, 1.0, Qt::DotLine);
        painter->setPen(focus);
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(box.adjusted(3, 3, -3, -3), 4, 4);
    }
    QFont font = painter->font();
    font.setPixelSize(12);
    const QStringList texts = lines();
    qreal y = box.top() + 4;
    // The inner height of 68 pixels (76 − 8) is divided by at least 4 rows. Up to four lines get
    // 17 pixels each, while five get 13.6. Text wider than a row is cut with an ellipsis.
    const qreal step = (height - 8) / std::max<qsizetype>(4, texts.size());
    for (qsizetype i = 0; i < texts.size(); ++i) {
        // Only the first row, the name, is bold.
        font.setBold(i == 0);
        painter->setFont(font);
        painter->setPen(c.text);
        const QRectF line(box.left() + 6, y, width - 12, step);
        painter->drawText(line, Qt::AlignHCenter | Qt::AlignVCenter,
                          painter->fontMetrics().elidedText(texts[i], Qt::ElideRight, int(line.width())));
        y += step;
    }
}

void FamilyBoxItem::focusInEvent(QFocusEvent *event)
{
    QGraphicsObject::focusInEvent(event);
    // The id goes to listeners first; the accessibility focus event follows only while assistive
    // technology is active.
    emit focused(m_person.person);
    if (QAccessible::isActive()) {
        QAccessibleEvent e(this, QAccessible::Focus);
        QAccessible::updateAccessibility(&e);
    }
}

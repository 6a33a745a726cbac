#pragma once

class QColor;
class QFrame;
class QWidget;

// Pages that keep a white background in every look (the home page, the reference pages, the
// language chooser, the about and teaching windows) carry their own dark text with it, so no
// look can turn their texts pale on white.
namespace PageColours {

// The page paints itself white, and its labels, radio buttons and check boxes write in dark text.
void whitePage(QWidget *page);

// A framed block on such a page (a worked example, a person's card): a thin grey border that
// reads on white whatever the look.
void block(QFrame *frame);

// A text on such a page that has a colour of its own (a red heading, a blue link).
void textColour(QWidget *text, const QColor &colour);

// A red hint on the look's own background: darker red on light looks, lighter on dark ones, so
// it stays readable, and chosen again whenever the look changes.
void warningText(QWidget *text);

} // namespace PageColours

#include "StyleApplier.h"

#include "settings/VisualStyles.h"

#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>

using namespace Qt::StringLiterals;

namespace StyleApplier {

namespace {

QString &current()
{
    static QString name;
    return name;
}

// The style the platform gave the application before any look was applied.
const QString &platformStyle()
{
    static const QString name = QApplication::style() ? QApplication::style()->name() : u"fusion"_s;
    return name;
}

QPalette paletteOf(const StyleLook &look)
{
    const QColor window(QRgb(look.window));
    const QColor windowText(QRgb(look.windowText));
    const QColor button(QRgb(look.button));
    const QColor buttonText(QRgb(look.buttonText));
    const bool dark = window.lightness() < 128;
    QPalette pal;
    pal.setColor(QPalette::Window, window);
    pal.setColor(QPalette::WindowText, windowText);
    pal.setColor(QPalette::Base, QColor(QRgb(look.base)));
    pal.setColor(QPalette::AlternateBase, QColor(QRgb(look.alternateBase)));
    pal.setColor(QPalette::Text, windowText);
    pal.setColor(QPalette::Button, button);
    pal.setColor(QPalette::ButtonText, buttonText);
    pal.setColor(QPalette::BrightText, Qt::red);
    pal.setColor(QPalette::Highlight, QColor(QRgb(look.highlight)));
    pal.setColor(QPalette::HighlightedText, QColor(QRgb(look.highlightedText)));
    pal.setColor(QPalette::Link, QColor(QRgb(look.link)));
    pal.setColor(QPalette::LinkVisited, QColor(QRgb(look.link)).darker(dark ? 80 : 120));
    pal.setColor(QPalette::ToolTipBase, button);
    pal.setColor(QPalette::ToolTipText, buttonText);
    pal.setColor(QPalette::PlaceholderText, windowText.darker(dark ? 60 : 160));
    pal.setColor(QPalette::Light, button.lighter(130));
    pal.setColor(QPalette::Midlight, button.lighter(115));
    pal.setColor(QPalette::Mid, button.darker(130));
    pal.setColor(QPalette::Dark, button.darker(160));
    pal.setColor(QPalette::Shadow, QColor(0, 0, 0));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(QPalette::Disabled, role, dark ? windowText.darker(170) : windowText.lighter(250));
    return pal;
}

// The look's style sheet names push buttons and menu bars only. Set on the application it would put
// every widget of the program through style-sheet matching each time one is polished, which the
// start pays for hundreds of times, and it would override the palettes widgets set for themselves
// (the white panels' dark text); set on the widgets it styles, as each is polished, it does neither.
class SheetPlacer : public QObject
{
public:
    static SheetPlacer &instance()
    {
        static QPointer<SheetPlacer> placer;
        if (!placer)
            placer = new SheetPlacer(qApp);
        return *placer;
    }

    void setSheet(const QString &sheet)
    {
        m_sheet = sheet;
        // Widgets polished already take the new sheet now; the others as they are polished.
        for (QWidget *widget : QApplication::allWidgets()) {
            if (styles(widget) && widget->testAttribute(Qt::WA_WState_Polished))
                place(widget);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish && watched->isWidgetType() && styles(static_cast<QWidget *>(watched)))
            place(static_cast<QWidget *>(watched));
        return false;
    }

private:
    explicit SheetPlacer(QObject *application) : QObject(application) { application->installEventFilter(this); }

    static bool styles(const QWidget *widget)
    {
        return qobject_cast<const QPushButton *>(widget) || qobject_cast<const QMenuBar *>(widget);
    }
    void place(QWidget *widget) const
    {
        if (widget->styleSheet() != m_sheet)
            widget->setStyleSheet(m_sheet);
    }

    QString m_sheet;
};

} // namespace

void apply(const StyleLook &look)
{
    platformStyle(); // remember the platform's style before replacing it
    // Changing the style repolishes every widget of every window; a look that keeps the style skips it.
    const auto useStyle = [](const QString &name) {
        if (QApplication::style()->name().compare(name, Qt::CaseInsensitive) != 0)
            QApplication::setStyle(name);
    };
    if (look.platformLook) {
        useStyle(platformStyle());
        QApplication::setPalette(QApplication::style()->standardPalette());
    } else {
        useStyle(u"Fusion"_s);
        QApplication::setPalette(paletteOf(look));
    }
    SheetPlacer::instance().setSheet(VisualStyles::styleSheet(look));
    current() = look.name;
}

QString currentName()
{
    return current();
}

} // namespace StyleApplier

#pragma once

#include "TurkishLeft.h"
#include "settings/ProgramLanguage.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <QWidget>

using namespace Qt::StringLiterals;

// Every text a window shows or gives a screen reader, in a fixed order, each after the object name of
// the control that holds it ("okButton: Tamam"), so a test can compare the texts of one language with
// another's and a failure names the control. Hidden controls count: a page may show them later.
inline QStringList windowTexts(const QWidget *window)
{
    QStringList texts;
    const auto add = [&texts](const QObject *owner, const QString &text) {
        if (!text.trimmed().isEmpty())
            texts << owner->objectName() + u": "_s + text;
    };
    QList<const QWidget *> widgets{window};
    for (const QWidget *w : window->findChildren<QWidget *>())
        widgets << w;
    for (const QWidget *w : widgets) {
        if (w->isWindow())
            add(w, w->windowTitle());
        add(w, w->accessibleName());
        add(w, w->accessibleDescription());
        add(w, w->toolTip());
        if (const auto *l = qobject_cast<const QLabel *>(w))
            add(l, l->text());
        else if (const auto *b = qobject_cast<const QAbstractButton *>(w))
            add(b, b->text());
        else if (const auto *e = qobject_cast<const QLineEdit *>(w))
            add(e, e->placeholderText());
        else if (const auto *g = qobject_cast<const QGroupBox *>(w))
            add(g, g->title());
        else if (const auto *m = qobject_cast<const QMenu *>(w))
            add(m, m->title());
        else if (const auto *t = qobject_cast<const QTextEdit *>(w))
            add(t, t->toPlainText());
        else if (const auto *p = qobject_cast<const QPlainTextEdit *>(w))
            add(p, p->toPlainText());
        if (const auto *c = qobject_cast<const QComboBox *>(w)) {
            for (int i = 0; i < c->count(); ++i)
                add(c, c->itemText(i));
        } else if (const auto *tabs = qobject_cast<const QTabWidget *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(tabs, tabs->tabText(i));
        } else if (const auto *list = qobject_cast<const QListWidget *>(w)) {
            for (int i = 0; i < list->count(); ++i)
                add(list, list->item(i)->text());
        } else if (const auto *table = qobject_cast<const QTableWidget *>(w)) {
            for (int column = 0; column < table->columnCount(); ++column) {
                if (const QTableWidgetItem *h = table->horizontalHeaderItem(column))
                    add(table, h->text());
            }
        }
    }
    for (const QAction *a : window->findChildren<QAction *>()) {
        add(a, a->text());
        add(a, a->toolTip() == QString(a->text()).remove(u'&') ? QString() : a->toolTip());
    }
    return texts;
}

// Makes a language current as the program's setting does, and lets every window retranslate itself.
inline void switchLanguage(ProgramLanguage::Language language)
{
    ProgramLanguage::apply(language);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// A window's texts through the languages, starting in Turkish: in English and in Arabic no text may
// keep a Turkish letter or word (apart from the controls named in `kept`, Turkish in every language
// by design), and back in Turkish every text must be what it was, byte for byte. What went wrong, or
// nothing; Turkish is current again afterwards.
inline QString retranslationProblem(const QWidget *window, const QStringList &kept = {})
{
    using Language = ProgramLanguage::Language;
    switchLanguage(Language::Turkish);
    const QStringList turkish = windowTexts(window);
    QString problem;
    for (Language language : {Language::English, Language::Arabic}) {
        switchLanguage(language);
        const QStringList texts = windowTexts(window);
        if (texts.size() != turkish.size()) {
            problem = u"%1 texts in %2, %3 in Turkish"_s.arg(texts.size())
                          .arg(ProgramLanguage::tag(language))
                          .arg(turkish.size());
            break;
        }
        if (texts == turkish) {
            problem = u"nothing changed in %1"_s.arg(ProgramLanguage::tag(language));
            break;
        }
        for (const QString &text : texts) {
            if (kept.contains(text.section(u": "_s, 0, 0)))
                continue;
            if (const QString left = turkishLeftIn(text); !left.isEmpty()) {
                problem = u"\"%1\" left in %2: %3"_s.arg(left, ProgramLanguage::tag(language), text);
                break;
            }
        }
        if (!problem.isEmpty())
            break;
    }
    switchLanguage(Language::Turkish);
    if (problem.isEmpty()) {
        const QStringList again = windowTexts(window);
        for (qsizetype i = 0; i < qMax(again.size(), turkish.size()); ++i) {
            if (again.value(i) != turkish.value(i))
                return u"Turkish changed: \"%1\" became \"%2\""_s.arg(turkish.value(i), again.value(i));
        }
    }
    return problem;
}

// The texts a shown window cuts off: for each visible label, button, check box, group box title, tab
// and table heading, the font's width of its text against the room its control gives it (a label
// that wraps: its lines against its height). Rich texts and the user's own entries are not measured.
inline QStringList cutTexts(const QWidget *window)
{
    QStringList faults;
    const auto fault = [&faults](const QWidget *w, const QString &text, int needed, int room) {
        faults << u"%1 \"%2\": needs %3 px, has %4"_s.arg(w->objectName(), text).arg(needed).arg(room);
    };
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || w->width() <= 0)
            continue;
        const QFontMetrics fm = w->fontMetrics();
        const QStyle *style = w->style();
        if (const auto *l = qobject_cast<const QLabel *>(w)) {
            if (l->text().isEmpty() || Qt::mightBeRichText(l->text()) || l->textFormat() == Qt::RichText)
                continue;
            const QString text = QString(l->text()).remove(u'&');
            const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
            if (l->wordWrap()) {
                const int height = fm.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text).height();
                if (height > room.height() + 1)
                    fault(l, text, height, room.height());
            } else {
                for (const QString &line : text.split(u'\n')) {
                    if (fm.horizontalAdvance(line) > room.width())
                        fault(l, line, fm.horizontalAdvance(line), room.width());
                }
            }
        } else if (const auto *b = qobject_cast<const QAbstractButton *>(w)) {
            const QString text = QString(b->text()).remove(u'&');
            if (text.isEmpty() || qobject_cast<const QTabBar *>(w->parentWidget()))
                continue;
            // The room the style leaves the text: the button's contents, beside a box's indicator.
            QStyleOptionButton option;
            option.initFrom(b);
            option.text = b->text();
            const QStyle::SubElement contents = qobject_cast<const QCheckBox *>(b)      ? QStyle::SE_CheckBoxContents
                                                : qobject_cast<const QRadioButton *>(b) ? QStyle::SE_RadioButtonContents
                                                                                        : QStyle::SE_PushButtonContents;
            int room = style->subElementRect(contents, &option, b).width();
            if (!b->icon().isNull())
                room -= b->iconSize().width() + 4;
            if (fm.horizontalAdvance(text) > room)
                fault(b, text, fm.horizontalAdvance(text), room);
        } else if (const auto *g = qobject_cast<const QGroupBox *>(w)) {
            const QString text = QString(g->title()).remove(u'&');
            const int needed = fm.horizontalAdvance(text) + (g->isCheckable() ? 2 * fm.height() : fm.height());
            if (!text.isEmpty() && needed > g->width())
                fault(g, text, needed, g->width());
        } else if (const auto *bar = qobject_cast<const QTabBar *>(w)) {
            for (int i = 0; i < bar->count(); ++i) {
                const QString text = bar->tabText(i).remove(u'&');
                if (bar->isTabVisible(i) && bar->fontMetrics().horizontalAdvance(text) > bar->tabRect(i).width())
                    fault(bar, text, bar->fontMetrics().horizontalAdvance(text), bar->tabRect(i).width());
            }
        } else if (const auto *header = qobject_cast<const QHeaderView *>(w)) {
            if (header->orientation() != Qt::Horizontal || !header->model())
                continue;
            const int margin = 2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int c = 0; c < header->count(); ++c) {
                const QString text = header->model()->headerData(c, Qt::Horizontal).toString();
                if (header->isSectionHidden(c) || text.isEmpty() || header->sectionSize(c) <= 1)
                    continue;
                const int needed = header->fontMetrics().horizontalAdvance(text) + margin;
                if (needed > header->sectionSize(c))
                    fault(header, text, needed, header->sectionSize(c));
            }
        }
    }
    return faults;
}

// A window shown at the size it opens with, in Turkish, English and Arabic: every text it cuts off,
// named with the language. The window is hidden again and Turkish is current afterwards.
inline QStringList cutTextsInEachLanguage(QWidget *window)
{
    using Language = ProgramLanguage::Language;
    const bool wasShown = window->isVisible();
    if (!wasShown) {
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            return {u"the window could not be shown"_s};
    }
    QStringList faults;
    for (Language language : {Language::Turkish, Language::English, Language::Arabic}) {
        switchLanguage(language);
        QCoreApplication::processEvents();
        for (const QString &f : cutTexts(window))
            faults << ProgramLanguage::tag(language) + u": "_s + f;
    }
    switchLanguage(Language::Turkish);
    if (!wasShown)
        window->hide();
    return faults;
}

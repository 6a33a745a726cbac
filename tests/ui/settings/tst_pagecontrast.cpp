#include "MainWindowHarness.h"
#include "ui/settings/StyleApplier.h"
#include "settings/VisualStyles.h"
#include "ui/family/FamilyBoxItem.h"
#include "ui/family/FamilyPage.h"
#include "ui/family/FamilyScene.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QTabWidget>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Relative luminance of a colour as the WCAG defines it (sRGB channels linearised).
double luminance(const QColor &c)
{
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The colour a widget is painted on: that of the nearest widget that paints its own background.
QColor backgroundOf(const QWidget *w)
{
    for (const QWidget *p = w; p; p = p->parentWidget()) {
        if (p->autoFillBackground() || p->testAttribute(Qt::WA_StyledBackground) || p->isWindow())
            return p->palette().color(p->backgroundRole());
    }
    return {};
}

} // namespace

// Every page that fixes its own background keeps its texts readable in each of the 29 looks.
class PageContrastTest : public QObject
{
    Q_OBJECT

    // The texts of one page and the colours they are painted in, each checked against the WCAG minimum.
    static QStringList faultsOn(QWidget *page, const QString &pageName, int &checked)
    {
        QStringList faults;
        const QList<QWidget *> texts = page->findChildren<QWidget *>();
        for (QWidget *w : texts + QList<QWidget *>{page}) {
            if (w->window() != page->window())
                continue;
            const auto *label = qobject_cast<const QLabel *>(w);
            const auto *button = qobject_cast<const QAbstractButton *>(w);
            if (!(label && !label->text().isEmpty()) && !button)
                continue;
            ++checked;
            // Colours as the widget paints them: a widget takes its style's colours when polished.
            for (QWidget *p = w; p; p = p->parentWidget())
                p->ensurePolished();
            // Labels, radio buttons and check boxes write in the WindowText colour on the page; push
            // buttons paint their own face in the look's button colours.
            const bool ownFace = button && !button->isCheckable();
            const QColor text = w->palette().color(ownFace ? QPalette::ButtonText : QPalette::WindowText);
            const QColor background = ownFace ? w->palette().color(QPalette::Button) : backgroundOf(w);
            const double ratio = contrast(text, background);
            if (ratio < 4.5) {
                faults << u"%1/%2: %3 on %4 (%5:1)"_s.arg(pageName, w->objectName(), text.name(), background.name())
                              .arg(ratio, 0, 'f', 2);
            }
        }
        return faults;
    }

    std::unique_ptr<MainWindowHarness> m_harness;

private slots:
    void initTestCase() { m_harness = std::make_unique<MainWindowHarness>(u"contrast"_s); }
    void cleanupTestCase() { m_harness.reset(); }

    void fixedPagesAreReadableInEveryLook_data()
    {
        QTest::addColumn<int>("number");
        for (const StyleLook &look : VisualStyles::all())
            QTest::newRow(qPrintable(look.name)) << look.number;
    }

    void fixedPagesAreReadableInEveryLook()
    {
        QFETCH(int, number);
        TAnaF &w = *m_harness->window;
        // The look is chosen the way a user chooses it.
        mainControl<QAction>(&w, VisualStyles::all()[number - 1].command)->trigger();
        // The modal windows are made on first use: the first row makes them under a look already
        // applied, the later rows change the look of windows that exist.
        w.createDialogs();
        QCOMPARE(StyleApplier::currentName(), VisualStyles::all()[number - 1].name);

        QList<QPair<QString, QWidget *>> pages;
        for (const char *page : {"HomePage", "heirsPanel", "TabSheet9",
                                 // the red hints of the calculator stand on the look's own background
                                 "TabSheet7", "TabSheet8"}) {
            const QString name = QString::fromLatin1(page);
            pages << qMakePair(name, mainControl<QWidget>(&w, name));
        }
        for (const char *dialog : {"GirisF", "HakkindaF", "BabaF", "DedeF", "NineF", "AnneF", "KocaF", "KariF",
                                   "AKardesF", "ABKKF", "BKKF", "KizF", "OglunKiziF"}) {
            const QString name = QString::fromLatin1(dialog);
            pages << qMakePair(name, static_cast<QWidget *>(childWindow<QDialog>(&w, name)));
        }
        QStringList faults;
        for (const auto &[name, page] : pages) {
            int checked = 0;
            faults << faultsOn(page, name, checked);
            QVERIFY2(checked > 0, qPrintable(name));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void familyPageIsReadableInEveryLook_data() { fixedPagesAreReadableInEveryLook_data(); }

    // The family page paints its boxes in the look's colours: an heir's writing, a barred relative's
    // fainter one and a non-heir's fainter still all stay readable on the box, selected or not, and
    // the ties stand out from the ground.
    void familyPageIsReadableInEveryLook()
    {
        QFETCH(int, number);
        TAnaF &w = *m_harness->window;
        CaseSession &session = *m_harness->session;
        if (session.state().deceased == 0) {
            session.startMode(CalculationMode::Direct, {}, u"1000"_s);
            // A son (heir), a full brother (barred by him) and the brother's placeholder parents.
            for (qint64 kind : {16, 10})
                QVERIFY(session.admit(kind).isEmpty());
        }
        FamilyPage page(session, *m_harness->prompt);
        page.show();
        mainControl<QAction>(&w, VisualStyles::all()[number - 1].command)->trigger();
        QCOMPARE(StyleApplier::currentName(), VisualStyles::all()[number - 1].name);

        const QPalette palette = page.palette();
        // Drawn anew in the look's colours.
        QCOMPARE(page.scene().backgroundBrush().color(), palette.color(QPalette::Base));
        QSet<ChartPerson::Standing> seen;
        QStringList faults;
        for (const FamilyBoxItem *box : page.scene().boxes()) {
            seen.insert(box->person().standing);
            for (const bool selected : {false, true}) {
                const FamilyBoxItem::Colours c = FamilyBoxItem::colours(palette, box->person().standing, selected);
                const double ratio = contrast(c.text, c.fill);
                if (ratio < 4.5)
                    faults << u"%1%2: %3 on %4 (%5:1)"_s
                                  .arg(box->person().name, selected ? u" selected"_s : QString(), c.text.name(),
                                       c.fill.name())
                                  .arg(ratio, 0, 'f', 2);
            }
        }
        QCOMPARE(seen.size(), 4);
        const QColor ink = FamilyBoxItem::colours(palette, ChartPerson::Standing::NotHeir, false).text;
        // Lines and frames are graphics: 3:1 is their least.
        if (contrast(ink, palette.color(QPalette::Base)) < 3.0)
            faults << u"lines: %1 on %2"_s.arg(ink.name(), palette.color(QPalette::Base).name());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_MAIN(PageContrastTest)
#include "tst_pagecontrast.moc"

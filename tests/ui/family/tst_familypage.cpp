#include "suppositions/CaseSuppositions.h"
#include "suppositions/Suppositions.h"
#include "ModalScript.h"
#include "Named.h"
#include "ResultLines.h"
#include "ScriptedPrompt.h"
#include "case/CaseSession.h"
#include "family/FamilyEdits.h"
#include "storage/Td.h"
#include "ui/family/FamilyBoxItem.h"
#include "ui/family/FamilyPage.h"
#include "ui/family/FamilyScene.h"
#include "ui/family/PersonEditDialog.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The editor filled as a user fills it: the name typed, the sex and other fields chosen, then "Tamam".
ModalScript::Action fill(const QString &name, const QString &sex = {}, const QString &death = {})
{
    return [=](QDialog *d) {
        // Typed as a user would; Turkish letters, which the test keyboard lacks, inserted.
        QLineEdit *edit = named<QLineEdit>(d, u"nameEdit"_s);
        edit->selectAll();
        edit->insert(name);
        if (!sex.isEmpty()) {
            auto *box = named<QComboBox>(d, u"sexBox"_s);
            box->setCurrentIndex(box->findText(sex));
        }
        if (!death.isEmpty())
            QTest::keyClicks(named<QLineEdit>(d, u"deathEdit"_s), death);
        QTest::mouseClick(named<QPushButton>(d, u"okButton"_s), Qt::LeftButton);
    };
}

} // namespace

// The family page on real widgets: building by its commands, reading shares off the boxes, moving
// with the keyboard, and following the case when the lists change it.
class FamilyPageTest : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        Td db;
        ScriptedPrompt prompt;
        CaseSession session{db, prompt};
        FamilyPage page{session, prompt};
        explicit Fixture(int serial) : db(u"page-"_s + QString::number(serial))
        {
            db.openInMemory();
            session.startMode(CalculationMode::Direct, {u"Muris"_s, {}, {}, {}, u"01.01.2020"_s, {}}, u"2400"_s);
            page.resize(900, 600);
            page.show();
            QVERIFY(QTest::qWaitForWindowActive(&page));
        }
        QAction *action(const char *name) { return named<QAction>(&page, QString::fromLatin1(name)); }
        FamilyBoxItem *box(int person) { return page.scene().boxOf(person); }
        // The person of a box by its first line.
        int personNamed(const QString &name)
        {
            for (const FamilyBoxItem *b : page.scene().boxes()) {
                if (b->person().name == name)
                    return b->person().person;
            }
            return 0;
        }
    };

    int m_serial = 0;

private slots:
    // The same family by the page's commands and by the lists divides alike, and every heir's box
    // carries his share as the list writes it.
    void commandsBuildTheSameDivisionAsTheLists()
    {
        Fixture f(++m_serial);
        QCOMPARE(f.page.personActions().size(), 10);
        QStringList texts;
        for (QAction *a : f.page.personActions())
            texts << a->text().remove(u'&');
        QCOMPARE(texts.mid(0, 9),
                 (QStringList{u"Baba Ekle"_s, u"Anne Ekle"_s, u"Eş Ekle"_s, u"Oğul Ekle"_s, u"Kız Ekle"_s,
                              u"Erkek Kardeş Ekle"_s, u"Kız Kardeş Ekle"_s, u"Düzenle"_s, u"Sil"_s}));
        QCOMPARE(f.action("familyEdit")->shortcut(), QKeySequence(Qt::Key_F2));
        QCOMPARE(f.action("familyRemove")->shortcut(), QKeySequence(QKeySequence::Delete));

        ModalScript script;
        script.expect(u"PersonEditDialog"_s, fill(u"Kemal Ak"_s, u"Erkek"_s));
        script.expect(u"PersonEditDialog"_s, fill(u"Ayşe"_s));
        script.expect(u"PersonEditDialog"_s, fill(u"Ali"_s));
        script.expect(u"PersonEditDialog"_s, fill(u"Fatma"_s));
        QVERIFY(f.page.selectPerson(f.session.state().deceased));
        // F2 on the deceased: he is a man.
        QTest::keyClick(f.page.viewport(), Qt::Key_F2);
        f.action("familyAddSpouse")->trigger();
        f.page.selectPerson(f.session.state().deceased);
        f.action("familyAddSon")->trigger();
        f.page.selectPerson(f.session.state().deceased);
        f.action("familyAddDaughter")->trigger();
        QVERIFY2(script.failures.isEmpty(), qPrintable(script.failures.join(u", "_s)));
        QVERIFY(script.finished());
        QCOMPARE(f.prompt.messages, QStringList());
        QCOMPARE(f.session.undoText(), u"Kız Ekle"_s);
        // The deceased edited on the tree is the case's particulars too.
        QCOMPARE(f.session.state().family.person(f.session.state().deceased)->sex, Sex::Male);
        QCOMPARE(f.session.particulars().AdiSoyadi, u"Kemal Ak"_s);
        QCOMPARE(f.session.particulars().OlumTarihi, u"01.01.2020"_s);

        // Wife 1/8 = 3/24; the son and the daughter the rest 21/24 as 2 to 1: 14/24 and 7/24 of 2400.
        const QStringList expected{u"5 3/24 300,00"_s, u"14 7/24 700,00"_s, u"16 14/24 1.400,00"_s};
        QCOMPARE(resultLines(f.session.result()), expected);
        Td listsDb(u"page-lists-"_s + QString::number(++m_serial));
        listsDb.openInMemory();
        ScriptedPrompt listsPrompt;
        CaseSession lists(listsDb, listsPrompt);
        lists.startMode(CalculationMode::Direct, {u"Muris"_s, {}, {}, {}, u"01.01.2020"_s, {}}, u"2400"_s);
        for (qint64 kind : {5, 16, 14})
            QCOMPARE(lists.admit(kind), QString());
        QCOMPARE(resultLines(lists.result()), expected);

        const int ali = f.personNamed(u"Ali"_s);
        QVERIFY(ali);
        QCOMPARE(f.box(ali)->person().standing, ChartPerson::Standing::Heir);
        QVERIFY2(f.box(ali)->lines().contains(u"14/24 · 58,33 % · 1.400,00"_s),
                 qPrintable(f.box(ali)->lines().join(u'|')));
        QCOMPARE(f.box(ali)->person().relation, u"Oğlu"_s);
        // The new person is selected after his command.
        QCOMPARE(f.page.selectedPerson(), f.personNamed(u"Fatma"_s));

        // Each box is one accessible object: the name, then the relation and the share.
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&f.page);
        QVERIFY(iface);
        QCOMPARE(iface->childCount(), 4);
        bool found = false;
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface *child = iface->child(i);
            QVERIFY(child);
            QCOMPARE(child->role(), QAccessible::ListItem);
            QCOMPARE(iface->indexOfChild(child), i);
            if (child->text(QAccessible::Name) == u"Ali"_s) {
                found = true;
                QCOMPARE(child->text(QAccessible::Description), u"Ali, Oğlu, 14/24 · 58,33 % · 1.400,00"_s);
            }
        }
        QVERIFY(found);
    }

    // Up to a parent, Down to a child, Left and Right along the generation; the box reached takes the
    // keyboard focus.
    void arrowKeysMoveAlongTheTree()
    {
        Fixture f(++m_serial);
        QVERIFY(f.session.admit(6).isEmpty());
        QVERIFY(f.session.admit(7).isEmpty());
        QVERIFY(f.session.admit(16).isEmpty());
        QVERIFY(f.session.admit(14).isEmpty());
        const Derivation &d = f.session.division(0).derivation;
        const auto of = [&d](const QString &relation) {
            for (auto it = d.relations.cbegin(); it != d.relations.cend(); ++it) {
                if (it.value().simplified() == relation)
                    return it.key();
            }
            return 0;
        };
        const int deceased = f.session.state().deceased, father = of(u"Babası"_s), mother = of(u"Annesi"_s);
        const int son = of(u"Oğlu"_s), daughter = of(u"Kızı"_s);
        QVERIFY(father && mother && son && daughter);
        f.page.setFocus();
        QVERIFY(f.page.selectPerson(deceased));
        const auto press = [&](Qt::Key key, int expected) {
            QTest::keyClick(f.page.viewport(), key);
            QCOMPARE(f.page.selectedPerson(), expected);
            QVERIFY(f.box(expected)->hasFocus());
        };
        press(Qt::Key_Up, father);
        press(Qt::Key_Right, mother);
        press(Qt::Key_Left, father);
        press(Qt::Key_Left, father); // the edge of the generation
        press(Qt::Key_Down, deceased);
        // The children in the order entered, the son first.
        press(Qt::Key_Down, son);
        press(Qt::Key_Right, daughter);
        press(Qt::Key_Up, deceased);
    }

    // The lists and the page never disagree: adding and removing by the list redraws the tree, and so
    // does undo.
    void listChangesRedrawThePage()
    {
        Fixture f(++m_serial);
        QCOMPARE(f.page.scene().boxes().size(), 1);
        QVERIFY(f.session.admit(16).isEmpty());
        QCOMPARE(f.page.scene().boxes().size(), 2);
        QVERIFY(f.session.admit(10).isEmpty()); // a full brother: barred by the son
        // The brother's parents stand as placeholders, dead before everybody.
        QCOMPARE(f.page.scene().boxes().size(), 5);
        int brother = 0, placeholders = 0;
        for (const FamilyBoxItem *b : f.page.scene().boxes()) {
            if (b->person().relation.contains(u"Erkek Kardeşi"_s))
                brother = b->person().person;
            if (b->person().placeholder) {
                ++placeholders;
                QCOMPARE(b->person().standing, ChartPerson::Standing::NotHeir);
                QVERIFY(b->lines().first().startsWith(u"† "_s));
                QVERIFY(!b->toolTip().isEmpty());
            }
        }
        QCOMPARE(placeholders, 2);
        QVERIFY(brother);
        QCOMPARE(f.box(brother)->person().standing, ChartPerson::Standing::Barred);
        QVERIFY(f.box(brother)->lines().contains(u"Pay almaz"_s));
        QVERIFY(!f.box(brother)->toolTip().isEmpty());
        // Barred relatives fainter than heirs, non-heirs fainter still, all readable.
        const QPalette palette = f.page.palette();
        const QColor heir = FamilyBoxItem::colours(palette, ChartPerson::Standing::Heir, false).text;
        const QColor barred = FamilyBoxItem::colours(palette, ChartPerson::Standing::Barred, false).text;
        const QColor other = FamilyBoxItem::colours(palette, ChartPerson::Standing::NotHeir, false).text;
        QVERIFY(heir != barred && barred != other);

        const qint64 row = f.session.division(0).rowsOfPerson(brother).first();
        f.session.remove(row);
        QVERIFY(!f.box(brother));
        f.session.undo();
        QVERIFY(f.box(brother));
    }

    // A heir who died before the division carries his own division: activating him asks for it.
    void laterDeceasedOpensHisDivision()
    {
        Fixture f(++m_serial);
        QVERIFY(f.session.admit(16).isEmpty());
        QVERIFY(f.session.admit(14).isEmpty());
        const int son = f.session.result().rows.last().person;
        QCOMPARE(f.session.markDead(son, u"0"_s, false), 1);
        QCOMPARE(f.box(son)->person().division, 1);
        QVERIFY(f.box(son)->lines().last().startsWith(u"2. Muris"_s));
        QSignalSpy requested(&f.page, &FamilyPage::divisionRequested);
        f.page.setFocus();
        QVERIFY(f.page.selectPerson(son));
        QTest::keyClick(f.page.viewport(), Qt::Key_Return);
        QCOMPARE(requested.size(), 1);
        QCOMPARE(requested.first().first().toInt(), 1);
    }

    // A mark given in the editor (here: the son is missing) is shown on his box and divides the case
    // under the suppositions: the daughter receives now the lesser of 1/3 (he lives) and the whole
    // (he died before: her half and the return), and 2/3 is held back.
    void markFromTheEditorDividesUnderSuppositions()
    {
        Fixture f(++m_serial);
        QVERIFY(f.session.admit(16).isEmpty());
        QVERIFY(f.session.admit(14).isEmpty());
        int son = 0;
        for (const ResultRow &r : f.session.result().rows) {
            if (r.murisId == 16)
                son = r.person;
        }
        QVERIFY(son != 0);
        QVERIFY(!f.session.division(0).suppositions);
        ModalScript script;
        script.expect(u"PersonEditDialog"_s, [](QDialog *d) {
            QVERIFY(named<QCheckBox>(d, u"unbornBox"_s)->isEnabled());
            auto *missing = named<QCheckBox>(d, u"missingBox"_s);
            QTest::mouseClick(missing, Qt::LeftButton, {}, QPoint(8, missing->height() / 2));
            QTest::mouseClick(named<QPushButton>(d, u"okButton"_s), Qt::LeftButton);
        });
        QVERIFY(f.page.selectPerson(son));
        f.action("familyEdit")->trigger();
        QVERIFY(script.finished());
        QVERIFY(f.session.state().family.person(son)->missing);
        QVERIFY2(f.box(son)->lines().join(u'\n').contains(u"kayıp"_s), qPrintable(f.box(son)->lines().join(u'\n')));
        const auto &s = f.session.division(0).suppositions;
        QVERIFY(s);
        QCOMPARE(Suppositions::fractionText(s->result.reserve), u"2/3"_s);
    }

    // The boxes show either division: wife, two sons and a daughter take 1/4 each under the Civil
    // Code (499: the wife a quarter beside descendants; 495: children alike), of 2400 each 600.
    void boxesShowTheCivilCodeOnRequest()
    {
        Fixture f(++m_serial);
        for (qint64 kind : {5, 16, 16, 14})
            QVERIFY(f.session.admit(kind).isEmpty());
        int wife = 0, daughter = 0;
        for (const ResultRow &r : f.session.result().rows) {
            if (r.murisId == 5)
                wife = r.person;
            if (r.murisId == 14)
                daughter = r.person;
        }
        // Hanafi: the wife an eighth.
        QVERIFY2(f.box(wife)->lines().join(u'\n').contains(u"12,50 % · 300,00"_s),
                 qPrintable(f.box(wife)->lines().join(u'\n')));
        f.page.civilCodeAction()->trigger();
        for (int person : {wife, daughter}) {
            const QString text = f.box(person)->accessibleDescription();
            QVERIFY2(text.contains(u"TMK 1/4 · 25,00 % · 600,00"_s), qPrintable(text));
        }
        f.page.civilCodeAction()->trigger();
        QVERIFY(f.box(wife)->lines().join(u'\n').contains(u"12,50 % · 300,00"_s));
    }

    // The tree's rules refuse through the prompt, and the case stays as it was.
    void refusalIsToldAndChangesNothing()
    {
        Fixture f(++m_serial);
        QVERIFY(f.session.admit(6).isEmpty());
        const CaseState before = f.session.state();
        ModalScript script;
        script.expect(u"PersonEditDialog"_s, fill(u"İkinci Baba"_s));
        f.page.selectPerson(f.session.state().deceased);
        f.action("familyAddFather")->trigger();
        QVERIFY(script.finished());
        QCOMPARE(f.prompt.messages.size(), 1);
        QVERIFY2(f.prompt.messages.first().contains(u"ikinci bir baba"_s), qPrintable(f.prompt.messages.first()));
        QVERIFY(f.session.state().family == before.family);
        // The deceased cannot be removed: the command is off on him.
        f.page.selectPerson(f.session.state().deceased);
        QVERIFY(!f.action("familyRemove")->isEnabled());
    }

    // A placeholder put in by the lists is merged into the person he stands for: his ties pass to him.
    void placeholderMergedIntoAPerson()
    {
        Fixture f(++m_serial);
        QVERIFY(f.session.admit(10).isEmpty()); // a full brother: his parents as placeholders
        const int deceased = f.session.state().deceased;
        Family family = f.session.state().family;
        PersonFields man = FamilyEdits::fieldsOf(*family.person(deceased));
        man.sex = Sex::Male;
        family = FamilyEdits::editPerson(family, deceased, man);
        PersonFields riza;
        riza.name = u"Rıza"_s;
        // Rıza, the wife's father, is the man the placeholder stands for.
        const FamilyEdits::Added wife = FamilyEdits::addRelative(family, deceased, Relative::Spouse);
        const FamilyEdits::Added father = FamilyEdits::addRelative(wife.family, wife.person, Relative::Father, riza);
        f.session.changeFamily(u"Aile"_s, father.family);
        int placeholder = 0;
        for (const Person &p : f.session.state().family.persons) {
            if (p.placeholder && p.sex == Sex::Male)
                placeholder = p.id;
        }
        QVERIFY(placeholder);
        QVERIFY(f.page.selectPerson(placeholder));
        QVERIFY(f.action("familyMerge")->isEnabled());
        ModalScript script;
        script.expect(u"MergeDialog"_s, [&](QDialog *d) {
            auto *input = static_cast<QInputDialog *>(d);
            QVERIFY(input->comboBoxItems().contains(u"Rıza (%1. kişi)"_s.arg(father.person)));
            // Only men: the placeholder is a father.
            for (const QString &item : input->comboBoxItems())
                QVERIFY2(!item.contains(u"Hanımı"_s), qPrintable(item));
            input->setTextValue(u"Rıza (%1. kişi)"_s.arg(father.person));
            input->accept();
        });
        f.action("familyMerge")->trigger();
        QVERIFY(script.finished());
        QCOMPARE(f.prompt.messages, QStringList());
        QVERIFY(!f.session.state().family.person(placeholder));
        QCOMPARE(f.session.undoText(), u"Birleştir"_s);
        // Rıza is now the deceased's father as well: an heir with a share, selected.
        QCOMPARE(f.page.selectedPerson(), father.person);
        QCOMPARE(f.box(father.person)->person().relation, u"Babası"_s);
        QCOMPARE(f.box(father.person)->person().standing, ChartPerson::Standing::Heir);
    }

    // The editor reads dates in Turkish and genealogy forms, keeps itself open on one it cannot read,
    // and names every control for a screen reader.
    void editorChecksDatesAndNamesItsControls()
    {
        Fixture f(++m_serial);
        QVERIFY(f.session.admit(16).isEmpty());
        const int son = f.session.result().rows.first().person;
        ModalScript script;
        script.expect(u"PersonEditDialog"_s, [](QDialog *d) {
            for (QWidget *w : d->findChildren<QWidget *>()) {
                if (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QCheckBox *>(w) ||
                    qobject_cast<QPlainTextEdit *>(w))
                    QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
            }
            QTest::keyClicks(named<QLineEdit>(d, u"nameEdit"_s), u"Ahmet"_s);
            QTest::keyClicks(named<QLineEdit>(d, u"birthEdit"_s), u"otuz mart"_s);
            QTest::mouseClick(named<QPushButton>(d, u"okButton"_s), Qt::LeftButton);
            QVERIFY(d->isVisible());
            QVERIFY(named<QLabel>(d, u"errorLabel"_s)->text().contains(u"otuz mart"_s));
            named<QLineEdit>(d, u"birthEdit"_s)->setText(u"15.01.1990"_s);
            QTest::keyClicks(named<QLineEdit>(d, u"deathEdit"_s), u"ABT 2019"_s);
            QVERIFY(named<QCheckBox>(d, u"deadBox"_s)->isChecked());
            QTest::mouseClick(named<QPushButton>(d, u"okButton"_s), Qt::LeftButton);
        });
        f.page.selectPerson(son);
        QTest::keyClick(f.page.viewport(), Qt::Key_F2);
        QVERIFY(script.finished());
        QVERIFY2(script.failures.isEmpty(), qPrintable(script.failures.join(u", "_s)));
        const Person *p = f.session.state().family.person(son);
        QCOMPARE(p->name, u"Ahmet"_s);
        QCOMPARE(p->birth, GenealogyDate::fromDay(1990, 1, 15));
        QCOMPARE(p->death.qualifier(), GenealogyDate::Qualifier::About);
        QCOMPARE(f.session.undoText(), u"Düzenle"_s);
        // About 2019 may be before or after the deceased's death: no heir, and the box says why.
        QCOMPARE(f.box(son)->person().standing, ChartPerson::Standing::NotHeir);
        QVERIFY(f.box(son)->lines().first().startsWith(u"† Ahmet"_s));
    }
};

QTEST_MAIN(FamilyPageTest)
#include "tst_familypage.moc"

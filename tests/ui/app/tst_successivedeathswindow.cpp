#include "MainWindowHarness.h"
#include "ModalScript.h"
#include "Named.h"
#include "ui/app/TAnaF.h"
#include "case/CaseSession.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// Heirs who die before the estate is divided, in the main window: the command on a heir's line, his
// own division derived from the family and completed in the same lists, the question whether a new
// heir is a person already in the case, the list of divisions and the combined table (câmia), taking
// a death back, and a case with deaths saved and opened again. The persons are numbered in the case:
// the deceased 1, then everybody in the order they came in.
class SuccessiveDeathsWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindowHarness> m_h;
    std::unique_ptr<ModalScript> m_script;
    int m_counter = 0;

    TAnaF &w() { return *m_h->window; }
    QTableWidget *list() { return m_h->control<QTableWidget>(u"StringGrid1"_s); }
    QTableWidget *camiaGrid() { return m_h->control<QTableWidget>(u"camiaGrid"_s); }
    QComboBox *divisions() { return m_h->control<QComboBox>(u"divisionChoice"_s); }
    QStringList divisionTitles()
    {
        QStringList titles;
        for (int i = 0; i < divisions()->count(); ++i)
            titles << divisions()->itemText(i);
        return titles;
    }
    // "name total/denominator" of every heir line of the division shown.
    QStringList lines()
    {
        QStringList out;
        for (int r = 0; r + 1 < list()->rowCount(); ++r)
            out << list()->item(r, 3)->text() + u' ' + list()->item(r, 8)->text() + u'/' + list()->item(r, 9)->text();
        return out;
    }
    QStringList camiaLines()
    {
        QStringList out;
        for (int r = 0; r < camiaGrid()->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < camiaGrid()->columnCount(); ++c)
                cells << camiaGrid()->item(r, c)->text();
            out << cells.join(u'|');
        }
        return out;
    }
    void selectLineOfKind(int code)
    {
        for (int r = 0; r + 1 < list()->rowCount(); ++r) {
            if (list()->item(r, 1)->text() == QString::number(code)) {
                MainWindowHarness::clickRow(list(), r);
                return;
            }
        }
        QFAIL("no such line");
    }
    // Chooses a division in the list of divisions with the keyboard.
    void showDivision(int index)
    {
        divisions()->setFocus();
        while (divisions()->currentIndex() != index)
            QTest::keyClick(divisions(), divisions()->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    }

    // The death dialog answered: the amount he left of his own and the question about the previous death.
    void expectDeathDialog(const QString &own, bool simultaneous = false)
    {
        m_script->expect(u"DeathDialog"_s, [own, simultaneous](QDialog *d) {
            auto *box = named<QCheckBox>(d, u"simultaneous"_s);
            if (simultaneous)
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
            QTest::keyClicks(named<QLineEdit>(d, u"ownProperty"_s), own);
            QTest::mouseClick(named<QPushButton>(d, u"okButton"_s), Qt::LeftButton);
        });
    }
    // The link dialog answered with the entry `choice` (0: a new person); its entries are recorded.
    void expectLinkDialog(int choice, QStringList *offered = nullptr)
    {
        m_script->expect(u"PersonLinkDialog"_s, [choice, offered](QDialog *d) {
            auto *person = named<QComboBox>(d, u"personChoice"_s);
            if (offered) {
                for (int i = 0; i < person->count(); ++i)
                    *offered << person->itemText(i);
            }
            for (int i = 0; i < choice; ++i)
                QTest::keyClick(person, Qt::Key_Down);
            QTest::mouseClick(named<QPushButton>(d, u"okButton"_s), Qt::LeftButton);
        });
    }
    // The command of the result list's popup menu, chosen from the keyboard at the selected line.
    void popupCommand(const QString &name)
    {
        auto *menu = m_h->control<QMenu>(u"PopupMenu1"_s);
        QTest::keyClick(list(), Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(menu->isVisible());
        for (QAction *a : menu->actions()) {
            if (a->objectName() == name) {
                QVERIFY2(a->isEnabled(), qPrintable(name));
                menu->setActiveAction(a);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        }
        QFAIL("no such command");
    }

    // A man leaves a son and a daughter and 1200; the son dies before the division, leaving his
    // widow and his sister, who is that same daughter.
    void enterSonAndDaughter()
    {
        m_h->startDirect(u"1200"_s);
        m_h->addFirstList(16);
        m_h->addFirstList(14);
        QCOMPARE(lines(), (QStringList{u"Kızı 1/3"_s, u"Oğlu 2/3"_s}));
        QCOMPARE(divisionTitles(), QStringList{u"1. Muris"_s});
        selectLineOfKind(16);
        expectDeathDialog(QString());
        popupCommand(u"markDeadAction"_s);
        QVERIFY(m_script->finished());
        // His own division opens with the heirs the family already gives him: his sister, a paternal
        // half-sister as far as the lists tell (they did not say who her mother is).
        QCOMPARE(divisionTitles(), (QStringList{u"1. Muris"_s, u"2. Muris: Oğlu (2. kişi)"_s, u"Câmia"_s}));
        QCOMPARE(divisions()->currentIndex(), 1);
        QCOMPARE(lines(), QStringList{u"(B)  Kız Kardeşi 2/2"_s});
        // The widow is somebody new: nobody in the case can be his wife, so nothing is asked.
        m_h->addFirstList(5);
        // The full sister is the daughter.
        QStringList offered;
        expectLinkDialog(1, &offered);
        m_h->addFirstList(11);
        QVERIFY(m_script->finished());
        QCOMPARE(offered, (QStringList{u"Hayır, yeni bir kişi"_s, u"3. Kızı"_s}));
        // Widow 1/4; the sister 1/2 and the rest returned to her, as the spouse takes no return.
        QCOMPARE(lines(), (QStringList{u"Hanımı 1/4"_s, u"(AB) Kız Kardeşi 3/4"_s}));
    }

private slots:
    void init()
    {
        m_h = std::make_unique<MainWindowHarness>(u"deaths%1"_s.arg(++m_counter));
        m_script = std::make_unique<ModalScript>();
        QVERIFY(m_h->isActive());
    }

    void cleanup()
    {
        QVERIFY2(m_script->failures.isEmpty(), qPrintable(m_script->failures.join(u", "_s)));
        QVERIFY2(m_script->finished(), "a scripted dialog did not open");
        QVERIFY2(m_h->prompt->messages.isEmpty(), qPrintable(m_h->prompt->messages.join(u'\n')));
        m_script.reset();
        m_h.reset();
    }

    void deadSonsShareGoesToWidowAndSister()
    {
        enterSonAndDaughter();
        QVERIFY(m_h->control<QLabel>(u"listNotes"_s)->text().contains(u"3. kişidir (Kızı)"_s));
        // The first estate in 3: son 2, daughter 1. His own mesele 4 shares 2 with his 2: the
        // first table doubled to 6, his heirs' shares times 1: daughter 2 + 3, widow 1.
        showDivision(2);
        QVERIFY(camiaGrid()->isVisible());
        QVERIFY(!list()->isVisible());
        QCOMPARE(camiaLines(), (QStringList{u"3|Kızı|5|6|83,33 %|1.000,00"_s, u"4|Oğlu → Hanımı|1|6|16,67 %|200,00"_s,
                                            u"|TOPLAM|6|6|100,00 %|1.200,00"_s}));
        const QStringList memo =
            m_h->control<QPlainTextEdit>(u"Memo5"_s)->toPlainText().split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(memo.value(0), u"Câmia paydası: 6"_s);
        QCOMPARE(memo.size(), 2);
        QVERIFY2(memo[1].startsWith(u"2. Muris: Oğlu (2. kişi): payı 2, meselesi 4: 2 ile tevâfuk"_s), qPrintable(memo[1]));
        // The table takes no heirs; the first division is still there as it was.
        m_h->addFirstList(7);
        QCOMPARE(m_h->prompt->messages.size(), 1);
        QVERIFY(m_h->prompt->messages.takeFirst().contains(u"Câmia"_s));
        showDivision(0);
        QVERIFY(list()->isVisible());
        QCOMPARE(lines(), (QStringList{u"Kızı 1/3"_s, u"Oğlu 2/3"_s}));
    }

    // The "Tereke ve Vasiyet" page settles the estate of the division chosen in the list: a dead
    // heir's own funeral costs come out of his whole estate, his heirs are the ones who may consent,
    // and the first estate stays as it was.
    void deadHeirsOwnSettlementPage()
    {
        enterSonAndDaughter();
        auto *pages = m_h->control<QTabWidget>(u"PageControl2"_s);
        auto *panel = m_h->control<QWidget>(u"settlementPanel"_s);
        pages->setCurrentWidget(panel);
        auto *title = m_h->control<QLabel>(u"settlementDivision"_s);
        auto *consenting = m_h->control<QListWidget>(u"consentingHeirs"_s);
        const auto consentList = [consenting] {
            QStringList out;
            for (int i = 0; i < consenting->count(); ++i)
                out << consenting->item(i)->text();
            return out;
        };
        QCOMPARE(title->text(), u"2. Muris: Oğlu (2. kişi)"_s);
        QCOMPARE(consentList(), (QStringList{u"1. Hanımı"_s, u"2. (AB) Kız Kardeşi"_s}));
        // His 800 from the first estate is his estate; 100 of funeral costs leave 700: the widow a
        // quarter, the sister the rest.
        const auto money = [this](int line) { return list()->item(line, 11)->text(); };
        QCOMPARE(money(2), u"800,00"_s);
        auto *funeral = m_h->control<QLineEdit>(u"funeralField"_s);
        funeral->setFocus();
        funeral->selectAll();
        QTest::keyClicks(funeral, u"100"_s);
        QTest::keyClick(funeral, Qt::Key_Return);
        QCOMPARE(money(0), u"175,00"_s);
        QCOMPARE(money(1), u"525,00"_s);
        QCOMPARE(money(2), u"700,00"_s);
        auto *summary = m_h->control<QLabel>(u"settlementSummary"_s);
        QVERIFY2(summary->text().contains(u"önceki terekelerden aldığı 800,00"_s), qPrintable(summary->text()));
        QVERIFY(m_h->control<QLabel>(u"listNotes"_s)->text().contains(u"önceki terekelerden aldığı (800,00)"_s));

        // The first deceased's page is his own, untouched.
        showDivision(0);
        QCOMPARE(title->text(), u"1. Muris"_s);
        QCOMPARE(funeral->text(), u"0"_s);
        QCOMPARE(consentList(), (QStringList{u"1. Kızı"_s, u"2. Oğlu"_s}));
        QCOMPARE(money(0), u"400,00"_s);
        QCOMPARE(money(1), u"800,00"_s);
        // The daughter has 400 and her brother's 525.
        showDivision(2);
        QCOMPARE(camiaLines(), (QStringList{u"3|Kızı|5|6|83,33 %|925,00"_s, u"4|Oğlu → Hanımı|1|6|16,67 %|175,00"_s,
                                            u"|TOPLAM|6|6|100,00 %|1.100,00"_s}));
        showDivision(1);
        QCOMPARE(funeral->text(), u"100"_s);
        QVERIFY(w().isWindowModified());
    }

    // A daughter who dies leaving nobody leaves the living: her share is the treasury's. (Her mother is
    // not known to be the widow: the lists did not say.)
    void deadHeirWithoutHeirsInTheTable()
    {
        m_h->startDirect(u"900"_s);
        m_h->addFirstList(5);
        m_h->addFirstList(14);
        selectLineOfKind(14);
        expectDeathDialog(QString());
        popupCommand(u"markDeadAction"_s);
        QVERIFY(m_script->finished());
        QCOMPARE(lines(), QStringList());
        showDivision(2);
        QCOMPARE(camiaLines(), (QStringList{u"2|Hanımı|1|8|12,50 %|112,50"_s,
                                            u"|Beytülmal (Hazine)|7|8|87,50 %|787,50"_s,
                                            u"|TOPLAM|8|8|100,00 %|900,00"_s}));
        QVERIFY(
            m_h->control<QPlainTextEdit>(u"Memo5"_s)->toPlainText().contains(u"payı Beytülmal'e (Hazine'ye) kalır"_s));
    }

    // "Vazgeç" in the question whether a new heir is a person already in the case adds nothing.
    void cancellingTheLinkQuestionAddsNothing()
    {
        m_h->startDirect(u"1200"_s);
        m_h->addFirstList(16);
        m_h->addFirstList(14);
        selectLineOfKind(16);
        expectDeathDialog(QString());
        popupCommand(u"markDeadAction"_s);
        QCOMPARE(divisions()->currentIndex(), 1);
        m_script->expect(u"PersonLinkDialog"_s, [](QDialog *d) {
            QTest::mouseClick(d->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        });
        m_h->addFirstList(11);
        QVERIFY(m_script->finished());
        QCOMPARE(lines(), QStringList{u"(B)  Kız Kardeşi 2/2"_s});
        QCOMPARE(w().session().state().family.persons.size(), 3);
        // Entered again, the sister is asked about again and can be the daughter.
        expectLinkDialog(1);
        m_h->addFirstList(11);
        QCOMPARE(lines(), QStringList{u"(AB) Kız Kardeşi 2/2"_s});
        QCOMPARE(w().session().result(1).rows[0].person, 3);
    }

    // A husband for a dead man is refused. A death together with the previous dead heir is taken, and
    // the two inherit nothing from each other.
    void refusals()
    {
        m_h->startDirect(u"0"_s);
        m_h->addFirstList(16);
        m_h->addFirstList(16);
        list()->setCurrentCell(0, 3);
        expectDeathDialog(u"500"_s);
        m_h->control<QAction>(u"markDeadAction"_s)->trigger();
        QCOMPARE(w().session().settlementInput(1).grossDigits, u"500"_s);
        m_h->addFirstList(4);
        QCOMPARE(m_h->prompt->messages, QStringList{u"Vefat eden Oğlu bir erkek; kocası olamaz."_s});
        m_h->prompt->messages.clear();
        // His brother is the other son: a full brother once the lists say so.
        QCOMPARE(lines(), QStringList{u"(B)  Erkek Kardeşi 1/1"_s});
        expectLinkDialog(1);
        m_h->addFirstList(10);
        QCOMPARE(lines(), QStringList{u"(AB) Erkek Kardeşi 1/1"_s});

        // The other son, in the line after the first, dies with him.
        showDivision(0);
        list()->setCurrentCell(1, 3);
        expectDeathDialog(QString(), true);
        m_h->control<QAction>(u"markDeadAction"_s)->trigger();
        QCOMPARE(divisionTitles(), (QStringList{u"1. Muris"_s, u"2. Muris: Oğlu (2. kişi)"_s,
                                                u"3. Muris: Oğlu (3. kişi)"_s, u"Câmia"_s}));
        showDivision(1);
        QCOMPARE(lines(), QStringList());
    }

    // A death is taken back by its command or by removing the dead heir's line, each after a question.
    void takingADeathBack_data()
    {
        QTest::addColumn<bool>("byCommand");
        QTest::newRow("command") << true;
        QTest::newRow("removing his line") << false;
    }
    void takingADeathBack()
    {
        QFETCH(bool, byCommand);
        enterSonAndDaughter();
        const auto takeBack = [&] {
            if (byCommand) {
                m_h->control<QAction>(u"removeDeathAction"_s)->trigger();
            } else {
                showDivision(0);
                selectLineOfKind(16);
                QTest::keyClick(list(), Qt::Key_Delete);
            }
        };
        m_h->prompt->queueAnswer(false);
        takeBack();
        QCOMPARE(m_h->prompt->questions.size(), 1);
        QVERIFY2(m_h->prompt->questions[0].contains(u"2. Muris: Oğlu (2. kişi)"_s), qPrintable(m_h->prompt->questions[0]));
        QCOMPARE(divisionTitles().size(), 3);
        QCOMPARE(w().session().divisionCount(), 2);

        m_h->prompt->queueAnswer(true);
        takeBack();
        QCOMPARE(divisionTitles(), QStringList{u"1. Muris"_s});
        QCOMPARE(w().session().divisionCount(), 1);
        const QStringList left = byCommand ? QStringList{u"Kızı 1/3"_s, u"Oğlu 2/3"_s} : QStringList{u"Kızı 2/2"_s};
        QCOMPARE(lines(), left);
    }

    // Nine deaths in a line, each leaving a prime number of sons, multiply the table past the
    // columns' range (2·3·5·…·29 > 2.147.483.647): choosing the table says so once, and every
    // division is still there to read.
    void camiaTooLarge()
    {
        m_h->startDirect(u"0"_s);
        m_h->addFirstList(16);
        m_h->addFirstList(16);
        CaseSession &session = w().session();
        int dead = session.division(0).result.rows.first().person;
        for (int sons : {3, 5, 7, 11, 13, 17, 19, 23, 29}) {
            const int division = session.markDead(dead, u"0"_s, false);
            for (int i = 0; i < sons; ++i)
                QCOMPARE(session.admit(division, 16), QString());
            // The first of his sons dies next.
            for (const ResultRow &r : session.result(division).rows) {
                if (r.murisId == 16) {
                    dead = r.person;
                    break;
                }
            }
        }
        QCOMPARE(divisions()->count(), 11);
        showDivision(10);
        QCOMPARE(m_h->prompt->messages.size(), 1);
        QVERIFY2(m_h->prompt->messages.takeFirst().contains(u"çok büyüyor"_s), "no message about the size");
        QCOMPARE(camiaGrid()->rowCount(), 0);
        QVERIFY(m_h->control<QPlainTextEdit>(u"Memo5"_s)->toPlainText().contains(u"çok büyüyor"_s));
        showDivision(9);
        QCOMPARE(lines().filter(u"Oğlu 1/29"_s).size(), 29);
    }

    // In the step-by-step mode a dead heir's division runs the question flow as the first one did,
    // without asking his sex: a son's division asks about his wives first, never about a husband.
    void stepByStepDivisionKnowsTheSex()
    {
        const auto keys = [](const QList<Qt::Key> &sequence) {
            return [sequence](QDialog *d) {
                for (Qt::Key k : sequence)
                    QTest::keyClick(ModalScript::focusIn(d), k);
            };
        };
        const auto promptOf = [](QDialog *d) { return named<QLabel>(d, u"Label1"_s)->text(); };
        m_script->expect(u"BilgiF"_s,
                         [](QDialog *d) { QTest::mouseClick(named<QPushButton>(d, u"Button1"_s), Qt::LeftButton); });
        m_script->expect(u"OlenF"_s,
                         [](QDialog *d) { QTest::mouseClick(named<QPushButton>(d, u"Button1"_s), Qt::LeftButton); });
        for (int step = 0; step < 3; ++step) // wives, father, mother: none
            m_script->expect(u"AdimAdimF"_s, keys({Qt::Key_Return}));
        m_script->expect(u"AdimAdimF"_s, keys({Qt::Key_1, Qt::Key_Return})); // one son
        m_script->expect(u"AdimAdimF"_s, keys({Qt::Key_Escape}));            // daughters: the flow ends
        m_h->control<QAction>(u"AdmAdm1"_s)->trigger();
        QVERIFY(m_script->finished());
        QCOMPARE(lines(), QStringList{u"Oğlu 1/1"_s});

        selectLineOfKind(16);
        expectDeathDialog(QString());
        QString firstQuestion;
        m_script->expect(u"AdimAdimF"_s, [&](QDialog *d) {
            firstQuestion = promptOf(d);
            keys({Qt::Key_1, Qt::Key_Return})(d);
        });
        m_script->expect(u"AdimAdimF"_s, keys({Qt::Key_Escape}));
        m_h->control<QAction>(u"markDeadAction"_s)->trigger();
        QVERIFY(m_script->finished());
        QCOMPARE(firstQuestion, u"Hanımlarının Sayısını Giriniz."_s);
        QCOMPARE(divisions()->currentText(), u"2. Muris: Oğlu (2. kişi)"_s);
        QCOMPARE(lines(), QStringList{u"Hanımı 1/1"_s});
        QCOMPARE(list()->columnCount(), 16);
    }

    // The case file keeps the divisions and the links; a change in a dead heir's division marks the
    // case as changed like any other.
    void savedAndOpenedAgain()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"munasaha.varzun"_s);
        enterSonAndDaughter();
        w().session().save(file);
        QVERIFY(!w().isWindowModified());
        m_h->control<QAction>(u"newCaseAction"_s)->trigger();
        QCOMPARE(divisionTitles(), QStringList{u"1. Muris"_s});

        QVERIFY(w().openCaseFile(file));
        QCOMPARE(divisionTitles(), (QStringList{u"1. Muris"_s, u"2. Muris: Oğlu (2. kişi)"_s, u"Câmia"_s}));
        QCOMPARE(lines(), (QStringList{u"Kızı 1/3"_s, u"Oğlu 2/3"_s}));
        QVERIFY(!w().isWindowModified());
        showDivision(2);
        QCOMPARE(camiaLines().value(0), u"3|Kızı|5|6|83,33 %|1.000,00"_s);
        showDivision(1);
        QCOMPARE(lines(), (QStringList{u"Hanımı 1/4"_s, u"(AB) Kız Kardeşi 3/4"_s}));
        // His mother too, somebody new: the case is changed.
        m_h->addFirstList(7);
        QVERIFY(w().isWindowModified());
        // Saved, then changed again in his division.
        w().session().save(file);
        QVERIFY(!w().isWindowModified());
        selectLineOfKind(7);
        QTest::keyClick(list(), Qt::Key_Delete);
        QVERIFY(w().isWindowModified());
    }
};

QTEST_MAIN(SuccessiveDeathsWindowTest)
#include "tst_successivedeathswindow.moc"

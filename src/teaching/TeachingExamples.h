#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One heir kind of a worked example and the numbers its table shows.
struct ExampleHeir
{
    int murisId;        // kind in the heir table
    int count;          // how many heirs of that kind the example has
    QString name;       // as the table shows it, with the count when above one
    QString share;      // the share column: "1/4", "AS", "1/6 + AS", "1/6 + RED", "Mahçup"
    qint64 fixedAtOkek; // fixed numerator over the common denominator of the fixed shares
    qint64 units;       // weight in the remainder (residuary parts, or radd parts); 0 when none
    qint64 ef, as, red; // numerators over the final denominator, all heirs of the kind together
    QString rule;       // why the heir receives this, for the solution message

    qint64 total() const { return ef + as + red; }
};

// What happens to the difference between the common denominator and the fixed shares.
enum class RemainderRule {
    Residuary, // the residuaries take it
    Radd,      // it goes back to the fixed-share heirs other than the spouses
    Awl,       // the fixed shares exceed the whole: the denominator is raised to their total
    Nothing,   // the fixed shares fill the whole exactly
};

// A worked example of a teaching window.
struct WorkedExample
{
    qint64 okek;        // common denominator of the fixed shares
    qint64 denominator; // final denominator, after scaling or 'awl
    QList<ExampleHeir> heirs;

    qint64 fixedTotal() const;
    RemainderRule remainderRule() const;
    // Common denominator minus the fixed total (0 under 'awl).
    qint64 remainder() const;
    qint64 totalUnits() const;
};

// The content of one teaching window.
struct TeachingWindowText
{
    QString window;     // object name of the window ("BabaF")
    QString title;
    QStringList cases;
    int lesson;         // the video lesson, 1 to 17
    bool hasSolutions;  // the mother's window shows its examples without solutions
    QList<WorkedExample> examples;
};

// The eleven teaching windows' texts and worked examples, and the note and solution message
// each example derives from its numbers.
namespace TeachingExamples {

const QList<TeachingWindowText> &windows();
// The window with this object name; nullptr when there is none.
const TeachingWindowText *find(const QString &window);

// "3 durumu vardır."
QString caseCountLine(const TeachingWindowText &text);
// Column header between TH and EF: "RED" where the remainder goes back by radd, else "AS".
QString middleColumn(const WorkedExample &example);
// The underlined line under the table: "12-5=7 Asabeye Kalan", "12-7=5 Reddiye Kalan" or, under
// 'awl, "Pay toplamı 7 Aviye yapılır.".
QString note(const WorkedExample &example);
// The message of the example's "Çözüm" button, lines separated by '\n'.
QString solution(const WorkedExample &example);

} // namespace TeachingExamples

#pragma once

#include <QString>

#include <limits>
#include <optional>

// A date as genealogy files write it: exact ("15 MAR 1950"), partial ("MAR 1950", "1950"), approximate
// ("ABT 1950"), bounded ("BEF 1950", "AFT 1950", "BET 1950 AND 1955", "FROM 1950 TO 1955"), or a phrase
// that cannot be read. Every form stands for a range of days, from its earliest to its latest possible
// day, so that two events can be ordered only where their ranges do not overlap. A phrase, a date before
// the common era or in a calendar other than the Gregorian and the Julian is unknown: it orders nothing.
class GenealogyDate
{
public:
    // One calendar point as written: month and day 0 when not given.
    struct Point
    {
        int year = 0;
        int month = 0;
        int day = 0;
        bool julian = false;
        friend bool operator==(const Point &, const Point &) = default;
    };

    enum class Qualifier
    {
        Empty,      // no date at all
        Plain,      // a day, a month or a year
        About,      // ABT
        Calculated, // CAL
        Estimated,  // EST
        Before,     // BEF
        After,      // AFT
        Between,    // BET .. AND ..
        From,       // FROM ..
        To,         // TO ..
        FromTo,     // FROM .. TO ..
        Unknown     // a phrase, or text that cannot be read
    };

    static constexpr qint64 openStart = std::numeric_limits<qint64>::min();
    static constexpr qint64 openEnd = std::numeric_limits<qint64>::max();

    GenealogyDate() = default;
    // GEDCOM's date forms, and the forms a user types: "15.01.2024", "01.2024", "2024-01-15", month names
    // in English or Turkish, full or short, in any case.
    static GenealogyDate parse(const QString &text);
    static GenealogyDate fromDay(int year, int month, int day);

    Qualifier qualifier() const { return m_qualifier; }
    bool isEmpty() const { return m_qualifier == Qualifier::Empty; }
    // A date that bounds something: not empty and not unknown.
    bool isKnown() const { return m_qualifier != Qualifier::Empty && m_qualifier != Qualifier::Unknown; }
    // A single day.
    bool isExactDay() const;
    // The text it was read from (for an unknown date, the phrase as given).
    const QString &originalText() const { return m_text; }

    // Julian day numbers of the earliest and latest possible day; openStart / openEnd where unbounded.
    // Meaningless unless isKnown().
    qint64 earliestDay() const { return m_earliest; }
    qint64 latestDay() const { return m_latest; }

    // Minutes after midnight, for an exact day with a time (GEDCOM's TIME).
    std::optional<int> minuteOfDay() const { return m_minute; }
    void setMinuteOfDay(std::optional<int> minute);

    // The date in GEDCOM 5.5.1's form; an unknown phrase in parentheses.
    QString gedcomText() const;
    // The date in Turkish form: "15.01.2024", "Mart 1950", "yaklaşık 1950", "1950 öncesi".
    QString turkishText() const;

    // The first calendar point (and the second of a range or period).
    const Point &first() const { return m_first; }
    const Point &second() const { return m_second; }

    // The same date shifted by whole years (the presumption of death counts years from a birth).
    // Unknown and empty dates stay as they are.
    GenealogyDate plusYears(int years) const;

    friend bool operator==(const GenealogyDate &a, const GenealogyDate &b)
    {
        return a.m_qualifier == b.m_qualifier && a.m_first == b.m_first && a.m_second == b.m_second &&
               a.m_minute == b.m_minute && (a.m_qualifier != Qualifier::Unknown || a.gedcomText() == b.gedcomText());
    }

private:
    void computeRange();

    Qualifier m_qualifier = Qualifier::Empty;
    Point m_first;
    Point m_second;
    std::optional<int> m_minute;
    QString m_text;
    qint64 m_earliest = openStart;
    qint64 m_latest = openEnd;
};

// How two events stand in time.
enum class TimeOrder
{
    Before,
    After,
    Unknown // overlapping ranges, an unknown date, or the same day without times
};

namespace GenealogyDates {

// Whether `a` was certainly before `b`, certainly after it, or neither can be said.
TimeOrder order(const GenealogyDate &a, const GenealogyDate &b);
// Whether `a` was certainly not after `b`: before it, or on the same single day.
bool notAfter(const GenealogyDate &a, const GenealogyDate &b);

} // namespace GenealogyDates

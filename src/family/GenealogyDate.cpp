/*
 * Reads genealogy date text into a qualifier and one or two calendar points, derives from them the
 * Julian-day range of the earliest and latest possible day, and writes the date back in GEDCOM or
 * Turkish form. parse() splits the simplified text into tokens, chooses the qualifier from the
 * first keyword and hands each token span to readPoint(), which relies on monthOf() and yearOf()
 * and then validPoint(). computeRange() must run after the qualifier and points are set, because
 * order() and notAfter() compare only the cached m_earliest and m_latest. fromDay() and
 * plusYears() rebuild the text from the points with gedcomText(). Text that cannot be read becomes
 * Unknown and keeps the words as given.
 */
#include "GenealogyDate.h"

#include <QCalendar>
#include <QDate>
#include <QRegularExpression>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// Month names as genealogy programs and Turkish users write them, folded by foldCase().
struct MonthName
{
    // Stored lower case; monthOf() folds it again at each comparison, so the dotless ı in entries
    // such as "mayıs" meets a typed "Mayis".
    const char16_t *name;
    int month;
};

// "may" appears twice with the same month; monthOf() returns the first match, so the order of
// entries only matters where two entries share a name.
const MonthName monthNames[] = {
    {u"jan", 1},  {u"january", 1},  {u"feb", 2},    {u"february", 2},  {u"mar", 3},  {u"march", 3},
    {u"apr", 4},  {u"april", 4},    {u"may", 5},    {u"jun", 6},       {u"june", 6}, {u"jul", 7},
    {u"july", 7}, {u"aug", 8},      {u"august", 8}, {u"sep", 9},       {u"sept", 9}, {u"september", 9},
    {u"oct", 10}, {u"october", 10}, {u"nov", 11},   {u"november", 11}, {u"dec", 12}, {u"december", 12},
    {u"ocak", 1}, {u"oca", 1},      {u"şubat", 2},  {u"şub", 2},       {u"mart", 3}, {u"nisan", 4},
    {u"nis", 4},  {u"mayıs", 5},    {u"may", 5},    {u"haziran", 6},   {u"haz", 6},  {u"temmuz", 7},
    {u"tem", 7},  {u"ağustos", 8},  {u"ağu", 8},    {u"eylül", 9},     {u"eyl", 9},  {u"ekim", 10},
    {u"eki", 10}, {u"kasım", 11},   {u"kas", 11},   {u"aralık", 12},   {u"ara", 12},
};

// Indexed by month - 1. Every caller passes a point that has passed validPoint(), so the month is
// 1 to 12 when it is above 0.
const char16_t *const gedcomMonths[] = {u"JAN", u"FEB", u"MAR", u"APR", u"MAY", u"JUN",
                                        u"JUL", u"AUG", u"SEP", u"OCT", u"NOV", u"DEC"};
const char16_t *const turkishMonths[] = {u"Ocak",   u"Şubat",   u"Mart",  u"Nisan", u"Mayıs", u"Haziran",
                                         u"Temmuz", u"Ağustos", u"Eylül", u"Ekim",  u"Kasım", u"Aralık"};

// Lower case in which the dotted and dotless i of Turkish and the Latin I all meet, so that "MAYIS",
// "mayıs" and "Mayis" are one word, in any locale.
QString foldCase(QString s)
{
    // All three forms become a plain i before lowering, so "MAYIS" and "mayıs" both fold to
    // "mayis".
    s.replace(QChar(0x0130), u'i').replace(QChar(0x0131), u'i').replace(u'I', u'i');
    s = s.toLower();
    s.replace(QChar(0x0307), QString()); // a combining dot left by a lowered İ
    return s;
}

int monthOf(const QString &token)
{
    // Dots are dropped so "Jan." and "Oca." match. A token matching no entry, the empty one
    // included, gives 0, which readPoint() treats as failure.
    const QString key = foldCase(token).remove(u'.');
    for (const MonthName &m : monthNames) {
        // Each table name is folded the same way as the token, so the comparison is symmetric.
        if (foldCase(QString::fromUtf16(m.name)) == key)
            return m.month;
    }
    return 0;
}

bool isKeyword(const QString &token, const char16_t *word)
{
    // Compares the whole token, so "ABT." or "ABT1950" is not the keyword.
    return token.compare(QString::fromUtf16(word), Qt::CaseInsensitive) == 0;
}

bool isEraMark(const QString &token)
{
    // Dots and parentheses are stripped, so "B.C.", "(BC)" and "M.Ö." all count. parse() refuses
    // the whole date when any token is an era mark.
    const QString t = foldCase(token).remove(u'.').remove(u'(').remove(u')');
    return t == u"bc"_s || t == u"bce"_s || t == u"mö"_s;
}

QCalendar calendarOf(const GenealogyDate::Point &p)
{
    // Only these two calendars are reachable; readPoint() refuses every other calendar escape.
    return p.julian ? QCalendar(QCalendar::System::Julian) : QCalendar(QCalendar::System::Gregorian);
}

bool validPoint(const GenealogyDate::Point &p)
{
    // Years 1 to 9999. Month 0 and day 0 mean "not given"; a negative value or a month above 12 is
    // refused.
    if (p.year < 1 || p.year > 9999 || p.month < 0 || p.month > 12 || p.day < 0)
        return false;
    // A day needs a month and must fit that month in the point's own calendar: 29 FEB 1900 is
    // valid in the Julian calendar but not in the Gregorian.
    if (p.day > 0)
        return p.month > 0 && p.day <= calendarOf(p).daysInMonth(p.month, p.year);
    return true;
}

qint64 startOf(const GenealogyDate::Point &p)
{
    // A missing month or day is read as the first, so "1950" starts on 1 January 1950.
    return QDate(p.year, p.month > 0 ? p.month : 1, p.day > 0 ? p.day : 1, calendarOf(p)).toJulianDay();
}

qint64 endOf(const GenealogyDate::Point &p)
{
    const QCalendar cal = calendarOf(p);
    // A missing month is read as December, a missing day as the month's last: "FEB 1900" ends on
    // the 28th in the Gregorian calendar and on the 29th in the Julian.
    const int month = p.month > 0 ? p.month : 12;
    const int day = p.day > 0 ? p.day : cal.daysInMonth(month, p.year);
    return QDate(p.year, month, day, cal).toJulianDay();
}

// A year as written, with the later year of a dual year ("1693/94", "1693/1694") and, when the day and
// month came before it, of a hyphened one ("1612-1613"). 0 when it is not a year.
int yearOf(const QString &token, bool afterDayAndMonth)
{
    // A plain year is not range-checked here; "0" returns 0 and later fails, and validPoint()
    // bounds the rest.
    static const QRegularExpression plain(u"^\\d{1,4}$"_s);
    static const QRegularExpression slash(u"^(\\d{1,4})/(\\d{1,4})$"_s);
    // At least three digits before the hyphen, and only after a day and month, so a single token
    // such as "2024-01" goes to readPoint()'s ISO form instead.
    static const QRegularExpression hyphen(u"^(\\d{3,4})-(\\d{1,4})$"_s);
    if (plain.match(token).hasMatch())
        return token.toInt();
    QRegularExpressionMatch m = slash.match(token);
    if (!m.hasMatch() && afterDayAndMonth)
        m = hyphen.match(token);
    if (!m.hasMatch())
        return 0;
    const QString a = m.captured(1), b = m.captured(2);
    // A second part at least as long as the first must be a later year: "1612-1613" gives 1613,
    // "1613/1612" gives 0.
    if (b.size() >= a.size())
        return b.toInt() > a.toInt() ? b.toInt() : 0;
    // "1693/94": the later year keeps the leading digits of the first; "1699/00" turns the century.
    int step = 1;
    // step is 10 to the power of the second part's length: 100 for "94".
    for (qsizetype i = 0; i < b.size(); ++i)
        step *= 10;
    // "1693/94": the first part's leading "16" joined to "94" gives 1694, already above 1693.
    // "1699/00": 1600 is raised by 100 until it passes 1699, giving 1700.
    int later = QString(a.left(a.size() - b.size()) + b).toInt();
    while (later <= a.toInt())
        later += step;
    return later;
}

// Reads one calendar point from tokens[from, to). False for anything that is not one.
bool readPoint(const QStringList &tokens, qsizetype from, qsizetype to, GenealogyDate::Point &point)
{
    // Built apart and copied to `point` only on success, so a failed read leaves the caller's
    // point untouched.
    GenealogyDate::Point p;
    QStringList t = tokens.mid(from, to - from);
    // A calendar escape such as "@#DFRENCH R@" spans two tokens; the loop joins tokens until one
    // ends with '@'.
    if (!t.isEmpty() && t.first().startsWith(u"@#D"_s, Qt::CaseInsensitive)) {
        QString escape = t.takeFirst();
        while (!escape.endsWith(u'@') && !t.isEmpty())
            escape += u' ' + t.takeFirst();
        if (isKeyword(escape, u"@#DJULIAN@"))
            p.julian = true;
        else if (!isKeyword(escape, u"@#DGREGORIAN@"))
            return false; // Hebrew, French republican, Roman or unknown calendars
    }
    // What remains is a year, a month and year, or a day, month and year.
    if (t.isEmpty() || t.size() > 3)
        return false;
    if (t.size() == 1) {
        // Numeric forms a user types: 15.01.2024, 01.2024, 2024-01-15, 2024-01.
        static const QRegularExpression dotted(u"^(?:(\\d{1,2})\\.)?(\\d{1,2})\\.(\\d{4})$"_s);
        static const QRegularExpression iso(u"^(\\d{4})-(\\d{1,2})(?:-(\\d{1,2}))?$"_s);
        // The day group is optional: "01.2024" gives month 1, year 2024, and day 0 from the empty
        // capture.
        if (const QRegularExpressionMatch m = dotted.match(t[0]); m.hasMatch()) {
            p.day = m.captured(1).toInt();
            p.month = m.captured(2).toInt();
            p.year = m.captured(3).toInt();
            // An explicit day of "00" is refused rather than read as "no day".
            if (!m.captured(1).isEmpty() && p.day == 0)
                return false;
        } else if (const QRegularExpressionMatch m2 = iso.match(t[0]); m2.hasMatch()) {
            p.year = m2.captured(1).toInt();
            p.month = m2.captured(2).toInt();
            p.day = m2.captured(3).toInt();
            if (!m2.captured(3).isEmpty() && p.day == 0)
                return false;
        } else {
            // Hyphened dual years are not taken from a lone token, so "1612-1613" alone gives year
            // 0 and fails below.
            p.year = yearOf(t[0], false);
        }
        if (p.month == 0 && p.day == 0 && p.year == 0)
            return false;
        // A dotted or hyphened token that still has no month, such as "00.2024", would otherwise
        // stand as the bare year 2024.
        if ((p.month == 0 && t[0].contains(u'.')) || (p.month == 0 && t[0].contains(u'-')))
            return false;
    } else if (t.size() == 2) {
        // Month first, then year: "1950 MAR" fails because monthOf("1950") is 0. A year of 0 is
        // caught by validPoint().
        p.month = monthOf(t[0]);
        p.year = yearOf(t[1], false);
        if (p.month == 0)
            return false;
    } else {
        static const QRegularExpression day(u"^\\d{1,2}$"_s);
        if (!day.match(t[0]).hasMatch())
            return false;
        p.day = t[0].toInt();
        p.month = monthOf(t[1]);
        // Only this form accepts a hyphened dual year such as "1612-1613".
        p.year = yearOf(t[2], true);
        if (p.day == 0 || p.month == 0)
            return false;
    }
    if (!validPoint(p))
        return false;
    point = p;
    return true;
}

QString gedcomPoint(const GenealogyDate::Point &p)
{
    // Only the Julian calendar is written as an escape; a Gregorian point is written bare.
    QString s = p.julian ? u"@#DJULIAN@ "_s : QString();
    if (p.day > 0)
        s += QString::number(p.day) + u' ';
    if (p.month > 0)
        s += QString::fromUtf16(gedcomMonths[p.month - 1]) + u' ';
    return s + QString::number(p.year);
}

QString turkishPoint(const GenealogyDate::Point &p)
{
    QString s;
    if (p.day > 0)
        s = u"%1.%2.%3"_s.arg(p.day, 2, 10, QChar(u'0')).arg(p.month, 2, 10, QChar(u'0')).arg(p.year);
    else if (p.month > 0)
        s = QString::fromUtf16(turkishMonths[p.month - 1]) + u' ' + QString::number(p.year);
    else
        s = QString::number(p.year);
    return p.julian ? s + u" (Jülyen)"_s : s;
}

GenealogyDate::Point shifted(GenealogyDate::Point p, int years)
{
    // Year 0 marks an absent point, such as the second point of a single date, and it stays
    // absent.
    if (p.year == 0)
        return p;
    p.year += years;
    if (p.day > 0) {
        // The day is clamped to the new year's month length: 29 FEB 1948 plus one year gives 28
        // FEB 1949.
        const int last = calendarOf(p).daysInMonth(p.month, p.year);
        p.day = qMin(p.day, last);
    }
    return p;
}

} // namespace

GenealogyDate GenealogyDate::fromDay(int year, int month, int day)
{
    GenealogyDate d;
    d.m_first = {year, month, day, false};
    // A day is required for Plain; a month or year alone, or an impossible day, gives Unknown.
    d.m_qualifier = validPoint(d.m_first) && day > 0 ? Qualifier::Plain : Qualifier::Unknown;
    // The text is generated from the point, so originalText() returns the GEDCOM form rather than
    // what the caller passed.
    d.m_text = d.gedcomText();
    d.computeRange();
    return d;
}

GenealogyDate GenealogyDate::parse(const QString &text)
{
    GenealogyDate d;
    // simplified() collapses runs of whitespace, so splitting on single spaces yields clean
    // tokens.
    d.m_text = text.simplified();
    // Blank text stays Empty, not Unknown.
    if (d.m_text.isEmpty())
        return d;
    // Unknown from here on; each early return below keeps it, with the text as given.
    d.m_qualifier = Qualifier::Unknown;
    // A phrase in parentheses, an interpreted date with its phrase, or a date before the common era.
    if (d.m_text.startsWith(u'(') || isKeyword(d.m_text.section(u' ', 0, 0), u"INT"))
        return d;
    const QStringList tokens = d.m_text.split(u' ', Qt::SkipEmptyParts);
    for (const QString &t : tokens) {
        if (isEraMark(t))
            return d;
    }
    const qsizetype n = tokens.size();
    const QString head = tokens.first();
    Qualifier q = Qualifier::Plain;
    Point a, b;
    bool ok = false;
    if (isKeyword(head, u"ABT") || isKeyword(head, u"CAL") || isKeyword(head, u"EST") || isKeyword(head, u"BEF") ||
        isKeyword(head, u"AFT")) {
        q = isKeyword(head, u"ABT")   ? Qualifier::About
            : isKeyword(head, u"CAL") ? Qualifier::Calculated
            : isKeyword(head, u"EST") ? Qualifier::Estimated
            : isKeyword(head, u"BEF") ? Qualifier::Before
                                      : Qualifier::After;
        // Everything after the keyword must be one point.
        ok = readPoint(tokens, 1, n, a);
    } else if (isKeyword(head, u"BET")) {
        q = Qualifier::Between;
        // Only all-upper "AND" or all-lower "and" is found; any other casing gives -1 and the read
        // fails.
        const qsizetype and_ =
            tokens.indexOf(u"AND"_s, 1) >= 0 ? tokens.indexOf(u"AND"_s, 1) : tokens.indexOf(u"and"_s, 1);
        // and_ > 1 requires at least one token between BET and AND.
        ok = and_ > 1 && readPoint(tokens, 1, and_, a) && readPoint(tokens, and_ + 1, n, b);
    } else if (isKeyword(head, u"FROM")) {
        qsizetype to = -1;
        // The loop keeps the last "TO", so the period's end is read from the tokens after it.
        for (qsizetype i = 1; i < n; ++i) {
            if (isKeyword(tokens[i], u"TO"))
                to = i;
        }
        if (to < 0) {
            q = Qualifier::From;
            ok = readPoint(tokens, 1, n, a);
        } else {
            q = Qualifier::FromTo;
            ok = readPoint(tokens, 1, to, a) && readPoint(tokens, to + 1, n, b);
        }
    } else if (isKeyword(head, u"TO")) {
        q = Qualifier::To;
        ok = readPoint(tokens, 1, n, a);
    } else {
        // No keyword: the whole text is one point.
        ok = readPoint(tokens, 0, n, a);
    }
    if (!ok)
        return d;
    d.m_qualifier = q;
    d.m_first = a;
    d.m_second = b;
    d.computeRange();
    // A reversed range such as "BET 1955 AND 1950" is dropped to Unknown while keeping its text.
    if ((q == Qualifier::Between || q == Qualifier::FromTo) && d.m_earliest > d.m_latest) {
        d.m_qualifier = Qualifier::Unknown; // a range that ends before it starts orders nothing
        d.m_first = d.m_second = {};
    }
    return d;
}

void GenealogyDate::computeRange()
{
    // Both ends start open; each qualifier narrows only the ends it bounds.
    m_earliest = openStart;
    m_latest = openEnd;
    switch (m_qualifier) {
    case Qualifier::Empty:
    case Qualifier::Unknown:
        return;
    case Qualifier::Plain:
    // Approximations keep the span of the point itself, so "ABT 1950" covers the same days as
    // "1950".
    case Qualifier::About:
    case Qualifier::Calculated:
    case Qualifier::Estimated:
        m_earliest = startOf(m_first);
        m_latest = endOf(m_first);
        return;
    case Qualifier::Before:
        // The point's first day is excluded: "BEF 1950" ends on 31 December 1949.
        m_latest = startOf(m_first) - 1;
        return;
    case Qualifier::After:
        // The point's last day is excluded: "AFT MAR 1950" starts on 1 April 1950.
        m_earliest = endOf(m_first) + 1;
        return;
    case Qualifier::Between:
    case Qualifier::FromTo:
        m_earliest = startOf(m_first);
        m_latest = endOf(m_second);
        return;
    case Qualifier::From:
        m_earliest = startOf(m_first);
        return;
    case Qualifier::To:
        m_latest = endOf(m_first);
        return;
    }
}

bool GenealogyDate::isExactDay() const
{
    // True for any known date whose range is one day, so "ABT 15 MAR 1950" also counts as an exact
    // day.
    return isKnown() && m_earliest == m_latest;
}

void GenealogyDate::setMinuteOfDay(std::optional<int> minute)
{
    // A minute outside 0 to 1439 clears the time instead of being clamped: 1440 gives no time.
    m_minute = minute && *minute >= 0 && *minute < 24 * 60 ? minute : std::nullopt;
}

QString GenealogyDate::gedcomText() const
{
    switch (m_qualifier) {
    case Qualifier::Empty:
        return {};
    case Qualifier::Unknown:
        // A phrase already in parentheses or starting with INT is kept; anything else is wrapped
        // so that parse() reads it back as Unknown.
        return m_text.startsWith(u'(') || isKeyword(m_text.section(u' ', 0, 0), u"INT") ? m_text : u'(' + m_text + u')';
    case Qualifier::Plain:
        return gedcomPoint(m_first);
    case Qualifier::About:
        return u"ABT "_s + gedcomPoint(m_first);
    case Qualifier::Calculated:
        return u"CAL "_s + gedcomPoint(m_first);
    case Qualifier::Estimated:
        return u"EST "_s + gedcomPoint(m_first);
    case Qualifier::Before:
        return u"BEF "_s + gedcomPoint(m_first);
    case Qualifier::After:
        return u"AFT "_s + gedcomPoint(m_first);
    case Qualifier::Between:
        return u"BET %1 AND %2"_s.arg(gedcomPoint(m_first), gedcomPoint(m_second));
    case Qualifier::From:
        return u"FROM "_s + gedcomPoint(m_first);
    case Qualifier::To:
        return u"TO "_s + gedcomPoint(m_first);
    case Qualifier::FromTo:
        return u"FROM %1 TO %2"_s.arg(gedcomPoint(m_first), gedcomPoint(m_second));
    }
    return {};
}

QString GenealogyDate::turkishText() const
{
    QString s;
    switch (m_qualifier) {
    case Qualifier::Empty:
        return {};
    case Qualifier::Unknown:
        // The phrase as given, without added parentheses.
        return m_text;
    case Qualifier::Plain:
        s = turkishPoint(m_first);
        break;
    case Qualifier::About:
        s = u"yaklaşık "_s + turkishPoint(m_first);
        break;
    case Qualifier::Calculated:
        s = u"hesaplanan "_s + turkishPoint(m_first);
        break;
    case Qualifier::Estimated:
        s = u"tahminen "_s + turkishPoint(m_first);
        break;
    case Qualifier::Before:
        s = turkishPoint(m_first) + u" öncesi"_s;
        break;
    case Qualifier::After:
        s = turkishPoint(m_first) + u" sonrası"_s;
        break;
    case Qualifier::Between:
    case Qualifier::FromTo:
        // Between and FromTo share one Turkish form.
        s = u"%1 – %2 arası"_s.arg(turkishPoint(m_first), turkishPoint(m_second));
        break;
    case Qualifier::From:
        s = turkishPoint(m_first) + u" ile başlayan"_s;
        break;
    case Qualifier::To:
        s = turkishPoint(m_first) + u" ile biten"_s;
        break;
    }
    // The time is appended as hh:mm whatever the qualifier: 545 minutes gives "09:05".
    if (m_minute)
        s += u" %1:%2"_s.arg(*m_minute / 60, 2, 10, QChar(u'0')).arg(*m_minute % 60, 2, 10, QChar(u'0'));
    return s;
}

GenealogyDate GenealogyDate::plusYears(int years) const
{
    if (!isKnown())
        return *this;
    GenealogyDate d = *this;
    d.m_first = shifted(m_first, years);
    d.m_second = shifted(m_second, years);
    // A second point with year 0 is absent and is not checked. A shift beyond year 9999 or below
    // year 1 fails validation.
    if (!validPoint(d.m_first) || (d.m_second.year != 0 && !validPoint(d.m_second)))
        return GenealogyDate::parse(u"(?)"_s);
    d.computeRange();
    // The text is regenerated, so the original wording does not survive the shift.
    d.m_text = d.gedcomText();
    return d;
}

namespace GenealogyDates {

TimeOrder order(const GenealogyDate &a, const GenealogyDate &b)
{
    if (!a.isKnown() || !b.isKnown())
        return TimeOrder::Unknown;
    // Only ranges that do not overlap are ordered: "1950" ends on 31 December 1950, before "1951"
    // begins on 1 January 1951.
    if (a.latestDay() < b.earliestDay())
        return TimeOrder::Before;
    if (a.earliestDay() > b.latestDay())
        return TimeOrder::After;
    // The same single day: only times can order it.
    if (a.isExactDay() && b.isExactDay() && a.minuteOfDay() && b.minuteOfDay() && *a.minuteOfDay() != *b.minuteOfDay())
        return *a.minuteOfDay() < *b.minuteOfDay() ? TimeOrder::Before : TimeOrder::After;
    return TimeOrder::Unknown;
}

bool notAfter(const GenealogyDate &a, const GenealogyDate &b)
{
    const TimeOrder o = order(a, b);
    if (o != TimeOrder::Unknown)
        return o == TimeOrder::Before;
    // Overlapping ranges give false unless both are the same single day: "ABT 1950" is not "not
    // after" "1950".
    return a.isExactDay() && b.isExactDay() && a.earliestDay() == b.earliestDay();
}

} // namespace GenealogyDates

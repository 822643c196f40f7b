// The date rules of the calculator: feasts, Easter, Buß- und Bettag and the moon.
#include "core/config/RVXMLLoader.h"
#include "xml/calendar/RVCalendariumHolidayCalculator.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>

namespace {

// Indexed by DayID minus one, so the order must follow the enum: NEUJAHR is 19 and takes the
// element at index 18. The macro only marks the texts for extraction; feasts translates them at
// each call, under the same context name, and so follows the current language.
const char *const FEAST_NAMES[] = {
    QT_TRANSLATE_NOOP("RVCalendariumHolidayCalculator", "Heilige drei Könige"),
    QT_TRANSLATE_NOOP("RVCalendariumHolidayCalculator", "Gründonnerstag"),
    QT_TRANSLATE_NOOP("RVCalendariumHolidayCalculator", "Karfreitag"),
    QT_TRANSLATE_NOOP("RVCalendariumHolidayCalculator", "Ostersonntag"),
    QT_TRANSLATE_NOOP("RVCalendariumHolidayCalculator", "Ostermontag"),
    QT_TRANSLATE_NOOP("RVCalendariumHolidayCalculator", "Tag der Arbeit"),
    QT_TRANSLATE_NOOP("RVCalendariumHolidayCalculator", "Christi Himmelfahrt"),
    QT_TRANSLATE_NOOP("RVCalendariumHolidayCalculator", "Pfingstsonntag"),
    QT_TRANSLATE_NOOP("RVCalendariumHolidayCalculator", "Pfingstmontag"),
    QT_TRANSLATE_NOOP("RVCalendariumHolidayCalculator", "Fronleichnam"),
    QT_TRANSLATE_NOOP("RVCalendariumHolidayCalculator", "Mariä Himmelfahrt"),
    QT_TRANSLATE_NOOP("RVCalendariumHolidayCalculator", "Reformationstag"),
    QT_TRANSLATE_NOOP("RVCalendariumHolidayCalculator", "Allerheiligen"),
    QT_TRANSLATE_NOOP("RVCalendariumHolidayCalculator", "Buß- und Bettag"),
    QT_TRANSLATE_NOOP("RVCalendariumHolidayCalculator", "Heiligabend"),
    QT_TRANSLATE_NOOP("RVCalendariumHolidayCalculator", "1.Weihnachtstag"),
    QT_TRANSLATE_NOOP("RVCalendariumHolidayCalculator", "2.Weihnachtstag"),
    QT_TRANSLATE_NOOP("RVCalendariumHolidayCalculator", "Silvester"),
    QT_TRANSLATE_NOOP("RVCalendariumHolidayCalculator", "Neujahr"),
    QT_TRANSLATE_NOOP("RVCalendariumHolidayCalculator", "Rosenmontag"),
    QT_TRANSLATE_NOOP("RVCalendariumHolidayCalculator", "Aschermittwoch"),
    QT_TRANSLATE_NOOP("RVCalendariumHolidayCalculator", "Palmsonntag"),
};

constexpr double DEGREES_TO_RADIANS = 3.14159265 / 180.0;

} // namespace

// The movable feasts are fixed day offsets from Easter Sunday, which the caller computes once for
// a whole list. For 2024, with Easter on 31 March, KARFREITAG falls on 29 March, ROSENMONTAG on 12
// February, CHRISTI_HIMMELFAHRT on 9 May and FRONLEICHNAM on 30 May.
QDate RVCalendariumHolidayCalculator::feastDate(DayID theId, int theYear, const QDate &theEaster) const
{
    switch (theId) {
    case HEILIGE_DREI_KOENIGE:
        return QDate(theYear, 1, 6);
    case GRUENDONNERSTAG:
        return theEaster.addDays(-3);
    case KARFREITAG:
        return theEaster.addDays(-2);
    case OSTERSONNTAG:
        return theEaster;
    case OSTERMONTAG:
        return theEaster.addDays(1);
    case TAG_DER_ARBEIT:
        return QDate(theYear, 5, 1);
    case CHRISTI_HIMMELFAHRT:
        return theEaster.addDays(39);
    case PFINGSTSONNTAG:
        return theEaster.addDays(49);
    case PFINGSTMONTAG:
        return theEaster.addDays(50);
    case FRONLEICHNAM:
        return theEaster.addDays(60);
    case MARIAE_HIMMELFAHRT:
        return QDate(theYear, 8, 15);
    case REFORMATIONSTAG:
        return QDate(theYear, 10, 31);
    case ALLERHEILIGEN:
        return QDate(theYear, 11, 1);
    case BUSS_UND_BETTAG:
        return bussUndBettag(theYear);
    case HEILIGABEND:
        return QDate(theYear, 12, 24);
    case ERSTER_WEIHNACHTSTAG:
        return QDate(theYear, 12, 25);
    case ZWEITER_WEIHNACHTSTAG:
        return QDate(theYear, 12, 26);
    case SILVESTER:
        return QDate(theYear, 12, 31);
    case NEUJAHR:
        return QDate(theYear, 1, 1);
    case ROSENMONTAG:
        return theEaster.addDays(-48);
    case ASCHERMITTWOCH:
        return theEaster.addDays(-46);
    case PALMSONNTAG:
        return theEaster.addDays(-7);
    }
    // Reached only by a value that is no enumerator. The switch has no default, so compilers can
    // warn when a new DayID lacks a case.
    return QDate();
}

// Entries come out in the order of theIds. Feasts the region does not honour are included with
// that type, so whoever calls the two cycle methods directly must filter them; holidaysOfYear does
// so.
RVCalendariumHolidayList RVCalendariumHolidayCalculator::feasts(const RVCalendariumHolidayCacheKey &theKey,
                                                                std::initializer_list<DayID> theIds) const
{
    RVCalendariumHolidayList days;
    const RVCalendariumHolidayConfig config = theKey.config();
    if (!config.showHolidays())
        return days;
    const QDate easter = eastern(theKey.year());
    for (DayID id : theIds) {
        // The index is unchecked: each id must lie between 1 and the number of names.
        const QString name = QCoreApplication::translate("RVCalendariumHolidayCalculator", FEAST_NAMES[id - 1]);
        days.append(RVCalendariumHoliday(feastDate(id, theKey.year(), easter), name, honoring(id, config)));
    }
    return days;
}

RVCalendariumHolidayList
RVCalendariumHolidayCalculator::easternRelatedDays(const RVCalendariumHolidayCacheKey &theKey) const
{
    // MARIAE_HIMMELFAHRT has a fixed date but still belongs last: Easter is 25 April at the
    // latest, which puts FRONLEICHNAM on 24 June at the latest, before 15 August.
    return feasts(theKey,
                  {ROSENMONTAG, ASCHERMITTWOCH, PALMSONNTAG, GRUENDONNERSTAG, KARFREITAG, OSTERSONNTAG, OSTERMONTAG,
                   CHRISTI_HIMMELFAHRT, PFINGSTSONNTAG, PFINGSTMONTAG, FRONLEICHNAM, MARIAE_HIMMELFAHRT});
}

RVCalendariumHolidayList
RVCalendariumHolidayCalculator::christmassRelatedDays(const RVCalendariumHolidayCacheKey &theKey) const
{
    // BUSS_UND_BETTAG moves between 16 and 22 November, so its place after ALLERHEILIGEN and
    // before HEILIGABEND holds in every year.
    return feasts(theKey,
                  {NEUJAHR, HEILIGE_DREI_KOENIGE, TAG_DER_ARBEIT, REFORMATIONSTAG, ALLERHEILIGEN, BUSS_UND_BETTAG,
                   HEILIGABEND, ERSTER_WEIHNACHTSTAG, ZWEITER_WEIHNACHTSTAG, SILVESTER});
}

QDate RVCalendariumHolidayCalculator::eastern(int theYear) const
{
    // Gauss's rule; 64 bits so that no year can overflow the sums.
    const qint64 y = theYear;
    // For 2024: g = 10, k = 20, h = 214 % 30 = 4, i = 4, j = 2521 % 7 = 1 and l = 3, which is 31
    // March.
    const qint64 g = y % 19;
    const qint64 k = y / 100;
    const qint64 h = (k - k / 4 - (8 * k + 13) / 25 + 19 * g + 15) % 30;
    qint64 i = h;
    // Keeps Easter from falling too late. For 1981, h is 29 and i becomes 28, giving l = 22 and 19
    // April; with 29 the result would be 26 April, one day past the latest possible date.
    if (h == 29 || (h == 28 && g > 10))
        i = h - 1;
    const qint64 j = (y + y / 4 + i + 2 - k + k / 4) % 7;
    const qint64 l = i - j;
    // l counts days from 28 March and runs from -6 (22 March) to 28 (25 April); 3 is 31 March and
    // 4 is 1 April.
    return l > 3 ? QDate(theYear, 4, int(l - 3)) : QDate(theYear, 3, int(l + 28));
}

QDate RVCalendariumHolidayCalculator::bussUndBettag(int theYear) const
{
    const QDate date(theYear, 11, 22);
    if (!date.isValid())
        return date;
    // Back to the Wednesday (3) on or before the 22nd.
    return date.addDays(-((date.dayOfWeek() - 3 + 7) % 7));
}

RVCalendariumHolidayList RVCalendariumHolidayCalculator::moonPhases(const RVCalendariumHolidayCacheKey &theKey) const
{
    RVCalendariumHolidayList phases;
    if (!theKey.config().showMoonPhases())
        return phases;
    const QRegularExpression monthAndDay(QRegularExpression::anchoredPattern(QStringLiteral("(\\d+)\\D+(\\d+)")));
    // Loaded at each call, without a cache like that of the vacations.
    const QDomElement root = RVXMLLoader::loadDocumentElement(QFileInfo(myDataPath(QStringLiteral("moonphases.xml"))));
    for (QDomElement year = root.firstChildElement(); !year.isNull(); year = year.nextSiblingElement()) {
        bool isNumber = false;
        // A missing or unreadable count converts to 0; the isNumber test keeps it from matching a
        // key of year 0.
        if (year.attribute(QStringLiteral("count")).toInt(&isNumber) != theKey.year() || !isNumber)
            continue;
        const int start = std::max(1, year.attribute(QStringLiteral("start")).toInt());
        // Brings start into 1 to 4: a missing start counts as 1, 3 stays 3 and 6 becomes 2. This
        // range keeps phase + 1 within the four moon types.
        int phase = (start - 1) % 4 + 1;
        for (QDomElement date = year.firstChildElement(); !date.isNull(); date = date.nextSiblingElement()) {
            const QRegularExpressionMatch match = monthAndDay.match(date.text());
            if (match.hasMatch()) {
                const QDate day(theKey.year(), match.captured(1).toInt(), match.captured(2).toInt());
                phases.append(RVCalendariumHoliday(day, RVCalendariumHoliday::HolidayType(phase + 1)));
            }
            // Advances even when the text did not match, so one unreadable date does not shift the
            // phases of the dates after it.
            phase = phase % 4 + 1;
        }
    }
    return phases;
}

int RVCalendariumHolidayCalculator::moonPhase(const QDate &theDate) const
{
    // An invalid date has no day number to count from (Qt's stand-in would overflow).
    if (!theDate.isValid())
        return 0;
    // k numbers the lunation and depends on year and month alone, so all days of a month are
    // measured against the same new moon. For January 2000 it is 1237.
    const double k = std::floor(((theDate.year() - 1900) + (theDate.month() - 0.5) / 12.0) * 12.37);
    const double t = k / 1236.85;
    // Holds only the days beyond 28 per lunation; 28 * k is added for newMoon, which makes
    // 29.53058868 days per lunation. The sine terms in x then correct this mean value.
    const double a = 1.53058868 * k + 0.75933 + (0.0001178 - 0.000000155 * t) * t * t;
    const double m = (29.105356 * k + 359.2242) * DEGREES_TO_RADIANS;
    const double mPrime = (385.816918 * k + 306.0253 + 0.01073 * t * t) * DEGREES_TO_RADIANS;
    const double x = a + (0.1734 - 0.000393 * t) * std::sin(m) - 0.4068 * std::sin(mPrime);
    const qint64 n = x > 0 ? qint64(std::floor(x)) : qint64(std::ceil(x - 1));
    // For January 2000, n is 1894 and newMoon 2451550, the Julian day of 6 January.
    const qint64 newMoon = qint64(n + 28 * k + 2415020);
    // A truncating remainder turns negative for a date more than 30 days before the
    // lunation's new moon (far outside the years the formula is made for).
    const qint64 age = (theDate.toJulianDay() - newMoon + 30) % 30;
    return int(age < 0 ? age + 30 : age);
}

/*
 * Splits a language entry into its month, weekday and week words and its locale. A missing month
 * or weekday list leaves the entry invalid; a missing week word does not.
 */
#include "xml/calendar/RVCalendarWords.h"

RVCalendarWords::RVCalendarWords(const QDomElement &theLanguage)
    : myMonthNames(theLanguage.firstChildElement(QStringLiteral("monthnames")))
    , myDaysOfWeek(theLanguage.firstChildElement(QStringLiteral("daysofweek")))
    , myWeek(theLanguage.firstChildElement(QStringLiteral("weekname")))
    , myLocale(decodeLocale(theLanguage))
{
}

RVCalendarWords::~RVCalendarWords() = default;

QLocale RVCalendarWords::decodeLocale(const QDomElement &theLanguage) const
{
    // Runs during construction, so it reads only its argument: "de" and "DE" give "de_DE".
    return QLocale(QStringLiteral("%1_%2").arg(theLanguage.attribute(QStringLiteral("language")),
                                               theLanguage.attribute(QStringLiteral("country"))));
}

/*
 * Keeps a calendar's region and display switches and stores them as attributes of one "holidays"
 * element. A new configuration asks the calculator for its region, so the calculator's tables must
 * be loadable without a configuration. Empty region names are ignored by the setters, and reading
 * from XML goes through these setters too.
 */
#include "xml/calendar/RVCalendariumHolidayConfig.h"

#include "xml/calendar/RVCalendariumHolidayCalculator.h"
#include "xml/dom/RVXMLBuilder.h"
#include "xml/dom/RVXMLParser.h"

#include <QHash>
#include <QSharedData>

namespace {
const QString STR_HOLIDAYS = QStringLiteral("holidays");
const QString STR_COUNTRY = QStringLiteral("country");
const QString STR_PROVINCE = QStringLiteral("province");
const QString STR_SHOW_HOLIDAYS = QStringLiteral("showHolidays");
const QString STR_SHOW_VACATIONS = QStringLiteral("showVacations");
const QString STR_SHOW_MOON_PHASES = QStringLiteral("showMoonPhases");
const QString STR_SHOW_EVENTS = QStringLiteral("showEvents");

// The text form in which all four switches are written.
QString flag(bool theValue)
{
    return theValue ? QStringLiteral("1") : QStringLiteral("0");
}
} // namespace

class RVCalendariumHolidayConfigImpl : public QSharedData
{
public:
    virtual ~RVCalendariumHolidayConfigImpl() = default;

    QString myCountry;
    QString myProvince;
    bool myShowMoonPhases = true;
    bool myShowHolidays = true;
    bool myShowSchoolVacations = false;
    bool myShowEvents = true;
};

RVCalendariumHolidayConfig::RVCalendariumHolidayConfig()
    : d(new RVCalendariumHolidayConfigImpl)
{
    // The first configuration created may thereby create the calculator, which reads its data
    // file. The region becomes the first country in sort order and that country's first province;
    // both are empty strings when the data has none.
    const RVCalendariumHolidayCalculator *calculator = RVCalendariumHolidayCalculator::instance();
    d->myCountry = calculator->availableCountries().value(0);
    d->myProvince = calculator->availableProvinces(d->myCountry).value(0);
}

RVCalendariumHolidayConfig::RVCalendariumHolidayConfig(const RVCalendariumHolidayConfig &theOther) = default;
RVCalendariumHolidayConfig &RVCalendariumHolidayConfig::operator=(const RVCalendariumHolidayConfig &theOther) = default;
RVCalendariumHolidayConfig::~RVCalendariumHolidayConfig() = default;

QString RVCalendariumHolidayConfig::country() const
{
    return d->myCountry;
}

QString RVCalendariumHolidayConfig::province() const
{
    return d->myProvince;
}

// Leaves the province as it is, so a caller changing the country has to set a matching province as
// well. Neither name is checked against the calculator's tables; an unknown country simply has no
// honoured days there.
void RVCalendariumHolidayConfig::setCountry(const QString &theCountry)
{
    if (!theCountry.isEmpty())
        d->myCountry = theCountry;
}

void RVCalendariumHolidayConfig::setProvince(const QString &theProvince)
{
    if (!theProvince.isEmpty())
        d->myProvince = theProvince;
}

bool RVCalendariumHolidayConfig::showHolidays() const
{
    return d->myShowHolidays;
}

bool RVCalendariumHolidayConfig::showSchoolVacations() const
{
    return d->myShowSchoolVacations;
}

bool RVCalendariumHolidayConfig::showMoonPhases() const
{
    return d->myShowMoonPhases;
}

bool RVCalendariumHolidayConfig::showEvents() const
{
    return d->myShowEvents;
}

void RVCalendariumHolidayConfig::setShowHolidays(bool theShow)
{
    d->myShowHolidays = theShow;
}

void RVCalendariumHolidayConfig::setShowSchoolVacations(bool theShow)
{
    d->myShowSchoolVacations = theShow;
}

void RVCalendariumHolidayConfig::setShowMoonPhases(bool theShow)
{
    d->myShowMoonPhases = theShow;
}

void RVCalendariumHolidayConfig::setShowEvents(bool theShow)
{
    d->myShowEvents = theShow;
}

bool RVCalendariumHolidayConfig::operator==(const RVCalendariumHolidayConfig &theOther) const
{
    // Objects sharing one data block are equal without comparing the fields.
    if (d == theOther.d)
        return true;
    const RVCalendariumHolidayConfigImpl &a = *d;
    const RVCalendariumHolidayConfigImpl &b = *theOther.d;
    // A new field that affects the entries must be added here, or cached years of one
    // configuration would be handed out for another.
    return a.myCountry == b.myCountry && a.myProvince == b.myProvince && a.myShowMoonPhases == b.myShowMoonPhases &&
        a.myShowHolidays == b.myShowHolidays && a.myShowSchoolVacations == b.myShowSchoolVacations &&
        a.myShowEvents == b.myShowEvents;
}

uint RVCalendariumHolidayConfig::hashKey() const
{
    // Uses three of the six fields. Equal configurations still hash alike; those that differ only
    // in, say, showHolidays collide and are told apart by operator==.
    return qHash(d->myCountry, 0) ^ qHash(d->myProvince, 0) ^ (d->myShowEvents ? 1u : 0u);
}

void RVCalendariumHolidayConfig::writeToXML(QDomElement &theParent) const
{
    QDomElement holidays = RVXMLBuilder::buildDomElement(theParent, STR_HOLIDAYS);
    holidays.setAttribute(STR_COUNTRY, d->myCountry);
    holidays.setAttribute(STR_PROVINCE, d->myProvince);
    holidays.setAttribute(STR_SHOW_HOLIDAYS, flag(d->myShowHolidays));
    holidays.setAttribute(STR_SHOW_VACATIONS, flag(d->myShowSchoolVacations));
    holidays.setAttribute(STR_SHOW_MOON_PHASES, flag(d->myShowMoonPhases));
    holidays.setAttribute(STR_SHOW_EVENTS, flag(d->myShowEvents));
}

void RVCalendariumHolidayConfig::readFromXML(const QDomElement &theParent)
{
    const QDomElement holidays = theParent.firstChildElement(STR_HOLIDAYS);
    // Without the element the configuration keeps all its values.
    if (holidays.isNull())
        return;
    // A missing attribute arrives as an empty string, which the setter ignores, so the present
    // country or province stays.
    setCountry(RVXMLParser::attribute(holidays, STR_COUNTRY, QString()));
    setProvince(RVXMLParser::attribute(holidays, STR_PROVINCE, QString()));
    RVCalendariumHolidayConfigImpl &impl = *d;
    // The switches behave differently from the names: a missing attribute resets them to the
    // default given here instead of keeping the present value. For moon phases that is false,
    // whereas a new configuration starts with true.
    impl.myShowHolidays = RVXMLParser::boolAttribute(holidays, STR_SHOW_HOLIDAYS, true);
    impl.myShowSchoolVacations = RVXMLParser::boolAttribute(holidays, STR_SHOW_VACATIONS, false);
    impl.myShowMoonPhases = RVXMLParser::boolAttribute(holidays, STR_SHOW_MOON_PHASES, false);
    impl.myShowEvents = RVXMLParser::boolAttribute(holidays, STR_SHOW_EVENTS, true);
}

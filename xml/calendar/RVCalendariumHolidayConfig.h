#pragma once

#include "rvxml_export.h"

#include <QDomElement>
#include <QSharedDataPointer>
#include <QString>

class RVCalendariumHolidayConfigImpl;

/**
 * Which calendar entries a calendar shows and for which region: country and province of
 * the holiday data and the switches for holidays, school vacations, moon phases and the
 * user's own events.
 *
 * An implicitly shared value (copy on write). It is part of every cache key that depends
 * on holiday content, so equality compares all six fields while hashKey() covers only
 * country, province and the events switch: configurations that differ in the other
 * switches are unequal but hash alike.
 *
 * A new configuration takes the first country and province of the holiday data, which
 * creates the holiday calculator on first use.
 */
class RVXML_EXPORT RVCalendariumHolidayConfig
{
public:
    RVCalendariumHolidayConfig();
    RVCalendariumHolidayConfig(const RVCalendariumHolidayConfig &theOther);
    RVCalendariumHolidayConfig &operator=(const RVCalendariumHolidayConfig &theOther);
    virtual ~RVCalendariumHolidayConfig();

    QString country() const;
    QString province() const;
    /// An empty text keeps the current value.
    void setCountry(const QString &theCountry);
    /// An empty text keeps the current value.
    void setProvince(const QString &theProvince);

    bool showHolidays() const;
    bool showSchoolVacations() const;
    bool showMoonPhases() const;
    bool showEvents() const;
    void setShowHolidays(bool theShow);
    void setShowSchoolVacations(bool theShow);
    void setShowMoonPhases(bool theShow);
    void setShowEvents(bool theShow);

    bool operator==(const RVCalendariumHolidayConfig &theOther) const;
    bool operator!=(const RVCalendariumHolidayConfig &theOther) const { return !(*this == theOther); }
    uint hashKey() const;

    /// Appends a "holidays" element with country, province, showHolidays, showVacations,
    /// showMoonPhases and showEvents, the switches as "1" or "0".
    void writeToXML(QDomElement &theParent) const;
    /// Reads the first "holidays" child of theParent; nothing changes when there is none.
    /// Absent switches read as: holidays on, vacations off, moon phases off, events on.
    void readFromXML(const QDomElement &theParent);

private:
    QSharedDataPointer<RVCalendariumHolidayConfigImpl> d;
};

inline uint qHash(const RVCalendariumHolidayConfig &theConfig, uint = 0)
{
    return theConfig.hashKey();
}

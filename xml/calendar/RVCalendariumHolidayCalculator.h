#pragma once

#include "rvxml_export.h"
#include "xml/calendar/RVCalendariumHoliday.h"
#include "xml/calendar/RVCalendariumHolidayCacheKey.h"
#include "xml/calendar/RVCalendariumHolidayConfig.h"
#include "xml/calendar/RVCalendariumHolidayList.h"
#include "xml/calendar/RVProvinceSpecification.h"

#include <QDate>
#include <QDomElement>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <mutex>

/**
 * The calendar entries of a year for a holiday display configuration: the fixed and
 * movable feasts as the region honours them, national days, school vacation days, and
 * the moon phases of a year.
 *
 * The regional tables come from "calendarentries.xml" of the resource folder, read once
 * when the calculator is created:
 *
 *   <calendarentries>
 *     <country iso="DE">
 *       <nationwide>
 *         <day id="19" honor="free"/>                              a feast by its DayID
 *         <day name="Tag der Deutschen Einheit" honor="free" date="yyyy-10-03"/>
 *         <vacation name="…" start="2024-12-23" end="2025-01-04"/>
 *       </nationwide>
 *       <province name="Bayern"> … the same children … </province>
 *     </country>
 *   </calendarentries>
 *
 * "free" gives HOLIDAY_FREE, "show" HOLIDAY_SHOW (case-sensitive), anything else
 * HOLIDAY_NOT_HONORED. A province overrides its country for the feasts it lists. A
 * national day's date has a four-character year (letters: every year), a month and a day.
 *
 * School vacations and moon phases ("moonphases.xml") follow the files as they are at the
 * time of the call, looked up anew each time (a writable copy that appears later, or a
 * resource folder set later, counts); the vacations of calendarentries.xml are kept until
 * the file changes. Everything after construction is const and may run in any thread.
 */
class RVXML_EXPORT RVCalendariumHolidayCalculator : public QObject
{
    Q_OBJECT

public:
    /// The fixed and movable feasts; the holiday data names them by these numbers.
    enum DayID : qint32 {
        HEILIGE_DREI_KOENIGE = 1,
        GRUENDONNERSTAG = 2,
        KARFREITAG = 3,
        OSTERSONNTAG = 4,
        OSTERMONTAG = 5,
        TAG_DER_ARBEIT = 6,
        CHRISTI_HIMMELFAHRT = 7,
        PFINGSTSONNTAG = 8,
        PFINGSTMONTAG = 9,
        FRONLEICHNAM = 10,
        MARIAE_HIMMELFAHRT = 11,
        REFORMATIONSTAG = 12,
        ALLERHEILIGEN = 13,
        BUSS_UND_BETTAG = 14,
        HEILIGABEND = 15,
        ERSTER_WEIHNACHTSTAG = 16,
        ZWEITER_WEIHNACHTSTAG = 17,
        SILVESTER = 18,
        NEUJAHR = 19,
        ROSENMONTAG = 20,
        ASCHERMITTWOCH = 21,
        PALMSONNTAG = 22
    };

    /// A national day on a fixed date.
    struct DayPrototype
    {
        QString name; ///< shown as it stands, not translated
        RVCalendariumHoliday::HolidayType type = RVCalendariumHoliday::HOLIDAY_NOT_HONORED;
        QString datePattern;
    };

    static RVCalendariumHolidayCalculator *instance();

    /// The country keys, sorted; one empty string when there is none.
    QStringList availableCountries() const;
    /// The province names of the country, sorted; one empty string when there is none.
    QStringList availableProvinces(const QString &theCountry) const;

    /// School vacation days, the Christmas and the Easter cycle and the national days of
    /// the key's year, without the entries that the region does not honour.
    RVCalendariumHolidayList holidaysOfYear(const RVCalendariumHolidayCacheKey &theKey) const;
    /// The type of a feast in the configuration's province, else in its country, else
    /// HOLIDAY_NOT_HONORED.
    RVCalendariumHoliday::HolidayType honoring(DayID theId, const RVCalendariumHolidayConfig &theConfig) const;
    /// The province's national days followed by the country's.
    QList<DayPrototype> allNationalDays(const RVCalendariumHolidayConfig &theConfig) const;
    RVCalendariumHolidayList nationalRelatedDays(const RVCalendariumHolidayCacheKey &theKey) const;
    RVCalendariumHolidayList schoolVacations(const RVCalendariumHolidayCacheKey &theKey) const;
    /// The vacation days of theElement's "vacation" children that fall into theYear.
    RVCalendariumHolidayList readSchoolVacations(const QDomElement &theElement, int theYear) const;
    RVCalendariumHoliday::HolidayType decodeHonoring(const QString &theHonor) const;

    /// Rosenmontag to Mariä Himmelfahrt, in calendar order.
    RVCalendariumHolidayList easternRelatedDays(const RVCalendariumHolidayCacheKey &theKey) const;
    /// Neujahr to Silvester, in calendar order.
    RVCalendariumHolidayList christmassRelatedDays(const RVCalendariumHolidayCacheKey &theKey) const;
    /// Easter Sunday (Gregorian calendar).
    QDate eastern(int theYear) const;
    /// The Wednesday on or before 22 November.
    QDate bussUndBettag(int theYear) const;
    /// The moon phases of the key's year from moonphases.xml, phase p as type p + 1.
    RVCalendariumHolidayList moonPhases(const RVCalendariumHolidayCacheKey &theKey) const;
    /// The estimated age of the moon on the date, in whole days 0 to 29; 0 for an invalid
    /// date, as QDate answers its own numbers for one.
    int moonPhase(const QDate &theDate) const;

    /// The root element of calendarentries.xml, read anew.
    QDomElement loadCalendarEntries() const;

protected:
    /// The path of a data file by its name ("calendarentries.xml", "moonphases.xml").
    using DataPath = std::function<QString(const QString &theName)>;

    /// A calculator over the data files that theDataPath names at each call; by default the
    /// resource folder's, the writable copy when it is not older than the shipped one.
    explicit RVCalendariumHolidayCalculator(DataPath theDataPath = resourceFile);

    void readProvincesAndCountries();
    void readHonorings(const QDomElement &theElement, const RVProvinceSpecification &theRegion);

private:
    static QString resourceFile(const QString &theName);

    /// The date of a feast in a year whose Easter Sunday is theEaster.
    QDate feastDate(DayID theId, int theYear, const QDate &theEaster) const;
    RVCalendariumHolidayList feasts(const RVCalendariumHolidayCacheKey &theKey,
                                    std::initializer_list<DayID> theIds) const;

    // The "vacation" elements of calendarentries.xml as written, by country element.
    struct Vacation
    {
        QString name;
        QString start;
        QString end;
    };
    struct CountryVacations
    {
        QString country;
        QList<Vacation> nationwide;
        QList<QPair<QString, QList<Vacation>>> provinces;
    };
    using VacationTable = QList<CountryVacations>;

    static QList<Vacation> vacationsOf(const QDomElement &theElement);
    RVCalendariumHolidayList vacationDays(const QList<Vacation> &theVacations, int theYear) const;
    /// The table of the file as it is now, parsed again only when its path, time or size changed.
    QSharedPointer<const VacationTable> vacationTable() const;

    const DataPath myDataPath;
    QHash<RVProvinceSpecification, QMap<DayID, RVCalendariumHoliday::HolidayType>> myHonorings;
    QHash<RVProvinceSpecification, QList<DayPrototype>> myNationalDays;
    QHash<QString, QStringList> myProvinces;

    mutable std::mutex myVacationMutex;
    mutable QString myVacationFilePath;
    mutable qint64 myVacationFileTime = -1; ///< nanoseconds
    mutable qint64 myVacationFileSize = -1;
    mutable QSharedPointer<const VacationTable> myVacationTable;
};

/*
 * Reads the regional tables at construction and works out from them which entries a year has for a
 * configuration. holidaysOfYear joins school vacations, the two feast cycles and the national
 * days, then drops what the region does not honour. The honouring, national-day and province
 * tables are filled in the constructor and read without a lock afterwards. The vacation table is
 * different: it is parsed on demand, replaced when the file changes and guarded by a mutex.
 */
#include "xml/calendar/RVCalendariumHolidayCalculator.h"

#include "core/config/RVDirectoryConfig.h"
#include "core/config/RVXMLLoader.h"
#include "core/jobs/RVLockOrder.h"
#include "xml/dom/RVXMLParser.h"
#include "xml/log/RVXMLLog.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <sys/stat.h>

namespace {
const QString STR_CALENDAR_ENTRIES = QStringLiteral("calendarentries.xml");
const QString STR_COUNTRY = QStringLiteral("country");
const QString STR_ISO = QStringLiteral("iso");
const QString STR_NATIONWIDE = QStringLiteral("nationwide");
const QString STR_PROVINCE = QStringLiteral("province");
const QString STR_NAME = QStringLiteral("name");
const QString STR_DAY = QStringLiteral("day");
const QString STR_ID = QStringLiteral("id");
const QString STR_HONOR = QStringLiteral("honor");
const QString STR_DATE = QStringLiteral("date");
const QString STR_VACATION = QStringLiteral("vacation");
const QString STR_START = QStringLiteral("start");
const QString STR_END = QStringLiteral("end");

// Vacations longer than this are probably typing errors in the data; they are used anyway.
constexpr qint64 LONGEST_PLAUSIBLE_VACATION = 50;

// Sorting uses QString's operator<, which goes by character code and not by locale, so a name
// starting with "Ö" comes after one starting with "Z". The first element matters: a new
// RVCalendariumHolidayConfig takes it as its default.
QStringList sortedOrOneEmpty(QStringList theList)
{
    if (theList.isEmpty())
        return QStringList(QString());
    std::sort(theList.begin(), theList.end());
    return theList;
}

// Visits direct children only. A null parent has no first child, so a missing "nationwide" element
// simply gives no visits. A return inside the visitor ends that one visit, not the walk.
template <typename Visit>
void forEachChild(const QDomElement &theParent, const QString &theName, Visit theVisit)
{
    for (QDomElement child = theParent.firstChildElement(theName); !child.isNull();
         child = child.nextSiblingElement(theName))
        theVisit(child);
}
} // namespace

RVCalendariumHolidayCalculator *RVCalendariumHolidayCalculator::instance()
{
    // Built on the first call and not deleted, so it stays usable while other statics are
    // destroyed. Nothing the constructor runs may create a default RVCalendariumHolidayConfig:
    // that constructor calls instance() and would re-enter this initialisation.
    static RVCalendariumHolidayCalculator *const calculator = new RVCalendariumHolidayCalculator();
    return calculator;
}

RVCalendariumHolidayCalculator::RVCalendariumHolidayCalculator(DataPath theDataPath)
    : myDataPath(std::move(theDataPath))
{
    readProvincesAndCountries();
}

QString RVCalendariumHolidayCalculator::resourceFile(const QString &theName)
{
    return RVDirectoryConfig::instance()->resource(theName, false);
}

QDomElement RVCalendariumHolidayCalculator::loadCalendarEntries() const
{
    return RVXMLLoader::loadDocumentElement(QFileInfo(myDataPath(STR_CALENDAR_ENTRIES)));
}

void RVCalendariumHolidayCalculator::readProvincesAndCountries()
{
    forEachChild(loadCalendarEntries(), STR_COUNTRY, [this](const QDomElement &theCountry) {
        const QString country = theCountry.attribute(STR_ISO);
        // The empty province name is the key of the country-wide tables; honoring and
        // allNationalDays look them up under the same key.
        readHonorings(theCountry.firstChildElement(STR_NATIONWIDE), RVProvinceSpecification(country, QString()));
        QStringList provinces;
        forEachChild(theCountry, STR_PROVINCE, [&](const QDomElement &theProvince) {
            const QString name = theProvince.attribute(STR_NAME);
            // An unnamed province would overwrite the country-wide tables stored under the empty
            // name. Of several provinces with one name the first counts, since inserting again
            // would replace its tables.
            if (name.isEmpty() || provinces.contains(name))
                return;
            provinces.append(name);
            readHonorings(theProvince, RVProvinceSpecification(country, name));
        });
        myProvinces.insert(country, provinces);
    });
}

void RVCalendariumHolidayCalculator::readHonorings(const QDomElement &theElement,
                                                   const RVProvinceSpecification &theRegion)
{
    QMap<DayID, RVCalendariumHoliday::HolidayType> honorings;
    QList<DayPrototype> nationalDays;
    forEachChild(theElement, STR_DAY, [&](const QDomElement &theDay) {
        const RVCalendariumHoliday::HolidayType type = decodeHonoring(theDay.attribute(STR_HONOR));
        const int id = RVXMLParser::intAttribute(theDay, STR_ID, 0);
        // A non-zero id marks a feast whose name and date the program knows; without one the
        // element must bring its own name and date. Ids are not checked against DayID: an unknown
        // one is stored but matches no feast. If an id is repeated, the last element wins.
        if (id != 0)
            honorings.insert(DayID(id), type);
        else
            nationalDays.append(DayPrototype {theDay.attribute(STR_NAME), type, theDay.attribute(STR_DATE)});
    });
    myHonorings.insert(theRegion, honorings);
    myNationalDays.insert(theRegion, nationalDays);
}

// The fallback also covers a missing attribute. It lets a province cancel a feast: if the country
// has id 12 as "free" and the province lists id 12 with honor="none", the province's entry is
// found first and the day is dropped.
RVCalendariumHoliday::HolidayType RVCalendariumHolidayCalculator::decodeHonoring(const QString &theHonor) const
{
    if (theHonor == QLatin1String("free"))
        return RVCalendariumHoliday::HOLIDAY_FREE;
    if (theHonor == QLatin1String("show"))
        return RVCalendariumHoliday::HOLIDAY_SHOW;
    return RVCalendariumHoliday::HOLIDAY_NOT_HONORED;
}

QStringList RVCalendariumHolidayCalculator::availableCountries() const
{
    return sortedOrOneEmpty(myProvinces.keys());
}

QStringList RVCalendariumHolidayCalculator::availableProvinces(const QString &theCountry) const
{
    // An unknown country yields an empty list here and so the single empty string.
    return sortedOrOneEmpty(myProvinces.value(theCountry));
}

RVCalendariumHoliday::HolidayType
RVCalendariumHolidayCalculator::honoring(DayID theId, const RVCalendariumHolidayConfig &theConfig) const
{
    // The province is asked before the country. An entry of HOLIDAY_NOT_HONORED counts as found
    // and ends the search, which is why contains() is tested and not the value. With an empty
    // province both rounds read the country-wide table.
    for (const QString &province : {theConfig.province(), QString()}) {
        const auto region = myHonorings.constFind(RVProvinceSpecification(theConfig.country(), province));
        if (region != myHonorings.constEnd() && region->contains(theId))
            return region->value(theId);
    }
    return RVCalendariumHoliday::HOLIDAY_NOT_HONORED;
}

QList<RVCalendariumHolidayCalculator::DayPrototype>
RVCalendariumHolidayCalculator::allNationalDays(const RVCalendariumHolidayConfig &theConfig) const
{
    QList<DayPrototype> days;
    // Without this test an empty province would list the country-wide days twice. Unlike honoring,
    // nothing is overridden here: a day named by both province and country appears twice.
    if (!theConfig.province().isEmpty())
        days = myNationalDays.value(RVProvinceSpecification(theConfig.country(), theConfig.province()));
    days += myNationalDays.value(RVProvinceSpecification(theConfig.country(), QString()));
    return days;
}

RVCalendariumHolidayList
RVCalendariumHolidayCalculator::nationalRelatedDays(const RVCalendariumHolidayCacheKey &theKey) const
{
    RVCalendariumHolidayList days;
    const RVCalendariumHolidayConfig config = theKey.config();
    if (!config.showHolidays())
        return days;
    // The whole text must fit, with any single non-digit as separator. "yyyy-10-03" gives "yyyy",
    // "10" and "03"; toInt turns "yyyy" into 0, which stands for every year. "2017-10-31" gives
    // 2017 and is skipped for any other year.
    const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("([\\w\\d]{4})\\D(\\d{1,2})\\D(\\d{1,2})")));
    for (const DayPrototype &prototype : allNationalDays(config)) {
        const QRegularExpressionMatch match = pattern.match(prototype.datePattern);
        if (!match.hasMatch())
            continue;
        // Letters in the year make a day of every year; digits one of that year only.
        const int year = match.captured(1).toInt();
        if (year != 0 && year != theKey.year())
            continue;
        const QDate date(theKey.year(), match.captured(2).toInt(), match.captured(3).toInt());
        days.append(RVCalendariumHoliday(date, prototype.name, prototype.type));
    }
    return days;
}

RVCalendariumHolidayList
RVCalendariumHolidayCalculator::schoolVacations(const RVCalendariumHolidayCacheKey &theKey) const
{
    RVCalendariumHolidayList days;
    const RVCalendariumHolidayConfig config = theKey.config();
    if (!config.showSchoolVacations())
        return days;
    // This reference keeps the table alive while it is walked without the lock, even if another
    // thread replaces the cached one meanwhile.
    const QSharedPointer<const VacationTable> table = vacationTable();
    // The walk does not stop at the first match, so repeated elements for a country or province
    // add up. A day covered by both the nationwide and the province's vacations is listed twice.
    for (const CountryVacations &country : *table) {
        if (country.country != config.country())
            continue;
        days += vacationDays(country.nationwide, theKey.year());
        for (const auto &province : country.provinces) {
            if (province.first == config.province())
                days += vacationDays(province.second, theKey.year());
        }
    }
    return days;
}

QSharedPointer<const RVCalendariumHolidayCalculator::VacationTable>
RVCalendariumHolidayCalculator::vacationTable() const
{
    // One lookup serves the stat and the parse, so the cache key names the file it holds.
    const QString path = myDataPath(STR_CALENDAR_ENTRIES);
    // stat() rather than QFileInfo: no local-time conversion, and nanoseconds.
    struct stat status = {};
    // Both stay -1 when stat() fails. That state is compared like any other, so the result for an
    // absent file is also kept until the file appears.
    qint64 modified = -1;
    qint64 size = -1;
    // The stamp is taken before the parse. If the file changes in between, new contents are kept
    // under the old stamp and the next call parses again; the other order could keep old contents
    // under the new stamp.
    if (::stat(QFile::encodeName(path).constData(), &status) == 0) {
        modified = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
        size = status.st_size;
    }
    // Declared before the lock guard and therefore destroyed after it: the mutex is released
    // before this scope ends.
    const RVLockOrder::Scope order(RVLockOrder::HOLIDAY_CALCULATOR);
    // Held during the parse as well, so threads arriving together wait and then find the finished
    // table instead of each parsing the file.
    const std::lock_guard<std::mutex> lock(myVacationMutex);
    if (myVacationTable && path == myVacationFilePath && modified == myVacationFileTime && size == myVacationFileSize)
        return myVacationTable;
    // A fresh table is filled rather than the old one changed, because earlier callers may still
    // be reading that one outside the lock.
    auto table = QSharedPointer<VacationTable>::create();
    forEachChild(RVXMLLoader::loadDocumentElement(QFileInfo(path)), STR_COUNTRY, [&](const QDomElement &theCountry) {
        CountryVacations country {
            theCountry.attribute(STR_ISO), vacationsOf(theCountry.firstChildElement(STR_NATIONWIDE)), {}};
        forEachChild(theCountry, STR_PROVINCE, [&](const QDomElement &theProvince) {
            country.provinces.append(qMakePair(theProvince.attribute(STR_NAME), vacationsOf(theProvince)));
        });
        table->append(country);
    });
    myVacationTable = table;
    myVacationFilePath = path;
    myVacationFileTime = modified;
    myVacationFileSize = size;
    return myVacationTable;
}

// Keeps the dates as text. They are parsed and checked in vacationDays, so a faulty entry is
// logged at each evaluation and not just when the file is read.
QList<RVCalendariumHolidayCalculator::Vacation>
RVCalendariumHolidayCalculator::vacationsOf(const QDomElement &theElement)
{
    QList<Vacation> vacations;
    forEachChild(theElement, STR_VACATION, [&](const QDomElement &theVacation) {
        vacations.append(Vacation {theVacation.attribute(STR_NAME), theVacation.attribute(STR_START),
                                   theVacation.attribute(STR_END)});
    });
    return vacations;
}

RVCalendariumHolidayList RVCalendariumHolidayCalculator::readSchoolVacations(const QDomElement &theElement,
                                                                             int theYear) const
{
    // Works on the given element directly, past the cached table, but with the same date rules.
    return vacationDays(vacationsOf(theElement), theYear);
}

RVCalendariumHolidayList RVCalendariumHolidayCalculator::vacationDays(const QList<Vacation> &theVacations,
                                                                      int theYear) const
{
    RVCalendariumHolidayList days;
    // QDate has no year 0; for it both limits are invalid and the check further down yields no
    // days, though the data is still checked and logged.
    const QDate firstOfYear(theYear, 1, 1);
    const QDate lastOfYear(theYear, 12, 31);
    for (const Vacation &vacation : theVacations) {
        const QDate start = QDate::fromString(vacation.start, Qt::ISODate);
        const QDate end = QDate::fromString(vacation.end, Qt::ISODate);
        // Text that is no ISO date parses to an invalid QDate. Equal start and end are accepted
        // and make a vacation of one day.
        if (!start.isValid() || !end.isValid() || end < start) {
            // Unfilled data carries these placeholders; they are no error.
            if (vacation.start != QLatin1String("2010-") && vacation.start != QLatin1String("2011-")) {
                qCWarning(rvXmlLog).nospace()
                    << "RVCalendariumHolidayCalculator::readSchoolVacations -- Something is wrong with "
                    << vacation.name << "; from " << vacation.start << " to " << vacation.end;
            }
            continue;
        }
        // daysTo leaves out one end: 2024-12-23 to 2025-01-04 gives 12 although 13 days are
        // marked. The warning therefore starts at 52 marked days.
        const qint64 length = start.daysTo(end);
        if (length > LONGEST_PLAUSIBLE_VACATION) {
            qCWarning(rvXmlLog).nospace() << "RVCalendariumHolidayCalculator::readSchoolVacations -- " << vacation.name
                                          << " is " << length << " days long.";
        }
        // Only the part inside the year is walked, so absurd spans cost nothing.
        if (!firstOfYear.isValid())
            continue;
        // Both ends are included. 2024-12-23 to 2025-01-04 gives nine entries for 2024 and four
        // for 2025. A vacation outside the year leaves the later start after the earlier end, so
        // the loop does not run. The entries are made without the vacation's name.
        for (QDate day = std::max(start, firstOfYear), last = std::min(end, lastOfYear); day <= last;
             day = day.addDays(1))
            days.append(RVCalendariumHoliday(day, RVCalendariumHoliday::HOLIDAY_SCHOOL_VACATION));
    }
    return days;
}

RVCalendariumHolidayList
RVCalendariumHolidayCalculator::holidaysOfYear(const RVCalendariumHolidayCacheKey &theKey) const
{
    // The result is grouped by source and not sorted by date. Vacations depend on their own
    // switch, the other three groups on showHolidays. Moon phases are not included; they come from
    // moonPhases.
    RVCalendariumHolidayList days = schoolVacations(theKey);
    days += christmassRelatedDays(theKey);
    days += easternRelatedDays(theKey);
    days += nationalRelatedDays(theKey);
    // The filter has to come last, since the feast and national-day lists still carry entries of
    // HOLIDAY_NOT_HONORED.
    return days.filterAway(RVCalendariumHoliday::HOLIDAY_NOT_HONORED);
}

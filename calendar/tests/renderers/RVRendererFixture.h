/*
 * Builds the calendar schemas, images and holidays that renderer tests work with, and reads
 * rendered images back. Layout and colour schemas are written as XML from one table of cell types,
 * and one colour function serves both the writing and the probing, so a pixel found in an image
 * leads back to its cell type. A renderer is made from these parameters, gets holidays from a list
 * held by the test object, and is painted into a white image that is then sampled for cell colours
 * or black grid lines.
 */
#pragma once

#include "calendar/holidays/RVCalendariumHolidayCache.h"
#include "calendar/parameters/RVCalendariumParameters.h"
#include "calendar/renderers/RVCalendariumRenderer.h"
#include "xml/calendar/RVCalendariumConfig.h"

#include <QDomDocument>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QString>

#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

/*
 * Schemas in which every cell type has its own opaque background, no borders and invisible
 * text, so that a probe at a cell's centre names the cell type; the grid is black. One
 * registered test font for every cell.
 */
namespace RVRendererFixture {

// Both the schemas and probe() walk this table: a type missing here gets neither font nor colour
// and cannot be recognised in an image.
inline const std::vector<std::pair<RVCalendarCellType, const char *>> &cellTypes()
{
    static const std::vector<std::pair<RVCalendarCellType, const char *>> types = {
        {CALENDAR_CELL_TYPE_TITLE, "TITLE"},
        {CALENDAR_CELL_TYPE_WEEKDAY, "WEEKDAY"},
        {CALENDAR_CELL_TYPE_SATURDAY, "SATURDAY"},
        {CALENDAR_CELL_TYPE_SUNDAY, "SUNDAY"},
        {CALENDAR_CELL_TYPE_SPECIAL_DAY, "SPECIAL_DAY"},
        {CALENDAR_CELL_TYPE_COMMENT, "COMMENT"},
        {CALENDAR_CELL_TYPE_EMPTY, "EMPTY"},
        {CALENDAR_CELL_TYPE_EXTRA_INFORMATION, "EXTRA_INFORMATION"},
        {CALENDAR_CELL_TYPE_HEAD_WEEKDAY, "HEAD_WEEKDAY"},
        {CALENDAR_CELL_TYPE_HEAD_SATURDAY, "HEAD_SATURDAY"},
        {CALENDAR_CELL_TYPE_HEAD_SUNDAY, "HEAD_SUNDAY"},
        {CALENDAR_CELL_TYPE_HEAD_EMPTY, "HEAD_EMPTY"},
        {CALENDAR_CELL_TYPE_DAY_OF_WEEK, "DAY_OF_WEEK"},
        {CALENDAR_CELL_TYPE_WEEK_OF_YEAR, "WEEK_OF_YEAR"},
        {CALENDAR_CELL_TYPE_MONTH, "MONTH"},
        {CALENDAR_CELL_TYPE_YEAR, "YEAR"},
        {CALENDAR_CELL_TYPE_HOLIDAY, "HOLIDAY"},
        {CALENDAR_CELL_TYPE_HEAD_HOLIDAY, "HEAD_HOLIDAY"},
        {CALENDAR_CELL_TYPE_SCHOOL_VACATION, "SCHOOL_VACATION"},
        {CALENDAR_CELL_TYPE_HEAD_SCHOOL_VACATION, "HEAD_SCHOOL_VACATION"},
    };
    return types;
}

// A type of value 10 gets hue 370 % 360 = 10, saturation 220 and value 180. As 37 and 360 share no
// factor, hues do not repeat among the listed types. Values above 22 would push the last component
// past 255, which QColor rejects.
inline QColor colorOf(RVCalendarCellType theType)
{
    return QColor::fromHsv((int(theType) * 37) % 360, 200 + int(theType) * 2, 120 + int(theType) * 6);
}

/// The family of the test font, registered once.
inline QString fontFamily()
{
    static const QString family = [] {
        const int id =
            QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
        // A font file that cannot be loaded gives the id -1 and thus an empty list; the fallback
        // name can then still match an installed font.
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QStringLiteral("DejaVu Sans") : families.first();
    }();
    return family;
}

inline QDomElement element(const QString &theXml)
{
    // Shared by the calls of a thread: the next call replaces the content, so an element has to be
    // read before another is requested, as parameters() does with its two schemas.
    static thread_local QDomDocument document;
    document.setContent(theXml);
    return document.documentElement();
}

/// theType (a layout key such as "CALENDAR_ONE_WEEK_PER_ROW") with the rendering flags
/// theFlags; theArea adds attributes of the layout, theCell of every layout cell.
inline RVCalendariumParameters parameters(const QString &theType, const QString &theFlags,
                                          const QString &theArea = QString(), const QString &theCell = QString())
{
    // theArea must not repeat an attribute already written here, because XML forbids duplicates
    // within a tag; the same holds for theCell and bordersize below.
    QString layout = QStringLiteral("<calendararea schema='Fixture' type='%1' renderinfo='%2' gridshow='true' %3>")
                         .arg(theType, theFlags, theArea);
    QString colors = QStringLiteral("<calendararea schema='Fixture' bgcolor='white' gridcolor='black' "
                                    "outlinecolor='transparent'>");
    for (const auto &type : cellTypes()) {
        layout +=
            QStringLiteral("<cell type='CALENDAR_CELL_TYPE_%1' bordersize='0' %2><font face='%3' size='10'/></cell>")
                .arg(QLatin1String(type.second), theCell, fontFamily());
        colors += QStringLiteral("<cell type='CALENDAR_CELL_TYPE_%1' bgcolor='%2' bordercolor='transparent' "
                                 "textcolor='transparent'/>")
                      .arg(QLatin1String(type.second), colorOf(type.first).name());
    }
    RVCalendariumLayoutSchema layoutSchema;
    layoutSchema.read(element(layout + QStringLiteral("</calendararea>")));
    RVCalendariumColorSchema colorSchema;
    colorSchema.read(element(colors + QStringLiteral("</calendararea>")));
    RVCalendariumParameters parameters;
    parameters.setLayoutSchema(layoutSchema);
    parameters.setColorSchema(colorSchema);
    return parameters;
}

/// theRenderer painted into a white image of theSize at the origin.
inline QImage painted(RVCalendariumRenderer &theRenderer, const QSize &theSize, const QDate &theDate,
                      const QRectF &theArea = QRectF())
{
    QImage image(theSize, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // A null theArea stands for the whole image; with a smaller one, whatever the renderer leaves
    // untouched stays white.
    theRenderer.render(painter, theArea.isNull() ? QRectF(QPointF(0, 0), QSizeF(theSize)) : theArea, theDate);
    return image;
}

/// The cell type whose colour the pixel shows, or NONE.
inline RVCalendarCellType probe(const QImage &theImage, double theX, double theY)
{
    const QColor pixel = theImage.pixelColor(int(theX), int(theY));
    // Names are compared because QColor's equality also compares the colour model, and colorOf()
    // yields HSV while the pixel is RGB. White and black match no type, since the table's colours
    // are all saturated and bright enough.
    for (const auto &type : cellTypes())
        if (colorOf(type.first).name() == pixel.name())
            return type.first;
    return CALENDAR_CELL_TYPE_NONE;
}

/// The runs of black pixels along a row (theHorizontal) or a column of the image.
inline int blackRuns(const QImage &theImage, int theAt, bool theHorizontal)
{
    int runs = 0;
    bool inRun = false;
    const int length = theHorizontal ? theImage.width() : theImage.height();
    for (int i = 0; i < length; ++i) {
        const QColor pixel = theHorizontal ? theImage.pixelColor(i, theAt) : theImage.pixelColor(theAt, i);
        // Only exact black counts, so a grey pixel from antialiasing ends a run.
        const bool black = pixel.rgb() == qRgb(0, 0, 0);
        // Adds one only where black begins: white, black, black, white, black gives 2, whatever
        // the thickness of each line. A run touching the image's edge counts too.
        runs += black && !inRun;
        inRun = black;
    }
    return runs;
}

/// The expected type of a day cell without holidays.
inline RVCalendarCellType dayType(const QDate &theDay, const QDate &theMonth)
{
    // Only the month numbers are compared, not the years, so theDay is expected to come from the
    // grid around theMonth.
    if (theDay.month() != theMonth.month())
        return CALENDAR_CELL_TYPE_EMPTY;
    return RVCalendariumRenderer::contentCellTypeWeekDay(theDay.dayOfWeek());
}

} // namespace RVRendererFixture

/*
 * A holiday cache over scripted entries; fill it before the first question of a year.
 */
class RVScriptedHolidayCache : public RVCalendariumHolidayCache
{
public:
    // The base receives the function before myEntries is constructed, so it may be called only
    // once construction is complete. It captures this, which ties it to this very object: a copy
    // would still read the entries of the original.
    RVScriptedHolidayCache()
        : RVCalendariumHolidayCache([this](const RVCalendariumHolidayCacheKey &theKey) {
            RVCalendariumHolidayList list;
            // Only the year of the key selects entries; they keep the order in which they were
            // added, duplicates included.
            for (const RVCalendariumHoliday &holiday : myEntries)
                if (holiday.date().year() == theKey.year())
                    list.append(holiday);
            return list;
        })
    {
    }

    void add(const QDate &theDate, const QString &theText, RVCalendariumHoliday::HolidayType theType)
    {
        myEntries.append(RVCalendariumHoliday(theDate, theText, theType));
    }
    void addRun(const QDate &theFrom, const QDate &theTo, const QString &theText,
                RVCalendariumHoliday::HolidayType theType)
    {
        // Both ends are included, with one entry per day: 30 December to 2 January adds four, two
        // for each year's list. A theFrom after theTo adds nothing.
        for (QDate day = theFrom; day <= theTo; day = day.addDays(1))
            add(day, theText, theType);
    }

    static RVCalendariumHolidayConfig config(bool theHolidays = true, bool theVacations = true)
    {
        RVCalendariumHolidayConfig config;
        config.setShowHolidays(theHolidays);
        config.setShowSchoolVacations(theVacations);
        config.setShowEvents(true);
        return config;
    }

private:
    QList<RVCalendariumHoliday> myEntries;
};

// Renderers of the fixture schemas over scripted holidays, with the German calendar words.
class RVRendererTest : public ::testing::Test
{
protected:
    void SetUp() override { RVCalendariumConfig::instance()->setLocale(QLocale(QLocale::German, QLocale::Germany)); }
    // The configuration is a shared instance, so the German locale would otherwise carry over into
    // later tests.
    void TearDown() override { RVCalendariumConfig::instance()->setLocale(QLocale(mySavedLocale)); }

    template <typename Renderer>
    std::unique_ptr<Renderer> make(const RVCalendariumParameters &theParameters)
    {
        auto renderer = std::make_unique<Renderer>(theParameters);
        // The renderer is given a pointer to the fixture's member, so it must not be used after
        // the test object is gone.
        renderer->setHolidayCache(&myHolidays);
        renderer->setHolidayConfig(RVScriptedHolidayCache::config());
        return renderer;
    }

    // Initialised when the test object is constructed, which is before SetUp() changes the locale.
    const QString mySavedLocale = RVCalendariumConfig::instance()->locale();
    RVScriptedHolidayCache myHolidays;
};

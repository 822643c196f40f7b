#pragma once

#include "calendar/parameters/RVCalendariumParameters.h"
#include "enums/RVCalendarBorderType.h"
#include "enums/RVCalendarCellType.h"
#include "enums/RVCalendarRenderingInformation.h"
#include "rvcalendar_export.h"
#include "xml/calendar/RVCalendariumHolidayConfig.h"

#include <QDate>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QStringList>

#include <map>
#include <optional>
#include <tuple>

class RVCalendariumHolidayCache;
class QPaintDevice;

/*
 * Paints one calendar area with a QPainter in tenths of a millimetre. Subclasses arrange
 * the cells of their layout; this base answers every question about a cell and offers the
 * painting primitives.
 *
 * Fonts carry pixel sizes for 200 dpi: a measured pixel p is p x 25.4 x 10 / 200 units, and
 * fonts and measured sizes follow the area's long side against 2970 units.
 *
 * A renderer belongs to the thread that made it; it asks the holiday cache, the event
 * registry and the calendar words from there.
 */
class RVCALENDAR_EXPORT RVCalendariumRenderer : public QObject
{
    Q_OBJECT

public:
    explicit RVCalendariumRenderer(const RVCalendariumParameters &theParameters);
    ~RVCalendariumRenderer() override;

    /// The smallest useful area.
    virtual QSize minimumSizeHint() const;
    /// Whether the layout paints the month title.
    virtual bool rendersMonthInformation() const = 0;

    void setCalendarInformation(const QDate &theCurrent, const QDate &theStart, const QDate &theEnd,
                                const QSizeF &theAreaSize);
    void setHolidayConfig(const RVCalendariumHolidayConfig &theConfig);
    RVCalendariumHolidayConfig holidayConfig() const { return myHolidayConfig; }
    RVCalendariumParameters parameters() const { return myParameters; }
    /// Where public holidays and school vacations come from; the singleton by default.
    void setHolidayCache(RVCalendariumHolidayCache *theCache);
    RVCalendariumHolidayCache *holidayCache() const { return myHolidayCache; }

    /// The area background, then the layout. theDate is the first of the month to show, or
    /// invalid for the month of the current date.
    void render(QPainter &thePainter, const QRectF &theRect, const QDate &theDate);

    // Questions about cells
    bool gridShow() const;
    QColor gridColor() const;
    static bool isOpaqueColor(const QColor &theColor);
    bool shouldIPaintTheBorder(RVCalendarCellType theType, const bool &theEven) const;
    bool shouldIPaintTheBackground(RVCalendarCellType theType, const bool &theEven) const;
    RVCalendarRenderingInformation renderingInformation() const;
    bool hasRenderingFlag(RVCalendarRenderingInformation theFlag) const;
    RVCalendarBorderType borderType(RVCalendarCellType theType) const;
    int cellPaddingLeft(RVCalendarCellType theType) const;
    int cellPaddingRight(RVCalendarCellType theType) const;
    int cellPaddingTop(RVCalendarCellType theType) const;
    int cellPaddingBottom(RVCalendarCellType theType) const;
    int cellBorderWidth(RVCalendarCellType theType) const;
    int textAlignment(RVCalendarCellType theType) const;
    QColor cellBorderColor(RVCalendarCellType theType, bool theEven) const;
    QColor backgroundColor(RVCalendarCellType theType, bool theEven) const;
    QColor fontColor(RVCalendarCellType theType, bool theEven) const;
    /// The type's font unscaled: layouts measure cells in it and scale the measure.
    QFont measuringFont(RVCalendarCellType theType) const;
    /// The type's font with its pixel size scaled to the area.
    QFont font(RVCalendarCellType theType) const;
    /// theX scaled by the area's long side / 2970 outside 2920 to 3020; unchanged without an
    /// area size.
    double convertedSize(double theX) const;

    // Dates
    QDate startDate(const QDate &theDate) const;
    QDate startDateOfCalendar(const QDate &theDate) const;
    QDate endDateOfCalendar(const QDate &theDate) const;
    static QDate mondayOfWeekWithDay(const QDate &theDate);
    int numberOfWeeks(const QDate &theDate) const;
    static bool isEvenWeek(const QDate &theDate);
    static RVCalendarCellType contentCellTypeWeekDay(int theDay);
    static RVCalendarCellType headCellTypeWeekDay(int theDay);
    /// Holidays before school vacations, Monday to Friday only.
    RVCalendarCellType contentCellType(const QDate &theDate) const;
    RVCalendarCellType headCellType(const QDate &theDate) const;

    // Words
    static QString stringFromDayName(int theDay, bool theShort);
    QString stringFromDayName(int theDay) const;
    QString sundayName() const;
    QString saturdayName() const;
    QStringList weekdayNames() const;
    static QString sundayName(bool theShort);
    static QString saturdayName(bool theShort);
    static QStringList weekdayNames(bool theShort);
    QString dayNameFromDate(const QDate &theDate) const;
    static QString dayNameFromDate(const QDate &theDate, bool theShort);
    static QString stringFromDate(const QDate &theDate, const QString &theFormat);
    static QString monthLong(int theMonth);
    static QString monthShort(int theMonth);
    QString monthName(int theMonth) const;
    static QString calendarMonth(int theMonth, RVCalendarRenderingInformation theInformation);
    QString yearName(int theYear) const;
    static QString calendarYear(int theYear, RVCalendarRenderingInformation theInformation);
    /// The month title; an invalid date names the month of startDate().
    QString calendarMonth(const QDate &theDate) const;

    // Holiday texts and pictures
    QStringList describeOfficialHoidays(const QDate &theDate) const;
    QStringList describePersonalHolidays(const QDate &theDate) const;
    QStringList describeHolidays(const QDate &theDate) const;
    QImage holidayPicture(const QDate &theDate) const;

    // Measuring
    /// Width of the text and height of the font on theDevice (a 1 x 1 image at printer
    /// resolution when null); an empty text is 0 x 0.
    static QSizeF minimumSizeFont(const QFont &theFont, const QString &theText, QPaintDevice *theDevice);
    QSizeF minimumSizeWeekdays(bool theShort, QPaintDevice *theDevice) const;
    /// Widest text and font height in painter units.
    QSizeF maximumSizeOfStrings(RVCalendarCellType theType, const QStringList &theTexts) const;
    double widthOfCellType(RVCalendarCellType theType, bool theRotated) const;
    double minimumHeightOfCellType(RVCalendarCellType theType, bool theRotated) const;
    double maxContentWidth() const;
    double maxHeadWidth() const;
    static double max3(double theFirst, double theSecond, double theThird);

    // Painting
    void drawBackground(QPainter &thePainter, const QRectF &theRect);
    void drawCellBackground(QPainter &thePainter, const QRectF &theRect, RVCalendarCellType theType,
                            RVCalendarBorderType theBorders, bool theEven);
    void createBorderPen(QPainter &thePainter, bool theEven, RVCalendarCellType theType);
    void drawCellText(QPainter &thePainter, const QRectF &theRect, RVCalendarCellType theType, const QString &theText,
                      int theAlignment, bool theEven);
    void drawCell(QPainter &thePainter, const QRectF &theRect, RVCalendarCellType theType, const QString &theText,
                  bool theEven);
    void drawDayNumberCell(QPainter &thePainter, const QRectF &theRect, const QDate &theDate);
    /// Texts and picture of the day; true when a picture was drawn.
    bool drawCellHoliday(QPainter &thePainter, const QRectF &theRect, const QDate &theDate, bool theEven);
    void drawCellHolidayWide(QPainter &thePainter, const QRectF &theRect, const QDate &theDate, bool theEven);
    /// A day outside the shown month.
    void drawEmptyCell(QPainter &thePainter, const QRectF &theRect, const QDate &theDate);

    // HTML frames for callers
    static QString tableSkeleton(int theFirst, int theSecond);
    static QString rowSkeleton();
    static QString cellSkeleton(int theRows, int theColumns, const QColor &theColor, const QString &theWidth);

protected:
    virtual void renderBase(QPainter &thePainter, const QRectF &theRect, const QDate &theDate) = 0;

    /// Draws integer grid lines in the grid colour when the grid is shown.
    void drawGridLines(QPainter &thePainter, const QVector<QLine> &theLines) const;

    struct RowHeights
    {
        double title = 0;
        double row = 0;
        double head = 0;
    };
    /// The heights of the title, of theRows rows of days and of the weekday head (each only
    /// when its flag is set) that share theRect's height in their minimum proportions;
    /// whole rows, the head takes what is left.
    RowHeights rowHeights(const QRectF &theRect, int theRows) const;

    /// Pixels measured at 200 dpi to painter units.
    static constexpr double ourPixelToUnits = 25.4 * 10 / 200;

private:
    enum class PenUse { Text, Border, PreviewBorder };
    /// theType's pen for theUse, made on first use: a new QPen counts on Qt's one empty brush,
    /// which the pens of every thread count on.
    const QPen &pen(PenUse theUse, RVCalendarCellType theType, bool theEven) const;

    RVCalendariumHolidayConfig myHolidayConfig;
    RVCalendariumParameters myParameters;
    // The first of next year until set.
    std::optional<QDate> myCurrentDate;
    std::optional<QDate> myCalendarStartDate;
    std::optional<QDate> myCalendarEndDate;
    double myBackgroundOpacity = 1.0;
    QSizeF myAreaSize {-1, -1};
    RVCalendariumHolidayCache *myHolidayCache;
    // Made once per cell type: copies of the schemas' fonts share one count among all
    // threads. The thread's text painter keeps what Qt looked up for them.
    mutable std::map<RVCalendarCellType, QFont> myFonts;
    mutable std::map<RVCalendarCellType, QFont> myMeasuringFonts;
    mutable std::map<std::tuple<PenUse, RVCalendarCellType, bool>, QPen> myPens;
};

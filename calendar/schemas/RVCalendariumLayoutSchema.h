#pragma once

#include "calendar/schemas/RVCalendariumLayoutCellInfo.h"
#include "enums/RVCalendarAreaShape.h"
#include "enums/RVCalendarBorderType.h"
#include "enums/RVCalendarCellType.h"
#include "enums/RVCalendarRenderingInformation.h"
#include "enums/RVCalendariumType.h"
#include "rvcalendar_export.h"

#include <QDomElement>
#include <QFont>
#include <QSharedDataPointer>
#include <QString>
#include <QStringList>

class RVCalendariumLayoutSchemaImpl;

/*
 * How a calendar grid is laid out: its layout kind, what it shows, its shape and grid, a
 * month offset, the extra-information column headers ("$$" between them), whether holidays
 * are shown, and per cell type the layout of the cells. Read from a "calendararea" element
 * of calendar_layout.xml; a type without a cell entry answers with the default cell layout
 * (border width 2, no border, no padding, centred, the default font at 254 dpi), made on
 * first use once the application's font is known.
 *
 * Implicitly shared (copy on write); copies may live in different threads.
 */
class RVCALENDAR_EXPORT RVCalendariumLayoutSchema
{
public:
    /// Month offsets read from files are bounded to a century either way: a real calendar
    /// moves by a few months, and dates far beyond are invalid.
    static constexpr int ourMaximumOffsetMonths = 1200;

    RVCalendariumLayoutSchema();
    RVCalendariumLayoutSchema(const RVCalendariumLayoutSchema &theOther);
    RVCalendariumLayoutSchema &operator=(const RVCalendariumLayoutSchema &theOther);
    ~RVCalendariumLayoutSchema();

    /// Fills the schema from the element and returns true; isValid() says whether it got a
    /// name. The holiday flag is not read; "offsetmonth" adds to the month offset.
    bool read(const QDomElement &theCalendarArea);
    /// The attribute "offsetmonth" of theElement, bounded by ourMaximumOffsetMonths; 0 without it.
    static int readOffsetMonth(const QDomElement &theElement);
    bool isValid() const;

    QString name() const;
    void setName(const QString &theName);
    RVCalendariumType type() const;
    void setType(const RVCalendariumType &theType);
    RVCalendarRenderingInformation renderingInformation() const;
    void setRenderingInformation(RVCalendarRenderingInformation theInformation);
    RVCalendarAreaShape areaShape() const;
    void setAreaShape(RVCalendarAreaShape theShape);
    bool gridShow() const;
    void setGridShow(bool theShow);
    int offsetMonth() const;
    void setOffsetMonth(int theOffset);
    bool showHolidays() const;
    void setShowHolidays(bool theShow);

    QString columnHeaders() const;
    /// Split at every "$$", empty headers kept: an empty text is one empty header.
    QStringList columnHeadersList() const;
    int countColumnHeaders() const;
    void setColumnHeaders(const QString &theHeaders);
    void setColumnHeaders(const QStringList &theHeaders);

    QFont font(RVCalendarCellType theType) const;
    int cellPaddingTop(RVCalendarCellType theType) const;
    int cellPaddingBottom(RVCalendarCellType theType) const;
    int cellPaddingLeft(RVCalendarCellType theType) const;
    int cellPaddingRight(RVCalendarCellType theType) const;
    int cellBorderWidth(RVCalendarCellType theType) const;
    RVCalendarBorderType borderType(RVCalendarCellType theType) const;
    /// The Qt alignment flags of the type's cells.
    int textAlignment(RVCalendarCellType theType) const;

    /// Everything but the cells.
    bool operator==(const RVCalendariumLayoutSchema &theOther) const;
    bool operator!=(const RVCalendariumLayoutSchema &theOther) const { return !(*this == theOther); }

private:
    QSharedDataPointer<RVCalendariumLayoutSchemaImpl> d;
};

#pragma once

#include "calendar/schemas/RVCalendariumColorSchema.h"
#include "calendar/schemas/RVCalendariumLayoutSchema.h"
#include "rvcalendar_export.h"

#include <QColor>
#include <QDomElement>
#include <QDomNode>
#include <QFont>
#include <QFontMetrics>
#include <QSharedDataPointer>
#include <QString>
#include <QStringList>

class RVCalendariumParametersImpl;

/*
 * How one calendar area is drawn: copies of its layout and colour schema, taken from the
 * schema lists by name, with the area's own settings on top (month offset, holidays, grid,
 * rendering flags, column headers and area colours live in the copies; font family and a
 * change of every font size in percent beside them).
 *
 * The area's element keeps "font", "fontsize_percentage", "colorschema", "layoutschema",
 * "extrainformation" (only when set), "offsetmonth" (only when not 0) and "show_holiday";
 * area colours, grid and rendering flags come back from the named schemas.
 *
 * Implicitly shared with an atomic count, so thumbnails on pool threads paint with copies;
 * one object must not change in one thread while another uses it.
 */
class RVCALENDAR_EXPORT RVCalendariumParameters
{
public:
    RVCalendariumParameters();
    RVCalendariumParameters(const RVCalendariumParameters &theOther);
    RVCalendariumParameters &operator=(const RVCalendariumParameters &theOther);
    ~RVCalendariumParameters();

    bool operator==(const RVCalendariumParameters &theOther) const;
    bool operator!=(const RVCalendariumParameters &theOther) const { return !(*this == theOther); }
    /// Both schemas are valid.
    bool isValid() const;

    RVCalendariumLayoutSchema layoutSchema() const;
    RVCalendariumColorSchema colorSchema() const;
    void setLayoutSchema(const RVCalendariumLayoutSchema &theSchema);
    void setColorSchema(const RVCalendariumColorSchema &theSchema);
    /// The schema of that name from its list; an empty or unknown name warns and keeps the
    /// schema as it is.
    void setLayoutSchema(const QString &theName);
    void setColorSchema(const QString &theName);
    QString colorSchemaName() const;
    RVCalendariumType type() const;

    int offsetMonth() const;
    void setOffsetMonth(int theOffset);
    bool showHolidays() const;
    void setShowHolidays(bool theShow);
    bool showGrid() const;
    void setShowGrid(bool theShow);
    RVCalendarRenderingInformation renderingInformation() const;
    void setRenderingInformation(RVCalendarRenderingInformation theInformation);
    RVCalendarAreaShape areaShape() const;
    QString columnHeaders() const;
    QStringList columnHeadersList() const;
    void setColumnHeaders(const QString &theHeaders);
    void setColumnHeaders(const QStringList &theHeaders);
    int countExtraInformation() const;

    QColor bgColor() const;
    QColor gridColor() const;
    QColor outlineColor() const;
    void setBgColor(const QColor &theColor);
    void setGridColor(const QColor &theColor);
    void setOutlineColor(const QColor &theColor);

    int cellPaddingLeft(RVCalendarCellType theType) const;
    int cellPaddingRight(RVCalendarCellType theType) const;
    int cellPaddingTop(RVCalendarCellType theType) const;
    int cellPaddingBottom(RVCalendarCellType theType) const;
    RVCalendarBorderType borderType(RVCalendarCellType theType) const;
    int cellBorderWidth(RVCalendarCellType theType) const;
    int textAlignment(RVCalendarCellType theType) const;
    /// theEven: the cell lies in an even week.
    QColor cellBorderColor(RVCalendarCellType theType, bool theEven) const;
    QColor backgroundColor(RVCalendarCellType theType, bool theEven) const;
    QColor fontColor(RVCalendarCellType theType, bool theEven) const;

    /// The schema's font of the type with the area's family and size change, as a pixel
    /// font for 200 dpi (at least 1 point, at most ourMaximumPointSize).
    QFont font(RVCalendarCellType theType) const;
    /// font(theType) measured at 200 dpi, in pixels.
    QFontMetrics fontMetrics(RVCalendarCellType theType) const;

    /// Valid and not fully transparent.
    static bool isOpaqueColor(const QColor &theColor);
    bool shouldIPaintTheBorder(RVCalendarCellType theType, const bool &theEven) const;
    bool shouldIPaintTheBackground(RVCalendarCellType theType, const bool &theEven) const;

    QString fontName() const;
    /// An empty family keeps the schema's families.
    void setFont(const QString &theFamily);
    int fontSizePercentage() const;
    void setFontSizePercentage(int thePercentage);
    /// The older size steps: the percentage becomes 10 x theSize.
    void setFontSize(int theSize);

    /// The settings from the attributes of the area's element (a node that is no element
    /// reads as an element without attributes).
    void read(const QDomNode &theNode);
    /// The settings as attributes of the area's element.
    void write(QDomElement &theElement) const;

    /// The largest point size a cell font gets: sizes come from template files, and the
    /// pixel size must stay an int and glyphs drawable.
    static constexpr double ourMaximumPointSize = 1000.0;

private:
    QSharedDataPointer<RVCalendariumParametersImpl> d;
};

#pragma once

#include "calendar/schemas/RVCalendariumColorCellInfo.h"
#include "enums/RVCalendarCellType.h"
#include "rvcalendar_export.h"

#include <QColor>
#include <QDomElement>
#include <QSharedDataPointer>
#include <QString>

class RVCalendariumColorSchemaImpl;

/*
 * All colours of a calendar grid: outline, grid lines and background of the area, and per
 * cell type a background, border and text colour for even and odd weeks. Read from a
 * "calendararea" element of calendar_schema.xml; the name is its identity, the translated
 * name (translation context "RVTranslateSchema") what the user sees.
 *
 * Implicitly shared (copy on write); copies may live in different threads.
 */
class RVCALENDAR_EXPORT RVCalendariumColorSchema
{
public:
    /// No name (invalid), three invalid colours, no cells.
    RVCalendariumColorSchema();
    RVCalendariumColorSchema(const RVCalendariumColorSchema &theOther);
    RVCalendariumColorSchema &operator=(const RVCalendariumColorSchema &theOther);
    ~RVCalendariumColorSchema();

    /// Fills the schema from the element and returns true; isValid() says whether it got a
    /// name. Cell types the element does not name keep their entries. Afterwards school
    /// vacations and holidays (and their head cells) look like Saturdays and Sundays unless
    /// the element gives them colours of their own.
    bool read(const QDomElement &theCalendarArea);
    bool isValid() const;

    QString name() const;
    QString translatedName() const;
    void setName(const QString &theName);

    QColor outlineColor() const;
    QColor gridColor() const;
    QColor bgColor() const;
    void setOutlineColor(const QColor &theColor);
    void setGridColor(const QColor &theColor);
    void setBgColor(const QColor &theColor);

    /// The colours of the type's cell entry; a type without an entry has a white background
    /// and black border and text.
    QColor backgroundColor(RVCalendarCellType theType, bool theEven) const;
    QColor cellBorderColor(RVCalendarCellType theType, bool theEven) const;
    QColor fontColor(RVCalendarCellType theType, bool theEven) const;

    /// The mean of the schema's saturated colours (saturation above 10), Qt's gray when it
    /// has none.
    QColor dominantColor() const;

    /// Names, area colours and cells; the translated names are not compared.
    bool operator==(const RVCalendariumColorSchema &theOther) const;
    bool operator!=(const RVCalendariumColorSchema &theOther) const { return !(*this == theOther); }

private:
    QSharedDataPointer<RVCalendariumColorSchemaImpl> d;
};

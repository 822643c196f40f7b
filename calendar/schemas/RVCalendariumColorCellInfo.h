#pragma once

#include "rvcalendar_export.h"

#include <QColor>
#include <QDomElement>
#include <QList>
#include <QSharedDataPointer>

class RVCalendariumColorCellInfoImpl;

/*
 * The colours of one cell type of a colour schema: background, border and text, each as an
 * even and an odd colour. Implicitly shared and never changed once built.
 */
class RVCALENDAR_EXPORT RVCalendariumColorCellInfo
{
public:
    /// White background, black border and text.
    RVCalendariumColorCellInfo();
    /// The colours of a "cell" element; a colour it does not give is transparent.
    explicit RVCalendariumColorCellInfo(const QDomElement &theCell);
    RVCalendariumColorCellInfo(const RVCalendariumColorCellInfo &theOther);
    RVCalendariumColorCellInfo &operator=(const RVCalendariumColorCellInfo &theOther);
    virtual ~RVCalendariumColorCellInfo();

    QColor bgColor(bool theEven) const;
    QColor cellBorderColor(bool theEven) const;
    QColor textColor(bool theEven) const;

    /// Background even and odd, border even and odd, then the inverses of the two text colours.
    QList<QColor> usedColors() const;

    bool operator==(const RVCalendariumColorCellInfo &theOther) const;

private:
    QSharedDataPointer<RVCalendariumColorCellInfoImpl> d;
};

#pragma once

#include "enums/RVCalendarBorderType.h"
#include "rvcalendar_export.h"

#include <QDomElement>
#include <QFont>
#include <QSharedDataPointer>

class RVCalendariumLayoutCellInfoImpl;

/*
 * The layout of one cell type of a layout schema: font, border sides and width, paddings,
 * text alignment and a maximum font size. Implicitly shared; every setter detaches first.
 */
class RVCALENDAR_EXPORT RVCalendariumLayoutCellInfo
{
public:
    /// Paddings and border widths read from files lie in 0 to this many units (10 cm): a
    /// real layout takes a few, and measuring adds and negates them.
    static constexpr int ourMaximumLength = 1000;

    /// Border width 2, no border, the default font at 254 dpi, no padding, centred text.
    RVCalendariumLayoutCellInfo();
    /// The layout of a "cell" element; its last "font" child gives the font and makes its
    /// "maxfontsize" count. Paddings and the border width are bounded by ourMaximumLength.
    explicit RVCalendariumLayoutCellInfo(const QDomElement &theCell);
    RVCalendariumLayoutCellInfo(const RVCalendariumLayoutCellInfo &theOther);
    RVCalendariumLayoutCellInfo &operator=(const RVCalendariumLayoutCellInfo &theOther);
    virtual ~RVCalendariumLayoutCellInfo();

    int cellBorderWidth() const;
    RVCalendarBorderType borderType() const;
    QFont font() const;
    int maxFontSize() const;
    Qt::Alignment textAlign() const;
    int paddingTop() const;
    int paddingBottom() const;
    int paddingLeft() const;
    int paddingRight() const;

    void setCellBorderWidth(int theWidth);
    void setBorderType(RVCalendarBorderType theType);
    void setFont(const QFont &theFont);
    void setMaxFontSize(int theSize);
    void setTextAlign(Qt::Alignment theAlignment);
    void setPaddingTop(int thePadding);
    void setPaddingBottom(int thePadding);
    void setPaddingLeft(int thePadding);
    void setPaddingRight(int thePadding);

private:
    QSharedDataPointer<RVCalendariumLayoutCellInfoImpl> d;
};

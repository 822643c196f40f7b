/*
 * Holds the background, border and text colours of a calendar cell, each as a pair for even and
 * odd weeks. The colours are set in a constructor, from defaults or from the attributes of a DOM
 * element, and the getters pick one by parity. All three pairs sit in one reference-counted
 * implementation object, so equality can first compare the objects themselves.
 */
#include "calendar/schemas/RVCalendariumColorCellInfo.h"

#include "calendar/schemas/RVCalendariumCellColorPair.h"
#include "xml/dom/RVXMLParser.h"

#include <QSharedData>

class RVCalendariumColorCellInfoImpl : public QSharedData
{
public:
    RVCalendariumColorCellInfoImpl(const RVCalendariumCellColorPair &theBg, const RVCalendariumCellColorPair &theBorder,
                                   const RVCalendariumCellColorPair &theText)
        : myBgColor(theBg)
        , myCellBorderColor(theBorder)
        , myTextColor(theText)
    {
    }
    virtual ~RVCalendariumColorCellInfoImpl() = default;

    RVCalendariumCellColorPair myBgColor;
    RVCalendariumCellColorPair myCellBorderColor;
    RVCalendariumCellColorPair myTextColor;
};

namespace {

QColor color(const QDomNamedNodeMap &theAttributes, const QString &theName, const QColor &theFallback)
{
    return RVXMLParser::colorAttribute(theAttributes, theName, theFallback);
}

// "<prefix>" for both parities, "<prefix>even" and "<prefix>odd" override it.
RVCalendariumCellColorPair colorPair(const QDomNamedNodeMap &theAttributes, const QString &thePrefix)
{
    // The last fallback is an invalid QColor(), not the white and black of the default
    // constructor. With bgcolor red and bgcolorodd blue, even weeks get red and odd weeks blue.
    const QColor base = color(theAttributes, thePrefix, QColor());
    const QColor odd = color(theAttributes, thePrefix + QStringLiteral("odd"), base);
    const QColor even = color(theAttributes, thePrefix + QStringLiteral("even"), base);
    return RVCalendariumCellColorPair(even, odd);
}

// The alpha of the input is dropped: (200, 100, 0) at any opacity becomes an opaque (55, 155,
// 255). An invalid colour reads as 0, 0, 0 and so becomes white.
QColor inverse(const QColor &theColor)
{
    return QColor(255 - theColor.red(), 255 - theColor.green(), 255 - theColor.blue(), 255);
}

} // namespace

RVCalendariumColorCellInfo::RVCalendariumColorCellInfo()
    : d(new RVCalendariumColorCellInfoImpl(RVCalendariumCellColorPair(Qt::white, Qt::white),
                                           RVCalendariumCellColorPair(Qt::black, Qt::black),
                                           RVCalendariumCellColorPair(Qt::black, Qt::black)))
{
}

RVCalendariumColorCellInfo::RVCalendariumColorCellInfo(const QDomElement &theCell)
{
    const QDomNamedNodeMap attributes = theCell.attributes();
    const RVCalendariumCellColorPair bg = colorPair(attributes, QStringLiteral("bgcolor"));
    const RVCalendariumCellColorPair border = colorPair(attributes, QStringLiteral("bordercolor"));
    const RVCalendariumCellColorPair text = colorPair(attributes, QStringLiteral("textcolor"));
    d = new RVCalendariumColorCellInfoImpl(bg, border, text);
}

// Defaulted here and not inside the class, since these members need the complete implementation
// class, which is defined above.
RVCalendariumColorCellInfo::RVCalendariumColorCellInfo(const RVCalendariumColorCellInfo &theOther) = default;
RVCalendariumColorCellInfo &RVCalendariumColorCellInfo::operator=(const RVCalendariumColorCellInfo &theOther) = default;
RVCalendariumColorCellInfo::~RVCalendariumColorCellInfo() = default;

QColor RVCalendariumColorCellInfo::bgColor(bool theEven) const
{
    return d->myBgColor.color(theEven);
}

QColor RVCalendariumColorCellInfo::cellBorderColor(bool theEven) const
{
    return d->myCellBorderColor.color(theEven);
}

QColor RVCalendariumColorCellInfo::textColor(bool theEven) const
{
    return d->myTextColor.color(theEven);
}

QList<QColor> RVCalendariumColorCellInfo::usedColors() const
{
    // Always six entries, with duplicates kept: background, border, then the inverted text
    // colours, each even before odd. The default colours give white, white, black, black, white,
    // white.
    return {d->myBgColor.evenColor(),
            d->myBgColor.oddColor(),
            d->myCellBorderColor.evenColor(),
            d->myCellBorderColor.oddColor(),
            inverse(d->myTextColor.evenColor()),
            inverse(d->myTextColor.oddColor())};
}

bool RVCalendariumColorCellInfo::operator==(const RVCalendariumColorCellInfo &theOther) const
{
    // Two objects with the same implementation are equal without a look at the colours; otherwise
    // all three pairs must match.
    return d.constData() == theOther.d.constData() ||
        (d->myBgColor == theOther.d->myBgColor && d->myCellBorderColor == theOther.d->myCellBorderColor &&
         d->myTextColor == theOther.d->myTextColor);
}

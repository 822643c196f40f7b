/*
 * Stores how the cells of one type are laid out: font, border, alignment and paddings. An object
 * starts from built-in defaults or from a "cell" element, whose lengths are forced into a fixed
 * range while they are read. The getters read the shared block in place, and the setters detach it
 * first, so a change stays in the object it was made on.
 */
#include "calendar/schemas/RVCalendariumLayoutCellInfo.h"

#include "core/geometry/RV254DPI.h"
#include "xml/dom/RVXMLKeywords.h"
#include "xml/dom/RVXMLParser.h"

#include <QSharedData>

// The font has no default here because the two public constructors start from different ones. The
// other initial values are those of a default-built layout.
class RVCalendariumLayoutCellInfoImpl : public QSharedData
{
public:
    explicit RVCalendariumLayoutCellInfoImpl(const QFont &theFont)
        : myFont(theFont)
    {
    }
    virtual ~RVCalendariumLayoutCellInfoImpl() = default;

    RVCalendarBorderType calculateBorderType(const QString &theText) const
    {
        return EnumHelper::decodeCalendarBorderType(theText);
    }

    Qt::Alignment calculateAlignment(const QString &theText) const
    {
        return RVXMLKeywords::instance()->alignment(theText);
    }

    int myCellBorderWidth = 2;
    RVCalendarBorderType myBorderType = CALENDAR_BORDER_NONE;
    QFont myFont;
    int myMaxFontSize = 0;
    Qt::Alignment myTextAlign = Qt::AlignCenter;
    int myPaddingTop = 0;
    int myPaddingBottom = 0;
    int myPaddingLeft = 0;
    int myPaddingRight = 0;
};

namespace {

// Brings the value into range instead of rejecting it: -5 becomes 0, 40 stays and 5000 becomes
// 1000. The default passes through the same bound.
int lengthAttribute(const QDomElement &theCell, const QString &theName, int theDefault)
{
    return qBound(0, RVXMLParser::intAttribute(theCell, theName, theDefault),
                  RVCalendariumLayoutCellInfo::ourMaximumLength);
}

} // namespace

RVCalendariumLayoutCellInfo::RVCalendariumLayoutCellInfo()
    : d(new RVCalendariumLayoutCellInfoImpl(RV254DPI::instance()->createDefaultFont()))
{
}

// Starts from a plain QFont(), which is what a cell without a "font" child keeps; the 254 dpi font
// belongs to the default constructor.
RVCalendariumLayoutCellInfo::RVCalendariumLayoutCellInfo(const QDomElement &theCell)
    : d(new RVCalendariumLayoutCellInfoImpl(QFont()))
{
    d->myCellBorderWidth = lengthAttribute(theCell, QStringLiteral("bordersize"), 2);
    d->myBorderType = d->calculateBorderType(RVXMLParser::attribute(theCell, QStringLiteral("bordertype"), QString()));
    d->myTextAlign = d->calculateAlignment(
        RVXMLParser::attribute(theCell, QStringLiteral("textalign"), QStringLiteral("AlignCenter")));
    d->myPaddingTop = lengthAttribute(theCell, QStringLiteral("paddingtop"), 0);
    d->myPaddingBottom = lengthAttribute(theCell, QStringLiteral("paddingbottom"), 0);
    d->myPaddingLeft = lengthAttribute(theCell, QStringLiteral("paddingleft"), 0);
    d->myPaddingRight = lengthAttribute(theCell, QStringLiteral("paddingright"), 0);
    // Each "font" child replaces the one before it. The size limit is an attribute of the cell,
    // not of the font, yet is read only in here: a cell with maxfontsize 40 and no "font" child
    // stays at 0.
    for (QDomElement font = theCell.firstChildElement(QStringLiteral("font")); !font.isNull();
         font = font.nextSiblingElement(QStringLiteral("font"))) {
        d->myFont = RVXMLParser::readFont(font);
        d->myMaxFontSize = RVXMLParser::intAttribute(theCell, QStringLiteral("maxfontsize"), 0);
    }
}

// Defaulted where the Impl class is complete, as QSharedDataPointer needs it to copy and release
// the block.
RVCalendariumLayoutCellInfo::RVCalendariumLayoutCellInfo(const RVCalendariumLayoutCellInfo &theOther) = default;
RVCalendariumLayoutCellInfo &
RVCalendariumLayoutCellInfo::operator=(const RVCalendariumLayoutCellInfo &theOther) = default;
RVCalendariumLayoutCellInfo::~RVCalendariumLayoutCellInfo() = default;

int RVCalendariumLayoutCellInfo::cellBorderWidth() const
{
    return d->myCellBorderWidth;
}

RVCalendarBorderType RVCalendariumLayoutCellInfo::borderType() const
{
    return d->myBorderType;
}

QFont RVCalendariumLayoutCellInfo::font() const
{
    return d->myFont;
}

int RVCalendariumLayoutCellInfo::maxFontSize() const
{
    return d->myMaxFontSize;
}

Qt::Alignment RVCalendariumLayoutCellInfo::textAlign() const
{
    return d->myTextAlign;
}

int RVCalendariumLayoutCellInfo::paddingTop() const
{
    return d->myPaddingTop;
}

int RVCalendariumLayoutCellInfo::paddingBottom() const
{
    return d->myPaddingBottom;
}

int RVCalendariumLayoutCellInfo::paddingLeft() const
{
    return d->myPaddingLeft;
}

int RVCalendariumLayoutCellInfo::paddingRight() const
{
    return d->myPaddingRight;
}

// The non-const access to d copies the block if it is shared: after b = a, setting a width of 5 on
// b leaves a at its old width. The value is stored as given; the bound of lengthAttribute()
// applies to values from a file.
void RVCalendariumLayoutCellInfo::setCellBorderWidth(int theWidth)
{
    d->myCellBorderWidth = theWidth;
}

// Type and width are independent: a default-built layout has CALENDAR_BORDER_NONE together with a
// width of 2.
void RVCalendariumLayoutCellInfo::setBorderType(RVCalendarBorderType theType)
{
    d->myBorderType = theType;
}

// Leaves the maximum font size as it is.
void RVCalendariumLayoutCellInfo::setFont(const QFont &theFont)
{
    d->myFont = theFont;
}

void RVCalendariumLayoutCellInfo::setMaxFontSize(int theSize)
{
    d->myMaxFontSize = theSize;
}

void RVCalendariumLayoutCellInfo::setTextAlign(Qt::Alignment theAlignment)
{
    d->myTextAlign = theAlignment;
}

// Like the other padding setters, this stores the number without bounding it.
void RVCalendariumLayoutCellInfo::setPaddingTop(int thePadding)
{
    d->myPaddingTop = thePadding;
}

void RVCalendariumLayoutCellInfo::setPaddingBottom(int thePadding)
{
    d->myPaddingBottom = thePadding;
}

void RVCalendariumLayoutCellInfo::setPaddingLeft(int thePadding)
{
    d->myPaddingLeft = thePadding;
}

void RVCalendariumLayoutCellInfo::setPaddingRight(int thePadding)
{
    d->myPaddingRight = thePadding;
}

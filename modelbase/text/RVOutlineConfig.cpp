/*
 * Holds an outline's switch, colour and width in an implicitly shared data block and converts them
 * to a pen and to XML. Default outlines share one block, and copies share theirs until a setter
 * detaches. Reading accepts an outline element, a parent with such a child, or attributes on the
 * parent itself; writing produces the child form. Widths are bounded when read from XML, but
 * constructors and setters store them as given.
 */
#include "modelbase/text/RVOutlineConfig.h"

#include "xml/dom/RVXMLBuilder.h"
#include "xml/dom/RVXMLParser.h"

#include <QSharedData>

class RVOutlineConfigImpl : public QSharedData
{
public:
    RVOutlineConfigImpl(bool theEnabled, const QColor &theColor, int theWidth)
        : myEnabled(theEnabled)
        , myColor(theColor)
        , myWidth(theWidth)
    {
    }

    bool myEnabled;
    QColor myColor;
    int myWidth;
};

namespace {

const QString TAG_OUTLINE = QStringLiteral("outline");
const QString ATTRIBUTE_ENABLED = QStringLiteral("enabled");
const QString ATTRIBUTE_WIDTH = QStringLiteral("width");
const QString ATTRIBUTE_COLOR = QStringLiteral("color");
const QString ATTRIBUTE_HAS_OUTLINE = QStringLiteral("hasOutline");
const QString ATTRIBUTE_OUTLINE_ACTIVE = QStringLiteral("outlineactive");
const QString ATTRIBUTE_OUTLINE_WIDTH = QStringLiteral("outlinewidth");
const QString ATTRIBUTE_OUTLINE_COLOR = QStringLiteral("outlinecolor");
constexpr int DEFAULT_WIDTH = 1;

// Function-local, so that outlines made during other libraries' static set-up share it too.
const QSharedDataPointer<RVOutlineConfigImpl> &noOutlineData()
{
    // This pointer keeps a reference of its own, so a default outline is never the sole owner of
    // the block. Its setters therefore copy before they write, and the defaults stay as built
    // here.
    static const QSharedDataPointer<RVOutlineConfigImpl> data(
        new RVOutlineConfigImpl(false, QColor(Qt::transparent), DEFAULT_WIDTH));
    return data;
}

// A missing attribute gives 1; a value read is then bounded, so -4 becomes 0 and a huge width
// becomes ourMaximumWidth.
int widthAttribute(const QDomElement &theElement, const QString &theName)
{
    return qBound(0, RVXMLParser::intAttribute(theElement, theName, DEFAULT_WIDTH), RVOutlineConfig::ourMaximumWidth);
}

// Writes all three fields, so an attribute missing here takes its default and is not looked up on
// the parent element.
void readOutlineElement(const QDomElement &theElement, RVOutlineConfigImpl *theData)
{
    theData->myEnabled = RVXMLParser::boolAttribute(theElement, ATTRIBUTE_ENABLED, false);
    theData->myWidth = widthAttribute(theElement, ATTRIBUTE_WIDTH);
    theData->myColor = RVXMLParser::colorAttribute(theElement, ATTRIBUTE_COLOR, QColor(Qt::transparent));
}

} // namespace

const RVOutlineConfig RVOutlineConfig::NoOutline;

RVOutlineConfig::RVOutlineConfig()
    : d(noOutlineData())
{
}

RVOutlineConfig::RVOutlineConfig(bool theEnabled, const QColor &theColor, int theWidth)
    : d(new RVOutlineConfigImpl(theEnabled, theColor, theWidth))
{
}

// Leaves the switch off for widths of 0 or less, but still stores the width as given.
RVOutlineConfig::RVOutlineConfig(const QColor &theColor, int theWidth)
    : RVOutlineConfig(theWidth > 0, theColor, theWidth)
{
}

// Starts from a block of its own because the fields are filled in below. The first match wins: a
// null element keeps the defaults, an outline element is read directly, then a child of that name,
// and last the attributes of the element itself.
RVOutlineConfig::RVOutlineConfig(const QDomElement &theElement)
    : d(new RVOutlineConfigImpl(false, QColor(Qt::transparent), DEFAULT_WIDTH))
{
    if (theElement.isNull())
        return;
    if (theElement.tagName() == TAG_OUTLINE) {
        readOutlineElement(theElement, d.data());
        return;
    }
    const QDomElement child = theElement.firstChildElement(TAG_OUTLINE);
    if (!child.isNull()) {
        readOutlineElement(child, d.data());
        return;
    }
    // The inner call supplies the default of the outer one, so outlineactive counts when
    // hasOutline is missing.
    d->myEnabled = RVXMLParser::boolAttribute(theElement, ATTRIBUTE_HAS_OUTLINE,
                                              RVXMLParser::boolAttribute(theElement, ATTRIBUTE_OUTLINE_ACTIVE, false));
    d->myWidth = widthAttribute(theElement, ATTRIBUTE_OUTLINE_WIDTH);
    d->myColor = RVXMLParser::colorAttribute(theElement, ATTRIBUTE_OUTLINE_COLOR, QColor(Qt::transparent));
}

RVOutlineConfig::RVOutlineConfig(const RVOutlineConfig &theOther) = default;
RVOutlineConfig &RVOutlineConfig::operator=(const RVOutlineConfig &theOther) = default;
RVOutlineConfig::~RVOutlineConfig() = default;

bool RVOutlineConfig::enabled() const
{
    return d->myEnabled;
}

int RVOutlineConfig::width() const
{
    return d->myWidth;
}

QColor RVOutlineConfig::color() const
{
    return d->myColor;
}

QPen RVOutlineConfig::createPen() const
{
    QPen pen(Qt::NoPen);
    // An outline that is switched on can still get no pen. The comparison is with the exact
    // transparent colour, so red with alpha 0 is not caught by it and gives a solid pen.
    if (d->myEnabled && d->myColor.isValid() && d->myColor != QColor(Qt::transparent) && d->myWidth > 0) {
        pen.setStyle(Qt::SolidLine);
        pen.setColor(d->myColor);
        pen.setWidth(d->myWidth);
    }
    return pen;
}

void RVOutlineConfig::setEnabled(bool theEnabled)
{
    // Access through the non-const shared pointer detaches first, here and in the other setters,
    // so copies keep their values.
    d->myEnabled = theEnabled;
}

void RVOutlineConfig::setWidth(int theWidth)
{
    d->myWidth = theWidth;
}

void RVOutlineConfig::setColor(const QColor &theColor)
{
    d->myColor = theColor;
}

bool RVOutlineConfig::operator==(const RVOutlineConfig &theOther) const
{
    // Outlines on the same block are equal at once; separate blocks are compared by value.
    return d == theOther.d ||
        (d->myEnabled == theOther.d->myEnabled && d->myWidth == theOther.d->myWidth &&
         d->myColor == theOther.d->myColor);
}

QDomElement RVOutlineConfig::buildXML(QDomElement &theParent) const
{
    QDomElement element = RVXMLBuilder::buildDomElement(theParent, TAG_OUTLINE);
    RVXMLBuilder::addAttribute(element, ATTRIBUTE_ENABLED, d->myEnabled ? 1 : 0);
    RVXMLBuilder::addAttribute(element, ATTRIBUTE_WIDTH, d->myWidth);
    // An omitted colour reads back as transparent. HexRgb has no alpha, so a half-transparent red
    // is written as "#ff0000".
    if (d->myColor.isValid() && d->myColor != QColor(Qt::transparent))
        RVXMLBuilder::addAttribute(element, ATTRIBUTE_COLOR, d->myColor.name(QColor::HexRgb));
    return element;
}

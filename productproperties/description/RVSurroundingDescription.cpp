#include "productproperties/description/RVSurroundingDescription.h"

#include "xml/dom/RVXMLParser.h"

#include <tuple>

namespace {

const QString ATTRIBUTE_TYPE = QStringLiteral("type");
const QString ATTRIBUTE_PAGE_TYPE = QStringLiteral("pageType");
const QString ATTRIBUTE_ALIGNMENT = QStringLiteral("alignment");
const QString ATTRIBUTE_PAGE_NR = QStringLiteral("pageNr");
const QString ATTRIBUTE_PAINT_ON_TOP = QStringLiteral("paintOnTop");
const QString ATTRIBUTE_HAS_BINDING_SHADE = QStringLiteral("hasbindingshade");
const QString ATTRIBUTE_IMAGE = QStringLiteral("image");

const QString DEFAULT_TYPE = QStringLiteral("book");
const QString DEFAULT_PAGE_TYPE = QStringLiteral("all");
/// Every alignment but full page.
const QString DEFAULT_ALIGNMENT = QStringLiteral("left,right,top,bottom,center,middle");

/// Every alignment, full page included.
constexpr RVPageAlignment ALL_ALIGNMENTS = RVPageAlignment(127);

} // namespace

RVSurroundingDescription::RVSurroundingDescription(const RVSurroundingType &theSurroundingType,
                                                   const RVPageType &thePageTypes, const RVPageAlignment &theAlignments,
                                                   int thePageNr, bool thePaintOnTop, const QString &theImageResource,
                                                   const QRect &theImageRect, bool theHasBindingShade)
    : mySurroundingType(theSurroundingType)
    , myPageTypes(thePageTypes)
    , myAlignments(theAlignments)
    , myPageNr(thePageNr)
    , myPaintOnTop(thePaintOnTop)
    , myImageResource(theImageResource)
    , myImageRect(theImageRect)
    , myHasBindingShade(theHasBindingShade)
{
}

RVSurroundingDescription::RVSurroundingDescription(const QDomElement &theSurrounding)
    : mySurroundingType(
          EnumHelper::decodeSurroundingType(RVXMLParser::attribute(theSurrounding, ATTRIBUTE_TYPE, DEFAULT_TYPE)))
    , myPageTypes(RVXMLParser::attribute(theSurrounding, ATTRIBUTE_PAGE_TYPE, DEFAULT_PAGE_TYPE))
    , myAlignments(EnumHelper::decodePageAlignment(
          RVXMLParser::attribute(theSurrounding, ATTRIBUTE_ALIGNMENT, DEFAULT_ALIGNMENT)))
    , myPageNr(RVXMLParser::intAttribute(theSurrounding, ATTRIBUTE_PAGE_NR, -1))
    , myPaintOnTop(RVXMLParser::boolAttribute(theSurrounding, ATTRIBUTE_PAINT_ON_TOP, true))
    , myImageResource(RVXMLParser::attribute(theSurrounding, ATTRIBUTE_IMAGE, QString()))
    , myImageRect(RVXMLParser::readRect(theSurrounding.attributes()))
    , myHasBindingShade(RVXMLParser::boolAttribute(theSurrounding, ATTRIBUTE_HAS_BINDING_SHADE, false))
{
    if (mySurroundingType == SURROUNDING_TYPE_FRAME) {
        myPageTypes = RVPageType(PAGE_TYPE_ALL);
        myAlignments = ALL_ALIGNMENTS;
        myPageNr = -1;
    }
}

bool RVSurroundingDescription::isSuitable(const RVSurroundingKey &thePageKey) const
{
    return RVSurroundingKey(RVPageContext(myPageTypes, myAlignments), myPageNr).isOkayFor(thePageKey);
}

bool RVSurroundingDescription::operator==(const RVSurroundingDescription &theOther) const
{
    return mySurroundingType == theOther.mySurroundingType && myPageTypes == theOther.myPageTypes &&
        myAlignments == theOther.myAlignments && myPageNr == theOther.myPageNr &&
        myPaintOnTop == theOther.myPaintOnTop && myImageResource == theOther.myImageResource &&
        myImageRect == theOther.myImageRect && myHasBindingShade == theOther.myHasBindingShade;
}

bool RVSurroundingDescription::operator<(const RVSurroundingDescription &theOther) const
{
    const auto fields = [](const RVSurroundingDescription &d) {
        return std::make_tuple(qint32(d.mySurroundingType), qint32(d.myPageTypes.value()), qint32(d.myAlignments),
                               d.myPageNr, d.myPaintOnTop, d.myImageRect.top(), d.myImageRect.left(),
                               d.myImageRect.bottom(), d.myImageRect.right(), d.myHasBindingShade);
    };
    const auto mine = fields(*this);
    const auto others = fields(theOther);
    if (mine != others)
        return mine < others;
    return myImageResource < theOther.myImageResource;
}

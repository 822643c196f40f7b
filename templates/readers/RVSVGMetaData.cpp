/*
 * Reads the ruma:template block of an SVG document into plain members that the getters hand out
 * afterwards. The constructor does the reading: it finds the block, takes its attributes, collects
 * the style sheets, then walks the child elements once and picks a decoder by tag name. Without a
 * block the members keep their defaults and the object stays invalid, while a malformed number
 * only costs a warning. The remaining methods derive names and paths from those members and the
 * file's location, or extend product codes through a map built during static initialisation.
 */
#include "templates/readers/RVSVGMetaData.h"

#include "enums/RVTemplateSVGMetaDataElement.h"
#include "modelbase/config/RVConfigGeneral.h"
#include "templates/log/RVTemplatesLog.h"
#include "templates/readers/RVCompatibleProductTable.h"
#include "xml/css/RVCssSheetParser.h"
#include "xml/dom/RVXMLParser.h"

#include <cmath>

namespace {
// Only the warning about a bad ruma:svg_dpi quotes this value. The fallback itself is the
// initialiser of mySvgDPI in the class, so the two have to change together.
const double DEFAULT_DPI = 254.0;
const QString CATEGORIES = QStringLiteral("categories");
const QString XLINK_HREF = QStringLiteral("xlink:href");
} // namespace

const QMultiMap<QString, QString> RVSVGMetaData::myCompatibleMap = RVSVGMetaData::fillCompatibleMap();
// Not anchored, so digits, a lower-case "x" and digits anywhere in a code are enough to match.
const QRegularExpression RVSVGMetaData::ourDetectPoster(QStringLiteral("\\d+x\\d+.*"));
// The first digit after the colon decides: "vkh-holidays: 2" matches, "vkh-holidays: 0" and a
// missing number do not.
const QRegularExpression RVSVGMetaData::ourDetectHolidayConfig(QStringLiteral("vkh-holidays:\\s*[1-9]"));

RVSVGMetaData::RVSVGMetaData(const QDomDocument &theDocument, const QFileInfo &theFile)
    : myFile(theFile)
{
    const QDomElement block = firstTemplateElement(theDocument);
    if (block.isNull()) {
        qCWarning(rvTemplatesLog).noquote() << "RVSVGMetaData::firstTemplateElement svg parse error: <ruma:template> "
                                               "subsection not found in section <metadata>";
        return;
    }
    // Set before the children are read, so an unreadable child element does not make the whole
    // block invalid.
    myValid = true;
    readBlockAttributes(block);
    myCssSheets = RVCssSheetParser().findStyleSheets(theDocument, theFile);

    // Products, key accounts, themes and pages accumulate over repeated elements. For single
    // values such as the thumbnail or the price class, the last element wins.
    for (QDomElement child = block.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString name = child.tagName();
        const QString text = child.text().trimmed();
        switch (EnumHelper::decodeTemplateSVGMetaDataElement(name)) {
        case SVG_METADATA_SUBCATEGORY:
            decodeThematicCategory(text);
            break;
        case SVG_METADATA_PRODUCT:
            decodeProduct(text);
            break;
        case SVG_METADATA_REF_SUBCLASS1:
            myRefSubclass1 = text;
            break;
        case SVG_METADATA_REF_SUBCLASS2:
            myRefSubclass2 = text;
            break;
        case SVG_METADATA_THUMBNAIL:
            myThumbnail = child.attribute(XLINK_HREF);
            break;
        // These two are known but not used here; listing them keeps them out of the
        // unknown-element warning below.
        case SVG_METADATA_CONTENT_TYPE:
        case SVG_METADATA_CATEGORY:
            break;
        case SVG_METADATA_REF_CONTENT_ID:
            myRefContentID = text;
            break;
        case SVG_METADATA_ROTATION:
            decodeDefaultRotation(child);
            break;
        case SVG_METADATA_DESIGN_ELEMENT_ID:
            decodeDesignElementId(text);
            break;
        case SVG_METADATA_KEYACCOUNT:
            decodeKeyAccount(text);
            break;
        case SVG_METADATA_MULTIPAGE:
            multiTemplatePages(child);
            break;
        case SVG_METADATA_PRICECLASS:
            myPriceClass = RVPriceClass(text);
            break;
        case SVG_METADATA_PROPERTIES:
            readRumaProperties(child);
            break;
        default:
            qCWarning(rvTemplatesLog).noquote()
                << "RVSVGMetaData::RVSVGMetaData unknown attribute" << QStringLiteral("\"%1\"").arg(name)
                << QStringLiteral("\"%1\"").arg(text);
            break;
        }
    }
}

RVSVGMetaData::~RVSVGMetaData() = default;

QDomElement RVSVGMetaData::firstTemplateElement(const QDomDocument &theDocument) const
{
    const QDomElement root = theDocument.documentElement();
    QDomElement parent = root;
    // Under an <svg> root the block is looked up inside <metadata>; under any other root it has to
    // be a direct child. If <metadata> is missing, parent is a null element, whose
    // firstChildElement() is null again, so the constructor sees the same result as for a missing
    // block.
    if (root.tagName().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0) {
        parent = root.firstChildElement(QStringLiteral("metadata"));
        if (parent.isNull())
            qCWarning(rvTemplatesLog).noquote() << "RVSVGMetaData::buildTemplates no <metadata> element found";
    }
    return parent.firstChildElement(QStringLiteral("ruma:template"));
}

void RVSVGMetaData::readBlockAttributes(const QDomElement &theBlock)
{
    myLocked = RVXMLParser::boolAttribute(theBlock, QStringLiteral("ruma:locked"), false);
    const QString dpi = QStringLiteral("ruma:svg_dpi");
    if (theBlock.hasAttribute(dpi)) {
        bool ok = false;
        const double value = theBlock.attribute(dpi).trimmed().toDouble(&ok);
        // The stretch factor divides by it; anything but a positive number keeps the default.
        if (ok && std::isfinite(value) && value > 0) {
            mySvgDPI = value;
        } else {
            qCWarning(rvTemplatesLog).noquote()
                << QStringLiteral("RVSVGMetaData::RVSVGMetaData invalid ruma:svg_dpi=\"%1\", using %2")
                       .arg(theBlock.attribute(dpi).left(40))
                       .arg(DEFAULT_DPI);
        }
    }
    myHolidays = ourDetectHolidayConfig.match(theBlock.attribute(QStringLiteral("ruma:properties"))).hasMatch();
}

void RVSVGMetaData::decodeThematicCategory(const QString &theText)
{
    if (!theText.isEmpty())
        myThematicCategories.insert(RVThematicCategory(theText, QString()));
}

// Upper case is needed because the compatible map is searched by exact key: "agp" is stored as
// "AGP". A code with a size in it is stored exactly as written.
void RVSVGMetaData::decodeProduct(const QString &theText)
{
    // Codes holding a size ("20x30AGP") keep their lower-case "x".
    myProducts.append(ourDetectPoster.match(theText).hasMatch() ? theText : theText.toUpper());
}

void RVSVGMetaData::decodeDefaultRotation(const QDomElement &theElement)
{
    // The value comes from the ruma:default attribute, not from the element's text. If it is no
    // integer, the rotation keeps its earlier value, 0 at the start.
    const QString text = theElement.attribute(QStringLiteral("ruma:default")).trimmed();
    bool ok = false;
    const int rotation = RVXMLParser::fastDecodeInt(text, &ok);
    if (ok)
        myRotation = rotation;
    else
        qCWarning(rvTemplatesLog).noquote()
            << QStringLiteral("RVSVGMetaData::parseMetaData found a non-integer rotation=\"%1\"").arg(text);
}

void RVSVGMetaData::decodeDesignElementId(const QString &theText)
{
    bool ok = false;
    const int id = RVXMLParser::fastDecodeInt(theText, &ok);
    if (ok)
        myDesignElementID = id;
    else
        qCWarning(rvTemplatesLog).noquote()
            << QStringLiteral("RVSVGMetaData::parseMetaData found a non-integer designElementId=\"%1\"").arg(theText);
}

void RVSVGMetaData::decodeKeyAccount(const QString &theText)
{
    // Unreadable numbers are left out of the list and do not affect the numbers already in it.
    bool ok = false;
    const int number = RVXMLParser::fastDecodeInt(theText, &ok);
    if (ok)
        myKeyAccounts.append(number);
    else
        qCWarning(rvTemplatesLog).noquote()
            << QStringLiteral("RVSVGMetaData::parseMetaData found a non-integer keyaccount=\"%1\"").arg(theText);
}

void RVSVGMetaData::multiTemplatePages(const QDomElement &theElement)
{
    for (QDomElement page = theElement.firstChildElement(QStringLiteral("ruma:page")); !page.isNull();
         page = page.nextSiblingElement(QStringLiteral("ruma:page")))
        myMultipages.append(page.attribute(XLINK_HREF));
}

void RVSVGMetaData::readRumaProperties(const QDomElement &theElement)
{
    for (QDomElement property = theElement.firstChildElement(); !property.isNull();
         property = property.nextSiblingElement()) {
        if (property.tagName() != QLatin1String("ruma:property"))
            continue;
        const QString key = property.attribute(QStringLiteral("key"));
        // The presence of the key is what counts; its value is not read. Keys go through the same
        // decoder as the tag names in the constructor.
        if (EnumHelper::decodeTemplateSVGMetaDataElement(key) == SVG_METADATA_DUPLICATE_OF)
            myDuplicate = true;
        else
            qCWarning(rvTemplatesLog).noquote()
                << "RVSVGMetaData::readRumaProperties unknown property key" << QStringLiteral("\"%1\"").arg(key);
    }
}

bool RVSVGMetaData::canDoHolidays() const
{
    return myHolidays || RVConfigGeneral::instance()->runsInMasterMode();
}

QString RVSVGMetaData::thumbnail(const QString &theTemplatePath) const
{
    if (theTemplatePath.isEmpty())
        return myThumbnail;
    // For the template "/data/categories/a/b.svg" and the thumbnail "t.png", the folder
    // "/data/categories/a" is cut to "categories/a" and the result is "categories/a/t.png". A
    // folder without "categories" is kept whole.
    const int slash = theTemplatePath.lastIndexOf(QLatin1Char('/'));
    QString folder = slash < 0 ? QString() : theTemplatePath.left(slash);
    const int categories = folder.lastIndexOf(CATEGORIES);
    if (categories >= 0)
        folder = folder.mid(categories);
    return folder + QLatin1Char('/') + myThumbnail;
}

QString RVSVGMetaData::imagePathPrefix() const
{
    // The slash is added only between two non-empty parts, so a single part is returned without a
    // stray separator and two empty ones give an empty prefix.
    if (!myRefSubclass1.isEmpty() && !myRefSubclass2.isEmpty())
        return myRefSubclass1 + QLatin1Char('/') + myRefSubclass2;
    return myRefSubclass1 + myRefSubclass2;
}

QString RVSVGMetaData::baseName() const
{
    // Cuts at the first dot, not the last: "card1.v2.svg" gives "card1".
    return myFile.fileName().section(QLatin1Char('.'), 0, 0);
}

QString RVSVGMetaData::exampleTemplateId() const
{
    const QString folder = myFile.absoluteDir().dirName();
    const QString base = baseName();
    // In the folder "card", "card3.svg" gives "3", while "card12.svg" and "card.svg" give an empty
    // id because the length has to differ by exactly one.
    if (base.startsWith(folder) && base.size() == folder.size() + 1)
        return base.right(1);
    return QString();
}

bool RVSVGMetaData::fileNameQualifiesAsCover() const
{
    // This is a prefix test, so in the folder "card" both "card0.svg" and "card01.svg" qualify.
    return baseName().startsWith(myFile.absoluteDir().dirName() + QLatin1Char('0'));
}

QStringList RVSVGMetaData::enrichProductNamesList(const QStringList &theCodes)
{
    return enrichProductNamesList(theCodes, myCompatibleMap);
}

QStringList RVSVGMetaData::enrichProductNamesList(const QStringList &theCodes,
                                                  const QMultiMap<QString, QString> &theMap)
{
    // The loop runs over theCodes and not over the growing result, so compatibility is followed
    // one step only: with A listed for B and B for C, the input A gives A and B, not C. The given
    // codes keep their order and stay in front, which anyConfiguredProduct-style lookups of the
    // first entry can rely on.
    QStringList result = theCodes;
    for (const QString &code : theCodes) {
        for (const QString &compatible : theMap.values(code)) {
            if (!result.contains(compatible))
                result.append(compatible);
        }
    }
    return result;
}

QMultiMap<QString, QString> RVSVGMetaData::fillCompatibleMap()
{
    // A multimap, because one key may have several rows; a plain map would keep only the last of
    // them.
    QMultiMap<QString, QString> map;
    for (const RVCompatibleProductTable::Row &row : RVCompatibleProductTable::ROWS)
        map.insert(QString::fromLatin1(row.myKey), QString::fromLatin1(row.myCompatible));
    return map;
}

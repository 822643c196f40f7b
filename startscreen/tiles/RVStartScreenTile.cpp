/*
 * Turns an XML tile element into a widget with children, recursively. A constructor calls
 * loadTile, which sets the geometry, counts the visible action tiles to choose a raster, and makes
 * a widget of each child; a child with an order id is filled from an object and a cell template
 * and becomes a tile of its own. Buttons are tied to actions through a signal mapper, and their
 * list may be shared between tiles so that labels can trigger them. Price helpers work out the
 * lowest price for a list of ids. The message of the day is fetched, checked, stored in a folder
 * and read back as such an object. The raster and the frame counter are static and shared by all
 * tiles until clearXMLContent resets them.
 */
#include "startscreen/tiles/RVStartScreenTile.h"

#include "apm/addons/RVProductAddOn.h"
#include "apm/addons/RVProductRegistryAddOns.h"
#include "apm/catalogue/RVProductAbstract.h"
#include "apm/prices/RVCurrencyConfig.h"
#include "apm/registry/RVProductRegistry.h"
#include "core/config/RVDirectoryConfig.h"
#include "core/config/RVVersionConfig.h"
#include "core/config/RVXMLLoader.h"
#include "core/files/RVErrorHistory.h"
#include "core/files/RVFileHandler.h"
#include "enums/RVDlpType.h"
#include "enums/RVProductTypeEnum.h"
#include "enums/RVStartScreenActionTypeEnum.h"
#include "enums/RVStartScreenTileType.h"
#include "guiwidgets/controls/RVHelpButton.h"
#include "guiwidgets/frame/RVGUIWidgetsConfig.h"
#include "guiwidgets/frame/RVOnlineHelpConfig.h"
#include "networking/result/RVNetworkingResult.h"
#include "networking/transfer/RVNetworkConnection.h"
#include "networking/transfer/RVNetworking.h"
#include "networkingvotx/actions/RVNetworkingFactory.h"
#include "networkingvotx/client/RVNetworkingAction.h"
#include "networkingvotx/client/RVNetworkingController.h"
#include "productbase/types/RVProductGroup.h"
#include "startscreen/actions/RVStartScreenActionBrowse.h"
#include "startscreen/actions/RVStartScreenActionBrowseLUNT.h"
#include "startscreen/actions/RVStartScreenActionCreate.h"
#include "startscreen/actions/RVStartScreenActionGoTo.h"
#include "startscreen/actions/RVStartScreenActionLoad.h"
#include "startscreen/actions/RVStartScreenActionNone.h"
#include "startscreen/frame/RVStartScreenController.h"
#include "startscreen/frame/RVStartScreenProductCodes.h"
#include "startscreen/log/RVStartScreenLog.h"
#include "startscreen/objects/RVStartScreenCellLayoutTemplate.h"
#include "startscreen/objects/RVStartScreenCellLayoutTemplateRegistry.h"
#include "startscreen/objects/RVStartScreenObject.h"
#include "startscreen/objects/RVStartScreenObjectRegistry.h"
#include "startscreen/texts/RVStartScreenTexts.h"
#include "startscreen/tiles/RVStartScreenTileLayout.h"
#include "startscreen/tiles/RVStartScreenTiledTabWidget.h"
#include "startscreen/widgets/RVButtonFotoSet.h"
#include "startscreen/widgets/RVMotDButtonType.h"
#include "startscreen/widgets/RVStartScreenFotoPuncher.h"
#include "startscreen/widgets/RVStartScreenLabel.h"
#include "startscreen/widgets/RVStartScreenPushButton.h"
#include "xml/dom/RVXMLBuilder.h"
#include "xml/dom/RVXMLParser.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSignalMapper>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// The largest int, so that std::min drops it as soon as a real price appears and no separate flag
// is needed. Check for it before adding to a price or showing one.
constexpr int NO_PRICE = std::numeric_limits<int>::max();
// Stands in for a missing or zero width or height, and is also the image size given to scrolled
// tiles.
constexpr double DEFAULT_WIDTH = 1024;
constexpr double DEFAULT_HEIGHT = 637;

// Held in a function rather than a global variable, so it exists whenever it is first asked for,
// whatever the order in which static objects are set up. While it is empty, today() uses the
// system's date.
std::function<QDate()> &dateSource()
{
    static std::function<QDate()> theSource;
    return theSource;
}

QDate today()
{
    return dateSource() ? dateSource()() : QDate::currentDate();
}

std::function<QDateTime()> &timeSource()
{
    static std::function<QDateTime()> theSource;
    return theSource;
}

QDateTime currentTime()
{
    return timeSource() ? timeSource()() : QDateTime::currentDateTime();
}

// When set, this function answers in place of the network controller in fetchMotd; its bool says
// whether a reply came.
std::function<bool(RVNetworkingResult *)> &motdRequest()
{
    static std::function<bool(RVNetworkingResult *)> theRequest;
    return theRequest;
}

const QString MOTD_TIME_FORMAT = QStringLiteral("yyyy-MM-ddThh:mm:ss");
constexpr int MOTD_DOWNLOAD_TIMEOUT_SECONDS = 60;

// Surrounding blanks are tolerated, but the rest must have exactly this shape: 2024-05-01T08:00:00
// is read, a bare 2024-05-01 gives an invalid time, which earlier() then ranks before every real
// one.
QDateTime motdTime(const QString &theText)
{
    return QDateTime::fromString(theText.trimmed(), MOTD_TIME_FORMAT);
}

// An empty or unparsable time is earlier than every real time.
bool earlier(const QDateTime &theFirst, const QDateTime &theSecond)
{
    // Two invalid times count as equal, so neither is earlier. A first message therefore wins over
    // a missing one through its valid change time, but not if its own time is unreadable too.
    if (!theFirst.isValid())
        return theSecond.isValid();
    return theSecond.isValid() && theFirst < theSecond;
}

// The server's addresses may only name web resources: a "file:" download would copy a local
// file into the message, a "javascript:" link would run in the host's browser.
bool isWebUrl(const QUrl &theUrl)
{
    // The host is required as well, since an address with a web scheme but no host still parses as
    // a URL.
    const QString scheme = theUrl.scheme().toLower();
    return theUrl.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
        !theUrl.host().isEmpty();
}

// Resolves links and dots and drops a trailing slash, which is what makes two paths comparable as
// text. A path that does not exist gives an empty string, so callers have to check for that before
// comparing.
QString canonicalFolder(const QString &thePath)
{
    return QFileInfo(thePath).canonicalFilePath();
}

// A number attribute; text that is no number, and not-a-number or infinity, count as 0.
double numberAttribute(const QDomElement &theElement, const QString &theName)
{
    bool converted = false;
    // Qt's number conversion accepts the words inf and nan, so a successful conversion alone does
    // not yet mean a usable size.
    const double value = theElement.attribute(theName).toFloat(&converted);
    return converted && std::isfinite(value) ? value : 0;
}

QString resourceFolder()
{
    return RVDirectoryConfig::instance()->resource(QStringLiteral("startscreen"), false);
}

QFileInfo resourceFile(const QString &theName)
{
    return QFileInfo(QDir(resourceFolder()).filePath(theName));
}

// A "MM-dd" day of theYear. 29 February stands for the last day of February, so that a
// period written with it also holds in the three years of four that have no such day.
QDate dayOfYear(int theYear, const QString &theDay)
{
    // Trace for \"02-29\": in 2024 the date parses and is returned as it is; in 2023 it does not,
    // and 28 February comes back. Other impossible days stay invalid, and scheduleTileValid then
    // hides the tile.
    const QDate day = QDate::fromString(QStringLiteral("%1-%2").arg(theYear, 4, 10, QLatin1Char('0')).arg(theDay),
                                        QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid() && theDay == QLatin1String("02-29"))
        return QDate(theYear, 2, 28);
    return day;
}

// Splits ids@frame@theme, the form createTileLayoutElement puts together as priceids. For
// \"A,B@oak@normal\" the captures are \"A,B\", \"oak\" and \"normal\". Frame and theme may be
// empty, but without two @ signs nothing matches and there is no price.
const QRegularExpression &priceIdsExpression()
{
    static const QRegularExpression theExpression(QStringLiteral("^(.*)@(.*)@(.*)$"));
    return theExpression;
}

// An unknown short cut gives an empty list, so callers can loop over it or take its size without
// asking first.
QList<RVProductAbstract *> groupProducts(const QString &theShortCut)
{
    const RVProductGroup group(RVStartScreenAbstract::productGroupForShortCut(theShortCut.toLower()));
    if (!group.isValid())
        return {};
    return RVProductRegistry::instance()->productsForProductGroup(group, true);
}

bool isGroupShortCut(const QString &theShortCut)
{
    return RVProductGroup(RVStartScreenAbstract::productGroupForShortCut(theShortCut.toLower())).isValid();
}

// The lowest price of one part of the price ids; NO_PRICE for none.
int partPrice(const QString &thePart, const QString &theFrame)
{
    // One part can mean three things, tried in this order: a book code, the short cut of a product
    // group, a single product's id. The first that fits decides, even when it then yields no
    // price.
    const RVProductRegistry *registry = RVProductRegistry::instance();
    const QString book = RVStartScreenProductCodes::bookCode(thePart, false);
    if (!book.isEmpty()) {
        const RVProductAbstract *product = registry->product(book);
        return product ? product->minPrice(false) : NO_PRICE;
    }
    if (isGroupShortCut(thePart)) {
        int lowest = NO_PRICE;
        // A group's price is that of its cheapest ordinary product. Add-ons and deprecated
        // products are left out, as they would pull the price below what can be ordered on its
        // own.
        for (const RVProductAbstract *product : groupProducts(thePart))
            if (!product->isAddOn() && !product->isDeprecated())
                lowest = std::min(lowest, product->minPrice(false));
        return lowest;
    }
    const RVProductAbstract *product = registry->product(thePart);
    if (!product)
        return NO_PRICE;
    const int price = product->minPrice(false);
    if (theFrame.isEmpty() || price == NO_PRICE)
        return price;
    // With a frame in the price ids, the cheapest matching frame is added to the product's price.
    // If none is found the whole part has no price, since the bare product's price would be too
    // low for a framed one.
    int frame = NO_PRICE;
    for (const RVProductAbstract *addOn : RVProductRegistryAddOns::instance()->findFrames(product->articleID()))
        frame = std::min(frame, addOn->minPrice(false));
    if (frame == NO_PRICE)
        return NO_PRICE;
    // Added in 64 bits because two large int prices could overflow. 1999 and 500 give 2499; a sum
    // that reaches NO_PRICE is reported as no price instead of wrapping round.
    const qint64 sum = qint64(price) + frame;
    return sum < NO_PRICE ? int(sum) : NO_PRICE;
}

// A text of the start-screen table keeps its markup; a key the table lacks (a server's text
// in a message-of-the-day cell) is shown as it is written.
QString tableText(const QString &theKey)
{
    // The lookup hands back the key itself when it has no entry, so equality is the sign of a
    // missing text. Only such a text is escaped; escaping a table text would show its tags as
    // characters.
    const QString text = RVStartScreenTexts::instance()->startScreenName(theKey);
    return text == theKey ? theKey.toHtmlEscaped() : text;
}

} // namespace

// Shared by all tiles, since the raster is the same for each of them. The flag beside it, not the
// document, tells whether it has to be read.
QDomDocument RVStartScreenTile::myLayoutRasterSet;
bool RVStartScreenTile::myLayoutRasterSetLoaded = false;
// Runs on across all tiles and numbers the frame cells as they are created, so that two frames on
// different tiles get different numbers.
int RVStartScreenTile::myCellNo = 0;

// Makes an empty tile: nothing is loaded here, so it has no layout, no elements and no tab
// position, and the action count stays at -1.
RVStartScreenTile::RVStartScreenTile(QWidget *theParent, int theSidePos, int theDepth)
    : RVStartScreenAbstract(nullptr, theParent)
    , myMapper(new QSignalMapper(this))
    , myButtons(nullptr)
    , myContentElement(nullptr)
    , mySidePos(theSidePos)
    , myTabPos(-1)
    , myActionTileCount(-1)
    , myNestedTileIndex(-1)
    , myShowInfoButton(false)
    , mySlideShow(false)
    , mySlideShowLabel(nullptr)
    , myDepth(theDepth)
    , myNoPaint(false)
    , myScheduleSlotUsed(false)
    , myScrollHeight(0)
{
}

// Builds a cell: position and size come from theTileElement, the children from theContentElement.
// loadTile reads both while the constructor runs, so the caller may pass pointers to local
// elements.
RVStartScreenTile::RVStartScreenTile(QWidget *theParent, int theScrollHeight, const QDomElement *theTileElement,
                                     QDomElement *theContentElement, unsigned theSidePos, unsigned theTabPos,
                                     bool theSlideShow, bool theInfoButton, const QStringList &theImages,
                                     QList<RVStartScreenPushButton *> *theButtons, const QString &theTarget)
    : RVStartScreenAbstract(nullptr, theParent)
    , myMapper(new QSignalMapper(this))
    , myButtons(theButtons)
    , myContentElement(theContentElement)
    , mySidePos(theSidePos)
    , myTabPos(theTabPos)
    , myActionTileCount(-1)
    , myNestedTileIndex(-1)
    , myShowInfoButton(theInfoButton)
    , mySlideShow(theSlideShow)
    , myImages(theImages)
    , mySlideShowLabel(nullptr)
    , myDepth(-1)
    , myNoPaint(false)
    , myTarget(theTarget)
    , myScheduleSlotUsed(false)
    , myScrollHeight(theScrollHeight)
{
    // Gives the cell a button list even when the parent shares none, so a label in the cell can
    // look there for the button it triggers.
    if (!myButtons && myContentElement)
        myButtons = &myOwnButtons;
    loadTile(*theTileElement);
    // The content element lives only while the constructor runs.
    myContentElement = nullptr;
}

// Builds a tile whose geometry and children come from one and the same element. A shared button
// list is used as passed and may be null; createProductLayoutElement then switches to the tile's
// own list at the first button. The list's owner has to outlive this tile.
RVStartScreenTile::RVStartScreenTile(QWidget *theParent, int theScrollHeight, const QDomElement *theTileElement,
                                     unsigned theSidePos, unsigned theTabPos, int theDepth, bool theSlideShow,
                                     bool theInfoButton, const QStringList &theImages,
                                     QList<RVStartScreenPushButton *> *theButtons, const QString &theTarget,
                                     const QString &theProducts)
    : RVStartScreenAbstract(nullptr, theParent)
    , myMapper(new QSignalMapper(this))
    , myButtons(theButtons)
    , myContentElement(nullptr)
    , mySidePos(theSidePos)
    , myTabPos(theTabPos)
    , myActionTileCount(-1)
    , myNestedTileIndex(-1)
    , myShowInfoButton(theInfoButton)
    , mySlideShow(theSlideShow)
    , myImages(theImages)
    , mySlideShowLabel(nullptr)
    , myDepth(theDepth)
    , myNoPaint(false)
    , myTarget(theTarget)
    , myProducts(theProducts)
    , myScheduleSlotUsed(false)
    , myScrollHeight(theScrollHeight)
{
    loadTile(*theTileElement);
}

RVStartScreenTile::~RVStartScreenTile() = default;

void RVStartScreenTile::raiseProduct(int theSidePos, int theTabPos)
{
    for (QWidget *element : qAsConst(myElements))
        if (auto *tile = qobject_cast<RVStartScreenTile *>(element))
            tile->raiseProduct(theSidePos, theTabPos);
}

// The order matters: geometry and layout first, then the count of action tiles, then the raster
// chosen by that count, and only then the children, because each child with an order id looks up
// its place in that raster.
bool RVStartScreenTile::loadTile(const QDomElement &theTileElement)
{
    const double x = numberAttribute(theTileElement, QStringLiteral("xpos"));
    const double y = numberAttribute(theTileElement, QStringLiteral("ypos"));
    double width = numberAttribute(theTileElement, QStringLiteral("width"));
    double height = numberAttribute(theTileElement, QStringLiteral("height"));
    // Zero covers an absent attribute, text that is no number, and a written 0 alike, since
    // numberAttribute returns 0 for all of them.
    if (width == 0)
        width = DEFAULT_WIDTH;
    if (height == 0)
        height = DEFAULT_HEIGHT;
    setRect(QRectF(x, y, width, height));
    const QRectF placed = RVStartScreenObjectInfo::rect();
    using Layout = RVStartScreenTileLayout;
    setGeometry(Layout::rounded(placed.x()), Layout::rounded(placed.y()), Layout::rounded(placed.width()),
                Layout::rounded(placed.height()));
    auto *layout = new RVStartScreenTileLayout(this);
    layout->setReferenceSize(QSize(Layout::truncated(width), Layout::truncated(height)));

    myActionTileCount = 0;
    myNestedTileIndex = 0;
    myScheduleSlotUsed = false;
    myLastScheduleId.clear();
    // A cell takes its children from the interpreted template, other tiles from their own element.
    // The count below has to run over this same source.
    const QDomElement source = myContentElement ? *myContentElement : theTileElement;
    myActionTileCount = countActionTiles(source);

    readCellSet();
    const QString layoutName = theTileElement.attribute(QStringLiteral("layout"));
    // A named layout wins. Otherwise the number of visible action tiles selects the entry: with
    // four of them, the one with count=\"4\". Without any match the raster list stays empty and
    // the cells fall back to default values.
    const QDomElement entry = layoutName.isEmpty()
        ? findChildWithAttribute(myLayoutRasterSet, QStringLiteral("count"), QString::number(myActionTileCount))
        : findChildWithAttribute(myLayoutRasterSet, QStringLiteral("name"), layoutName);
    const QDomNodeList rasterTiles = entry.isNull() ? QDomNodeList() : entry.elementsByTagName(QStringLiteral("tile"));

    for (QDomNode node = source.firstChild(); !node.isNull(); node = node.nextSibling()) {
        // A member rather than a local, because createTileLayoutElement may replace it with the
        // raster tile.
        myCurrentElement = node.toElement();
        QWidget *widget = createLayoutElement(myCurrentElement, theTileElement, rasterTiles, this);
        if (!widget)
            continue;
        // Built after the widget on purpose: for a cell, myCurrentElement now holds the raster's
        // element, so the layout takes the place from the raster and not from the element in the
        // source.
        RVStartScreenObjectInfo info(myCurrentElement, widget);
        layout->addWidget(widget, info);
        myElements.append(widget);
        // A tab widget takes the rest of the element over.
        if (qobject_cast<RVStartScreenTiledTabWidget *>(widget))
            break;
    }
    // One connection serves all buttons: the mapper sends the action object registered for the
    // clicked button.
    connect(myMapper, &QSignalMapper::mappedObject, this, &RVStartScreenTile::performAction);
    return true;
}

// Looks only at direct tile children and builds nothing; the result picks the raster. A tile
// without an order id merely groups others and does not count. When a rule for showing tiles
// changes in createTileLayoutElement, this count needs a look too, or the raster has places too
// many or too few.
int RVStartScreenTile::countActionTiles(const QDomElement &theSource) const
{
    int count = 0;
    QString lastScheduleId;
    for (QDomElement child = theSource.firstChildElement(QStringLiteral("tile")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("tile"))) {
        const QString orderId = child.attribute(QStringLiteral("orderid"));
        if (orderId.isEmpty())
            continue;
        // A missing type means create, the same default as in createTileLayoutElement.
        const RVStartScreenActionTypeEnum type = EnumHelper::decodeStartScreenActionTypeEnum(child.attribute(
            QStringLiteral("type"), EnumHelper::encodeExclusiveStartScreenActionTypeEnum(START_SCREEN_ACTION_CREATE)));
        switch (type) {
        case START_SCREEN_ACTION_CREATE:
        case START_SCREEN_ACTION_GOTO:
            count += canExecute(orderId, child.attribute(QStringLiteral("frame"))) ? 1 : 0;
            break;
        case START_SCREEN_ACTION_OPEN:
        case START_SCREEN_ACTION_INFO:
            ++count;
            break;
        case START_SCREEN_ACTION_SCHEDULE: {
            const QString scheduleId = child.attribute(QStringLiteral("scheduleID"));
            // Tiles in sequence with one scheduleID compete for a single place. If three share an
            // id and two are valid today, they add 1: the first valid one sets lastScheduleId and
            // the next is passed over.
            if (scheduleId != lastScheduleId && scheduleTileValid(child)) {
                ++count;
                lastScheduleId = scheduleId;
            }
            break;
        }
        case START_SCREEN_ACTION_LUNT:
            count += canBrowseLUNT(child.attribute(QStringLiteral("browse"))) ? 1 : 0;
            break;
        default:
            break;
        }
    }
    return count;
}

// Null means that the child takes no place and loadTile goes on with the next. Text and comment
// nodes arrive here as null elements and end the same way.
QWidget *RVStartScreenTile::createLayoutElement(const QDomElement &theElement, const QDomElement &theTileElement,
                                                const QDomNodeList &theRasterTiles, QWidget *theParent)
{
    if (theElement.isNull())
        return nullptr;
    switch (EnumHelper::decodeStartScreenTileType(theElement.tagName())) {
    case START_SCREEN_TILE_PRODUCT:
        return createProductLayoutElement(theElement, theParent);
    case START_SCREEN_TILE_INFOBUTTON:
        return createInfoButtonLayoutElement(theElement, theParent);
    case START_SCREEN_TILE_SLIDESHOW_NEXT:
    case START_SCREEN_TILE_SLIDESHOW_PREV:
        return createSlideShowLayoutElement(theElement, theParent);
    case START_SCREEN_TILE_LABEL:
    case START_SCREEN_TILE_PRODUCTIMAGE:
        return createLabelLayoutElement(theElement, theParent);
    case START_SCREEN_TILE_FRAME:
        return new RVStartScreenFotoPuncher(theParent, theElement, myCellNo++);
    // Both kinds of tab widget get the whole tile element instead of this child, as they read the
    // remaining entries themselves; this is why loadTile stops after one. A button row counts one
    // side position further at the same depth, a tab row keeps the position and goes one level
    // deeper.
    case START_SCREEN_TILE_BUTTON:
        return new RVStartScreenTiledTabWidget(theParent, &theTileElement, int(mySidePos + 1), myDepth);
    case START_SCREEN_TILE_TAB:
        return new RVStartScreenTiledTabWidget(theParent, &theTileElement, int(mySidePos), myDepth + 1);
    case START_SCREEN_TILE_TILE:
        return createTileLayoutElement(theElement, theRasterTiles, theParent);
    default:
        return nullptr;
    }
}

void RVStartScreenTile::readCellSet()
{
    // The flag is set only after a successful read, so a missing or broken file is tried again
    // with the next tile, while a good one is read once.
    if (myLayoutRasterSetLoaded)
        return;
    const QString path = RVDirectoryConfig::instance()->resource(QStringLiteral("startscreen/layoutraster.xml"), false);
    QDomDocument raster;
    XmlError error;
    if (!readXmlFile(path, &raster, &error)) {
        // An empty message tells that the file could not be read at all; a parser's message comes
        // with line and column.
        if (error.message.isEmpty())
            qCDebug(rvStartScreenLog).noquote()
                << QStringLiteral("Layout-Raster-XML Datei \"%1\"für die Startseite wurde nicht gefunden!").arg(path);
        else
            qCDebug(rvStartScreenLog).noquote()
                << QStringLiteral("Layout-Raster-XML Datei \"%1\" Fehler in Zeile %2, Spalte %3: %4")
                       .arg(path)
                       .arg(error.line)
                       .arg(error.column)
                       .arg(error.message);
        return;
    }
    myLayoutRasterSet = raster;
    myLayoutRasterSetLoaded = true;
}

// Goes depth first in document order and returns the first match, or a null element. A missing
// attribute reads as an empty string, so an empty theValue matches the first element that lacks
// the attribute.
QDomElement RVStartScreenTile::findChildWithAttribute(const QDomNode &theNode, const QString &theName,
                                                      const QString &theValue) const
{
    for (QDomElement child = theNode.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.attribute(theName) == theValue)
            return child;
        const QDomElement found = findChildWithAttribute(child, theName, theValue);
        if (!found.isNull())
            return found;
    }
    return QDomElement();
}

// Both values have to be on the same element; a match split over parent and child does not count.
QDomElement RVStartScreenTile::findChildWithAttribute(const QDomNode &theNode, const QString &theName1,
                                                      const QString &theValue1, const QString &theName2,
                                                      const QString &theValue2) const
{
    for (QDomElement child = theNode.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.attribute(theName1) == theValue1 && child.attribute(theName2) == theValue2)
            return child;
        const QDomElement found = findChildWithAttribute(child, theName1, theValue1, theName2, theValue2);
        if (!found.isNull())
            return found;
    }
    return QDomElement();
}

// The start day belongs to the period, the end day does not: from 05-01 to 05-10 the tile is last
// shown on 9 May. Both dates are placed in the current year first and then moved if the period
// crosses New Year.
bool RVStartScreenTile::scheduleTileValid(const QDomElement &theElement) const
{
    if (!theElement.hasAttribute(QStringLiteral("startdate")) || !theElement.hasAttribute(QStringLiteral("enddate")))
        return false;
    const QDate now = today();
    QDate start = dayOfYear(now.year(), theElement.attribute(QStringLiteral("startdate")));
    QDate end = dayOfYear(now.year(), theElement.attribute(QStringLiteral("enddate")));
    if (!start.isValid() || !end.isValid())
        return false;
    // Example 12-01 to 01-06. On 3 January 2025 the end still lies ahead, so the start moves back
    // to 1 December 2024; on 10 December 2025 the start has passed, so the end moves on to 6
    // January 2026. On a day in June neither holds and the tile stays hidden.
    if (end <= start) {
        // The period wraps over the year's end.
        if (now <= end)
            start = dayOfYear(now.year() - 1, theElement.attribute(QStringLiteral("startdate")));
        else if (now >= start)
            end = dayOfYear(now.year() + 1, theElement.attribute(QStringLiteral("enddate")));
        else
            return false;
    }
    return start <= now && now < end;
}

// Applies to all tiles, as the source is static. An empty function brings the system's date back.
void RVStartScreenTile::setDateSource(const std::function<QDate()> &theSource)
{
    dateSource() = theSource;
}

void RVStartScreenTile::setTimeSource(const std::function<QDateTime()> &theSource)
{
    timeSource() = theSource;
}

void RVStartScreenTile::setMotdRequest(const std::function<bool(RVNetworkingResult *)> &theRequest)
{
    motdRequest() = theRequest;
}

// Makes the next tile read everything afresh. The old raster document stays in place until a new
// one has been parsed, so a failed reread goes on using the former layout. Frame numbers start
// again at 0.
void RVStartScreenTile::clearXMLContent()
{
    RVStartScreenObjectRegistry::instance()->update();
    RVStartScreenCellLayoutTemplateRegistry::instance()->update();
    myLayoutRasterSetLoaded = false;
    myCellNo = 0;
}

QWidget *RVStartScreenTile::createProductLayoutElement(const QDomElement &theElement, QWidget *theParent)
{
    // The button appears only when each of its picture files exists. An empty list counts as not
    // shown, because all_of would be true for it.
    const QStringList names = buttonFileNames(theElement.attribute(QStringLiteral("buttonimg")), 3);
    const bool shown = !names.isEmpty() && std::all_of(names.cbegin(), names.cend(), [](const QString &theName) {
        return resourceFile(theName).exists();
    });
    // A hidden product is still offered: the host may raise its tile.
    for (const QString &id : theElement.attribute(QStringLiteral("id")).split(QLatin1Char(','), Qt::SkipEmptyParts))
        controller()->registerProduct(id, int(mySidePos), int(myTabPos));
    if (!shown)
        return nullptr;
    // A fresh action has no parent; making the tile its parent ties its life to the tile, and thus
    // to the mapper that refers to it.
    RVStartScreenAction *action = createAction(theElement);
    action->setParent(this);
    RVStartScreenPushButton *button = buildStartScreenPushButton(theParent, theElement);
    // The tile's own list gets the button in any case. The shared list, if it is a different one,
    // gets it too, so labels in other tiles with that list can trigger it. Comparing the two
    // pointers avoids entering the button twice.
    myOwnButtons.append(button);
    if (!myButtons)
        myButtons = &myOwnButtons;
    if (myButtons != &myOwnButtons)
        myButtons->append(button);
    if (action->canExecute()) {
        connect(button, &QPushButton::clicked, myMapper, QOverload<>::of(&QSignalMapper::map));
        myMapper->setMapping(button, action);
    } else {
        // Keeps its place in the layout.
        button->hide();
    }
    return button;
}

RVStartScreenPushButton *RVStartScreenTile::buildStartScreenPushButton(QWidget *theParent,
                                                                       const QDomElement &theElement)
{
    auto *button = new RVStartScreenPushButton(theParent);
    const QStringList names = buttonFileNames(theElement.attribute(QStringLiteral("buttonimg")), 3);
    // The three names stand for normal, hovered and pressed, in that order. With fewer than three
    // the button is built without pictures.
    if (names.size() > 2) {
        auto *images = new RVButtonFotoSet();
        images->setSize(RVXMLParser::readSize(theElement));
        images->setNormal(resourceFile(names.at(0)));
        images->setMouseOver(resourceFile(names.at(1)));
        images->setDown(resourceFile(names.at(2)));
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        button->setImages(images);
    }
    if (theElement.tagName() == QLatin1String("SlideshowPrev"))
        button->setToolTip(tr("Zeige vorheriges Produktbeispiel"));
    else if (theElement.tagName() == QLatin1String("SlideshowNext"))
        button->setToolTip(tr("Zeige nächstes Produktbeispiel"));
    button->setObjectName(QStringLiteral("RVStartScreenPushButton_") + theElement.attribute(QStringLiteral("id")));
    return button;
}

QWidget *RVStartScreenTile::createSlideShowLayoutElement(const QDomElement &theElement, QWidget *theParent)
{
    // The arrows act on the label made from a ProductImage element, so that element has to come
    // before them in the XML; otherwise no label is known yet and the arrow is left out. The same
    // goes for a product with a single picture.
    if (!mySlideShowLabel || !mySlideShow)
        return nullptr;
    RVStartScreenPushButton *button = buildStartScreenPushButton(theParent, theElement);
    if (theElement.tagName() == QLatin1String("SlideshowPrev"))
        connect(button, &QPushButton::clicked, mySlideShowLabel, &RVStartScreenLabel::prevImage);
    else if (theElement.tagName() == QLatin1String("SlideshowNext"))
        connect(button, &QPushButton::clicked, mySlideShowLabel, &RVStartScreenLabel::nextImage);
    return button;
}

RVStartScreenLabel *RVStartScreenTile::createLabelLayoutElement(const QDomElement &theElement, QWidget *theParent)
{
    auto *label = new RVStartScreenLabel(theParent, theElement);
    label->setObjectName(theElement.attribute(QStringLiteral("image")));
    // Only a ProductImage label gets the list of pictures and becomes the target of the arrows.
    // Other labels keep the one picture of their element.
    if (EnumHelper::decodeStartScreenTileType(theElement.tagName()) == START_SCREEN_TILE_PRODUCTIMAGE && mySlideShow) {
        label->setImages(myImages);
        mySlideShowLabel = label;
    }
    // Looks at the buttons known so far: a label gets the hand here only if a button was created
    // before it. The click itself is decided later, in labelClicked.
    if (myButtons && !myButtons->isEmpty())
        label->setCursor(Qt::PointingHandCursor);
    connect(label, &RVStartScreenLabel::clicked, this, &RVStartScreenTile::labelClicked);
    connect(label, &RVStartScreenLabel::entered, this, &RVStartScreenTile::labelEntered);
    connect(label, &RVStartScreenLabel::leaved, this, &RVStartScreenTile::labelLeaved);
    return label;
}

// Null, and thus no place in the layout, when the tile wants no info button or when headline or
// description is missing. The widget is created last, so these early returns leave no stray child
// behind.
QWidget *RVStartScreenTile::createInfoButtonLayoutElement(const QDomElement &theElement, QWidget *theParent)
{
    if (!myShowInfoButton)
        return nullptr;
    QIcon icon;
    const QStringList names = buttonFileNames(theElement.attribute(QStringLiteral("buttonimg")), 3);
    if (names.size() > 2) {
        icon.addFile(resourceFile(names.at(0)).absoluteFilePath(), QSize(), QIcon::Normal, QIcon::Off);
        icon.addFile(resourceFile(names.at(1)).absoluteFilePath(), QSize(), QIcon::Active, QIcon::Off);
        icon.addFile(resourceFile(names.at(2)).absoluteFilePath(), QSize(), QIcon::Selected, QIcon::Off);
    }
    const QDomElement headline = theElement.firstChildElement(QStringLiteral("headline"));
    const QDomElement description = theElement.firstChildElement(QStringLiteral("description"));
    if (headline.isNull() || description.isNull())
        return nullptr;
    const QString products = theElement.attribute(QStringLiteral("products"));
    const int price = minPriceForProducts(products);
    const QString intro = minPriceIntroForProducts(products);
    const QString headlineText = tableText(headline.text());
    const QString descriptionText = tableText(description.text());

    QString link;
    const QUrl information = RVOnlineHelpConfig::instance()->productIdToFurtherInformationUrl(products);
    // Both values go in with one arg call, which replaces in a single pass. With two chained
    // calls, a percent escape such as %20 in the encoded address would be taken for a placeholder.
    // The address is escaped because its & signs stand in an attribute.
    if (information.isValid())
        link = QStringLiteral("<a style=\"color:silver\"href=\"%1\"> %2</a>")
                   .arg(information.toString(QUrl::FullyEncoded).toHtmlEscaped(), tr("Weitere Informationen"));
    QString priceText;
    // Zero and NO_PRICE both leave the price line empty; from one cent upwards it is shown with
    // its intro in front.
    if (price >= 1 && price < NO_PRICE)
        priceText =
            tr("%1 %2<sup>*</sup>").arg(intro, RVCurrencyConfig::instance()->fullText(price, true, false, false));
    // Joined with plus signs rather than arg, so a percent sign in a table text or in the link
    // stays untouched. Headline and description were made ready for HTML by tableText and must not
    // be escaped again.
    const QString html =
        QStringLiteral("<div style=\" margin:0px; font-family:'Lucida Grande'; font-size:13pt; font-weight:600; "
                       "font-style:normal; \"><div align=\"left\"  style=\" margin:0px; \">") +
        headlineText + QStringLiteral("</div><div align=\"left\"  style=\" margin:0px; font-weight:400;\">") +
        descriptionText + QStringLiteral("</div><div align=\"center\"  style=\" margin:0px; font-weight:400;\">") +
        link + QStringLiteral("</div><div align=\"right\" style=\" margin:0px;vertical-align:bottom;\">") + priceText +
        QStringLiteral("</div></div>");

    const QDomElement video = theElement.firstChildElement(QStringLiteral("videohelpid"));
    const QString videoHelp = video.isNull() || video.text().isEmpty()
        ? QString()
        : RVStartScreenTexts::instance()->startScreenName(video.text());

    auto *button = new RVHelpButton(theParent, icon);
    connect(button, &RVHelpButton::videoLinkClicked, controller(),
            &RVStartScreenControllerAbstract::pleaseOpenVideoHelpBrowser);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    button->setHtml(html, videoHelp);
    button->setPopUpID(headlineText);
    return button;
}

// Always returns an object, never null: an unknown action gives one that stands for nothing to do.
// The caller has to take ownership.
RVStartScreenAction *RVStartScreenTile::createAction(const QDomElement &theElement)
{
    switch (EnumHelper::decodeStartScreenActionTypeEnum(theElement.attribute(QStringLiteral("action")))) {
    case START_SCREEN_ACTION_CREATE:
        return createCreateAction(theElement);
    case START_SCREEN_ACTION_OPEN:
        return new RVStartScreenActionLoad();
    case START_SCREEN_ACTION_INFO:
        return createBrowseAction(theElement);
    case START_SCREEN_ACTION_GOTO:
        return createGoToAction(theElement);
    case START_SCREEN_ACTION_LUNT:
        return createBrowseLUNTAction(theElement);
    default:
        return new RVStartScreenActionNone();
    }
}

RVStartScreenAction *RVStartScreenTile::createCreateAction(const QDomElement &theElement)
{
    const QString ids = theElement.attribute(QStringLiteral("id"));
    QString theme = theElement.attribute(QStringLiteral("theme"));
    const QString frame = theElement.attribute(QStringLiteral("frame"));
    // The assistant is on unless the attribute says something other than true; upper and lower
    // case make no difference.
    const bool useAssistent = theElement.attribute(QStringLiteral("useAssistent"), QStringLiteral("true"))
                                  .compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    const RVDlpType downloads = EnumHelper::decodeDlpType(theElement.attribute(QStringLiteral("startDownloadPortal")));
    // Collects the ids as a comma list that grows with each create action, so after \"A\" and
    // \"B,C\" an empty list reads \",A,B,C\". The leading comma is part of the format, and whoever
    // splits it has to skip empty parts.
    myProducts += QLatin1Char(',') + ids;
    for (const QString &id : ids.split(QLatin1Char(','), Qt::SkipEmptyParts))
        controller()->registerProduct(id, int(mySidePos), int(myTabPos));
    if (theme.isEmpty())
        theme = QStringLiteral("normal");
    return new RVStartScreenActionCreate(ids, theme, useAssistent, frame, downloads);
}

RVStartScreenAction *RVStartScreenTile::createGoToAction(const QDomElement &theElement)
{
    return new RVStartScreenActionGoTo(theElement.attribute(QStringLiteral("target")));
}

RVStartScreenAction *RVStartScreenTile::createBrowseAction(const QDomElement &theElement)
{
    return new RVStartScreenActionBrowse(theElement.attribute(QStringLiteral("target")));
}

RVStartScreenAction *RVStartScreenTile::createBrowseLUNTAction(const QDomElement &theElement)
{
    return new RVStartScreenActionBrowseLUNT(theElement.attribute(QStringLiteral("target")));
}

// For \"A,B@@normal\" both ids are priced without a frame and the lower price wins. Ids without a
// price return NO_PRICE and so drop out of the minimum; if none has one, or the text does not
// match, NO_PRICE is the result.
int RVStartScreenTile::minPriceForProducts(const QString &thePriceIds)
{
    const QRegularExpressionMatch match = priceIdsExpression().match(thePriceIds);
    if (!match.hasMatch())
        return NO_PRICE;
    int lowest = NO_PRICE;
    for (const QString &part : match.captured(1).split(QLatin1Char(',')))
        lowest = std::min(lowest, partPrice(part, match.captured(2)));
    return lowest;
}

QString RVStartScreenTile::minPriceIntroForProducts(const QString &thePriceIds)
{
    const QRegularExpressionMatch match = priceIdsExpression().match(thePriceIds);
    if (!match.hasMatch())
        return QString();
    const QString ids = match.captured(1);
    // The German word for \"from\" is put before a price that is only the lowest of several: with
    // two or more ids, a group of more than one product, a book, or a product that can take
    // add-ons. Otherwise the price is final and no word is returned.
    if (ids.split(QLatin1Char(',')).size() >= 2 || groupProducts(ids).size() > 1 ||
        ids.startsWith(QLatin1String(RVProductCode::BookPrefix)) || areAddOnsPossibleForProducts(ids))
        return tr("ab");
    return QString();
}

// One id with possible add-ons is enough. Ids the registry does not know are passed over.
bool RVStartScreenTile::areAddOnsPossibleForProducts(const QString &theIds)
{
    for (const QString &part : theIds.split(QLatin1Char(','))) {
        const RVProductAbstract *product = RVProductRegistry::instance()->product(part);
        if (product && product->isPagevoProduct() &&
            !RVProductRegistryAddOns::instance()->possibleAddOns(product->articleID()).isEmpty())
            return true;
    }
    return false;
}

// Reached through the mapper when a button is clicked. The mapper hands over a plain QObject,
// hence the cast before the action runs.
void RVStartScreenTile::performAction(QObject *theAction)
{
    if (auto *action = qobject_cast<RVStartScreenAction *>(theAction))
        action->execute();
}

// A click on the picture acts like a click on the first button of the list, which may belong to
// another tile when the list is shared. From there it goes through the mapper to performAction
// like a real click.
void RVStartScreenTile::labelClicked()
{
    if (myButtons && !myButtons->isEmpty())
        myButtons->first()->emitClicked();
}

void RVStartScreenTile::labelEntered()
{
}

void RVStartScreenTile::labelLeaved()
{
}

// An element without an order id becomes a plain nested tile. One with an order id is first
// checked for being shown, then joined from its object, its raster place and a cell template.
// Either kind is wrapped in a scroll area when its height asks for it. Null means not shown.
QWidget *RVStartScreenTile::createTileLayoutElement(const QDomElement &theElement, const QDomNodeList &theRasterTiles,
                                                    QWidget *theParent)
{
    QString orderId = theElement.attribute(QStringLiteral("orderid"));
    const QString browse = theElement.attribute(QStringLiteral("browse"));
    const QString frame = theElement.attribute(QStringLiteral("frame"));
    const QString theme = theElement.attribute(QStringLiteral("theme"));
    bool converted = false;
    int scrollHeight = theElement.attribute(QStringLiteral("scrolly")).toInt(&converted);
    if (!converted)
        scrollHeight = 0;
    // The value is a percentage of the visible height, so up to 100 there is nothing to scroll.
    const bool scrolled = scrollHeight > 100;
    // Called only once it is certain that the tile will be shown. An area created earlier would
    // stay behind as an empty child of theParent when one of the checks returns null.
    const auto makeParent = [&]() -> QWidget * {
        if (!scrolled)
            return theParent;
        auto *area = new QScrollArea(theParent);
        area->setFrameShape(QFrame::NoFrame);
        area->setWidgetResizable(true);
        return area;
    };

    RVStartScreenTile *nested = nullptr;
    QWidget *parent = nullptr;
    if (orderId.isEmpty()) {
        parent = makeParent();
        nested =
            new RVStartScreenTile(parent, scrollHeight, &theElement, unsigned(mySidePos), unsigned(myTabPos), myDepth,
                                  mySlideShow, myShowInfoButton, myImages, myButtons, myTarget, myProducts);
    } else {
        int type = EnumHelper::decodeStartScreenActionTypeEnum(theElement.attribute(
            QStringLiteral("type"), EnumHelper::encodeExclusiveStartScreenActionTypeEnum(START_SCREEN_ACTION_CREATE)));
        const QString scheduleId = theElement.attribute(QStringLiteral("scheduleID"));
        // A new schedule id opens a new place. Within one id the first valid tile takes it, and
        // those after it return null.
        if (scheduleId != myLastScheduleId)
            myScheduleSlotUsed = false;
        QString target = browse;
        RVStartScreenObject motdObject;
        if (type == START_SCREEN_ACTION_SCHEDULE) {
            if (myScheduleSlotUsed || !scheduleTileValid(theElement))
                return nullptr;
            myScheduleSlotUsed = true;
            myLastScheduleId = scheduleId;
            // The check has to come before the read: it may fetch a newer message, replace the
            // stored one or delete it. If it fails, the tile falls back to the action written in
            // its own element.
            if (theElement.attribute(QStringLiteral("motd")) == QLatin1String("1") && checkMotdXMLFile()) {
                const QDomDocument message = readMotdDocument();
                motdObject =
                    RVStartScreenObject(message.documentElement().firstChildElement(QStringLiteral("content")));
                // The message's button decides what the tile does. An edit button turns it into a
                // create tile for the message's product, a browse button uses the product's id as
                // target, a link button uses the web address. For any other button the type stays
                // schedule, and the tile is shown without one of these actions.
                switch (RVMotDButtonType(motdObject.value(QStringLiteral("button_type"))).value()) {
                case MOTD_BUTTON_TYPE_EDIT:
                    type = START_SCREEN_ACTION_CREATE;
                    orderId = motdObject.value(QStringLiteral("id"));
                    break;
                case MOTD_BUTTON_TYPE_BROWSE:
                    type = START_SCREEN_ACTION_GOTO;
                    target = motdObject.value(QStringLiteral("id"));
                    break;
                case MOTD_BUTTON_TYPE_LINK:
                    type = START_SCREEN_ACTION_INFO;
                    target = motdObject.value(QStringLiteral("external_url"));
                    break;
                default:
                    break;
                }
            } else {
                type = EnumHelper::decodeStartScreenActionTypeEnum(theElement.attribute(
                    QStringLiteral("action"),
                    EnumHelper::encodeExclusiveStartScreenActionTypeEnum(START_SCREEN_ACTION_GOTO)));
            }
        } else {
            // A tile of another type ends the run of schedule tiles and frees the place.
            myScheduleSlotUsed = false;
        }

        bool shown = false;
        switch (type) {
        // A create tile has to name something that can be ordered. For a message with an edit
        // button, orderId is by now the product from the message, so that one is checked.
        case START_SCREEN_ACTION_CREATE:
            shown = canExecute(orderId, frame);
            break;
        case START_SCREEN_ACTION_LUNT:
            shown = canBrowseLUNT(browse);
            break;
        case START_SCREEN_ACTION_OPEN:
        case START_SCREEN_ACTION_INFO:
        case START_SCREEN_ACTION_GOTO:
        case START_SCREEN_ACTION_SCHEDULE:
            shown = true;
            break;
        default:
            break;
        }
        if (!shown)
            return nullptr;

        myTarget.clear();
        const RVStartScreenObject emptyObject;
        const RVStartScreenObject *object = &motdObject;
        // The message's object comes first, then the registry's entry for id, theme and frame. The
        // empty object at the end keeps the pointer valid, so the code below needs no null checks.
        if (object->isNull()) {
            object = RVStartScreenObjectRegistry::instance()->findObject(orderId, theme, frame);
            if (!object)
                object = &emptyObject;
        }
        // The index moves on only for tiles that are shown, so a hidden one leaves no gap in the
        // raster. Past the end of the list the element is null and its attributes are empty, which
        // makes the cell name cell_10_10.
        const QDomElement rasterTile = theRasterTiles.item(myNestedTileIndex).toElement();
        const QStringList images = object->productImages();
        QString cellName = generateCellNodeName(rasterTile.attribute(QStringLiteral("width")),
                                                rasterTile.attribute(QStringLiteral("height")));
        const QString layoutType = generateLayoutTypeName(theElement.attribute(QStringLiteral("celllayouttype")));
        const RVStartScreenCellLayoutTemplate *cellTemplate =
            RVStartScreenCellLayoutTemplateRegistry::instance()->findTemplate(cellName, layoutType);
        bool infoButton = false;
        QString cellText;
        if (cellTemplate) {
            // The info button needs both sides: a template with a place for it and an object with
            // a headline to show.
            infoButton = cellTemplate->definesInfoButton() && !object->value(QStringLiteral("headline")).isEmpty();
            // Raw values: the template escapes each one as it inserts it.
            QHash<QString, QString> replacements = object->replacements();
            // Entered after the object's own values, so these win when a name occurs in both.
            replacements.insert(QStringLiteral("id"), orderId);
            // For order id A, frame oak and theme normal this gives \"A@oak@normal\", the form the
            // price helpers take apart again.
            replacements.insert(QStringLiteral("priceids"),
                                orderId + QLatin1Char('@') + frame + QLatin1Char('@') + theme);
            replacements.insert(QStringLiteral("theme"), theme);
            replacements.insert(QStringLiteral("frame"), frame);
            replacements.insert(QStringLiteral("productimage"), images.value(0));
            replacements.insert(QStringLiteral("tabtype"), theElement.attribute(QStringLiteral("startDownloadPortal")));
            replacements.insert(QStringLiteral("action"),
                                EnumHelper::encodeStartScreenActionTypeEnum(RVStartScreenActionTypeEnum(type)));
            replacements.insert(QStringLiteral("target"), target);
            cellText = cellTemplate->interpreted(replacements);
        }
        QDomDocument cellDocument(QStringLiteral("mycontent"));
        if (!cellText.isEmpty())
            RVXMLLoader::parse(cellText, QStringLiteral("mycontent"), &cellDocument);
        // Looks for the cell with the wanted layout type first, then for any cell of that name. If
        // both fail, the null element gives a tile with no children.
        QDomElement cell = findChildWithAttribute(cellDocument, QStringLiteral("name"), cellName,
                                                  QStringLiteral("celllayouttype"), layoutType);
        if (cell.isNull())
            cell = findChildWithAttribute(cellDocument, QStringLiteral("name"), cellName);

        // loadTile reads this after the return and takes the cell's place from it.
        myCurrentElement = rasterTile;
        ++myNestedTileIndex;
        parent = makeParent();
        // A slide show needs at least two pictures; with one, the flag stays off and no arrows
        // appear. Both local elements passed by pointer are read only while the constructor runs.
        nested = new RVStartScreenTile(parent, scrollHeight, &rasterTile, &cell, unsigned(mySidePos),
                                       unsigned(myTabPos), images.size() > 1, infoButton, images, myButtons, target);
    }

    if (!scrolled)
        return nested;
    auto *area = static_cast<QScrollArea *>(parent);
    // The scroll area takes ownership of the tile, so deleting the area is enough.
    area->setWidget(nested);
    // The layout sizes the tile (full width, a fixed height in percent of the area); the
    // item form keeps the tile inside the area's viewport.
    auto *layout = new RVStartScreenTileLayout(area);
    RVStartScreenObjectInfo info;
    // Full width, and the height in percent of the area: a scrolly of 250 makes the tile two and a
    // half times as high as what is visible.
    info.setRect(QRectF(0, 0, 100, scrollHeight));
    info.setImageSize(QSize(int(DEFAULT_WIDTH), int(DEFAULT_HEIGHT)));
    info.setScaleType(RVStartScreenObjectInfo::ScaleFit);
    info.setAlignment(RVStartScreenObjectInfo::XLeft | RVStartScreenObjectInfo::YTop |
                      RVStartScreenObjectInfo::WidthPercent | RVStartScreenObjectInfo::HeightPercent |
                      RVStartScreenObjectInfo::XFromLeft | RVStartScreenObjectInfo::YFromTop |
                      RVStartScreenObjectInfo::SetByCode);
    layout->add(new QWidgetItem(nested), info);
    return area;
}

// Maps sizes in percent to the short codes used in cell names, so small differences in the raster
// still meet the same template. A raster tile of 50% by 100% gives cell_2_1, one of 33.3% by 50%
// gives cell_3_2.
QString RVStartScreenTile::generateCellNodeName(const QString &theWidth, const QString &theHeight) const
{
    const auto code = [](const QString &theValue) {
        const int percent = theValue.lastIndexOf(QLatin1Char('%'));
        bool converted = false;
        double value = (percent < 0 ? theValue : theValue.left(percent)).trimmed().toDouble(&converted);
        if (!converted || !std::isfinite(value))
            value = 0;
        // Sorted downwards, so the first threshold exceeded decides; a new entry has to keep that
        // order. The comparison is strict: 95 itself gives 910, 95.1 gives 1. Whatever is 10.5 or
        // less, text that is no number included, ends as 10.
        static const struct
        {
            double threshold;
            const char *code;
        } CODES[] = {{95, "1"}, {85, "910"}, {70, "34"}, {60, "23"}, {45, "2"},   {30, "3"},
                     {23, "4"}, {18, "5"},   {15, "6"},  {13, "7"},  {11.5, "8"}, {10.5, "9"}};
        for (const auto &entry : CODES)
            if (value > entry.threshold)
                return QString::fromLatin1(entry.code);
        return QStringLiteral("10");
    };
    return QStringLiteral("cell_") + code(theWidth) + QLatin1Char('_') + code(theHeight);
}

QString RVStartScreenTile::generateLayoutTypeName(const QString &theType) const
{
    return theType.isEmpty() ? QStringLiteral("normal") : theType;
}

// True only if the placeholder occurred and received a non-empty value. An empty value still
// removes it from the text but returns false, so the caller can tell that nothing visible was
// inserted.
bool RVStartScreenTile::replacePlaceHolder(const QString &theName, const QString &theValue, QString *theText) const
{
    const QString placeHolder = QLatin1Char('[') + theName + QLatin1Char(']');
    if (!theText->contains(placeHolder))
        return false;
    theText->replace(placeHolder, theValue);
    return !theValue.isEmpty();
}

bool RVStartScreenTile::checkMotdXMLFile() const
{
    // The documents live as long as the content taken from them is used; the stored
    // message is read once, for its dates and as the fallback.
    RVNetworkingResult reply;
    const QDomDocument stored = readMotdDocument();
    const QDomElement storedContent = stored.documentElement().firstChildElement(QStringLiteral("content"));
    QDomElement content;
    QDateTime reference;
    // The time to measure against comes with the content: the server's own for a fresh reply, the
    // local clock for the stored message.
    if (fetchMotd(&reply, &reference)) {
        content = reply.contentNode();
    } else {
        // Offline, or the server failed: a stored message stays while it is valid.
        content = storedContent;
        reference = currentTime();
    }
    bool result = false;
    if (!content.isNull()) {
        const QDateTime storedChange = motdTime(storedContent.firstChildElement(QStringLiteral("last_change")).text());
        const QDateTime storedEnd = motdTime(storedContent.firstChildElement(QStringLiteral("valid_until")).text());
        const QDateTime change = motdTime(content.firstChildElement(QStringLiteral("last_change")).text());
        const QDateTime end = motdTime(content.firstChildElement(QStringLiteral("valid_until")).text());
        // Renews the message when the new one was changed later or the stored one has run out;
        // otherwise the stored one stays untouched. Offline both contents are the same, so only
        // the end date can lead here. With a stored end of 10 May, 5 May keeps the message, while
        // 12 May enters this branch, fails the next check and has the folder removed.
        if (earlier(storedChange, change) || earlier(storedEnd, reference)) {
            if (!earlier(end, reference)) {
                // The old files go first so that none of them mixes with the new message.
                // Downloads and article lookup rewrite the content in place, so saving comes last
                // and stores local file names instead of web addresses. Nothing is saved if a step
                // failed.
                removeMotdFolder();
                const bool made = RVFileHandler::mkPath(folderPath());
                const bool downloaded = downloadMotdReferencedUrls(content);
                const bool found = findArticleInMotd(content);
                result = made && downloaded && found && saveMotdToFile(content);
            }
        } else {
            result = true;
        }
    }
    // After a failure no half-written message remains, and the next call starts as if there had
    // never been one.
    if (!result)
        removeMotdFolder();
    return result;
}

// True means that a reply came, not that it holds a usable message; an error reported inside it is
// only logged, and checkMotdXMLFile judges the content. On false neither output is touched and the
// stored message is used.
bool RVStartScreenTile::fetchMotd(RVNetworkingResult *theReply, QDateTime *theReference) const
{
    RVNetworkingAction *action = RVNetworkingFactory::createMessageOfTheDayAction();
    if (!action->executionNecessary()) {
        delete action;
        return false;
    }
    RVNetworkingResult result;
    bool succeeded = false;
    // With an injected request the action is not run by a controller, so it is owned here and
    // asked to evaluate the reply itself; the result then has been through the action's evaluation
    // too.
    if (motdRequest()) {
        std::unique_ptr<RVNetworkingAction> owned(action);
        succeeded = motdRequest()(&result);
        if (succeeded)
            owned->evaluateResult(&result);
    } else {
        RVNetworkingController controller(action);
        succeeded = controller.runSilent();
        result = controller.result();
    }
    if (!succeeded)
        return false;
    if (result.errorOccurred())
        qCDebug(rvStartScreenLog).noquote()
            << QStringLiteral("RVStartScreenTile::checkMotdXMLFile() runSilent error=") + result.errorString();
    qCDebug(rvStartScreenLog).noquote()
        << QStringLiteral("RVStartScreenTile::checkMotdXMLFile() xml from server=%1").arg(result.documentToString());
    *theReply = result;
    *theReference = motdTime(result.serverTimeStamp());
    // A reply without a readable time stamp is measured against the local clock.
    if (!theReference->isValid())
        *theReference = currentTime();
    return true;
}

// The version is part of the path, so each program version keeps its own message. The trailing
// slash is relied on where file names are appended.
QString RVStartScreenTile::folderPath() const
{
    return RVDirectoryConfig::instance()->writeableBasePath() + QLatin1Char('/') +
        RVVersionConfig::instance()->versionFormated() + QStringLiteral("/startscreen/");
}

QString RVStartScreenTile::motdFileName() const
{
    return folderPath() + QStringLiteral("motd.xml");
}

void RVStartScreenTile::removeMotdFolder() const
{
    // The folder goes with everything in it: only when it surely is ours.
    const QString base = RVDirectoryConfig::instance()->writeableBasePath();
    // A relative or empty base would make the path depend on the working directory, and the
    // recursive removal could hit a foreign folder.
    if (base.isEmpty() || QDir::isRelativePath(base)) {
        qCWarning(rvStartScreenLog).noquote()
            << QStringLiteral("RVStartScreenTile: message-of-the-day folder not removed, base path \"%1\" is not "
                              "absolute")
                   .arg(base);
        return;
    }
    if (!QFileInfo::exists(folderPath()))
        return;
    // Both paths are compared after resolving links, so a link inside the path cannot lead the
    // removal elsewhere. The added slash matters: without it a base /data/app would also accept
    // /data/app2/startscreen.
    const QString folder = canonicalFolder(folderPath());
    const QString canonicalBase = canonicalFolder(base);
    if (canonicalBase.isEmpty() || !folder.startsWith(canonicalBase + QLatin1Char('/')) ||
        !folder.endsWith(QLatin1String("/startscreen"))) {
        qCWarning(rvStartScreenLog).noquote()
            << QStringLiteral("RVStartScreenTile: message-of-the-day folder \"%1\" lies outside \"%2\", not removed")
                   .arg(folder, base);
        return;
    }
    RVFileHandler::recursiveRemove(folder);
}

QDomElement RVStartScreenTile::getContentElementFromMotdFile() const
{
    return readMotdDocument().documentElement().firstChildElement(QStringLiteral("content"));
}

// Any failure gives a null document. Its elements are null and their texts empty, so callers can
// go on through the tree without a check and end up with no content.
QDomDocument RVStartScreenTile::readMotdDocument() const
{
    const QString path = motdFileName();
    QDomDocument document;
    XmlError error;
    if (!readXmlFile(path, &document, &error)) {
        if (error.message.isEmpty())
            qCDebug(rvStartScreenLog).noquote()
                << QStringLiteral("RVStartScreenTile::getContentElementFromMotDFile() -- Unable to open file ") + path;
        else
            qCDebug(rvStartScreenLog).noquote()
                << QStringLiteral("RVStartScreenTile::getContentElementFromMotDFile() -- "
                                  "Error while reading file %1 in line %2, column %3: %4")
                       .arg(path)
                       .arg(error.line)
                       .arg(error.column)
                       .arg(error.message);
        return QDomDocument();
    }
    return document;
}

// Empty when the file, the content element or the named child is missing; motdTime turns such a
// text into an invalid time.
QString RVStartScreenTile::readValueFromMotdFile(const QString &theName) const
{
    const QDomDocument message = readMotdDocument();
    return message.documentElement().firstChildElement(QStringLiteral("content")).firstChildElement(theName).text();
}

QString RVStartScreenTile::readLastChangeFromMotdFile() const
{
    return readValueFromMotdFile(QStringLiteral("last_change"));
}

QString RVStartScreenTile::readValidUntilFromMotdFile() const
{
    return readValueFromMotdFile(QStringLiteral("valid_until"));
}

bool RVStartScreenTile::saveMotdToFile(const QDomElement &theContent) const
{
    // The save writes the document's type itself.
    QDomDocument document(QStringLiteral("MessageOfTheDay"));
    QDomElement root = document.createElement(QStringLiteral("messageoftheday"));
    document.appendChild(root);
    // The content belongs to another document, so a deep copy is imported before it is appended.
    // It sits below the root as \"content\", where readMotdDocument's callers look for it.
    root.appendChild(document.importNode(theContent, true));
    RVErrorHistory errors;
    if (!RVXMLBuilder::saveUTF8(document, QFileInfo(motdFileName()), &errors)) {
        qCWarning(rvStartScreenLog).noquote()
            << QStringLiteral("RVStartScreenTile::saveMotdToFile could not open file %1").arg(motdFileName());
        return false;
    }
    return true;
}

// The text page comes first; if it fails, the picture is not fetched at all. Either way the
// message as a whole is then rejected by checkMotdXMLFile.
bool RVStartScreenTile::downloadMotdReferencedUrls(QDomElement &theContent) const
{
    if (theContent.isNull())
        return false;
    return downloadMotdFile(theContent, QStringLiteral("text_url"), QStringLiteral("text"),
                            QStringLiteral("text_title")) &&
        downloadMotdFile(theContent, QStringLiteral("picture_url"), QStringLiteral("picture"),
                         QStringLiteral("productimage"));
}

bool RVStartScreenTile::downloadMotdFile(QDomElement &theContent, const QString &theTag, const QString &theBaseName,
                                         const QString &theName) const
{
    QDomElement child = theContent.firstChildElement(theTag);
    // Both files are optional: without an address there is nothing to fetch, and that is no
    // failure.
    if (child.isNull() || child.text().isEmpty())
        return true;
    const QUrl url(child.text().trimmed(), QUrl::StrictMode);
    if (!isWebUrl(url)) {
        qCWarning(rvStartScreenLog).noquote()
            << QStringLiteral("RVStartScreenTile::downloadMotdReferencedUrls() -- refused address \"%1\"")
                   .arg(child.text().left(200));
        return false;
    }
    // The server names the file's kind only; the name in the folder is ours.
    static const QRegularExpression SUFFIX(QStringLiteral("^[A-Za-z0-9]{1,5}$"));
    // Only one to five letters or digits are taken over from the address. A path ending in pic.png
    // with the base name picture gives picture.png; a suffix such as ph_p does not match, and the
    // file is called just picture.
    const QString suffix = QFileInfo(url.path()).suffix();
    const QString target =
        folderPath() + theBaseName + (SUFFIX.match(suffix).hasMatch() ? QLatin1Char('.') + suffix : QString());
    const QFileInfo targetInfo(target);
    const QString folder = canonicalFolder(folderPath());
    // The folder has to exist by now, which is why mkPath runs before the downloads. The target
    // must lie directly in it and must not be a link, as writing through a link would change a
    // file elsewhere.
    if (folder.isEmpty() || canonicalFolder(targetInfo.absolutePath()) != folder || targetInfo.isSymLink())
        return false;
    if (!downloadFileFromUrl(url, target))
        return false;
    // Rewritten only after the download succeeded: the address element becomes a name and value
    // pair pointing to the local file, the form findArticleInMotd also writes. child is a handle,
    // so this changes theContent itself.
    child.setTagName(QStringLiteral("element"));
    child.setAttribute(QStringLiteral("value"), target);
    child.setAttribute(QStringLiteral("name"), theName);
    return true;
}

// Turns the server's article and link elements into name and value entries, which are later read
// back as id, external_url and button_type. The entries are collected first and appended only
// after the checks passed, so a refused message gets none of them.
bool RVStartScreenTile::findArticleInMotd(QDomElement &theContent) const
{
    if (theContent.isNull())
        return false;
    const QDomElement article = theContent.firstChildElement(QStringLiteral("article"));
    const QDomElement external = theContent.firstChildElement(QStringLiteral("external_url"));
    const int id = article.attribute(QStringLiteral("id")).toInt();
    const RVMotDButtonType type(article.attribute(QStringLiteral("button_type")));
    if (type.isValid()) {
        QList<QPair<QString, QString>> entries;
        if (type.requiresProduct()) {
            // The id is the article's number; a missing or unreadable one reads as 0. A button
            // that needs a product makes the whole message fail when the registry has none for it.
            // What is stored is the product's order text, which createTileLayoutElement uses as
            // order id.
            const RVProductAbstract *product = RVProductRegistry::instance()->productWithArticleID(id);
            if (!product) {
                qCWarning(rvStartScreenLog).noquote()
                    << QStringLiteral("RVStartScreenTile::findArticleInMotd() -- invalid article id ") +
                        QString::number(id);
                return false;
            }
            entries << qMakePair(QStringLiteral("id"), product->orderTxtType());
        }
        if (type.requiresExternalUrl()) {
            const QUrl url(external.text().trimmed(), QUrl::StrictMode);
            // The host opens the link: only a web address is one.
            if (!isWebUrl(url)) {
                qCWarning(rvStartScreenLog).noquote()
                    << QStringLiteral("RVStartScreenTile::findArticleInMotd() -- invalid external url \"%1\"")
                           .arg(external.text().left(200));
                return false;
            }
            // Stored fully encoded, in the form that came out of the checked QUrl rather than the
            // server's raw text.
            entries << qMakePair(QStringLiteral("external_url"), url.toString(QUrl::FullyEncoded));
        }
        entries << qMakePair(QStringLiteral("button_type"), type.toString())
                << qMakePair(QStringLiteral("buttonimg1"),
                             RVGUIWidgetsConfig::resourceForIconById(type.iconName(), 'a'));
        for (const auto &entry : entries) {
            QDomElement element = theContent.ownerDocument().createElement(QStringLiteral("element"));
            element.setAttribute(QStringLiteral("name"), entry.first);
            element.setAttribute(QStringLiteral("value"), entry.second);
            theContent.appendChild(element);
        }
    } else {
        // An unsupported button is logged but does not fail the message: it is kept, without the
        // entries above.
        qCWarning(rvStartScreenLog).noquote()
            << QStringLiteral("RVStartScreenTile::findArticleInMotd() -- unsupported button type ") +
                QString::number(type.value());
    }
    // The raw elements go in either case, so the saved file carries their information only as
    // entries. Removing a null element does nothing.
    theContent.removeChild(article);
    theContent.removeChild(external);
    return true;
}

// Returns true only for the result 0. Time and size are both limited, so a slow server or an
// endless file cannot hold up the start screen without bound.
bool RVStartScreenTile::downloadFileFromUrl(const QUrl &theUrl, const QString &thePath) const
{
    const std::unique_ptr<RVNetworkConnection> connection(RVNetworking::createNetworkConnection(theUrl, nullptr));
    if (!connection)
        return false;
    // The message's pictures and pages.
    return connection->downloadFile(QFileInfo(thePath), MOTD_DOWNLOAD_TIMEOUT_SECONDS, {},
                                    RVNetworkAccessManager::ourMaximumImageBytes) == 0;
}

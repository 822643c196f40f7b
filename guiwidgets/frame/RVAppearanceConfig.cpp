/*
 * Reads the look of the program from appearance.xml and answers questions about colours, headline,
 * splash screen and feature switches. The colour section is parsed once per load into three tables
 * for pens, brushes and plain colours, keyed by role, and the QR code size is stored beside them.
 * color(), brush() and pen() look in these tables and fall back from the most specific entry to a
 * default. The remaining getters go through the lookup functions of the base class and give their
 * own default for a missing setting, so the program also works with a sparse configuration.
 */
#include "guiwidgets/frame/RVAppearanceConfig.h"

#include "guiwidgets/frame/RVHeadlineStyleTopBar.h"

#include <QMetaEnum>
#include <QRegularExpression>

namespace {

const char CONFIG[] = "config";
const char ROLE[] = "role";
const char QR_CODE_AREA[] = "qrCodeArea";
// Serves both as the default for a missing width and as the lower limit for a configured one.
constexpr int QR_CODE_MIN_SIZE = 100;

double doubleAttribute(const QDomElement &theElement, const char *theName)
{
    return theElement.attribute(QString::fromLatin1(theName)).toDouble();
}

// Translates a key such as "DashLine" into its enum value through Qt's meta object, so E must be
// an enum registered there. Empty and unknown keys give theDefault.
template <typename E>
E enumKey(const QString &theKey, E theDefault)
{
    bool ok = false;
    // The temporary byte array lives until the end of this statement, which is long enough for the
    // pointer passed on.
    const int value = QMetaEnum::fromType<E>().keyToValue(theKey.toLatin1().constData(), &ok);
    return ok ? E(value) : theDefault;
}

Qt::Alignment itemAlignment(const QString &theText)
{
    if (theText == QLatin1String("bottom"))
        return Qt::AlignBottom;
    if (theText == QLatin1String("center"))
        return Qt::AlignVCenter;
    // A missing or unknown alignment also ends up here.
    return Qt::AlignTop;
}

} // namespace

RVAppearanceConfig *RVAppearanceConfig::instance()
{
    // Created on first use and never deleted, so the pointer stays valid while other static
    // objects are destroyed.
    static RVAppearanceConfig *theInstance = new RVAppearanceConfig;
    return theInstance;
}

RVAppearanceConfig::RVAppearanceConfig()
    : RVXMLConfig(QStringLiteral("appearance.xml"))
{
    init();
}

void RVAppearanceConfig::reload()
{
    // The document must be loaded again first, because init() copies colours, pens, brushes and
    // the QR code size out of it.
    RVXMLConfig::reload();
    init();
}

// Maps the role names used in the XML to RVColorRole. The position in the list is the enum value:
// "outer" becomes role 0, "highlight" role 1. A new name therefore has to be inserted at the same
// place as its enumerator, otherwise every later name gets the wrong role.
QHash<QString, RVColorRole> RVAppearanceConfig::colorQualifiers()
{
    static const char *names[] = {"outer",
                                  "highlight",
                                  "adorner-handle",
                                  "adorner-handle-outline",
                                  "new-area-selection-rect",
                                  "tile",
                                  "splashscreen-color-textbackground",
                                  "mainwindow-background",
                                  "dockwidget-titlebar-background",
                                  "pricelist-background",
                                  "pricelist-background-2",
                                  "pricelist-alternate-background",
                                  "pricelist-alternate-background-2",
                                  "pricelist-text",
                                  "pricelist-transfer-background",
                                  "pricelist-transfer-background-2",
                                  "pricelist-transfer-alternate-background",
                                  "pricelist-transfer-alternate-background-2",
                                  "pricelist-transfer-text",
                                  "empty-image-area-marker-mountain",
                                  "empty-image-area-marker-mountain-background",
                                  "empty-image-area-marker-mountain-border",
                                  "empty-image-area-marker-mountain-snow",
                                  "empty-locrmap-area-marker-text",
                                  "empty-locrmap-area-marker-map",
                                  "generatedIconMouseOverFillBrushBottom",
                                  "generatedIconMouseOverFillBrushTop",
                                  "ribbonPixmapButtonBorderColor",
                                  "shadow-preview",
                                  "grid-background",
                                  "smart-guides-background",
                                  "grid",
                                  "smart-guides",
                                  "grid-shadow-preview",
                                  "highlight-siblings",
                                  "foto-explorer-item-background-brush",
                                  "foto-explorer-box-frame"};
    QHash<QString, RVColorRole> table;
    for (int i = 0; i < int(sizeof(names) / sizeof(names[0])); ++i)
        table.insert(QString::fromLatin1(names[i]), RVColorRole(i));
    return table;
}

// Accepts "#RRGGBBAA" in addition to what QColor understands. QColor itself would read nine
// characters as "#AARRGGBB", with the alpha value in front, so this form must be caught before.
QColor RVAppearanceConfig::readColorInclAlphaValue(const QString &theText)
{
    static const QRegularExpression withAlpha(QStringLiteral("^#([0-9A-F][0-9A-F]){4}$"),
                                              QRegularExpression::CaseInsensitiveOption);
    // The length test also excludes a text with a trailing line break, which "$" alone would let
    // through.
    if (theText.size() == 9 && withAlpha.match(theText).hasMatch()) {
        QColor color(theText.left(7));
        // For "#FF000080" the first seven characters give red, and the last two, hexadecimal 80,
        // give an alpha of 128, about half opaque.
        color.setAlpha(theText.mid(7, 2).toInt(nullptr, 16));
        return color;
    }
    // Handles "#RRGGBB" and colour names. Text that cannot be parsed gives an invalid colour,
    // which color() replaces by its default.
    return QColor(theText);
}

// Takes each child element as a stop, whatever its tag is called. QGradient accepts positions from
// 0 to 1 and ignores others; a missing "pos" counts as 0.
void RVAppearanceConfig::readStops(const QDomElement &theElement, QGradient *theGradient)
{
    for (QDomElement stop = theElement.firstChildElement(); !stop.isNull(); stop = stop.nextSiblingElement())
        theGradient->setColorAt(doubleAttribute(stop, "pos"),
                                readColorInclAlphaValue(stop.attribute(QStringLiteral("color"))));
}

QLinearGradient RVAppearanceConfig::readLinearGradient(const QDomElement &theElement)
{
    // The points are in the painter's logical coordinates, as the coordinate mode is left at Qt's
    // default, so the gradient does not stretch with the painted shape.
    QLinearGradient gradient(doubleAttribute(theElement, "startx"), doubleAttribute(theElement, "starty"),
                             doubleAttribute(theElement, "endx"), doubleAttribute(theElement, "endy"));
    readStops(theElement, &gradient);
    return gradient;
}

QRadialGradient RVAppearanceConfig::readRadialGradient(const QDomElement &theElement)
{
    // The focal point is not derived from the centre; a symmetric gradient has to repeat the
    // centre's values in focalx and focaly.
    QRadialGradient gradient(QPointF(doubleAttribute(theElement, "centerx"), doubleAttribute(theElement, "centery")),
                             doubleAttribute(theElement, "radius"),
                             QPointF(doubleAttribute(theElement, "focalx"), doubleAttribute(theElement, "focaly")));
    readStops(theElement, &gradient);
    return gradient;
}

// Builds a pen from its element. The order of the setters matters: setStyle() drops an existing
// dash pattern and offset, so the style comes first and the dashes follow.
QPen RVAppearanceConfig::readPen(const QDomElement &theElement)
{
    QPen pen;
    const QDomElement linear = theElement.firstChildElement(QStringLiteral("gradient"));
    const QDomElement radial = theElement.firstChildElement(QStringLiteral("radialgradient"));
    // One source of paint is used, in the order linear gradient, radial gradient, colour. Without
    // any of them the pen paints nothing.
    if (!linear.isNull())
        pen.setBrush(readLinearGradient(linear));
    else if (!radial.isNull())
        pen.setBrush(readRadialGradient(radial));
    else if (theElement.hasAttribute(QStringLiteral("color")))
        pen.setBrush(readColorInclAlphaValue(theElement.attribute(QStringLiteral("color"))));
    else
        pen.setBrush(Qt::NoBrush);
    pen.setStyle(enumKey(theElement.attribute(QStringLiteral("penStyle")), Qt::SolidLine));
    // A missing width gives 0, which Qt draws one device pixel wide at any zoom, regardless of the
    // cosmetic flag below.
    pen.setWidthF(doubleAttribute(theElement, "width"));
    if (theElement.hasAttribute(QStringLiteral("dashes"))) {
        QVector<qreal> dashes;
        // Empty parts are dropped, so "4,2," gives the two numbers 4 and 2.
        const QStringList parts =
            theElement.attribute(QStringLiteral("dashes")).split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString &part : parts)
            dashes.append(part.toDouble());
        // Switches the pen to Qt::CustomDashLine, overriding penStyle. Lengths count in pen
        // widths: "4,2" with width 3 draws dashes of 12 and gaps of 6.
        pen.setDashPattern(dashes);
    }
    // -1000 marks a missing offset. The setter is skipped then, since setDashOffset() can turn
    // even a solid pen into a custom dash line.
    const double offset = theElement.attribute(QStringLiteral("dashoffset"), QStringLiteral("-1000")).toDouble();
    if (offset != -1000)
        pen.setDashOffset(offset);
    pen.setCosmetic(booleanValue(theElement.attribute(QStringLiteral("cosmetic")), false));
    pen.setCapStyle(enumKey(theElement.attribute(QStringLiteral("PenCapStyle")), Qt::FlatCap));
    pen.setJoinStyle(Qt::BevelJoin);
    return pen;
}

// Fills the tables from the "config" entries. One entry may supply a pen, a brush and a colour for
// its role side by side; if a role occurs twice, the later entry replaces the values it repeats.
void RVAppearanceConfig::init()
{
    const QHash<QString, RVColorRole> roles = colorQualifiers();
    const QDomElement colors = findDomElement(QStringLiteral("colors"));
    for (QDomElement entry = colors.firstChildElement(QString::fromLatin1(CONFIG)); !entry.isNull();
         entry = entry.nextSiblingElement(QString::fromLatin1(CONFIG))) {
        const auto found = roles.constFind(entry.attribute(QString::fromLatin1(ROLE)));
        // An unknown role name is skipped without stopping the rest.
        if (found == roles.constEnd())
            continue;
        const RVColorRole role = found.value();
        const QDomElement pen = entry.firstChildElement(QStringLiteral("pen"));
        if (!pen.isNull())
            myPens.insert(role, readPen(pen));
        // Looks at direct children only, so a gradient nested in the "pen" element does not become
        // the brush.
        const QDomElement linear = entry.firstChildElement(QStringLiteral("gradient"));
        if (!linear.isNull())
            myBrushes.insert(role, QBrush(readLinearGradient(linear)));
        // Read after the linear gradient and stored under the same key, so the radial one wins if
        // both are given. In readPen() the linear one wins.
        const QDomElement radial = entry.firstChildElement(QStringLiteral("radialgradient"));
        if (!radial.isNull())
            myBrushes.insert(role, QBrush(readRadialGradient(radial)));
        const QString color = entry.attribute(QStringLiteral("color"));
        if (!color.isEmpty())
            myColors.insert(role, readColorInclAlphaValue(color));
    }
    readQRCodeSize();
}

void RVAppearanceConfig::readQRCodeSize()
{
    // The area is square and just its width is read: 150 gives 150 x 150, while 60 is raised to
    // 100 x 100.
    int width = getIntAttributeOfNode(QString::fromLatin1(QR_CODE_AREA), QStringLiteral("width"), QR_CODE_MIN_SIZE);
    if (width < QR_CODE_MIN_SIZE)
        width = QR_CODE_MIN_SIZE;
    myQRCodeSize = QSizeF(width, width);
}

QColor RVAppearanceConfig::color(RVColorRole theRole) const
{
    // A role without an entry yields an invalid QColor, so this one test covers missing and
    // unreadable colours.
    const QColor stored = myColors.value(theRole);
    if (stored.isValid())
        return stored;
    return theRole == COLOR_ROLE_GRID ? QColor(Qt::lightGray) : QColor(Qt::white);
}

// A gradient takes precedence over a plain colour. A role with neither gets an empty brush, which
// fills nothing.
QBrush RVAppearanceConfig::brush(RVColorRole theRole) const
{
    if (myBrushes.contains(theRole))
        return myBrushes.value(theRole);
    if (myColors.contains(theRole))
        return QBrush(myColors.value(theRole));
    return QBrush();
}

// Falls back from a configured pen to one made from the role's gradient, then from its colour. A
// role unknown to all three tables gets Qt's default pen, solid black.
QPen RVAppearanceConfig::pen(RVColorRole theRole) const
{
    if (myPens.contains(theRole))
        return myPens.value(theRole);
    // Width 0 makes this a hairline, whereas the pen made from a plain colour below has Qt's
    // default width of 1.
    if (myBrushes.contains(theRole))
        return QPen(myBrushes.value(theRole), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    if (myColors.contains(theRole))
        return QPen(myColors.value(theRole));
    return QPen();
}

QSizeF RVAppearanceConfig::qrCodeSize() const
{
    return myQRCodeSize;
}

QList<RVHeadlineItem> RVAppearanceConfig::headlineItems() const
{
    const QDomElement headline = findDomElement(QStringLiteral("headline"));
    QList<RVHeadlineItem> items;
    // The standard row applies only if the headline element is absent. An element without items
    // gives an empty list, which is how a configuration removes them.
    if (headline.isNull()) {
        const RVHeadlineItemTypeEnum defaults[] = {
            HEADLINE_ITEM_KEYACCOUNTLOGO, HEADLINE_ITEM_STRETCH,    HEADLINE_ITEM_HOME,      HEADLINE_ITEM_OPEN,
            HEADLINE_ITEM_OPTIONS,        HEADLINE_ITEM_HELP,       HEADLINE_ITEM_PRICELIST, HEADLINE_ITEM_CART,
            HEADLINE_ITEM_STRETCH,        HEADLINE_ITEM_PROGRAMLOGO};
        for (RVHeadlineItemTypeEnum type : defaults)
            items.append(RVHeadlineItem(type, Qt::AlignCenter));
        return items;
    }
    for (QDomElement item = headline.firstChildElement(QStringLiteral("item")); !item.isNull();
         item = item.nextSiblingElement(QStringLiteral("item"))) {
        // The item's type is the text of the element, its vertical alignment an attribute.
        const RVHeadlineItemTypeEnum type = EnumHelper::decodeHeadlineItemTypeEnum(item.text());
        items.append(RVHeadlineItem(type, itemAlignment(item.attribute(QStringLiteral("alignment")))));
    }
    return items;
}

// Nothing is cached: each call reads the items again and passes a newly allocated style object to
// the config.
RVHeadlineConfig RVAppearanceConfig::headlineConfig() const
{
    return RVHeadlineConfig(headlineItems(), new RVHeadlineStyleTopBar, nullptr, headlineMargin(), headlineSpacing(),
                            headlineTileWidth());
}

int RVAppearanceConfig::headlineTileWidth() const
{
    return getIntAttributeOfNode(QStringLiteral("headline"), QStringLiteral("tilewidth"), 1);
}

int RVAppearanceConfig::headlineSpacing() const
{
    return getIntAttributeOfNode(QStringLiteral("headline"), QStringLiteral("spacing"), 5);
}

int RVAppearanceConfig::headlineMargin() const
{
    return getIntAttributeOfNode(QStringLiteral("headline"), QStringLiteral("margin"), 0);
}

QString RVAppearanceConfig::startScreenLayout() const
{
    return getAttributeOfNode(QStringLiteral("startscreen"), QStringLiteral("layout"),
                              QStringLiteral("startscreen/layout.xml"));
}

QString RVAppearanceConfig::whiteLabelDesignStyle() const
{
    return getAttributeOfNode(QStringLiteral("assistant"), QStringLiteral("whiteLabelUseDesignStyle"),
                              QStringLiteral("Devi Dizadur"));
}

QString RVAppearanceConfig::splashScreenFontFamily() const
{
    return getAttributeOfNode(QStringLiteral("splashscreen"), QStringLiteral("fontfamily"), QStringLiteral("Arial"));
}

int RVAppearanceConfig::splashScreenFontSize() const
{
    return getIntAttributeOfNode(QStringLiteral("splashscreen"), QStringLiteral("fontsize"), 9);
}

int RVAppearanceConfig::defaultDesignStyle() const
{
    return getIntAttributeOfNode(QStringLiteral("default"), QStringLiteral("designstyle"), 1);
}

QPoint RVAppearanceConfig::splashScreenTextPos() const
{
    // Each coordinate has its own default, so setting just textposx to 40 gives the point (40,
    // 100).
    return QPoint(getIntAttributeOfNode(QStringLiteral("splashscreen"), QStringLiteral("textposx"), 10),
                  getIntAttributeOfNode(QStringLiteral("splashscreen"), QStringLiteral("textposy"), 100));
}

QPoint RVAppearanceConfig::splashScreenVersionPos() const
{
    return QPoint(getIntAttributeOfNode(QStringLiteral("splashscreen"), QStringLiteral("versionposx"), 300),
                  getIntAttributeOfNode(QStringLiteral("splashscreen"), QStringLiteral("versionposy"), 100));
}

bool RVAppearanceConfig::previewAfterAssistant() const
{
    return getBoolAttributeOfNode(QStringLiteral("assistant"), QStringLiteral("previewOnFinish"), false);
}

bool RVAppearanceConfig::showDestructCDHint() const
{
    return getBoolAttributeOfNode(QStringLiteral("orderwizard"), QStringLiteral("showDestructCDHint"), true);
}

bool RVAppearanceConfig::showMenu() const
{
    // The default is a platform name as text, not a bool. It must stay a QString: a bare "mac"
    // would convert to bool in preference and select the overload the other switches use, with
    // true as default.
    return getBoolAttributeOfNode(QStringLiteral("head"), QStringLiteral("menu"), QStringLiteral("mac"));
}

bool RVAppearanceConfig::showHeadline() const
{
    return getBoolAttributeOfNode(QStringLiteral("head"), QStringLiteral("headline"),
                                  QStringLiteral("windows,linux,mac"));
}

bool RVAppearanceConfig::adornerHandleAnimationEnabled() const
{
    return getBoolAttributeOfNode(QStringLiteral("adornerhandletype"), QStringLiteral("animation"), true);
}

bool RVAppearanceConfig::provincesAvailable() const
{
    return getBoolAttributeOfNode(QStringLiteral("calendar"), QStringLiteral("provinces_available"), true);
}

bool RVAppearanceConfig::enableAlternativeShippingAddress() const
{
    return getBoolAttributeOfNode(QStringLiteral("orderwizard"), QStringLiteral("enableAlternativeShippingAddress"),
                                  true);
}

bool RVAppearanceConfig::vacationsAvailable() const
{
    return getBoolAttributeOfNode(QStringLiteral("calendar"), QStringLiteral("vacations_available"), true);
}

bool RVAppearanceConfig::isWhiteLabelVKH() const
{
    // Off unless configured, unlike the calendar and order wizard switches, which are on until the
    // configuration turns them off.
    return getBoolAttributeOfNode(QStringLiteral("assistant"), QStringLiteral("whiteLabelAssistant"), false);
}

bool RVAppearanceConfig::suppressSaveLayout() const
{
    return getBoolAttributeOfNode(QStringLiteral("assistant"), QStringLiteral("suppressSaveLayout"), false);
}

RVDecision RVAppearanceConfig::defaultABKDecision() const
{
    // RVDecisionNone is passed as the default, so a caller must handle it besides the configured
    // decisions.
    return decisionAttribute(QStringLiteral("dialogs"), QStringLiteral("useAbkIfPhotoShop"), RVDecisionNone);
}

RVDecision RVAppearanceConfig::defaultFlashDecision() const
{
    return decisionAttribute(QStringLiteral("dialogs"), QStringLiteral("correctRedEyesIfFlash"), RVDecisionNone);
}

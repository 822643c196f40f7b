/*
 * Describes a map section by a print and a preview address, whose query items carry the pixel size
 * and the box in degrees, with centre, zoom level and style kept beside them. Sizes and bounds
 * have no fields of their own: queryNumber() parses them from an address on each call, so they
 * change with it. scaled() converts an area size to pixels, has scaleAddress() rewrite both
 * addresses and derives the zoom level from the new box. The setters change one value each and
 * leave the others as they are.
 */
#include "geolocation/map/RVLocrMapConfig.h"

#include "core/files/RVUrlHelper.h"
#include "core/geometry/RVMath.h"
#include "core/text/RVEncoder.h"
#include "geolocation/map/RVLocrConfig.h"
#include "geolocation/map/RVLocrMapConfigImpl.h"
#include "xml/dom/RVXMLParser.h"

#include <QRectF>
#include <QUrlQuery>

#include <algorithm>
#include <cmath>

namespace {

// The style comes from project files: in a file name it must not name another folder.
QString fileNameSafe(const QString &theText)
{
    QString safe = theText;
    for (QChar &c : safe) {
        // Dots stay but separators go, so "../a b" becomes ".._a_b" and remains a single name.
        if (!(c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char('.')))
            c = QLatin1Char('_');
    }
    return safe;
}

constexpr double EPSILON = 1e-7;

// The same keys serve for reading and for rewriting an address, so scaleAddress() replaces exactly
// the items that queryNumber() looks up.
const QString WIDTH = QStringLiteral("width");
const QString HEIGHT = QStringLiteral("height");
const QString LONGITUDE_MIN = QStringLiteral("longitude_min");
const QString LONGITUDE_MAX = QStringLiteral("longitude_max");
const QString LATITUDE_MIN = QStringLiteral("latitude_min");
const QString LATITUDE_MAX = QStringLiteral("latitude_max");

// Stored addresses come from project files: an item that is no finite number must not
// carry nan or inf into the next address or file name.
double queryNumber(const QUrl &theUrl, const QString &theKey)
{
    bool ok = false;
    const double value = QUrlQuery(theUrl).queryItemValue(theKey, QUrl::FullyDecoded).toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

QUrl addressOf(const QString &theText)
{
    // The counterpart of toXML(), which stores the encoded form: percent escapes in the text are
    // read as escapes and not encoded a second time.
    return QUrl::fromEncoded(theText.toLatin1(), QUrl::TolerantMode);
}

bool isPositive(double theValue)
{
    return std::isfinite(theValue) && theValue > 0.0;
}

// Rewrites the size and box items of theUrl for an area; false, leaving theUrl alone, when
// the address has no size or the area gives no print size, which would divide by zero.
bool scaleAddress(QUrl *theUrl, const QSizeF &theAreaSize)
{
    const double width = queryNumber(*theUrl, WIDTH);
    const double height = queryNumber(*theUrl, HEIGHT);
    const QSizeF target = RVLocrMapConfig::areaSizeToPrintSize(theAreaSize);
    if (!isPositive(width) || !isPositive(height) || !isPositive(target.width()) || !isPositive(target.height()))
        return false;
    // Only a change of proportions alters the box; a uniform change of size leaves it alone. From
    // 1000 x 1000 to 1500 x 3000 pixels the factors are 1.5 and 3, so the longitude span is kept
    // (1.0) and the latitude span doubled (3 / 1.5). Neither factor falls below 1, so the box is
    // never narrowed.
    const double factorX = target.width() / width;
    const double factorY = target.height() / height;
    QSizeF factors(1.0, 1.0);
    if (!RVMath::epsilonEqual(factorX, factorY, EPSILON))
        factors =
            std::fabs(factorY) > std::fabs(factorX) ? QSizeF(1.0, factorY / factorX) : QSizeF(factorX / factorY, 1.0);
    const double longitudeMin = queryNumber(*theUrl, LONGITUDE_MIN);
    const double latitudeMin = queryNumber(*theUrl, LATITUDE_MIN);
    // Longitude is x and latitude is y, so the rectangle's top() is the smallest latitude, not the
    // northern edge.
    const QRectF box =
        RVMath::scaleRect(QRectF(longitudeMin, latitudeMin, queryNumber(*theUrl, LONGITUDE_MAX) - longitudeMin,
                                 queryNumber(*theUrl, LATITUDE_MAX) - latitudeMin),
                          factors);
    // Finite but huge bounds can still overflow in the subtraction or the scaling. This is the
    // last check before theUrl is touched, which keeps the promise to leave it alone on failure.
    if (!std::isfinite(box.left()) || !std::isfinite(box.right()) || !std::isfinite(box.top()) ||
        !std::isfinite(box.bottom()))
        return false;

    // All old items go before the new ones are added, so no earlier value of a key is left for
    // queryNumber() to find.
    for (const QString &key : {WIDTH, HEIGHT, LONGITUDE_MIN, LONGITUDE_MAX, LATITUDE_MIN, LATITUDE_MAX})
        RVUrlHelper::removeAllQueryItems(*theUrl, key);
    // Six significant digits write whole numbers up to 999999 in full; 1000000 becomes 1e+06,
    // which queryNumber() reads as well.
    RVUrlHelper::addQueryItem(*theUrl, WIDTH, QString::number(std::ceil(target.width()), 'g', 6));
    RVUrlHelper::addQueryItem(*theUrl, HEIGHT, QString::number(std::ceil(target.height()), 'g', 6));
    RVUrlHelper::addQueryItem(*theUrl, LONGITUDE_MIN, QString::number(box.x(), 'f', 16));
    RVUrlHelper::addQueryItem(*theUrl, LONGITUDE_MAX, QString::number(box.x() + box.width(), 'f', 16));
    RVUrlHelper::addQueryItem(*theUrl, LATITUDE_MIN, QString::number(box.y(), 'f', 16));
    RVUrlHelper::addQueryItem(*theUrl, LATITUDE_MAX, QString::number(box.y() + box.height(), 'f', 16));
    return true;
}

} // namespace

RVLocrMapConfig::RVLocrMapConfig(const QDomElement &theElement)
    : d(new RVLocrMapConfigImpl)
{
    // A null element stands for a new map area, which starts from the root of "locr.xml". If that
    // is null too, the initial values of the data object remain.
    const QDomElement element = theElement.isNull() ? RVLocrConfig::instance()->documentElement() : theElement;
    if (element.isNull())
        return;
    // The present values serve as fallbacks, so a missing attribute leaves its value unchanged.
    d->myCentre = RVGeoPosition(RVGeoArc(RVXMLParser::doubleAttribute(element, QStringLiteral("latitude"),
                                                                      d->myCentre.latitude().decimalGrad())),
                                RVGeoArc(RVXMLParser::doubleAttribute(element, QStringLiteral("longitude"),
                                                                      d->myCentre.longitude().decimalGrad())));
    d->myZoomLevel = RVXMLParser::intAttribute(element, QStringLiteral("zoom"), d->myZoomLevel);
    d->myMapStyle = RVXMLParser::attribute(element, QStringLiteral("style"), d->myMapStyle);
    QString print = element.attribute(QStringLiteral("print-map-url"));
    // "map-data" holds the print address in encoded form and counts only when "print-map-url" is
    // missing or empty. toXML() writes just the latter.
    if (print.isEmpty())
        print = RVEncoder::decodeString(element.attribute(QStringLiteral("map-data")));
    d->myPrintUrl = addressOf(print);
    d->myPreviewUrl = addressOf(element.attribute(QStringLiteral("preview-map-url")));
}

RVLocrMapConfig::RVLocrMapConfig(const RVLocrMapConfig &theOther) = default;
RVLocrMapConfig &RVLocrMapConfig::operator=(const RVLocrMapConfig &theOther) = default;
RVLocrMapConfig::~RVLocrMapConfig() = default;

RVGeoPosition RVLocrMapConfig::geoPosition() const
{
    return d->myCentre;
}

void RVLocrMapConfig::setGeoPosition(const RVGeoPosition &thePosition)
{
    d->myCentre = thePosition;
}

int RVLocrMapConfig::zoomLevel() const
{
    return d->myZoomLevel;
}

void RVLocrMapConfig::setZoomLevel(int theZoomLevel)
{
    d->myZoomLevel = theZoomLevel;
}

QString RVLocrMapConfig::mapStyle() const
{
    return d->myMapStyle;
}

void RVLocrMapConfig::setMapStyle(const QString &theStyle)
{
    d->myMapStyle = theStyle;
}

QUrl RVLocrMapConfig::printUrl() const
{
    return d->myPrintUrl;
}

void RVLocrMapConfig::setPrintUrl(const QUrl &theUrl)
{
    d->myPrintUrl = theUrl;
}

QUrl RVLocrMapConfig::previewUrl() const
{
    return d->myPreviewUrl;
}

void RVLocrMapConfig::setPreviewUrl(const QUrl &theUrl)
{
    d->myPreviewUrl = theUrl;
}

QSizeF RVLocrMapConfig::printSize() const
{
    // An address without these items gives 0 x 0, which scaleAddress() and isValid() rely on to
    // recognise a map without a size.
    return QSizeF(queryNumber(d->myPrintUrl, WIDTH), queryNumber(d->myPrintUrl, HEIGHT));
}

QSizeF RVLocrMapConfig::previewSize() const
{
    return QSizeF(queryNumber(d->myPreviewUrl, WIDTH), queryNumber(d->myPreviewUrl, HEIGHT));
}

double RVLocrMapConfig::latitudeMin() const
{
    return queryNumber(d->myPrintUrl, LATITUDE_MIN);
}

double RVLocrMapConfig::latitudeMax() const
{
    return queryNumber(d->myPrintUrl, LATITUDE_MAX);
}

double RVLocrMapConfig::longitudeMin() const
{
    return queryNumber(d->myPrintUrl, LONGITUDE_MIN);
}

double RVLocrMapConfig::longitudeMax() const
{
    return queryNumber(d->myPrintUrl, LONGITUDE_MAX);
}

RVLocrMapConfig RVLocrMapConfig::scaled(const QSizeF &theAreaSize) const
{
    RVLocrMapConfig copy(*this);
    // Compares pixels with tenths of a millimetre, as the stored maps were made.
    if (printSize() == theAreaSize)
        return copy;
    QUrl print = d->myPrintUrl;
    QUrl preview = d->myPreviewUrl;
    // Both addresses are rewritten on local copies and taken over together. If either fails, for
    // instance because there is no preview address, the result is an unchanged copy, so print and
    // preview do not drift apart.
    if (!scaleAddress(&print, theAreaSize) || !scaleAddress(&preview, theAreaSize))
        return copy;
    copy.d->myPrintUrl = print;
    copy.d->myPreviewUrl = preview;
    // Must come after the new print address is set, because the bounds of the copy are read from
    // it.
    copy.d->myZoomLevel =
        calculateZoomLevel(copy.latitudeMin(), copy.latitudeMax(), copy.longitudeMin(), copy.longitudeMax());
    return copy;
}

bool RVLocrMapConfig::isValid(const QSizeF &theAreaSize) const
{
    // True when the print address already has the pixel size this area needs. After inValidate()
    // the size is 0 x 0, so no area of positive size passes.
    const QSizeF expected = areaSizeToPrintSize(theAreaSize);
    const QSizeF actual = printSize();
    return RVMath::epsilonEqual(expected.width(), actual.width(), EPSILON) &&
        RVMath::epsilonEqual(expected.height(), actual.height(), EPSILON);
}

bool RVLocrMapConfig::isDefault() const
{
    // Default means equal to what a new map area would start from, addresses included, so the
    // answer depends on "locr.xml".
    return *this == RVLocrMapConfig(QDomElement());
}

void RVLocrMapConfig::inValidate()
{
    // Only the addresses go, and with them the sizes and bounds, which then read as 0. Centre,
    // zoom level and style stay.
    d->myPrintUrl.clear();
    d->myPreviewUrl.clear();
}

QString RVLocrMapConfig::filenameHint() const
{
    const QSizeF size = printSize();
    // The corners come as minimum, then maximum, each with longitude before latitude:
    // "1182x591_E11.50000000N48.10000000_E11.60000000N48.20000000_style_PREVIEW". One arg() call
    // fills all places in a single pass, so inserted text is not searched for place markers.
    return QStringLiteral("%1x%2_E%3N%4_E%5N%6_%7_PREVIEW")
        .arg(QString::number(size.width(), 'g', 6), QString::number(size.height(), 'g', 6),
             QString::number(longitudeMin(), 'f', 8), QString::number(latitudeMin(), 'f', 8),
             QString::number(longitudeMax(), 'f', 8), QString::number(latitudeMax(), 'f', 8),
             fileNameSafe(d->myMapStyle));
}

void RVLocrMapConfig::toXML(QDomElement &theElement) const
{
    theElement.setAttribute(QStringLiteral("latitude"), d->myCentre.latitude().decimalGrad());
    theElement.setAttribute(QStringLiteral("longitude"), d->myCentre.longitude().decimalGrad());
    theElement.setAttribute(QStringLiteral("zoom"), d->myZoomLevel);
    theElement.setAttribute(QStringLiteral("style"), d->myMapStyle);
    // The encoded form is pure ASCII, so the conversion from Latin-1 loses nothing and addressOf()
    // can reverse it.
    theElement.setAttribute(QStringLiteral("print-map-url"), QString::fromLatin1(d->myPrintUrl.toEncoded()));
    theElement.setAttribute(QStringLiteral("preview-map-url"), QString::fromLatin1(d->myPreviewUrl.toEncoded()));
}

bool RVLocrMapConfig::operator==(const RVLocrMapConfig &theOther) const
{
    // Objects that hold the same data block are equal without comparing the fields.
    if (d.constData() == theOther.d.constData())
        return true;
    return d->myCentre == theOther.d->myCentre && d->myZoomLevel == theOther.d->myZoomLevel &&
        d->myMapStyle == theOther.d->myMapStyle && d->myPrintUrl == theOther.d->myPrintUrl &&
        d->myPreviewUrl == theOther.d->myPreviewUrl;
}

bool RVLocrMapConfig::operator<(const RVLocrMapConfig &theOther) const
{
    // Orders by the preview address alone. Configurations that differ only in other values are
    // neither less nor greater than each other, so a sorted container would treat them as one key
    // although operator== tells them apart.
    return d.constData() != theOther.d.constData() && d->myPreviewUrl < theOther.d->myPreviewUrl;
}

int RVLocrMapConfig::calculateZoomLevel(double theLatitudeMin, double theLatitudeMax, double theLongitudeMin,
                                        double theLongitudeMax)
{
    // The larger of the two spans decides the level.
    const double span =
        std::max(std::fabs(theLatitudeMax - theLatitudeMin), std::fabs(theLongitudeMax - theLongitudeMin));
    // A box without span would divide by zero: the formula's limit is the largest level.
    if (!isPositive(span))
        return ZOOM_MAX;
    // Each halving of the span adds one level: 120 degrees give 1, 60 give 2, and 0.1 gives
    // log2(1200) + 1 = 11.2, cut to 11. A span of 360 gives -0.58, which truncates to 0.
    const int zoom = RVMath::truncateToInt(std::log(120.0 / span) / std::log(2.0) + 1.0);
    return zoom < ZOOM_MAX ? zoom : ZOOM_MAX;
}

QSizeF RVLocrMapConfig::areaSizeToPrintSize(const QSizeF &theAreaSize)
{
    // Takes tenths of a millimetre: dividing by 100 gives centimetres, by 2.54 inches, at 300
    // pixels each. An area of 1000 x 500 gives 1181.1 x 590.6, rounded up to 1182 x 591 so that
    // the image is not smaller than the area.
    return QSizeF(std::ceil(theAreaSize.width() / 100.0 * 300.0 / 2.54),
                  std::ceil(theAreaSize.height() / 100.0 * 300.0 / 2.54));
}

QDebug operator<<(QDebug theDebug, const RVLocrMapConfig &theConfig)
{
    QDebugStateSaver saver(theDebug);
    // The addresses are not printed, so configurations that differ only there look alike in the
    // output.
    theDebug << "RVLocrMapConfig" << theConfig.geoPosition().toString() << theConfig.zoomLevel();
    return theDebug;
}

#pragma once

#include "geolocation/position/RVGeoPosition.h"
#include "rvgeolocation_export.h"

#include <QDebug>
#include <QDomElement>
#include <QSharedDataPointer>
#include <QSizeF>
#include <QString>
#include <QUrl>

class RVLocrMapConfigImpl;

/*
 * One map of the map service: centre, zoom level, style, and the addresses of the print
 * and the preview image. The pixel size and the box of each image are the query items
 * "width", "height", "longitude_min", "longitude_max", "latitude_min" and "latitude_max" of
 * its address; other items travel along unchanged. An implicitly shared value: copies
 * share their data until one of them changes.
 */
class RVGEOLOCATION_EXPORT RVLocrMapConfig
{
public:
    static constexpr int ZOOM_MAX = 15;

    /**
     * Reads the attributes "latitude", "longitude" (a decimal comma is accepted), "zoom",
     * "style", "print-map-url" (or the legacy "map-data" when that is missing or empty) and
     * "preview-map-url". A null element reads the root of "locr.xml" instead.
     */
    explicit RVLocrMapConfig(const QDomElement &theElement);
    RVLocrMapConfig(const RVLocrMapConfig &theOther);
    RVLocrMapConfig &operator=(const RVLocrMapConfig &theOther);
    ~RVLocrMapConfig();

    RVGeoPosition geoPosition() const;
    void setGeoPosition(const RVGeoPosition &thePosition);
    int zoomLevel() const;
    void setZoomLevel(int theZoomLevel);
    QString mapStyle() const;
    void setMapStyle(const QString &theStyle);
    QUrl printUrl() const;
    void setPrintUrl(const QUrl &theUrl);
    QUrl previewUrl() const;
    void setPreviewUrl(const QUrl &theUrl);

    /// "width" x "height" of the address; an item that is missing or no finite number reads as 0.
    QSizeF printSize() const;
    QSizeF previewSize() const;
    /// The box items of the print address.
    double latitudeMin() const;
    double latitudeMax() const;
    double longitudeMin() const;
    double longitudeMax() const;

    /**
     * A copy whose addresses fit an area of theAreaSize (tenths of a millimetre): both get
     * the area's print size at 300 dpi, and their box grows in one direction so that the
     * image keeps the degrees per pixel of the other; the zoom level follows the new box.
     * Unchanged when the print size already equals theAreaSize, or when an address has no
     * usable size or box.
     */
    RVLocrMapConfig scaled(const QSizeF &theAreaSize) const;
    /// The print size is that of an area of theAreaSize.
    bool isValid(const QSizeF &theAreaSize) const;
    /// Equal to the configuration of "locr.xml".
    bool isDefault() const;
    /// Clears both addresses.
    void inValidate();
    /// The stem of the map image's file name: size, box and style of the print address.
    QString filenameHint() const;
    /// Writes the six attributes; "map-data" is never written.
    void toXML(QDomElement &theElement) const;

    /// Shared data, or equal centre, zoom level, style and addresses.
    bool operator==(const RVLocrMapConfig &theOther) const;
    bool operator!=(const RVLocrMapConfig &theOther) const { return !operator==(theOther); }
    /// By preview address.
    bool operator<(const RVLocrMapConfig &theOther) const;

    /// 15 for a box without a finite span above 0.
    static int calculateZoomLevel(double theLatitudeMin, double theLatitudeMax, double theLongitudeMin,
                                  double theLongitudeMax);
    /// The pixels of an area of tenths of a millimetre at 300 dpi, rounded up.
    static QSizeF areaSizeToPrintSize(const QSizeF &theAreaSize);

private:
    QSharedDataPointer<RVLocrMapConfigImpl> d;
};

RVGEOLOCATION_EXPORT QDebug operator<<(QDebug theDebug, const RVLocrMapConfig &theConfig);

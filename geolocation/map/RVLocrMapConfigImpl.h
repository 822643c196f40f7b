/*
 * Starts a configuration at centre 50.1725 north, 9.15 east, zoom level 4 and style "18", with
 * both addresses empty.
 */
#pragma once

#include "geolocation/position/RVGeoPosition.h"

#include <QSharedData>
#include <QString>
#include <QUrl>

/// The shared data of RVLocrMapConfig.
class RVLocrMapConfigImpl : public QSharedData
{
public:
    RVGeoPosition myCentre {RVGeoArc(50.1725), RVGeoArc(9.15)};
    int myZoomLevel = 4;
    QString myMapStyle = QStringLiteral("18");
    QUrl myPrintUrl;
    QUrl myPreviewUrl;
};

#pragma once

#include "geolocation/position/RVGeoPosition.h"
#include "rvfoto_export.h"

#include <QDateTime>
#include <QString>
#include <QUrl>

/*
 * A photo query of a photo source: near a place (a position and a distance), by keyword,
 * or from a start time on. Its URL form is the query items latitude, longitude and distance,
 * keyword, startdate and enddate (milliseconds since the epoch) of the parts it uses.
 */
class RVFOTO_EXPORT RVGenericFotoQuery
{
public:
    RVGenericFotoQuery() = default;
    /// The parts whose items theUrl carries.
    explicit RVGenericFotoQuery(const QUrl &theUrl);
    RVGenericFotoQuery(const RVGenericFotoQuery &) = default;
    RVGenericFotoQuery &operator=(const RVGenericFotoQuery &) = default;
    virtual ~RVGenericFotoQuery();

    QString keyword() const { return myKeyword; }
    void setKeyword(const QString &theKeyword);
    RVGeoPosition geoPosition() const { return myPosition; }
    int geoDistance() const { return myDistance; }
    void setGeoData(const RVGeoPosition &thePosition, int theDistance);
    QDateTime startTime() const { return myStart; }
    void setStartTime(const QDateTime &theStart);
    QDateTime endTime() const { return myEnd; }
    void setEndTime(const QDateTime &theEnd);

    bool usesKeywordSearch() const { return !myKeyword.isEmpty(); }
    bool usesGeoSearch() const { return myPosition.isValid(); }
    /// The end time may be open.
    bool usesTimeSearch() const { return myStart.isValid(); }
    bool isEmpty() const { return !usesGeoSearch() && !usesKeywordSearch() && !usesTimeSearch(); }

    /// Appends the items of the parts in use to theUrl's query.
    void encodeAsUrlQuery(QUrl *theUrl) const;

    bool operator==(const RVGenericFotoQuery &theOther) const;
    bool operator!=(const RVGenericFotoQuery &theOther) const { return !(*this == theOther); }

private:
    RVGeoPosition myPosition;
    int myDistance = 0;
    QString myKeyword;
    QDateTime myStart;
    QDateTime myEnd;
};

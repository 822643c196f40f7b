#pragma once

#include "geolocation/position/RVGeoPosition.h"
#include "rvfoto_export.h"

#include <QDateTime>
#include <QString>
#include <QUrl>

/*
 * A photo query of a photo source: near a place (a position and a distance), by keyword,
 * or within a time span. Its URL form is the query items latitude, longitude and distance,
 * keyword, startdate and enddate (milliseconds since the epoch) of the parts it uses.
 */
class RVFOTO_EXPORT RVGenericFotoQuery
{
public:
    RVGenericFotoQuery() = default;
    /// The parts whose items theUrl carries.
    explicit RVGenericFotoQuery(const QUrl &theUrl);
    virtual ~RVGenericFotoQuery();

    void setGeoSearch(const RVGeoPosition &thePosition, int theDistance);
    void setKeyword(const QString &theKeyword);
    void setTimeSpan(const QDateTime &theStart, const QDateTime &theEnd);

    RVGeoPosition position() const { return myPosition; }
    int distance() const { return myDistance; }
    QString keyword() const { return myKeyword; }
    QDateTime startDate() const { return myStart; }
    QDateTime endDate() const { return myEnd; }

    bool isGeoSearch() const { return myPosition.isValid(); }
    bool isKeywordSearch() const { return !myKeyword.isEmpty(); }
    bool isTimeSearch() const { return myStart.isValid() && myEnd.isValid(); }
    /// No part is used.
    bool isEmpty() const { return !isGeoSearch() && !isKeywordSearch() && !isTimeSearch(); }

    /// Adds the items of the parts in use to theUrl's query.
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

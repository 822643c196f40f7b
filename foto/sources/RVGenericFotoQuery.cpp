/*
 * Turns a photo query into URL query items and back. Encoding writes the parts in use, a place as
 * three items and a time range as two; decoding takes known items in any order and ignores the
 * rest. Both directions share the item names below and the time helpers, so a change to one side
 * needs the same change on the other.
 */
#include "foto/sources/RVGenericFotoQuery.h"

#include "core/files/RVUrlHelper.h"

#include <QUrlQuery>

namespace {
const QString LATITUDE = QStringLiteral("latitude");
const QString LONGITUDE = QStringLiteral("longitude");
const QString DISTANCE = QStringLiteral("distance");
const QString KEYWORD = QStringLiteral("keyword");
const QString START_DATE = QStringLiteral("startdate");
const QString END_DATE = QStringLiteral("enddate");

// An open time is written empty: any number would decode to a real time (0 is 1970).
QString encodeTime(const QDateTime &theTime)
{
    return theTime.isValid() ? QString::number(theTime.toMSecsSinceEpoch()) : QString();
}

// The inverse of encodeTime: an empty text is an open time again, and "1000" is one second after
// the epoch.
QDateTime decodeTime(const QString &theValue)
{
    return theValue.isEmpty() ? QDateTime() : QDateTime::fromMSecsSinceEpoch(theValue.toLongLong());
}

// Whether a coordinate text makes a place search: anything but the number 0.
bool isNotZero(const QString &theValue, double *theNumber)
{
    bool ok = false;
    *theNumber = theValue.toDouble(&ok);
    return !ok || *theNumber != 0.0;
}
} // namespace

RVGenericFotoQuery::RVGenericFotoQuery(const QUrl &theUrl)
{
    // These defaults count as not set, so a URL without place items never reaches setGeoData.
    QString latitude = QStringLiteral("0");
    QString longitude = QStringLiteral("0");
    int distance = 0;
    for (const auto &item : QUrlQuery(theUrl).queryItems(QUrl::FullyDecoded)) {
        if (item.first == LATITUDE)
            latitude = item.second;
        else if (item.first == LONGITUDE)
            longitude = item.second;
        else if (item.first == DISTANCE)
            distance = item.second.toInt();
        else if (item.first == KEYWORD)
            setKeyword(item.second);
        else if (item.first == START_DATE)
            setStartTime(decodeTime(item.second));
        else if (item.first == END_DATE)
            setEndTime(decodeTime(item.second));
    }
    double latitudeValue = 0.0;
    double longitudeValue = 0.0;
    // Both calls stand before the condition because each also delivers its number: inside the || a
    // latitude of 52.5 would end the evaluation and leave the longitude at 0.0.
    const bool latitudeSet = isNotZero(latitude, &latitudeValue);
    const bool longitudeSet = isNotZero(longitude, &longitudeValue);
    // A distance is enough, so latitude 0 and longitude 0 with distance 5 is still a place search.
    if (distance > 0 || latitudeSet || longitudeSet)
        setGeoData(RVGeoPosition(RVGeoArc(latitudeValue), RVGeoArc(longitudeValue)), distance);
}

RVGenericFotoQuery::~RVGenericFotoQuery() = default;

void RVGenericFotoQuery::setKeyword(const QString &theKeyword)
{
    myKeyword = theKeyword;
}

void RVGenericFotoQuery::setGeoData(const RVGeoPosition &thePosition, int theDistance)
{
    myPosition = thePosition;
    myDistance = theDistance;
}

void RVGenericFotoQuery::setStartTime(const QDateTime &theStart)
{
    myStart = theStart;
}

void RVGenericFotoQuery::setEndTime(const QDateTime &theEnd)
{
    myEnd = theEnd;
}

void RVGenericFotoQuery::encodeAsUrlQuery(QUrl *theUrl) const
{
    if (usesGeoSearch()) {
        // Twelve significant digits keep 123.456789012 whole; the default of six would write
        // 123.457.
        RVUrlHelper::addQueryItem(*theUrl, LATITUDE, QString::number(myPosition.latitude().decimalGrad(), 'g', 12));
        RVUrlHelper::addQueryItem(*theUrl, LONGITUDE, QString::number(myPosition.longitude().decimalGrad(), 'g', 12));
        RVUrlHelper::addQueryItem(*theUrl, DISTANCE, QString::number(myDistance));
    }
    // The query takes "%" as the start of an escape; a literal one must stay literal.
    if (usesKeywordSearch())
        RVUrlHelper::addQueryItem(*theUrl, KEYWORD, QString(myKeyword).replace(QLatin1Char('%'), QLatin1String("%25")));
    if (usesTimeSearch()) {
        RVUrlHelper::addQueryItem(*theUrl, START_DATE, encodeTime(myStart));
        RVUrlHelper::addQueryItem(*theUrl, END_DATE, encodeTime(myEnd));
    }
}

bool RVGenericFotoQuery::operator==(const RVGenericFotoQuery &theOther) const
{
    return myKeyword == theOther.myKeyword && myPosition == theOther.myPosition && myDistance == theOther.myDistance &&
        myStart == theOther.myStart && myEnd == theOther.myEnd;
}

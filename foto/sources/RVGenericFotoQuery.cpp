#include "foto/sources/RVGenericFotoQuery.h"

#include <QUrlQuery>

namespace {
const QString LATITUDE = QStringLiteral("latitude");
const QString LONGITUDE = QStringLiteral("longitude");
const QString DISTANCE = QStringLiteral("distance");
const QString KEYWORD = QStringLiteral("keyword");
const QString START_DATE = QStringLiteral("startdate");
const QString END_DATE = QStringLiteral("enddate");

QDateTime readDate(const QUrlQuery &theQuery, const QString &theKey)
{
    bool ok = false;
    const qint64 msecs = theQuery.queryItemValue(theKey).toLongLong(&ok);
    return ok ? QDateTime::fromMSecsSinceEpoch(msecs) : QDateTime();
}
} // namespace

RVGenericFotoQuery::RVGenericFotoQuery(const QUrl &theUrl)
{
    const QUrlQuery query(theUrl);
    if (query.hasQueryItem(LATITUDE) && query.hasQueryItem(LONGITUDE)) {
        bool latitudeOk = false;
        bool longitudeOk = false;
        const double latitude = query.queryItemValue(LATITUDE).toDouble(&latitudeOk);
        const double longitude = query.queryItemValue(LONGITUDE).toDouble(&longitudeOk);
        if (latitudeOk && longitudeOk)
            setGeoSearch(RVGeoPosition(RVGeoArc(latitude), RVGeoArc(longitude)),
                         query.queryItemValue(DISTANCE).toInt());
    }
    setKeyword(query.queryItemValue(KEYWORD, QUrl::FullyDecoded));
    setTimeSpan(readDate(query, START_DATE), readDate(query, END_DATE));
}

RVGenericFotoQuery::~RVGenericFotoQuery() = default;

void RVGenericFotoQuery::setGeoSearch(const RVGeoPosition &thePosition, int theDistance)
{
    myPosition = thePosition;
    myDistance = theDistance;
}

void RVGenericFotoQuery::setKeyword(const QString &theKeyword)
{
    myKeyword = theKeyword;
}

void RVGenericFotoQuery::setTimeSpan(const QDateTime &theStart, const QDateTime &theEnd)
{
    myStart = theStart;
    myEnd = theEnd;
}

void RVGenericFotoQuery::encodeAsUrlQuery(QUrl *theUrl) const
{
    QUrlQuery query(*theUrl);
    if (isGeoSearch()) {
        query.addQueryItem(LATITUDE, QString::number(myPosition.latitude().decimalGrad(), 'g', 12));
        query.addQueryItem(LONGITUDE, QString::number(myPosition.longitude().decimalGrad(), 'g', 12));
        query.addQueryItem(DISTANCE, QString::number(myDistance));
    }
    if (isKeywordSearch())
        query.addQueryItem(KEYWORD, QString(myKeyword).replace(QLatin1Char('%'), QLatin1String("%25")));
    if (isTimeSearch()) {
        query.addQueryItem(START_DATE, QString::number(myStart.toMSecsSinceEpoch()));
        query.addQueryItem(END_DATE, QString::number(myEnd.toMSecsSinceEpoch()));
    }
    theUrl->setQuery(query);
}

bool RVGenericFotoQuery::operator==(const RVGenericFotoQuery &theOther) const
{
    return myPosition == theOther.myPosition && myDistance == theOther.myDistance && myKeyword == theOther.myKeyword &&
        myStart == theOther.myStart && myEnd == theOther.myEnd;
}

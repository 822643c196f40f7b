/*
 * Checks how a foto query is written into a URL and read back. Queries built with setters go
 * through encoded(), and the result is compared both as a list of keys and as a query decoded
 * again. Hand-written query texts go through decoded() to pin the rules for zeros, odd texts,
 * unknown keys and repeated keys. The last test feeds in mangled texts and asks that the URL form
 * settles.
 */
#include "foto/sources/RVGenericFotoQuery.h"

#include "testsupport/RVFuzzMutation.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

QUrl encoded(const RVGenericFotoQuery &theQuery)
{
    QUrl url(QStringLiteral("fakesvc:query"));
    theQuery.encodeAsUrlQuery(&url);
    return url;
}

QStringList keysOf(const QUrl &theUrl)
{
    QStringList keys;
    for (const auto &item : QUrlQuery(theUrl).queryItems())
        keys << item.first;
    return keys;
}

RVGenericFotoQuery decoded(const QString &theQuery)
{
    return RVGenericFotoQuery(QUrl(QStringLiteral("fakesvc:query?") + theQuery));
}

} // namespace

TEST(RVGenericFotoQueryTest, RoundTripsKeepTheQueryAndTheItemOrder)
{
    // The 123 ms at the end show that times survive to the millisecond, not just to the second.
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(1700000000123);
    RVGenericFotoQuery keyword;
    keyword.setKeyword(QStringLiteral("Strand & Meer=100%"));
    RVGenericFotoQuery geo;
    geo.setGeoData(RVGeoPosition(RVGeoArc(50.1), RVGeoArc(8.7)), 10);
    RVGenericFotoQuery openEnd;
    openEnd.setStartTime(start);
    RVGenericFotoQuery all = geo;
    all.setKeyword(QStringLiteral("k"));
    all.setStartTime(start);
    all.setEndTime(start.addDays(3));

    const struct
    {
        const char *name;
        RVGenericFotoQuery query;
        // The keys in the order they are written. An empty list also means that the query read
        // back must be empty.
        QStringList keys;
    } cases[] = {
        {"empty", RVGenericFotoQuery(), {}},
        {"keyword", keyword, {"keyword"}},
        {"geo", geo, {"latitude", "longitude", "distance"}},
        {"start without end", openEnd, {"startdate", "enddate"}},
        {"all", all, {"latitude", "longitude", "distance", "keyword", "startdate", "enddate"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QUrl url = encoded(c.query);
        EXPECT_EQ(keysOf(url), c.keys);
        const RVGenericFotoQuery back(url);
        EXPECT_EQ(back, c.query);
        EXPECT_EQ(back.isEmpty(), c.keys.isEmpty());
    }
    EXPECT_EQ(QUrlQuery(encoded(geo)).query(), "latitude=50.1&longitude=8.7&distance=10");
    // An open end is written empty, not as a number that decodes to 1970.
    EXPECT_EQ(QUrlQuery(encoded(openEnd)).queryItemValue("enddate"), "");
    EXPECT_FALSE(RVGenericFotoQuery(encoded(openEnd)).endTime().isValid());
    EXPECT_TRUE(RVGenericFotoQuery(encoded(openEnd)).usesTimeSearch());
}

TEST(RVGenericFotoQueryTest, DecodingRules)
{
    // Both coordinates 0 without a distance count as no place; a distance of 5 turns the same
    // point into a search around zero.
    EXPECT_FALSE(decoded("latitude=0&longitude=0").usesGeoSearch());
    EXPECT_EQ(decoded("latitude=0&longitude=0").geoDistance(), 0);

    const RVGenericFotoQuery aroundZero = decoded("latitude=0&longitude=0&distance=5");
    EXPECT_TRUE(aroundZero.usesGeoSearch());
    EXPECT_EQ(aroundZero.geoPosition(), RVGeoPosition(RVGeoArc(0.0), RVGeoArc(0.0)));
    EXPECT_EQ(aroundZero.geoDistance(), 5);

    // A text that is no number counts as a coordinate other than 0.
    EXPECT_TRUE(decoded("latitude=abc").usesGeoSearch());

    EXPECT_FALSE(decoded("Keyword=k").usesKeywordSearch());
    EXPECT_TRUE(decoded("page=3&keyword=k&sort=asc").usesKeywordSearch());
    EXPECT_EQ(decoded("page=3&keyword=k&sort=asc"), decoded("keyword=k"));
    // Of a repeated key the last value counts.
    EXPECT_EQ(decoded("keyword=a&keyword=b").keyword(), "b");
    EXPECT_EQ(decoded("startdate=1000").startTime(), QDateTime::fromMSecsSinceEpoch(1000));
    // A text that is no number gives the epoch itself and so a time, whereas an empty value gives
    // none.
    EXPECT_EQ(decoded("startdate=x").startTime(), QDateTime::fromMSecsSinceEpoch(0));
    EXPECT_FALSE(decoded("startdate=").usesTimeSearch());
}

TEST(RVGenericFotoQueryTest, MangledQueriesDecodeWithoutHarm)
{
    const QByteArray seed = "latitude=50.1&longitude=8.7&distance=10&keyword=Strand&startdate=1700000000123&enddate=";
    for (quint32 round = 0; round < 2000; ++round) {
        const QByteArray mangled = rvMangled(seed, round);
        const RVGenericFotoQuery query(QUrl(QStringLiteral("fakesvc:query?") + QString::fromLatin1(mangled)));
        // A coordinate that is no number decodes as 0 but still makes a place search, which
        // the URL form then drops; after that one step the form is stable.
        const QUrl settled = encoded(RVGenericFotoQuery(encoded(query)));
        EXPECT_EQ(encoded(RVGenericFotoQuery(settled)).toString(), settled.toString()) << mangled.toStdString();
    }
}

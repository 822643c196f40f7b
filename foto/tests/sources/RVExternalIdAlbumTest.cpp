/*
 * Pins down how ids, services and albums of external sources behave. Ids come about by two routes,
 * through their constructors or through a service and RVExternalAccess, and the tests show where
 * the route affects hash and equality. The album tests fill a pool and then query it by type, by
 * photo and along the links from album to kid album, including links that form a cycle. The
 * remaining cases cover the service logo, constant lists and the probe for running applications,
 * whose provider is state shared by the whole process.
 */
#include "foto/sources/RVExternalAccess.h"
#include "foto/sources/RVExternalAlbumPool.h"
#include "foto/sources/RVExternalSourceConstants.h"
#include "foto/sources/RVRunningApplications.h"
#include "foto/tests/sources/RVExternalTestPhotos.h"
#include "testsupport/RVMessageCapture.h"

#include <QPixmap>

#include <gtest/gtest.h>
#include <random>

using namespace RVExternalTestPhotos;

namespace {

RVGenericFotoQuery keywordQuery(const QString &theKeyword)
{
    RVGenericFotoQuery query;
    query.setKeyword(theKeyword);
    return query;
}

} // namespace

TEST(RVExternalIdTest, HashAndEqualityFollowTheConstructor)
{
    const RVExternalId empty;
    EXPECT_FALSE(empty.isValid());
    // An empty id hashes like an empty string with seed 0, the same seed the filled id below uses
    // for its identifier.
    EXPECT_EQ(empty.hash(), qHash(QString(), 0));
    EXPECT_EQ(empty, RVExternalId());

    const RVExternalId foto(SERVICE, QStringLiteral("foto"), QStringLiteral("4711"));
    EXPECT_EQ(foto.toUrl().scheme(), SERVICE);
    EXPECT_EQ(foto.toUrl().path(), "foto");
    EXPECT_EQ(foto.toUrl().fragment(), "4711");
    EXPECT_TRUE(foto.isFoto());
    EXPECT_FALSE(foto.isQuery());
    EXPECT_EQ(foto.hash(), qHash(QStringLiteral("4711"), 0));
    EXPECT_EQ(foto, fotoId(QStringLiteral("4711")));

    // Rebuilt from the URL: equal while the identifier survives the fragment encoding.
    const struct
    {
        const char *identifier;
        bool equal;
    } cases[] = {{"4711", true}, {"abc_DEF-9.x", true}, {"a b", true}, {"a#b", true}, {"%41", false}, {"100%", false}};
    for (const auto &theCase : cases) {
        const RVExternalId made(SERVICE, QStringLiteral("foto"), QString::fromUtf8(theCase.identifier));
        EXPECT_EQ(made == RVExternalId(made.toUrl()), theCase.equal) << theCase.identifier;
    }

    // The kind is compared with regard to case: "Foto" and "Query" are not recognised.
    EXPECT_FALSE(RVExternalId(QUrl(QStringLiteral("facebook:Foto#1"))).isFoto());
    EXPECT_FALSE(RVExternalId(QUrl(QStringLiteral("facebook:Query"))).isQuery());
}

TEST(RVExternalIdTest, QueryIdsOfTheTwoRoutesDiffer)
{
    const RVGenericFotoQuery query = keywordQuery(QStringLiteral("Strand"));
    const RVExternalId built = service().buildQueryId(query);
    EXPECT_EQ(built.toUrl().scheme(), SERVICE);
    EXPECT_TRUE(built.isQuery());
    EXPECT_EQ(built.toUrl().query(), "keyword=Strand");
    // A query id built by the service has the hash of an empty id, so the hash cannot tell the two
    // apart and equality has to look further.
    EXPECT_EQ(built.hash(), RVExternalId().hash());
    EXPECT_NE(built, RVExternalId());

    const RVExternalId constructed(SERVICE, query);
    EXPECT_EQ(constructed.toUrl(), built.toUrl());
    // The constructor hashes the whole URL text instead. Both ids have the same URL but are
    // unequal, so an id stored by one route is not found with an id made by the other.
    EXPECT_EQ(constructed.hash(), qHash(built.toUrl().toString(), 0));
    EXPECT_NE(constructed, built);
    EXPECT_EQ(constructed, RVExternalId(SERVICE, keywordQuery(QStringLiteral("Strand"))));
    EXPECT_EQ(constructed.extractQuery(), query);
}

TEST(RVExternalIdTest, QueriesSurviveTheirUrlForm)
{
    // The fixed seed makes the generator repeat its sequence in each run, so a failing round can
    // be run again.
    std::mt19937 random(20261219);
    // The range leaves out the null character but includes control characters and "&", "=", "#"
    // and "%", which have a meaning in URLs and must be encoded to come back unchanged.
    std::uniform_int_distribution<int> character(1, 0x2FF);
    for (int round = 0; round < 300; ++round) {
        QString keyword;
        const int length = 1 + int(random() % 12);
        for (int i = 0; i < length; ++i)
            keyword.append(QChar(character(random)));
        RVGenericFotoQuery query = keywordQuery(keyword);
        // The first arc runs from -90.00 to 89.99 and the second from -180.00 to 179.99, both in
        // hundredths; the last value runs from 0 to 4999.
        if (round % 3 == 0)
            query.setGeoData(RVGeoPosition(RVGeoArc(double(random() % 18000) / 100.0 - 90.0),
                                           RVGeoArc(double(random() % 36000) / 100.0 - 180.0)),
                             int(random() % 5000));
        // Times are whole seconds, so the round trip needs no milliseconds. Rounds 0, 10, 20 and
        // so on set both ends, rounds 5, 15, 25 just the start. The end is drawn independently and
        // may lie before the start, which must survive as well.
        if (round % 5 == 0) {
            query.setStartTime(QDateTime::fromMSecsSinceEpoch(qint64(random()) * 1000));
            if (round % 2 == 0)
                query.setEndTime(QDateTime::fromMSecsSinceEpoch(qint64(random()) * 2000));
        }
        const RVExternalId id(SERVICE, query);
        EXPECT_TRUE(id.isQuery());
        EXPECT_EQ(id.extractQuery(), query) << keyword.toStdString();
    }
}

TEST(RVExternalServiceTest, SchemesAndLogo)
{
    const RVExternalService plain = service();
    EXPECT_TRUE(plain.canHandle(SERVICE));
    EXPECT_FALSE(plain.canHandle(QStringLiteral("Facebook")));
    EXPECT_EQ(plain.buildRootUrl().toString(), "facebook:root");
    // The root id, too, has the hash of an empty id.
    EXPECT_EQ(RVExternalAccess(plain).buildRootId().hash(), RVExternalId().hash());
    EXPECT_EQ(RVExternalAccess(plain).buildAlbumId(QStringLiteral("9")).toUrl().toString(), "facebook:album#9");
    EXPECT_EQ(RVExternalAccess(plain).buildFaceId(QStringLiteral("9")).toUrl().toString(), "facebook:face#9");

    QImage oldLogo(4, 4, QImage::Format_ARGB32);
    oldLogo.fill(Qt::red);
    RVExternalService withLogo(SERVICE, QString(), QString(), QUrl(), QUrl(), QIcon(), oldLogo);
    // A null icon must not wipe out the logo the service already has.
    withLogo.setIcon(QIcon());
    EXPECT_EQ(withLogo.logo(), oldLogo);
    // QPixmap needs a running GUI application. The unequal sides show that the logo takes over the
    // size of the pixmap and is not forced into a square.
    QPixmap pixmap(16, 8);
    pixmap.fill(Qt::blue);
    withLogo.setIcon(QIcon(pixmap));
    EXPECT_EQ(withLogo.logo().size(), QSize(16, 8));
}

TEST(RVExternalAlbumPoolTest, KindsCountsAndSorting)
{
    const RVExternalAccess access(service());
    EXPECT_FALSE(RVExternalAlbum().isValid());
    // A name without kids is not enough for a valid album, nor are kids without a name.
    EXPECT_FALSE(RVExternalAlbum(access.buildAlbumId("a"), "A", {}, 0).isValid());
    EXPECT_FALSE(RVExternalAlbum(access.buildAlbumId("a"), QString(), {}, 1).isValid());

    const RVExternalId f1 = fotoId("1");
    const RVExternalId f2 = fotoId("2");
    RVExternalAlbum regular(access.buildAlbumId("r"), "Zoo", {f1, f1, f2}, 1);
    // countFotos counts repeats among the kids, here f1 twice and f2 once. countFoundFotos does
    // not: f1 is held twice and asked for three times, yet counts once.
    EXPECT_EQ(regular.countFotos(), 3);
    EXPECT_EQ(regular.countFoundFotos({f1, f1, f1}), 1);
    RVExternalAlbumPool pool;
    pool.add(regular);
    pool.add(RVExternalAlbum(access.buildAlbumId("p"), "Anna", {f1}, 2));
    pool.add(RVExternalAlbum(RVExternalId(SERVICE, "month", "2013-11"), "November", {}, 4));
    pool.add(RVExternalAlbum(RVExternalId(SERVICE, "month", "2013-02"), "Februar", {}, 4));
    // The second album with id "r" replaces the first: the pool stays at four albums, and "Zoo"
    // now holds f2 alone.
    pool.add(RVExternalAlbum(access.buildAlbumId("r"), "Zoo", {f2}, 1));
    EXPECT_EQ(pool.size(), 4);
    EXPECT_EQ(pool.findAlbum(access.buildAlbumId("r")).countFotos(), 1);
    // albums() compares the type exactly, while count() takes it as a bit mask. No album has type
    // 3, but 3 = 1 | 2 counts "Zoo" and "Anna", and 2047 has the eleven lowest bits set and so
    // covers the types 1, 2 and 4 used here.
    EXPECT_TRUE(pool.albums(3, false).isEmpty());
    EXPECT_EQ(pool.count(3), 2);
    EXPECT_EQ(pool.count(2047), 4);
    // With true the list comes back sorted: November was added before Februar but follows it here.
    const RVExternalAlbumList months = pool.albums(4, true);
    ASSERT_EQ(months.size(), 2);
    EXPECT_EQ(months[0].name(), "Februar");
    EXPECT_EQ(months[1].name(), "November");

    const RVExternalAlbumPool before = pool;
    // Photos for an unknown album are dropped; neither call may create the album.
    pool.setFotos(access.buildAlbumId("none"), {f1});
    pool.addFoto(access.buildAlbumId("none"), f1);
    EXPECT_EQ(pool.albums(false).size(), before.albums(false).size());
    EXPECT_EQ(pool.findAlbum(access.buildAlbumId("none")), RVExternalAlbum());
}

TEST(RVExternalAlbumPoolTest, AddedFotosAreKeptOnceInOrder)
{
    const RVExternalId f1 = fotoId("1");
    const RVExternalId f2 = fotoId("2");
    const RVExternalId f3 = fotoId("3");
    // Same identifier, other source: the same hash, yet another id.
    const RVExternalId other1(QStringLiteral("flickr"), QStringLiteral("foto"), QStringLiteral("1"));
    // Precondition for the row on equal hashes below: without the collision it would not show that
    // ids are told apart by equality.
    ASSERT_EQ(other1.hash(), f1.hash());
    // Repeats are dropped just among the added ids, never among those already held. In "held
    // repeats stay", {f1, f1, f2} plus {f3, f2, f3} appends f3 once, skips f2 and keeps both f1.
    const struct
    {
        const char *name;
        RVExternalIdList held;
        RVExternalIdList added;
        RVExternalIdList expected;
    } cases[] = {{"into an empty album", {}, {f1, f2}, {f1, f2}},
                 {"repeats within the batch", {}, {f1, f2, f1, f2, f3}, {f1, f2, f3}},
                 {"repeats of held ids", {f2}, {f1, f2, f3}, {f2, f1, f3}},
                 {"held repeats stay", {f1, f1, f2}, {f3, f2, f3}, {f1, f1, f2, f3}},
                 {"equal hashes of other ids", {f1}, {other1, f1, other1}, {f1, other1}},
                 {"nothing added", {f1}, {}, {f1}}};
    const RVExternalAccess access(service());
    for (const auto &theCase : cases) {
        RVExternalAlbumPool pool;
        pool.add(RVExternalAlbum(access.buildAlbumId("a"), "A", theCase.held, 1));
        pool.addFotos(access.buildAlbumId("a"), theCase.added);
        EXPECT_EQ(pool.findAlbum(access.buildAlbumId("a")).kids(), theCase.expected) << theCase.name;
        // Adding one by one through addKid must give the same list as the batch, so a change to
        // either has to keep both in step.
        RVExternalAlbum oneByOne(access.buildAlbumId("a"), "A", theCase.held, 1);
        for (const RVExternalId &id : theCase.added)
            oneByOne.addKid(id);
        EXPECT_EQ(oneByOne.kids(), theCase.expected) << theCase.name;
    }
}

TEST(RVExternalAlbumPoolTest, MostImportantAndBiggestAlbums)
{
    const RVExternalAccess access(service());
    // Both regular albums hold a and b, but "Klein" has 4 photos and "Groß" 10.
    RVExternalIdList small {fotoId("a"), fotoId("b"), fotoId("x1"), fotoId("x2")};
    RVExternalIdList big {fotoId("a"), fotoId("b")};
    for (int i = 0; i < 8; ++i)
        big.append(fotoId(QString("y%1").arg(i)));
    RVExternalAlbumPool pool;
    pool.add(RVExternalAlbum(access.buildAlbumId("small"), "Klein", small, 1));
    pool.add(RVExternalAlbum(access.buildAlbumId("big"), "Groß", big, 1));
    // The largest album, with 20 entries, has type 512. The queries below ask for type 1 and must
    // pass it over.
    pool.add(RVExternalAlbum(access.buildAlbumId("friend"), "Freund", big + big, 512));
    int count = -1;
    // Both candidates contain the two wanted photos, and the smaller album wins, 2 of 4 against 2
    // of 10. The count starts at -1 so that a call which leaves it unwritten shows up.
    EXPECT_EQ(pool.mostImportantAlbumFor({fotoId("a"), fotoId("b")}, 1, &count).name(), "Klein");
    EXPECT_EQ(count, 2);
    // Without a hit the count is reset to 0 and does not keep the 2 of the call before.
    EXPECT_EQ(pool.mostImportantAlbumFor({fotoId("nowhere")}, 1, &count), RVExternalAlbum());
    EXPECT_EQ(count, 0);
    EXPECT_EQ(pool.biggestAlbumWithFoto(fotoId("a"), 1).name(), "Groß");
    EXPECT_EQ(pool.findAlbumWithFoto(fotoId("x1"), 1).name(), "Klein");
}

TEST(RVExternalAlbumPoolTest, KidAlbumsAndDescendantsEndOnCycles)
{
    const RVExternalAccess access(service());
    const RVExternalId a = access.buildAlbumId("A");
    const RVExternalId b = access.buildAlbumId("B");
    const RVExternalId c = access.buildAlbumId("C");
    RVExternalAlbumPool pool;
    // A lists itself, B leads back to A, and C leads back to both, so a walk that does not
    // remember visited albums would never end.
    pool.add(RVExternalAlbum(a, "A", {a, fotoId("1"), b}, 1));
    pool.add(RVExternalAlbum(b, "B", {a, c}, 1));
    pool.add(RVExternalAlbum(c, "C", {b, a}, 1));

    RVMessageCapture capture;
    // From A's kids, A itself is skipped with a message and the photo is no album, which leaves B.
    const RVExternalAlbumList kids = pool.kidAlbums(pool.findAlbum(a), false);
    ASSERT_EQ(kids.size(), 1);
    EXPECT_EQ(kids[0].id(), b);
    EXPECT_EQ(capture.count("invalid recursion to self"), 1);

    // The start album is not part of its own descendants. A leads to B, B to C, and C just back to
    // albums already seen.
    const RVExternalAlbumList below = pool.descendants(pool.findAlbum(a));
    ASSERT_EQ(below.size(), 2);
    EXPECT_EQ(below[0].id(), b);
    EXPECT_EQ(below[1].id(), c);
    EXPECT_EQ(capture.count("RVExternalAlbumPool::descendants"), 2); // A and B, once each
}

TEST(RVExternalSourceConstantsTest, ListsAndTheApplicationProbe)
{
    EXPECT_EQ(instagramThumbnailSizeStrings(), (QStringList {"low_resolution", "thumbnail", "standard_resolution"}));
    // A wrong size ends the test here, before first() and last() could be called on an empty list.
    ASSERT_EQ(shortMonthNames.size(), 12);
    EXPECT_EQ(shortMonthNames.first(), "Jan");
    EXPECT_EQ(shortMonthNames.last(), "Dec");

    EXPECT_FALSE(isThisMacAppRunning(QStringLiteral("com.apple.iPhoto"))); // the platform lists none
    // The provider replaces the platform's list. Identifiers match regardless of case, and an
    // empty one matches nothing.
    RVRunningApplications::setProvider([] { return QStringList {"com.apple.iPhoto", "org.example.Viewer"}; });
    EXPECT_TRUE(isThisMacAppRunning(QStringLiteral("COM.APPLE.IPHOTO")));
    EXPECT_FALSE(isThisMacAppRunning(QString()));
    EXPECT_FALSE(isThisMacAppRunning(QStringLiteral("com.apple.Aperture")));
    // Resetting the provider keeps the invented list from reaching later tests in the same
    // process.
    RVRunningApplications::setProvider({});
    EXPECT_FALSE(isThisMacAppRunning(QStringLiteral("com.apple.iPhoto")));
}

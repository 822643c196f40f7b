/*
 * Tests how a flat list of photos becomes a pool of year and month albums. Each year holds the ids
 * of its months, each month the ids of its photos and a link back to its year. The first test
 * checks this on a handful of photos, one of them undated; the second compares the pool with the
 * lists the synthesizer builds month by month.
 */
#include "foto/sources/RVExternalMonthSynthesizer.h"

#include "foto/sources/RVExternalAccess.h"
#include "foto/sources/RVExternalFoto.h"
#include "foto/sources/RVExternalFotoImplDataWebService.h"
#include "foto/tests/sources/RVExternalTestPhotos.h"

#include <QLocale>

#include <gtest/gtest.h>
#include <random>

using namespace RVExternalTestPhotos;

TEST(RVExternalMonthSynthesizerTest, YearsHoldTheirMonthsInOrder)
{
    QLocale::setDefault(QLocale::c());
    const QList<RVExternalFoto> fotos {webFoto("a", QDateTime(QDate(2013, 4, 2), QTime(0, 0))),
                                       webFoto("b", QDateTime(QDate(2012, 11, 2), QTime(0, 0))),
                                       webFoto("c", QDateTime(QDate(2013, 1, 2), QTime(0, 0))),
                                       webFoto("d", QDateTime(QDate(2013, 4, 20), QTime(0, 0))), webFoto("e")};
    const RVExternalAlbumPool pool = RVExternalMonthSynthesizer(fotos).synthetiseMonthAlbums();
    const RVExternalAlbum y2013 = pool.findAlbum(RVExternalId(SERVICE, "year", "2013"));
    EXPECT_EQ(y2013.albumType(), 8);
    // The kids are in order of time although the April photo comes before the January one in the
    // input.
    EXPECT_EQ(
        y2013.kids(),
        (RVExternalIdList {RVExternalId(SERVICE, "month", "2013-01"), RVExternalId(SERVICE, "month", "2013-04")}));
    const RVExternalAlbum april = pool.findAlbum(RVExternalId(SERVICE, "month", "2013-04"));
    EXPECT_EQ(april.kids(), (RVExternalIdList {fotoId("a"), fotoId("d")}));
    EXPECT_EQ(april.parentAlbum(), y2013.id());
    // The name is expected in the system's language, which setDefault above does not change.
    EXPECT_EQ(april.name(), QLocale::system().monthName(4, QLocale::LongFormat));
    EXPECT_EQ(pool.findAlbum(RVExternalId(SERVICE, "year", "2012")).kids(),
              (RVExternalIdList {RVExternalId(SERVICE, "month", "2012-11")}));
    // The undated photo "e" goes to month "0-00" of year "0". That album is in the pool but
    // invalid, and kidAlbums leaves it out.
    const RVExternalAlbum undated = pool.findAlbum(RVExternalId(SERVICE, "month", "0-00"));
    EXPECT_TRUE(pool.containsAlbum(undated.id()));
    EXPECT_FALSE(undated.isValid());
    EXPECT_TRUE(pool.kidAlbums(pool.findAlbum(RVExternalId(SERVICE, "year", "0")), false).isEmpty());
    // Three years (0, 2012, 2013) and four months (0-00, 2012-11, 2013-01, 2013-04).
    EXPECT_EQ(pool.size(), 3 + 4);
    EXPECT_EQ(RVExternalMonthSynthesizer({}).synthetiseMonthAlbums().size(), 0);
}

TEST(RVExternalMonthSynthesizerTest, SinglePassAgreesWithPerMonthLists)
{
    std::mt19937 random(4242);
    for (int round = 0; round < 6; ++round) {
        QList<RVExternalFoto> fotos;
        for (int i = 0; i < 200; ++i) {
            // About one photo in ten has no date. The others spread over 360 months from 1990 to
            // 2019, on the first day, which exists in each month.
            const bool dated = random() % 10 != 0;
            fotos.append(
                webFoto(QString::number(i),
                        dated ? QDateTime(QDate(1990 + int(random() % 30), 1 + int(random() % 12), 1), QTime(0, 0))
                              : QDateTime()));
        }
        const RVExternalMonthSynthesizer synthesizer(fotos);
        const RVExternalAlbumPool pool = synthesizer.synthetiseMonthAlbums();
        int months = 0;
        for (const QString &key : synthesizer.buildMonthsWithPicturesList()) {
            // The comparison includes the order of the photos, not just which ones are held.
            EXPECT_EQ(pool.findAlbum(RVExternalId(SERVICE, "month", key)).kids(), synthesizer.createFotoList(key));
            ++months;
        }
        // Rules out month albums in the pool that the list of months does not name.
        EXPECT_EQ(pool.albums(4, false).size(), months);
    }
}

/*
 * Checks photo records from a web service and from local Picasa files through RVExternalFoto,
 * which can be built from either kind of data object. The cases fix which address a requested size
 * leads to, what an empty photo answers and what counts when photos are compared. The last test
 * covers the face list, which is turned into face positions, and the pool, which keeps one photo
 * per id.
 */
#include "foto/sources/RVExternalFoto.h"

#include "foto/sources/RVExternalAccess.h"
#include "foto/sources/RVExternalFotoImplDataPicasaLocal.h"
#include "foto/sources/RVExternalFotoImplDataWebService.h"
#include "foto/sources/RVExternalFotoPool.h"
#include "foto/tests/sources/RVExternalTestPhotos.h"
#include "testsupport/RVTestEnvironment.h"

#include <gtest/gtest.h>

using namespace RVExternalTestPhotos;

TEST(RVExternalFotoTest, VariantsAndDefaults)
{
    // A default photo answers with empty values instead of failing, and its face survey counts as
    // complete although there are no faces.
    const RVExternalFoto none;
    EXPECT_FALSE(none.isValid());
    EXPECT_TRUE(none.dataUrl(QSize(10, 10)).isEmpty());
    EXPECT_TRUE(none.dataUrl(QSize(-1, -1)).isEmpty());
    EXPECT_EQ(none.fileFormat(), RVMediaFormat(MEDIA_FORMAT_NONE));
    EXPECT_TRUE(none.facePositions().isEmpty());
    EXPECT_TRUE(none.facePositions().isSurveyComplete());
    EXPECT_EQ(none.encodedMonthPictureTaken(), "0-00");

    const QUrl full("http://h/full.jpg");
    const RVExternalFoto web(RVExternalFotoImplDataWebService(fotoId("1"), "Eins", RVMediaFormat(MEDIA_FORMAT_JPG),
                                                              QDateTime(QDate(2013, 4, 5), QTime(9, 0)),
                                                              QSize(2000, 2000), RVGeoPosition(), full,
                                                              {{QSize(640, 640), QUrl("http://h/640")},
                                                               {QSize(150, 150), QUrl("http://h/150")},
                                                               {QSize(320, 320), QUrl("http://h/320")}}));
    // The web photo offers squares of 640, 150 and 320, given unsorted. The smallest one covering
    // both sides wins: 300 x 300 takes 320, 300 x 400 needs 640 because of its height, and 700 x
    // 700 exceeds them all and gets the full address. An exact 150 still counts as covered, while
    // a negative side leads to the full image.
    const struct
    {
        QSize size;
        const char *url;
    } cases[] = {{QSize(300, 300), "http://h/320"},
                 {QSize(300, 400), "http://h/640"},
                 {QSize(700, 700), "http://h/full.jpg"},
                 {QSize(-1, 100), "http://h/full.jpg"},
                 {QSize(150, 150), "http://h/150"}};
    for (const auto &theCase : cases)
        EXPECT_EQ(web.dataUrl(theCase.size).toString(), theCase.url) << theCase.size.width();
    EXPECT_TRUE(web.facePositions().isSurveyComplete());
    EXPECT_EQ(web.encodedMonthPictureTaken(), "2013-04");
    // The year is not padded to four digits, so such keys sorted as text do not follow time for
    // years below 1000.
    EXPECT_EQ(webFoto("2", QDateTime(QDate(987, 4, 1), QTime(0, 0))).encodedMonthPictureTaken(), "987-04");

    // Equality ignores formats and addresses.
    EXPECT_EQ(webFoto("3", QDateTime(), QUrl("http://a/")), webFoto("3", QDateTime(), QUrl("http://b/")));
    EXPECT_NE(webFoto("3"), webFoto("4"));
}

TEST(RVExternalFotoTest, PicasaThumbnailUpTo360)
{
    const QString dir = RVTestEnvironment::photoPath();
    const RVExternalFotoImplDataPicasaLocal data(fotoId("p"), "P", QDateTime(), QFileInfo(dir + "/Canon_40D.jpg"),
                                                 QFileInfo(dir + "/Nikon_D70.jpg"), RVExternalFaceList());
    EXPECT_TRUE(data.isValid());
    const RVExternalFoto picasa(data);
    // Nikon_D70.jpg is passed as the thumbnail, Canon_40D.jpg as the original. The limit of 360 is
    // inclusive and holds for both sides: 361 x 100 exceeds it by width alone. A side of -1 asks
    // for the original.
    EXPECT_TRUE(picasa.dataUrl(QSize(360, 360)).toLocalFile().endsWith("Nikon_D70.jpg"));
    EXPECT_TRUE(picasa.dataUrl(QSize(361, 100)).toLocalFile().endsWith("Canon_40D.jpg"));
    EXPECT_TRUE(picasa.dataUrl(QSize(100, -1)).toLocalFile().endsWith("Canon_40D.jpg"));
    EXPECT_EQ(picasa.fileFormat(), RVMediaFormat(MEDIA_FORMAT_JPG));
    // The data object is invalid without its original file, yet the photo wrapped around it stays
    // valid, so RVExternalFoto::isValid() does not tell whether the file exists.
    const RVExternalFotoImplDataPicasaLocal missing(fotoId("m"), "M", QDateTime(), QFileInfo(dir + "/missing.jpg"),
                                                    QFileInfo(), RVExternalFaceList());
    EXPECT_FALSE(missing.isValid());
    EXPECT_TRUE(RVExternalFoto(missing).isValid());
}

TEST(RVExternalFotoTest, FacesAndPool)
{
    const RVExternalId anna = RVExternalAccess(service()).buildFaceId("anna");
    RVExternalFaceList faces;
    faces.setEngine(FACE_DETECTION_ENGINE_HELPER);
    faces.add(RVExternalFace(anna, QRectF(0.1, 0.1, 0.2, 0.2)));
    faces.add(RVExternalFace(anna, QRectF(0.5, 0.5, 0.2, 0.2)));
    // One entry per face, not per person: anna is listed twice.
    EXPECT_EQ(faces.persons(), (RVExternalIdList {anna, anna}));
    EXPECT_EQ(faces.createFacePositions().count(), 2);
    EXPECT_EQ(faces.createFacePositions().faceDetectionEngineTypes().first(), FACE_DETECTION_ENGINE_HELPER);
    faces.clear();
    EXPECT_EQ(faces.engine(), FACE_DETECTION_ENGINE_NONE);

    RVExternalFotoPool pool;
    pool.add(webFoto("1"));
    // Adding a photo whose id is already held replaces the record, so the count stays 1 and the
    // later date is found.
    pool.add(webFoto("1", QDateTime(QDate(2020, 1, 1), QTime(0, 0))));
    EXPECT_EQ(pool.count(), 1);
    EXPECT_EQ(pool.find(fotoId("1")).encodedMonthPictureTaken(), "2020-01");
    // Removing an unknown photo leaves the pool as it was.
    pool.remove(webFoto("2"));
    EXPECT_EQ(pool.count(), 1);
    EXPECT_FALSE(pool.find(fotoId("2")).isValid());
}

/*
 * Damages the bytes of seven photos over and over and hands each result to RVExiv2Wrapper and
 * RVMetaData. The wrapper is asked first and then writes into a fresh copy of a clean JPEG; after
 * that a value built from the same bytes is asked. Answers are not compared with anything, so a
 * failure is a crash, an escaping exception, a sanitizer report or too much time. One seeded
 * generator runs through all photos, so each round depends on the draws before it.
 */
#include "imageloader/metadata/RVExiv2Wrapper.h"
#include "imageloader/metadata/RVMetaData.h"
#include "imageloader/tests/RVMutation.h"
#include "imageloader/tests/RVStereoFixtures.h"
#include "testsupport/RVCpuTimer.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestEnvironment.h"

#include <QBuffer>

#include <gtest/gtest.h>
#include <random>

// Seeded mutations of the real photos' bytes through every reader of the wrapper and the
// metadata value, the thumbnail decode and its black-border box included, and a write of
// what was read into a clean image. The sanitizers watch every access.
namespace {

// Asks everything; the answers only have to exist.
void readAll(const RVExiv2Wrapper &theWrapper)
{
    theWrapper.exifString("Exif.Image.Make");
    theWrapper.xmpString("Xmp.dc.subject");
    theWrapper.exifInt("Exif.Image.Orientation");
    theWrapper.xmpInt("Xmp.xmp.Rating");
    theWrapper.exifIntList("Exif.Photo.ISOSpeedRatings");
    theWrapper.xmpIntList("Xmp.exif.SubjectLocation");
    theWrapper.exifRational("Exif.Photo.ExposureTime");
    theWrapper.exifDateTime("Exif.Photo.DateTimeOriginal");
    theWrapper.xmpDateTime("Xmp.exif.DateTimeOriginal");
    theWrapper.iptcDateTime("Iptc.Application2.DateCreated", "Iptc.Application2.TimeCreated");
    theWrapper.xmpStringWithLocale("Xmp.dc.title");
    theWrapper.iptcStringWithLocale("Iptc.Application2.Caption");
    theWrapper.hasXMPKey(QStringLiteral("Xmp.RUMA.Faces"));
    theWrapper.getGPSArc("Exif.GPSInfo.GPSLatitude", "Exif.GPSInfo.GPSLatitudeRef");
    theWrapper.getGPSArc("Exif.GPSInfo.GPSLongitude", "Exif.GPSInfo.GPSLongitudeRef");
    theWrapper.imageIsTiltedByMetadata();
    theWrapper.isFilmStrip();
    theWrapper.facePositions();
    theWrapper.thumbnail();
    theWrapper.iccData();
    theWrapper.debugOutput();
}

// Seven photos with 150 rounds each make 1050 damaged images; the trace names the photo at a
// failed check, but not the round.
TEST(RVMetaDataFuzzTest, MutatedPhotosReadWithoutFaults)
{
    const char *const photos[] = {"Canon_40D.jpg",   "Nikon_D70.jpg",     "gps/DSCN0010.jpg",      "xmp/BlueSquare.jpg",
                                  "xmp/no_exif.jpg", "tiff/Arbitro.tiff", "invalid/image00971.jpg"};
    // The first two pieces hold zero bytes, so their lengths are given by hand: 6 bytes of Exif
    // mark and 4 of TIFF header make 10. Without a length QByteArray would stop at the first zero.
    const QList<QByteArray> pieces {QByteArray("Exif\0\0II*\0", 10),
                                    QByteArray("MM\0*", 4),
                                    QByteArrayLiteral("http://ns.adobe.com/xap/1.0/"),
                                    QByteArrayLiteral("\xFF\xE1"),
                                    QByteArrayLiteral("lang=\"x-default\" "),
                                    QByteArrayLiteral("\xFF\xD8\xFF")};
    const QByteArray clean = RVStereoFixtures::jpeg(RVStereoFixtures::filled(QSize(16, 16), Qt::gray));
    // A fixed seed repeats the same mutations on each run. Adding, removing or reordering photos
    // changes the data of those that follow.
    std::mt19937 random(20240532);
    RVMessageCapture quiet(QtFatalMsg);
    RVCpuTimer timer;
    timer.start();
    for (const char *photo : photos) {
        SCOPED_TRACE(photo);
        const QByteArray seed = RVTestEnvironment::readFile(RVTestEnvironment::photoPath(QString::fromLatin1(photo)));
        // An unreadable photo stops the test here instead of spending its rounds on empty input.
        ASSERT_FALSE(seed.isEmpty());
        for (int round = 0; round < 150; ++round) {
            const QByteArray data = RVMutation::mutated(seed, random, pieces);
            const RVExiv2Wrapper wrapper(data);
            readAll(wrapper);
            QBuffer buffer;
            // The clean image is set anew each round, so nothing written by an earlier round is
            // carried over. The result of the write is ignored, as damaged metadata may be
            // refused.
            buffer.setData(clean);
            wrapper.writeIntoExiv2(&buffer);

            RVMetaData value(QFileInfo(QStringLiteral("mutated.jpg")), data);
            value.thumbnail();
            value.pictureTaken();
            value.geoPosition();
            value.keywords();
            value.adobeRating();
            // The decoded thumbnail goes back in through the setter, which takes whatever the
            // damaged bytes gave, a null image included.
            value.setThumbnail(value.thumbnail());
        }
    }
    // The limit is for all rounds together, not for a single image.
    EXPECT_LT(timer.elapsed(), 240000);
}

} // namespace

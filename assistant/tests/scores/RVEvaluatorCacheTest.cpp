/*
 * Checks the evaluator cache on one thread, together with the similarity tester that reads and
 * fills it and with the face position cache beside it. Small pictures of known colours are saved
 * as PNG files, measured through their thumbnails and compared with distances worked out by hand.
 * The caches are process-wide and outlive a test, so the fixture empties the evaluator cache
 * before and after each one. Many checks turn on the value that a missing entry reads as: 0.0 for
 * most measures, -1.0 for the face quota.
 */
#include "assistant/scores/RVEvaluatorCache.h"

#include "assistant/scores/RVFacePositionCache.h"
#include "assistant/scores/RVSimilarityKey.h"
#include "assistant/scores/RVSimilarityTester.h"
#include "assistant/tests/RVAssistantFixtures.h"
#include "core/jobs/RVBackgroundJob.h"
#include "foto/cache/RVFotoAccess.h"
#include "foto/cache/RVFotoCacheManager.h"
#include "imageloader/faces/RVFaceDetection.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace RVAssistantFixtures;

namespace {

// While one lives, the process-wide detector waits for its helper's answer as long as a
// loaded machine needs.
class PatientDetections
{
public:
    // Ten minutes in milliseconds; the destructor sets 0 again, so the long wait ends with the
    // scope even when an assertion leaves the test early.
    PatientDetections() { Seam::set(600000); }
    ~PatientDetections() { Seam::set(0); }
    // A copy's destructor would end the long wait while the first object still lives.
    PatientDetections(const PatientDetections &) = delete;
    PatientDetections &operator=(const PatientDetections &) = delete;

private:
    // Derives from the detector to reach its timeout setter. The call is static, so no detector
    // object is made.
    struct Seam : RVFaceDetection
    {
        static void set(int theMs) { setAnswerTimeoutSeam(theMs); }
    };
};

class RVEvaluatorCacheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both caches may hold entries from earlier tests. The photo cache is emptied too, so that
        // thumbnails are read from the files this test writes.
        myCache->clearAll();
        RVFotoCacheManager::instance()->clearCache();
    }
    void TearDown() override { myCache->clearAll(); }

    /// A PNG, so that colours reach the thumbnails unchanged.
    RVFoto solidPhoto(const QString &theName, const QColor &theColour, QImage::Format theFormat = QImage::Format_RGB32)
    {
        QImage image(QSize(30, 30), QImage::Format_RGB32);
        image.fill(theColour);
        const QString path = myTree.path(theName + QStringLiteral(".png"));
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns a photo.
        EXPECT_TRUE(image.convertToFormat(theFormat).save(path, "PNG"));
        return fotoAt(path);
    }

    RVTestTree myTree;
    RVEvaluatorCache *myCache = RVEvaluatorCache::instance();
};

TEST_F(RVEvaluatorCacheTest, PhotosWithoutEntriesReadTheNoEntryValues)
{
    // The file is never written: the cache needs only the photo as a key, not its picture.
    const RVFoto foto = fotoAt(myTree.path("none.jpg"));
    EXPECT_EQ(myCache->sobelC(foto), 0.0);
    EXPECT_EQ(myCache->light(foto), 0.0);
    EXPECT_EQ(myCache->colorfulness(foto), 0.0);
    // With -1.0 for no entry, a stored quota of 0 can be told from a missing one, which the
    // measures above cannot do.
    EXPECT_EQ(myCache->faceQuota(foto), -1.0);
    EXPECT_FALSE(myCache->isEvaluated(foto));

    myCache->setSobelC(foto, 3.5);
    myCache->setFaceQuota(foto, 0.25);
    // The second store replaces the first, so 0.5 is read below.
    myCache->setFaceQuota(foto, 0.5);
    EXPECT_EQ(myCache->sobelC(foto), 3.5);
    EXPECT_EQ(myCache->faceQuota(foto), 0.5);
}

TEST_F(RVEvaluatorCacheTest, SimilarityKeyAndStoreIgnoreTheOrderOfThePair)
{
    const RVFoto a = fotoAt(myTree.path("a.jpg"));
    const RVFoto b = fotoAt(myTree.path("b.jpg"));
    const RVFoto c = fotoAt(myTree.path("c.jpg"));
    EXPECT_TRUE(RVSimilarityKey(a, b) == RVSimilarityKey(b, a));
    // Keys that compare equal must hash alike, or a QHash would miss the entry when it is asked
    // with the pair swapped.
    EXPECT_EQ(qHash(RVSimilarityKey(a, b)), qHash(RVSimilarityKey(b, a)));
    EXPECT_FALSE(RVSimilarityKey(a, b) == RVSimilarityKey(a, c));
    EXPECT_TRUE(RVSimilarityKey(b, a).contains(a));
    EXPECT_FALSE(RVSimilarityKey(b, a).contains(c));

    myCache->setSimilarity(b, a, 0.3);
    myCache->setSimilarity(b, c, 0.2);
    EXPECT_EQ(myCache->similarity(a, b), 0.3);
    EXPECT_EQ(myCache->similarity(b, a), 0.3);

    // Drops the pairs that contain this photo, whichever side it was stored on. The pair of b and
    // c has no part in it and keeps its 0.2.
    myCache->invalidateSimilarity(a);
    EXPECT_EQ(myCache->similarity(a, b), 0.0);
    EXPECT_EQ(myCache->similarity(b, a), 0.0);
    EXPECT_EQ(myCache->similarity(c, b), 0.2);
}

TEST_F(RVEvaluatorCacheTest, TryMarkEvaluatedIsTrueOnceUntilClearAll)
{
    const RVFoto foto = fotoAt(myTree.path("once.jpg"));
    const RVFoto other = fotoAt(myTree.path("other.jpg"));
    // Puts something into several stores, so that the clearAll() below has to empty each of them
    // and not just the marks.
    myCache->setCoverImages(RVFotoList(foto));
    myCache->setLight(foto, 1.0);
    myCache->setSimilarity(foto, other, 0.4);

    EXPECT_TRUE(myCache->tryMarkEvaluated(foto));
    EXPECT_FALSE(myCache->tryMarkEvaluated(foto));
    EXPECT_TRUE(myCache->isEvaluated(foto));
    // The mark belongs to one photo: marking the first leaves the other still to be won.
    EXPECT_TRUE(myCache->tryMarkEvaluated(other));

    myCache->clearAll();
    EXPECT_TRUE(myCache->coverImages().isEmpty());
    EXPECT_EQ(myCache->light(foto), 0.0);
    EXPECT_EQ(myCache->similarity(foto, other), 0.0);
    EXPECT_TRUE(myCache->tryMarkEvaluated(foto));
}

TEST_F(RVEvaluatorCacheTest, CoverImagesAreReplacedWhole)
{
    const RVFoto a = fotoAt(myTree.path("a.jpg"));
    const RVFoto b = fotoAt(myTree.path("b.jpg"));
    myCache->setCoverImages(RVFotoList(QList<RVFoto>({a, b})));
    // The second call must not add to the first: only b remains, though a was set before.
    myCache->setCoverImages(RVFotoList(b));
    EXPECT_EQ(myCache->coverImages(), RVFotoList(b));
    myCache->clearCoverFotos();
    EXPECT_TRUE(myCache->coverImages().isEmpty());
}

TEST_F(RVEvaluatorCacheTest, ColourDistanceIsMeasuredOnceAndIdenticalPicturesAgain)
{
    const RVFoto red = solidPhoto("red", QColor(255, 0, 0));
    const RVFoto blue = solidPhoto("blue", QColor(0, 0, 255));
    const RVFoto red2 = solidPhoto("red2", QColor(255, 0, 0));
    const RVSimilarityTester tester(3);
    EXPECT_EQ(tester.countPixels(), 9);
    EXPECT_DOUBLE_EQ(tester.threshold(), 0.085);

    // Red and blue differ by 255 in red, 0 in green and 255 in blue, together 510; divided by 768
    // (3 times 256) that is 0.6640625.
    const double distance = 510.0 / 768.0;
    EXPECT_DOUBLE_EQ(tester.dWeighted(red, blue), distance);
    EXPECT_EQ(myCache->similarity(red, blue), 0.0) << "dWeighted does not store";
    // Measured with the pair swapped, then read as red and blue: the result is symmetric and is
    // stored under the one key for both orders.
    EXPECT_DOUBLE_EQ(tester.measureRGB(blue, red), distance);
    EXPECT_DOUBLE_EQ(myCache->similarity(red, blue), distance);
    // A stored distance is answered from the cache.
    myCache->setSimilarity(red, blue, 0.5);
    EXPECT_EQ(tester.measureRGB(red, blue), 0.5);

    // Identical pictures measure 0, which reads as no entry: measured again every time.
    EXPECT_EQ(tester.measureRGB(red, red2), 0.0);
    myCache->setSimilarity(red, red2, 0.0);
    EXPECT_EQ(tester.measureRGB(red, red2), 0.0);
    // 0 lies below the threshold of 0.085. Red and blue lie above it, be it with the stored 0.5 or
    // the measured 0.664.
    EXPECT_TRUE(tester.isSignificantlySimilar(red, red2));
    EXPECT_FALSE(tester.isSignificantlySimilar(red, blue));
}

TEST_F(RVEvaluatorCacheTest, PhotosWithoutPicturesMeasureTwoAndStoreNothing)
{
    const RVFoto red = solidPhoto("red", QColor(255, 0, 0));
    const RVSimilarityTester tester(3);
    // 2.0 is far above the threshold of 0.085, so a photo without a picture does not count as
    // similar to anything. It is not stored, and the cache still reads 0.0 for the pair.
    EXPECT_EQ(tester.measureRGB(RVFoto(), red), 2.0);
    EXPECT_EQ(tester.measureRGB(red, RVFoto()), 2.0);
    EXPECT_EQ(tester.dWeighted(RVFoto(), red), 2.0);
    EXPECT_EQ(tester.measureHue(red, RVFoto()), 2.0);
    EXPECT_EQ(myCache->similarity(RVFoto(), red), 0.0);
    EXPECT_FALSE(tester.isSignificantlySimilar(RVFoto(), red));
}

TEST_F(RVEvaluatorCacheTest, HueDistanceOfGreyAndColouredPixels)
{
    // Per pixel, divided by 180 for the result.
    struct Case
    {
        QColor first, second;
        double perPixel;
    };
    // Grey has no hue, so grey against a colour counts a fixed 30 in either order, and two greys
    // count 0 however their brightness differs. Hues are compared the short way round the circle:
    // 350 and 10 are 20 apart, not 340. Red and green are 120 apart, which gives a result of 120 /
    // 180, about 0.667.
    const Case cases[] = {
        {QColor(128, 128, 128), QColor(255, 0, 0), 30},
        {QColor(255, 0, 0), QColor(128, 128, 128), 30},
        {QColor::fromHsv(350, 255, 255), QColor::fromHsv(10, 255, 255), 20},
        {QColor(100, 100, 100), QColor(200, 200, 200), 0},
        {QColor(255, 0, 0), QColor(0, 255, 0), 120},
    };
    const RVSimilarityTester tester(3);
    int i = 0;
    for (const Case &c : cases) {
        // The case number goes into the file name, so no case meets a thumbnail or a stored
        // distance of the one before.
        const RVFoto first = solidPhoto(QStringLiteral("h%1a").arg(i), c.first);
        const RVFoto second = solidPhoto(QStringLiteral("h%1b").arg(i), c.second);
        // Dividing by 180 and multiplying again may round, hence the small tolerance.
        EXPECT_NEAR(tester.measureHue(first, second) * 180, c.perPixel, 1e-9) << i;
        ++i;
    }
}

TEST_F(RVEvaluatorCacheTest, GreyAndIndexedThumbnailsMeasureAsTheirRgbCopies)
{
    // Grey and indexed files of the micro-thumbnail size.
    QImage gradient(QSize(3, 3), QImage::Format_RGB32);
    // The columns get red 10, 50, 90 and blue 200, 150, 100, the rows green 60, 90, 120: nine
    // different colours, so a mix-up of pixels or palette entries changes the distance.
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x)
            gradient.setPixel(x, y, qRgb(40 * x + 10, 30 * y + 60, 200 - 50 * x));
    }
    const QImage grey = gradient.convertToFormat(QImage::Format_Grayscale8);
    const QImage indexed = gradient.convertToFormat(QImage::Format_Indexed8);
    // The copies are made from the converted images and not from the gradient. They hold the very
    // colours left after the conversion, so only the pixel format differs.
    const QList<QPair<QString, QImage>> files = {{"grey", grey},
                                                 {"indexed", indexed},
                                                 {"greyCopy", grey.convertToFormat(QImage::Format_RGB32)},
                                                 {"indexedCopy", indexed.convertToFormat(QImage::Format_RGB32)}};
    QHash<QString, RVFoto> fotos;
    for (const auto &file : files) {
        const QString path = myTree.path(file.first + QStringLiteral(".png"));
        ASSERT_TRUE(file.second.save(path, "PNG"));
        fotos.insert(file.first, fotoAt(path));
    }
    const RVFoto reference = solidPhoto("reference", QColor(250, 10, 90));
    const RVSimilarityTester tester(3);

    // Makes sure that the equalities below do not merely compare 0 with 0. The keys must match
    // those inserted above: operator[] on a QHash adds an empty photo for an unknown key.
    EXPECT_GT(tester.dWeighted(fotos["grey"], reference), 0.0);
    EXPECT_DOUBLE_EQ(tester.dWeighted(fotos["grey"], reference), tester.dWeighted(fotos["greyCopy"], reference));
    EXPECT_DOUBLE_EQ(tester.dWeighted(fotos["indexed"], reference), tester.dWeighted(fotos["indexedCopy"], reference));
    EXPECT_DOUBLE_EQ(tester.measureHue(fotos["indexed"], reference),
                     tester.measureHue(fotos["indexedCopy"], reference));
    EXPECT_DOUBLE_EQ(tester.measureHue(fotos["grey"], reference), tester.measureHue(fotos["greyCopy"], reference));
}

TEST_F(RVEvaluatorCacheTest, UprightOrientationPhotosAreNearDuplicates)
{
    const RVSimilarityTester tester(3);
    for (const QString &set : {QStringLiteral("landscape"), QStringLiteral("portrait")}) {
        RVFotoList fotos;
        for (int i = 1; i <= 8; ++i)
            fotos.append(fotoAt(myTree.copyPhoto(QStringLiteral("orientation/%1_%2.jpg").arg(set).arg(i))));
        for (int i = 0; i < fotos.count(); ++i) {
            // Starts behind i, so each of the 28 pairs of a set is measured once and no photo is
            // compared with itself.
            for (int j = i + 1; j < fotos.count(); ++j) {
                const double distance = tester.measureRGB(fotos.at(i), fotos.at(j));
                // The limit is stricter than the tester's own threshold, which is 0.085 for this
                // size.
                EXPECT_LT(distance, 0.05) << set.toStdString() << " " << i + 1 << " " << j + 1;
                // One entry serves both orders.
                EXPECT_EQ(myCache->similarity(fotos.at(j), fotos.at(i)), distance);
            }
        }
    }
}

TEST_F(RVEvaluatorCacheTest, FacePositionsAreAnEmptyIncompleteSurvey)
{
    // No detection has run for this photo. An empty list alone could also mean that a finished
    // search found no face; isSurveyComplete() tells the two apart.
    const RVFoto foto = solidPhoto("plain", Qt::black);
    const RVFacePositions faces = RVFacePositionCache::instance()->facePositions(foto);
    EXPECT_TRUE(faces.isEmpty());
    EXPECT_FALSE(faces.isSurveyComplete());
    EXPECT_EQ(faces.percentCoverdByFaces(), 0.0);
    // The fixture does not clear this cache, so the test does it itself.
    RVFacePositionCache::instance()->clear();
}

TEST_F(RVEvaluatorCacheTest, DetectFacePositionsAsksTheDetectionProgram)
{
    // The stand-in finds solid rectangles of red 0, green 255; blue is the confidence.
    QImage image(QSize(200, 100), QImage::Format_RGB32);
    image.fill(Qt::black);
    // The painter is a temporary that ends with the statement, so the drawing is finished before
    // the image is saved. The one rectangle gives one face, with confidence 200.
    QPainter(&image).fillRect(QRect(20, 20, 40, 40), QColor(0, 255, 200));
    const QString path = myTree.path("face.png");
    ASSERT_TRUE(image.save(path, "PNG"));
    const RVFoto foto = fotoAt(path);
    // The detection's 1.5 s include a fresh helper's start, which a loaded machine can take
    // far longer: the test checks the answer, not the bound.
    const PatientDetections patience;
    const RVFacePositions faces = RVFacePositionCache::instance()->detectFacePositions(foto);
    EXPECT_TRUE(faces.isSurveyComplete());
    EXPECT_EQ(faces.count(), 1);
    EXPECT_FALSE(RVFotoAccess::facePositions(foto).isSurveyComplete()) << "nothing is stored";
}

} // namespace

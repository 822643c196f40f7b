/*
 * Checks the measures that turn a photo into a score, such as sharpness, exposure and
 * colourfulness, and the list that adds them up with weights. The picture measures keep their
 * result in a cache shared by the whole process; for sharpness and exposure this is the raw
 * number, which is scaled to a score afterwards. Some tests therefore fill the cache by hand and
 * need no picture. Similarity works differently: it returns 0 and links the items of a cluster to
 * each other instead.
 */
#include "assistant/clusters/RVCluster.h"
#include "assistant/clusters/RVClusterItem.h"
#include "assistant/clusters/RVClusterList.h"
#include "assistant/evaluators/RVEvaluatorAbstract.h"
#include "assistant/evaluators/RVEvaluatorColorfulness.h"
#include "assistant/evaluators/RVEvaluatorExposure.h"
#include "assistant/evaluators/RVEvaluatorFace.h"
#include "assistant/evaluators/RVEvaluatorList.h"
#include "assistant/evaluators/RVEvaluatorSimilarity.h"
#include "assistant/evaluators/RVEvaluatorSobel.h"
#include "assistant/evaluators/RVEvaluatorStars.h"
#include "assistant/scores/RVEvaluatorCache.h"
#include "assistant/tests/RVAssistantFixtures.h"
#include "foto/cache/RVFotoCacheManager.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace RVAssistantFixtures;

namespace {

// Counts its calls and answers a fixed measure.
class CountingEvaluator : public RVEvaluatorAbstract
{
public:
    CountingEvaluator(double theWeight, double theValue)
        : RVEvaluatorAbstract(theWeight)
        , myValue(theValue)
    {
    }
    double evaluate(const RVFoto &) override
    {
        ++myCalls;
        return myValue;
    }
    int myCalls = 0;

private:
    double myValue;
};

class RVEvaluatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both caches are single instances that outlive a test; without clearing them, values
        // stored by one test could reach the next.
        RVEvaluatorCache::instance()->clearAll();
        RVFotoCacheManager::instance()->clearCache();
    }
    void TearDown() override { RVEvaluatorCache::instance()->clearAll(); }

    RVFoto savedPhoto(const QString &theName, const QImage &theImage)
    {
        // PNG keeps the pixels exactly, so the measure of a saved photo can be checked against the
        // colour painted.
        const QString path = myTree.path(theName + QStringLiteral(".png"));
        EXPECT_TRUE(theImage.save(path, "PNG"));
        return fotoAt(path);
    }

    /// One picture in every format a measure may get.
    static QList<QImage> formatsOf(const QImage &theImage)
    {
        QList<QImage> images;
        for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_RGB888,
                                      QImage::Format_Grayscale8, QImage::Format_Indexed8})
            images.append(theImage.convertToFormat(format));
        return images;
    }

    static QImage gradient(int theSide)
    {
        QImage image(QSize(theSide, theSide), QImage::Format_RGB32);
        for (int y = 0; y < theSide; ++y) {
            for (int x = 0; x < theSide; ++x)
                image.setPixel(x, y, qRgb(x * 255 / theSide, 128, y * 255 / theSide));
        }
        return image;
    }

    RVTestTree myTree;
    RVEvaluatorCache *myCache = RVEvaluatorCache::instance();
};

TEST_F(RVEvaluatorTest, SharpnessScale)
{
    // Raw values are halved up to 1000. Above that they grow much more slowly: 1081 lies 81 above
    // and adds 3 to 500.
    const QPair<double, double> cases[] = {{800, 400}, {1000, 500}, {1081, 503}, {0, 0}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(RVEvaluatorSobel::scaled(c.first), c.second) << c.first;

    RVEvaluatorSobel sobel(1.0);
    const RVFoto foto = fotoAt(myTree.path("stored.jpg"));
    // No file is written at this path, so 503 can only come from the stored raw value 1081.
    myCache->setSobelC(foto, 1081);
    EXPECT_DOUBLE_EQ(sobel.evaluate(foto), 503);
    // Without a picture: a tiny value, measured again next time.
    EXPECT_DOUBLE_EQ(sobel.evaluate(RVFoto()), 5e-8);
    EXPECT_EQ(myCache->sobelC(RVFoto()), 0.0);
}

TEST_F(RVEvaluatorTest, ABlurredCopyIsLessSharp)
{
    const QString original = myTree.copyPhoto("gps/DSCN0010.jpg");
    QImage image(original);
    ASSERT_FALSE(image.isNull());
    // Shrinking to an eighth and enlarging again removes fine edges but keeps the size, so the two
    // pictures differ in sharpness and not in dimensions.
    const QImage blurred = image.scaled(image.size() / 8, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QString blurredPath = myTree.path("blurred.jpg");
    ASSERT_TRUE(blurred.save(blurredPath, "JPG", 95));
    RVEvaluatorSobel sobel(1.0);
    const double sharp = sobel.evaluate(fotoAt(original));
    const double soft = sobel.evaluate(fotoAt(blurredPath));
    EXPECT_GT(soft, 0.0);
    EXPECT_LT(soft, sharp);
    EXPECT_GT(myCache->sobelC(fotoAt(original)), 0.0) << "stored";
}

TEST_F(RVEvaluatorTest, ExposureOfTheMiddleLightness)
{
    // The best value lies in the middle: 4 * 100 = 400 on the dark side, 4 * 128 = 512 at 128, and
    // 4 * (256 - 255) = 4 at the bright end.
    const QPair<int, double> cases[] = {{128, 512}, {0, 0}, {255, 4}, {100, 400}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(RVEvaluatorExposure::scaled(c.first), c.second) << c.first;

    QImage grey(QSize(20, 20), QImage::Format_RGB32);
    grey.fill(QColor(100, 100, 100));
    // The last five columns and rows are left out.
    for (int i = 0; i < 20; ++i) {
        // White in column 19 and row 17 would raise the mean above 100 if it were read. With the
        // last five left out, only columns and rows 0 to 14 count.
        grey.setPixel(19, i, qRgb(255, 255, 255));
        grey.setPixel(i, 17, qRgb(255, 255, 255));
    }
    EXPECT_EQ(RVEvaluatorExposure::calculateMiddleLightness(grey), 100);
    // A picture of 5 by 5 has no pixel left after that cut, and the answer must be 0 instead of a
    // mean over nothing.
    EXPECT_EQ(RVEvaluatorExposure::calculateMiddleLightness(grey.copy(0, 0, 5, 5)), 0);
    EXPECT_EQ(RVEvaluatorExposure::calculateMiddleLightness(QImage()), 0);

    RVEvaluatorExposure exposure(1.0, 16, 1);
    QImage solid(QSize(40, 40), QImage::Format_RGB32);
    solid.fill(QColor(100, 100, 100));
    const RVFoto foto = savedPhoto("grey", solid);
    EXPECT_DOUBLE_EQ(exposure.evaluate(foto), 400);
    EXPECT_EQ(myCache->light(foto), 100.0);
}

TEST_F(RVEvaluatorTest, PixelMeasuresReadEveryFormatAsItsRgbCopy)
{
    const RVEvaluatorColorfulness colourfulness;
    const QImage picture = gradient(24);
    const int lightness = RVEvaluatorExposure::calculateMiddleLightness(picture);
    const double colour = colourfulness.evaluateColorfulNess(picture);
    // Two zeros would let the comparison below pass without testing anything.
    EXPECT_GT(lightness, 0);
    EXPECT_GT(colour, 0.0);
    for (const QImage &image : formatsOf(picture)) {
        // Grey and indexed formats may have lost colours already, so each image is compared with
        // its own RGB copy and not with the first picture.
        const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(RVEvaluatorExposure::calculateMiddleLightness(image),
                  RVEvaluatorExposure::calculateMiddleLightness(rgb))
            << image.format();
        EXPECT_DOUBLE_EQ(colourfulness.evaluateColorfulNess(image), colourfulness.evaluateColorfulNess(rgb))
            << image.format();
    }
}

TEST_F(RVEvaluatorTest, ColourfulnessOfGreySaturatedAndEmptyPictures)
{
    const RVEvaluatorColorfulness colourfulness;
    QImage image(QSize(10, 10), QImage::Format_RGB32);
    image.fill(QColor(90, 90, 90));
    EXPECT_EQ(colourfulness.evaluateColorfulNess(image), 0.0);
    image.fill(Qt::black);
    EXPECT_EQ(colourfulness.evaluateColorfulNess(image), 0.0);
    // With green at 0 the colour is fully saturated, (200 - 0) / 200 = 1, and gets 500. The image
    // keeps this colour until it is saved as the red photo further down.
    image.fill(QColor(200, 0, 40));
    EXPECT_DOUBLE_EQ(colourfulness.evaluateColorfulNess(image), 500.0);
    EXPECT_EQ(colourfulness.evaluateColorfulNess(QImage()), 0.0);
    EXPECT_EQ(colourfulness.evaluateColorfulNess(QImage(QSize(0, 0), QImage::Format_RGB32)), 0.0);

    RVEvaluatorColorfulness evaluator;
    const RVFoto red = savedPhoto("red", image);
    EXPECT_DOUBLE_EQ(evaluator.evaluate(red), 500.0);
    EXPECT_DOUBLE_EQ(myCache->colorfulness(red), 500.0);
    EXPECT_EQ(evaluator.evaluate(RVFoto()), 0.0);
}

TEST_F(RVEvaluatorTest, StarsFacesAndWeights)
{
    const QString path = myTree.copyPhoto("Canon_40D.jpg");
    RVExiv2Wrapper wrapper {QFileInfo(path)};
    // The rating goes into the copy in the test tree and has to be written before the photo is
    // evaluated. Three stars give 3 * 2000 = 6000, and the other photo, left without a new rating,
    // gives 0.
    wrapper.setXmpInt("Xmp.xmp.Rating", 3);
    ASSERT_TRUE(wrapper.writeIntoExiv2(QFileInfo(path)));
    RVEvaluatorStars stars(1.0);
    EXPECT_DOUBLE_EQ(stars.evaluate(fotoAt(path)), 6000);
    EXPECT_DOUBLE_EQ(stars.evaluate(fotoAt(myTree.copyPhoto("Nikon_D70.jpg"))), 0);

    RVEvaluatorFace face;
    const RVFoto foto = fotoAt(path);
    EXPECT_EQ(face.evaluate(foto), 0.0);
    EXPECT_EQ(myCache->faceQuota(foto), 0.0) << "stored";
    face.setWeight(7.0);
    EXPECT_EQ(face.evaluateWeighted(foto), 0.0);

    CountingEvaluator off(0.0, 5.0);
    CountingEvaluator on(2.0, 5.0);
    RVEvaluatorList list;
    // The list gets the addresses of local objects, so the evaluators are declared first and
    // outlive it. The sum is 0 * 5 + 2 * 5 = 10 either way; the flag decides only whether the
    // evaluator of weight 0 is called.
    list << &off << &on;
    EXPECT_DOUBLE_EQ(list.evaluate(foto, true), 10.0);
    EXPECT_EQ(off.myCalls, 0) << "weight 0 measures nothing";
    EXPECT_DOUBLE_EQ(list.evaluate(foto, false), 10.0);
    EXPECT_EQ(off.myCalls, 1);
    RVClusterList clusters(CLUSTERING_PLATT);
    RVClusterItem *item = new RVClusterItem(foto, new RVCluster(&clusters));
    // The counting evaluator defines a measure for photos only, so the item is measured by its
    // photo.
    EXPECT_DOUBLE_EQ(list.evaluate(item, true), 10.0);
}

TEST_F(RVEvaluatorTest, SimilarityLinksTheNext22Items)
{
    QImage image(QSize(20, 20), QImage::Format_RGB32);
    image.fill(QColor(10, 200, 30));
    RVClusterList list(CLUSTERING_PLATT);
    RVCluster *cluster = new RVCluster(&list);
    // With 31 items the last one, index 30, lies beyond the 22 that the first links to. It has no
    // followers either, so its links are still empty after its own evaluation.
    for (int i = 0; i < 31; ++i)
        new RVClusterItem(savedPhoto(QStringLiteral("same%1").arg(i), image), cluster);
    RVEvaluatorSimilarity similarity(1.0);
    const QList<RVClusterItem *> items = cluster->items();
    EXPECT_EQ(similarity.evaluate(items.first()), 0.0);
    EXPECT_EQ(items.first()->similarImages().count(), 22);
    EXPECT_TRUE(items.first()->similarImages().contains(items.at(22)));
    EXPECT_FALSE(items.first()->similarImages().contains(items.at(23)));
    EXPECT_EQ(items.at(22)->similarImages().count(), 1) << "linked both ways";
    similarity.evaluate(items.last());
    EXPECT_TRUE(items.last()->similarImages().isEmpty());

    // Below 0.35 links, 0.35 does not (the cached distance is used).
    RVCluster *pair = new RVCluster(&list);
    RVClusterItem *a = new RVClusterItem(fotoAt(myTree.path("a.jpg")), pair);
    RVClusterItem *b = new RVClusterItem(fotoAt(myTree.path("b.jpg")), pair);
    RVClusterItem *c = new RVClusterItem(fotoAt(myTree.path("c.jpg")), pair);
    // These photos have no files, so the distances must come from the cache. A smaller distance
    // means more alike.
    myCache->setSimilarity(a->foto(), b->foto(), 0.349);
    myCache->setSimilarity(a->foto(), c->foto(), 0.35);
    similarity.evaluate(a);
    EXPECT_EQ(a->similarImages().keys(), QList<RVClusterItem *>({b}));
    EXPECT_DOUBLE_EQ(a->similarImages().value(b), 0.349);
}

} // namespace

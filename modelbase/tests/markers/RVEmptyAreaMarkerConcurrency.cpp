#include "modelbase/markers/RVEmptyFotoAreaMarker.h"
#include "modelbase/markers/RVEmptyLocrMapAreaMarker.h"
#include "modelbase/tests/markers/RVMarkerFixture.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVThreadsTogether.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int THREADS = 16;
constexpr int PAINTS_PER_THREAD = 4;
const QSize THUMBNAIL(160, 120);

/// Starts THREADS threads that wait for one another, then each runs theFirstCall and
/// paints its own images with thePaint; returns the instance each saw and the last images.
template <typename Instance, typename Paint>
void raceFirstCalls(Instance theInstance, Paint thePaint)
{
    std::vector<const void *> instances(THREADS);
    std::vector<QImage> images(THREADS);
    rvRunTogether(THREADS, [&](int index) {
        for (int paint = 0; paint < PAINTS_PER_THREAD; ++paint) {
            QImage image(THUMBNAIL, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            thePaint(&image);
            images[index] = image;
        }
        instances[index] = theInstance();
    });
    for (int index = 1; index < THREADS; ++index) {
        EXPECT_EQ(instances[index], instances[0]) << index;
        EXPECT_EQ(images[index], images[0]) << index;
    }
    EXPECT_NE(images[0].pixelColor(THUMBNAIL.width() / 2, THUMBNAIL.height() / 2), QColor(Qt::white));
}

/// The fixture loads the appearance on the main thread, as the application does before
/// any job runs.
class RVEmptyAreaMarkerConcurrency : public RVMarkerFixture
{
};

} // namespace

TEST_F(RVEmptyAreaMarkerConcurrency, FotoMarkerMadeOnceByRacingFirstCalls)
{
    if (!RVTestChild::inFreshProcess())
        return;
    raceFirstCalls([] { return static_cast<const void *>(RVEmptyFotoAreaMarker::instance()); },
                   [](QImage *theImage) { RVEmptyFotoAreaMarker::draw(theImage, RENDERING_RULE_DESIGN_THUMBNAIL); });
}

TEST_F(RVEmptyAreaMarkerConcurrency, MapMarkerMadeOnceByRacingFirstCalls)
{
    if (!RVTestChild::inFreshProcess())
        return;
    raceFirstCalls([] { return static_cast<const void *>(RVEmptyLocrMapAreaMarker::instance()); },
                   [](QImage *theImage) {
                       QPainter painter(theImage);
                       RVEmptyLocrMapAreaMarker::draw(&painter, theImage->size(), RENDERING_RULE_NONE);
                   });
}

#include "foto/explorer/RVFotoFilmStripCache.h"

#include "foto/model/RVFotoKeyFileInfo.h"
#include "imageprocessing/effects/composite/RVImageProcessorImageGrid.h"

#include <QTransform>

#include <gtest/gtest.h>

namespace {

RVFoto video(const QString &theName)
{
    return RVFoto(RVFotoKeyFileInfo(QStringLiteral("/clips/") + theName, RVVideoFrameDescriptor()));
}

QImage frame(const QColor &theColor)
{
    QImage image(96, 72, QImage::Format_RGB32);
    image.fill(theColor);
    return image;
}

// A strip is made again only for another picture or turn; each strip has the effect's pixels.
TEST(RVFotoFilmStripCacheTest, StripsMadeOncePerPictureAndTurn)
{
    RVFotoFilmStripCache cache;
    const RVFoto clip = video(QStringLiteral("a.mp4"));
    const QSize size(96, 96);
    const QImage source = frame(Qt::darkGreen);

    const QImage first = cache.filmStrip(clip, size, source, 0, source);
    EXPECT_EQ(first, RVImageProcessorImageGrid(source).result());
    EXPECT_EQ(cache.filmStrip(clip, size, source, 0, source).cacheKey(), first.cacheKey());

    const QImage turned = source.transformed(QTransform().rotate(90));
    const QImage upright = cache.filmStrip(clip, size, source, 90, turned);
    EXPECT_EQ(upright, RVImageProcessorImageGrid(turned).result());
    EXPECT_NE(upright.cacheKey(), first.cacheKey());

    // The loaded bucket after the placeholder: another picture under the same photo and size.
    const QImage loaded = frame(Qt::darkRed);
    const QImage again = cache.filmStrip(clip, size, loaded, 0, loaded);
    EXPECT_EQ(again, RVImageProcessorImageGrid(loaded).result());
    EXPECT_NE(again, first);

    // Other photos and sizes have strips of their own.
    const QImage other = cache.filmStrip(video(QStringLiteral("b.mp4")), size, source, 0, source);
    EXPECT_NE(other.cacheKey(), again.cacheKey());
    const QImage smaller = cache.filmStrip(clip, QSize(50, 50), loaded, 0, loaded);
    EXPECT_NE(smaller.cacheKey(), again.cacheKey());
    EXPECT_EQ(cache.filmStrip(clip, size, loaded, 0, loaded).cacheKey(), again.cacheKey());
}

} // namespace

// Every pixel effect on degenerate sizes, parameters out of range, sources of other
// formats, and cancels from another thread at a progress report.
#include "imageprocessing/effects/artistic/RVImageProcessorMosaic.h"
#include "imageprocessing/effects/artistic/RVImageProcessorSplash.h"
#include "imageprocessing/effects/artistic/RVImageProcessorThreeDGrid.h"
#include "imageprocessing/effects/composite/RVImageProcessorFotoCollage.h"
#include "imageprocessing/effects/composite/RVImageProcessorPhotosInPhoto.h"
#include "imageprocessing/effects/distort/RVImageProcessorIllusion.h"
#include "imageprocessing/effects/distort/RVImageProcessorRipple.h"
#include "imageprocessing/effects/distort/RVImageProcessorSoftLense.h"
#include "imageprocessing/effects/tone/RVImageProcessorTint.h"
#include "imageprocessing/tests/RVImageProcessingTestHelpers.h"
#include "imageprocessing/tests/effects/RVPixelEffectRows.h"
#include "testsupport/RVTestEnvironment.h"

#include <QImageReader>
#include <QSet>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <gtest/gtest.h>

// Sizes 0 and 1 and thin ones, each int parameter at -1, 0, 1, the top of its range and
// INT_MAX: a result of the right size without a crash or undefined behaviour, and a
// cancel before the run gives the source.
TEST(RVPixelEffectsTableTest, DegenerateSizesAndParameters)
{
    const RVTestTree tree;
    const QSize sizes[] = {QSize(0, 0), QSize(1, 1), QSize(1, 37), QSize(37, 1), QSize(3, 3), QSize(99, 99)};
    for (const RVPixelEffectRow &effect : rvPixelEffects(tree)) {
        for (const QSize size : sizes) {
            // An empty size stands for a null image, so the first round runs each effect with no
            // picture at all.
            const QImage source = size.isEmpty() ? QImage() : rvTestPicture(size.width(), size.height(), true);
            const QString what =
                QStringLiteral("%1 on %2 x %3").arg(QLatin1String(effect.name)).arg(size.width()).arg(size.height());
            // The entry with the empty name is the run on the factory's own settings, as
            // setParameters is skipped for it. Ripple, with two parameters, gets 1 + 2 * 5 = 11
            // runs per size; photos in photo, which lists none, gets one.
            QList<QPair<QString, int>> settings {{QString(), 0}};
            for (const auto &parameter : effect.intParameters) {
                for (const int value : {-1, 0, 1, parameter.second, INT_MAX})
                    settings.append({parameter.first, value});
            }
            for (const auto &setting : settings) {
                // A new processor for each setting, so that no value carries over from the run
                // before.
                const std::unique_ptr<RVImageProcessor> processor(effect.make());
                processor->setSourceImage(source);
                if (!setting.first.isEmpty()) {
                    processor->setParameters(
                        QMap<QString, QPair<QVariant, bool>> {{setting.first, {QVariant(setting.second), true}}});
                }
                const QImage result = processor->result();
                // The label names effect, size and setting, as a failure deep in these loops could
                // not be placed without it.
                const QString with = what + QStringLiteral(", %1 = %2").arg(setting.first).arg(setting.second);
                // For the null source this asks for an empty result, since a null QImage has the
                // size 0 x 0.
                if (effect.keepsSize) {
                    EXPECT_EQ(result.size(), source.size()) << qPrintable(with);
                } else {
                    // The collage lays out a picture of its own size, so it has to return an image
                    // even for the null source.
                    EXPECT_FALSE(result.isNull()) << qPrintable(with);
                }
            }
            const std::unique_ptr<RVImageProcessor> processor(effect.make());
            processor->setSourceImage(source);
            // Cancelled before result() is called. The source has to come back as it was, also
            // from the collage, whose finished picture has another size.
            processor->cancel();
            EXPECT_EQ(processor->result(), source) << qPrintable(what) << ", cancelled";
        }
    }
}

// Palette, grey, 24-bit and premultiplied sources give what their ARGB32 form gives.
TEST(RVPixelEffectsTableTest, SourcesOfOtherFormats)
{
    const RVTestTree tree;
    const QImage picture = rvTestPicture(41, 29, true);
    for (const RVPixelEffectRow &effect : rvPixelEffects(tree)) {
        for (const QImage::Format format : {QImage::Format_Indexed8, QImage::Format_Grayscale8, QImage::Format_RGB888,
                                            QImage::Format_ARGB32_Premultiplied}) {
            const QImage source = picture.convertToFormat(format);
            // Makes one full run on a new processor and brings the result to ARGB32, so that the
            // comparison is about pixel values and not about the format an effect happens to
            // return.
            const auto run = [&](const QImage &theSource) {
                const std::unique_ptr<RVImageProcessor> processor(effect.make());
                processor->setSourceImage(theSource);
                // The random effects draw the same numbers for both.
                std::srand(7);
                return processor->result().convertToFormat(QImage::Format_ARGB32);
            };
            // Both runs start from the same converted pixels. The reference is made from source
            // and not from picture, because the conversion to 8 bit has already lost colours that
            // picture still has.
            EXPECT_EQ(run(source), run(source.convertToFormat(QImage::Format_ARGB32)))
                << effect.name << " on format " << format;
            // One processor serves both preview calls, first a whole preview to fit 20 x 20, then
            // a cut-out. The rectangle ends at column 22 and row 22, inside the 41 x 29 picture.
            const std::unique_ptr<RVImageProcessor> processor(effect.make());
            processor->setSourceImage(source);
            EXPECT_FALSE(processor->generatePreview(QSize(20, 20)).isNull()) << effect.name << " on format " << format;
            EXPECT_FALSE(processor->generatePreview(QRect(3, 3, 20, 20)).isNull())
                << effect.name << " on format " << format;
        }
    }
}

// A cancel from the GUI thread at a progress report half way ends the run within one row
// or step (the soft lens within its blur) with the source.
TEST(RVPixelEffectsTableTest, CancelFromAnotherThread)
{
    const RVTestTree tree;
    const QImage source = rvTestPicture(700, 500);
    for (const RVPixelEffectRow &effect : rvPixelEffects(tree)) {
        // Half of the steps that each reports: rows, cells or blocks.
        const QString name = QLatin1String(effect.name);
        // 240 is just under half of the 500 rows. It is also a multiple of ten, which matters for
        // the tint: it reports only every tenth row, so a step such as 245 would never be reported
        // by it.
        const int step = name == QLatin1String("collage") ? 25 : name == QLatin1String("photos in photo") ? 50 : 240;
        const auto [result, milliseconds] = rvRunAndCancel(effect.make(), source, RVCancelMoment::AtProgress, step);
        EXPECT_EQ(result, source) << effect.name;
        // The source as result would not show that the run stopped early, so the time is limited
        // as well.
        EXPECT_LT(milliseconds, 3000) << effect.name;
    }
}

// Checks the texts and the icon that a default-made effect offers, and that exactly the effects
// with a name have visible parameters.
TEST(RVPixelEffectsTableTest, NamesToolTipsAndIcons)
{
    const struct
    {
        // The table holds bare pointers until the loop below takes each over. The loop uses
        // EXPECT, which goes on after a failure; an ASSERT would leave the test and leak the
        // processors of the remaining rows.
        RVImageProcessor *processor;
        const char *name;
        const char *toolTip;
        const char *icon;
    } table[] = {
        {new RVImageProcessorRipple, "Wasserringe", "Wasserringe", "ico_water_wave"},
        {new RVImageProcessorThreeDGrid, "3D Kacheln", "3D Gitter", "ico_3d_tiles"},
        {new RVImageProcessorSplash, "Sprüheffekt", "Sprüheffekt", "ico_spray"},
        {new RVImageProcessorMosaic, "Blöcke", "Blöcke", "ico_tiles"},
        {new RVImageProcessorSoftLense, "Radialer Weichzeichner", "Radialer Weichzeichner", "ico_radial_blur"},
        {new RVImageProcessorTint, "Einfärben", nullptr, "ico_tint"},
        {new RVImageProcessorIllusion, "Prismenlinsen", "Prismenlinse", "ico_prisma"},
        {new RVImageProcessorFotoCollage, "Collage", "Fotocollage", "ico_collage"},
        {new RVImageProcessorPhotosInPhoto, "", nullptr, nullptr},
    };
    for (const auto &row : table) {
        const std::unique_ptr<RVImageProcessor> processor(row.processor);
        // The literals hold umlauts as UTF-8 bytes, which a Latin-1 conversion would turn into two
        // characters each.
        EXPECT_EQ(processor->effectName(), QString::fromUtf8(row.name));
        // A nullptr in the table means that the property is not set: property() then returns an
        // invalid QVariant, which is not the same as an empty string.
        EXPECT_EQ(processor->property("ToolTip"), row.toolTip ? QVariant(QString::fromUtf8(row.toolTip)) : QVariant());
        EXPECT_EQ(processor->property("IconName"), row.icon ? QVariant(QString::fromUtf8(row.icon)) : QVariant());
        // Photos in photo is the row with the empty name, and it is expected to show no
        // parameters.
        EXPECT_EQ(processor->parameterContainer().hasVisibleParameters(), *row.name != '\0') << row.name;
    }
}

// Camera photos (a small landscape, a GPS photo and a portrait): results of the right size
// with the figures that hold on any picture.
TEST(RVPixelEffectsTableTest, CameraPhotos)
{
    const RVTestTree tree;
    for (const char *name : {"Canon_40D.jpg", "gps/DSCN0010.jpg", "orientation/portrait_1.jpg"}) {
        // QImageReader does not turn a picture by its EXIF orientation unless told to, so the
        // sizes below are those of the stored pixels.
        QImageReader reader(RVTestEnvironment::photoPath(QString::fromLatin1(name)));
        const QImage photo = reader.read();
        ASSERT_FALSE(photo.isNull()) << name;
        const QPoint centre(photo.width() / 2, photo.height() / 2);
        // The alpha is set to opaque here and in the results compared with it, so only the colour
        // counts.
        const QRgb middle = photo.pixel(centre) | 0xFF000000u;
        for (const RVPixelEffectRow &effect : rvPixelEffects(tree)) {
            const std::unique_ptr<RVImageProcessor> processor(effect.make());
            processor->setSourceImage(photo);
            const QImage result = processor->result();
            const QString effectName = QLatin1String(effect.name);
            if (effect.keepsSize) {
                EXPECT_EQ(result.size(), photo.size()) << name << ", " << effect.name;
            }
            // Both effects stand still in the middle. The ripple's shift is a sine of the distance
            // to the centre, which is 0 there, and the prism's blend weight grows from 0 at the
            // centre.
            if (effectName == QLatin1String("ripple") || effectName == QLatin1String("prism")) {
                EXPECT_EQ(result.pixel(centre) | 0xFF000000u, middle) << name << ", " << effect.name;
            }
            // The gradient is sampled at the pixel's middle, half a pixel off the centre.
            if (effectName == QLatin1String("soft lens")) {
                const QRgb lens = result.pixel(centre);
                EXPECT_NEAR(qRed(lens), qRed(middle), 2) << name;
                EXPECT_NEAR(qGreen(lens), qGreen(middle), 2) << name;
                EXPECT_NEAR(qBlue(lens), qBlue(middle), 2) << name;
            }
            if (effectName == QLatin1String("mosaic")) {
                // The default block is a tenth of the shorter side. With a block of 60 the pixel
                // read is (119, 61), in the last column of the second block, and it must show that
                // block's top left pixel (60, 60).
                const int block = int(std::min(photo.width(), photo.height()) * 0.1);
                EXPECT_EQ(result.pixel(2 * block - 1, block + 1), photo.pixel(block, block) | 0xFF000000u) << name;
            }
            if (effectName == QLatin1String("collage")) {
                const int tileWidth = photo.width() / 5;
                // Works the width out from five columns, cutting to whole pixels at each step as
                // the effect does. For a photo of 600 x 400 a tile is 120 wide and gets 6 on both
                // sides, so 132; 5 % of that is 6, and with 2 more a column takes 140. The margins
                // are 30 each, which gives 60 + 5 * 140 = 760.
                const int framed = tileWidth + 2 * int(tileWidth * 5 * 0.01);
                EXPECT_EQ(result.width(),
                          2 * int(std::max(photo.width(), photo.height()) * 0.05) +
                              5 * (framed + int(framed * 5 * 0.01) + 2))
                    << name;
            }
        }
        // The spray picks its pixels at random, so no single position can be predicted. Instead
        // the colours of twelve rows around the middle one are collected, and each pixel of the
        // sprayed middle row must be among them.
        RVImageProcessorSplash spray(photo);
        const QImage sprayed = spray.result();
        QSet<QRgb> colours;
        for (int x = 0; x < photo.width(); ++x) {
            for (int y = photo.height() / 2 - 6; y < photo.height() / 2 + 6; ++y)
                colours.insert(photo.pixel(x, y));
        }
        for (int x = 0; x < photo.width(); ++x)
            ASSERT_TRUE(colours.contains(sprayed.pixel(x, photo.height() / 2))) << name << " at " << x;
    }
}

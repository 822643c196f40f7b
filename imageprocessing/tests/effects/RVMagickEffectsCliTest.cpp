// The effects with their own arguments against ImageMagick's own command line with the
// same operation, background and virtual-pixel settings: at most one level of mean absolute
// difference per channel.
#include "imageprocessing/effects/artistic/RVImageProcessorEmboss.h"
#include "imageprocessing/effects/artistic/RVImageProcessorOilPainting.h"
#include "imageprocessing/effects/artistic/RVImageProcessorShade.h"
#include "imageprocessing/effects/artistic/RVImageProcessorSketch.h"
#include "imageprocessing/effects/composite/RVImageProcessorBackgroundImage.h"
#include "imageprocessing/effects/distort/RVImageProcessorArc.h"
#include "imageprocessing/effects/distort/RVImageProcessorExplode.h"
#include "imageprocessing/effects/distort/RVImageProcessorImplode.h"
#include "imageprocessing/effects/distort/RVImageProcessorMotionBlur.h"
#include "imageprocessing/effects/distort/RVImageProcessorSwirl.h"
#include "imageprocessing/effects/distort/RVImageProcessorWave.h"
#include "imageprocessing/effects/tone/RVImageProcessorAdjustContrast.h"
#include "imageprocessing/effects/tone/RVImageProcessorGammaCorrection.h"
#include "imageprocessing/effects/tone/RVImageProcessorPosterize.h"
#include "imageprocessing/tests/RVImageProcessingTestHelpers.h"
#include "imageprocessing/tests/RVMagickCommandLine.h"
#include "testsupport/RVTestEnvironment.h"

#include <QImageReader>
#include <QStandardPaths>

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// Runs every table row on two images, once through the effect class and once through the external
// program, and compares the pictures. The options in each row must describe the same operation as
// the effect's arguments, so changing one side means changing the other.
TEST(RVMagickEffectsCliTest, EveryEffectMatchesTheCommandLine)
{
    // A missing program fails the test instead of skipping it, so a machine without it cannot
    // report success.
    if (QStandardPaths::findExecutable(QStringLiteral("convert-im6.q16")).isEmpty())
        FAIL() << "convert-im6.q16 is missing: scripts/install-deps installs imagemagick-6.q16";
    // Both functions receive the image, because some command line arguments depend on its size.
    // The effect function returns a new object that the loop takes over.
    struct Row
    {
        const char *name;
        std::function<RVImageProcessor *(const QImage &)> effect;
        std::function<QString(const QImage &)> options;
    };
    // Wraps options that do not depend on the image. The inner lambda captures the text by value
    // because it is called long after the parameter reference has ended.
    const auto fixed = [](const QString &theOptions) { return [theOptions](const QImage &) { return theOptions; }; };
    // The space at the end is needed, as the rows append their own options directly and the text
    // is later split at spaces.
    const QString background = QStringLiteral("-background rgba(255,255,255,0) -virtual-pixel Constant ");
    const Row table[] = {
        {"arc", [](const QImage &i) { return new RVImageProcessorArc(i); },
         [background](const QImage &i) {
             // Both radii follow from the shorter side. For 64 by 48 that is 48, which gives 18
             // and 6 and so the argument "180 0 18 6".
             const int side = std::min(i.width(), i.height());
             return background +
                 QStringLiteral("+distort Arc 180|0|%1|%2").arg(side * 0.75 * 0.5).arg(side * 0.25 * 0.5);
         }},
        {"implode",
         [](const QImage &i) {
             auto *e = new RVImageProcessorImplode(i);
             // Implode counts in hundredths, 50 matching 0.5, whereas explode below takes whole
             // units, 1 matching -1.
             e->setStrength(50);
             return e;
         },
         fixed(QStringLiteral("-implode 0.5"))},
        {"explode",
         [](const QImage &i) {
             auto *e = new RVImageProcessorExplode(i);
             e->setStrength(1);
             return e;
         },
         fixed(QStringLiteral("-implode -1"))},
        {"swirl", [](const QImage &i) { return new RVImageProcessorSwirl(i); }, fixed(QStringLiteral("-swirl 15"))},
        {"wave",
         [](const QImage &i) {
             auto *e = new RVImageProcessorWave(i);
             e->setWaveParameters(4, 10);
             return e;
         },
         [background](const QImage &i) {
             // The effect's 4 and 10 are relative to the picture: the height is a tenth of the
             // image height and the wavelength is twice the width divided by 4. For 64 by 48 this
             // gives "-wave 4.8x32".
             return background + QStringLiteral("-wave %1x%2").arg(i.height() * 0.1).arg(2.0 * i.width() / 4);
         }},
        {"motion blur", [](const QImage &i) { return new RVImageProcessorMotionBlur(i); },
         fixed(QStringLiteral("-motion-blur 6x1+0"))},
        {"background image",
         [](const QImage &i) {
             auto *e = new RVImageProcessorBackgroundImage(i);
             e->setBlurParameters(0, 10, 5);
             return e;
         },
         [](const QImage &i) {
             // The blur grows with the picture. For 64 by 48 the root of the pixel count is 55.4,
             // and a 25th of that rounds to a sigma of 2, giving "-blur 3x2". The width becomes a
             // double first, so the product is not limited to the range of int.
             const long sigma = std::lround(std::sqrt(double(i.width()) * i.height()) / 25.0);
             return QStringLiteral("-channel RGBAK -blur %1x%2 +channel -modulate 100,50,100")
                 .arg(1.5 * sigma)
                 .arg(sigma);
         }},
        {"contrast",
         [](const QImage &i) {
             auto *e = new RVImageProcessorAdjustContrast(i);
             // A strength of 30 corresponds to a sigmoidal contrast of 3. The command line applies
             // the contrast first and the gamma second, and swapping them would change the
             // picture.
             e->setGammaAndStrength(30, 1.2);
             return e;
         },
         fixed(QStringLiteral("-sigmoidal-contrast 3x50% -gamma 1.2"))},
        {"gamma",
         [](const QImage &i) {
             auto *e = new RVImageProcessorGammaCorrection(i);
             e->setGamma(0.5);
             return e;
         },
         fixed(QStringLiteral("-gamma 0.5"))},
        {"sketch",
         [](const QImage &i) {
             // Sketch starts from random noise, so both sides need the same seed. It is set right
             // before the effect is made, and no other effect runs between this and the result.
             SetRandomSecretKey(35);
             return new RVImageProcessorSketch(i);
         },
         fixed(QStringLiteral("-seed 35 -quantize gray -colors 256 -sketch 20x20+120"))},
        {"emboss", [](const QImage &i) { return new RVImageProcessorEmboss(i); },
         fixed(QStringLiteral("-quantize gray -colors 256 -emboss 0x1.2"))},
        {"shade", [](const QImage &i) { return new RVImageProcessorShade(i); }, fixed(QStringLiteral("-shade 45x30"))},
        {"posterize", [](const QImage &i) { return new RVImageProcessorPosterize(i); },
         fixed(QStringLiteral("+dither -posterize 4"))},
        {"oil painting",
         [](const QImage &i) {
             auto *e = new RVImageProcessorOilPainting(i);
             e->setBrushSize(3);
             return e;
         },
         fixed(QStringLiteral("-paint 3"))},
    };
    // One generated picture and one reduced photo. Keeping the aspect ratio means the photo fits
    // inside 120 by 90 but need not fill it.
    const QImage images[] = {rvTestPicture(64, 48, true),
                             QImageReader(RVTestEnvironment::photoPath(QStringLiteral("Canon_40D.jpg")))
                                 .read()
                                 .scaled(120, 90, Qt::KeepAspectRatio)};
    RVTestTree tree;
    for (const QImage &image : images) {
        // Catches a photo that could not be read before it is handed to the effects.
        ASSERT_FALSE(image.isNull());
        for (const Row &row : table) {
            const std::unique_ptr<RVImageProcessor> effect(row.effect(image));
            const QImage ours = effect->result();
            // "|" joins words that go to the command line as one argument.
            QStringList options;
            // Splitting at spaces comes first and the bars turn into spaces afterwards. "+distort
            // Arc 180|0|18|6" thus becomes three arguments, the last being "180 0 18 6".
            for (const QString &word : row.options(image).split(QLatin1Char(' ')))
                options << word.split(QLatin1Char('|')).join(QLatin1Char(' '));
            const CliResult theirs = convert(image, options, tree);
            // An empty picture means that the external run failed, so its error text is reported
            // instead of a difference.
            ASSERT_FALSE(theirs.image.isNull()) << row.name << ": " << qPrintable(theirs.error);
            // The sizes have to agree before the pixels are compared. This is also the check that
            // arc and wave enlarge the picture exactly as the command line does.
            ASSERT_EQ(ours.size(), theirs.image.size())
                << row.name << " on " << image.width() << " x " << image.height();
            // The limit applies to the mean, so single pixels may differ by more than one level as
            // long as the picture as a whole agrees.
            EXPECT_LE(meanDifference(ours, theirs.image), 1.0)
                << row.name << " on " << image.width() << " x " << image.height();
        }
    }
}

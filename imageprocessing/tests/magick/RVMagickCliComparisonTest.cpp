// Each bridge operation against ImageMagick's own command line (convert-im6.q16, the same
// 6.9.11 build) with the same operation and settings: pixels exchanged as raw 8-bit BGRA,
// a mean absolute difference of at most one level per channel.
#include "imageprocessing/framework/RVProgressSignalizer.h"
#include "imageprocessing/tests/RVImageProcessingTestHelpers.h"
#include "imageprocessing/tests/RVMagickCommandLine.h"
#include "testsupport/RVTestEnvironment.h"

#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>

#include <functional>
#include <gtest/gtest.h>

namespace {

// Gives a null image when the file cannot be read, so callers have to check. QImageReader does not
// apply the EXIF orientation unless told to, so the pixels come as they are stored.
QImage photo(const QString &theRelativePath)
{
    QImageReader reader(RVTestEnvironment::photoPath(theRelativePath));
    return reader.read();
}

} // namespace

// Runs each table row on each image, once through the bridge and once through the command line. A
// failed ASSERT ends the whole test, while a difference above the limit is reported and the
// remaining rows still run.
TEST(RVMagickCliComparisonTest, EveryOperationMatchesTheCommandLine)
{
    // A missing tool fails the test instead of skipping it, so a run without any comparison cannot
    // pass.
    if (QStandardPaths::findExecutable(QStringLiteral("convert-im6.q16")).isEmpty())
        FAIL() << "convert-im6.q16 is missing: scripts/install-deps installs imagemagick-6.q16";
    using Operation = std::function<QImage(const RVMagickWandWrapper &, const QImage &)>;
    // One operation in both forms. The options are a function of the image because the radii of
    // arc depend on its size.
    struct Row
    {
        const char *name;
        Operation bridge;
        std::function<QStringList(const QImage &)> options;
    };
    // Makes an options function that ignores the image. The string is captured by value, as the
    // returned lambda outlives this call. It is split at every space, so no single argument may
    // contain one, and a double space would yield an empty argument.
    const auto fixed = [](const QString &theOptions) {
        return [theOptions](const QImage &) { return theOptions.split(QLatin1Char(' ')); };
    };
    // The trailing space separates these settings from the operator that wave and arc append.
    const QString background = QStringLiteral("-background rgba(255,255,255,0) -virtual-pixel Constant ");
    // The arguments do not map one to one. adjustHSB takes hue, saturation, brightness where
    // -modulate wants brightness first, so 120, 80, 110 becomes 110,80,120. wave takes the length
    // before the amplitude, adjustContrast passes 30 as a contrast of 3, and sepia's 80 percent is
    // 0.8 * 65535 = 52428 at 16 bits. Changing a value on one side means converting it for the
    // other.
    const Row table[] = {
        {"dropShadow", [](const auto &b, const QImage &i) { return b.dropShadow(i, 60, 3, 5, 5); },
         fixed(QStringLiteral("-shadow 60x3+5+5"))},
        {"equalize", [](const auto &b, const QImage &i) { return b.equalize(i); }, fixed(QStringLiteral("-equalize"))},
        {"gammaCorrection", [](const auto &b, const QImage &i) { return b.gammaCorrection(i, 1.6); },
         fixed(QStringLiteral("-gamma 1.6"))},
        {"adjustHSB", [](const auto &b, const QImage &i) { return b.adjustHSB(i, 120, 80, 110); },
         fixed(QStringLiteral("-modulate 110,80,120"))},
        {"adjustContrast", [](const auto &b, const QImage &i) { return b.adjustContrast(i, 30, 1.2); },
         fixed(QStringLiteral("-sigmoidal-contrast 3x50% -gamma 1.2"))},
        {"blackWhite", [](const auto &b, const QImage &i) { return b.blackWhite(i); },
         fixed(QStringLiteral("-quantize gray -colors 2"))},
        {"wave", [](const auto &b, const QImage &i) { return b.wave(i, 30, 4); },
         fixed(background + QStringLiteral("-wave 4x30"))},
        {"swirl", [](const auto &b, const QImage &i) { return b.swirl(i, 90); }, fixed(QStringLiteral("-swirl 90"))},
        {"shade", [](const auto &b, const QImage &i) { return b.shade(i); }, fixed(QStringLiteral("-shade 45x30"))},
        {"implode", [](const auto &b, const QImage &i) { return b.implode(i, 0.5); },
         fixed(QStringLiteral("-implode 0.5"))},
        {"explode", [](const auto &b, const QImage &i) { return b.explode(i, -0.5); },
         fixed(QStringLiteral("-implode -0.5"))},
        {"grayscale", [](const auto &b, const QImage &i) { return b.grayscale(i); },
         fixed(QStringLiteral("-quantize gray -colors 256"))},
        {"charcoal", [](const auto &b, const QImage &i) { return b.charcoal(i, 1, 0.5); },
         fixed(QStringLiteral("-charcoal 1x2.5"))},
        {"emboss", [](const auto &b, const QImage &i) { return b.emboss(i, 1, 0.5); },
         fixed(QStringLiteral("-quantize gray -colors 256 -emboss 1x0.5"))},
        {"oilPainting", [](const auto &b, const QImage &i) { return b.oilPainting(i, 2); },
         fixed(QStringLiteral("-paint 2"))},
        {"posterize", [](const auto &b, const QImage &i) { return b.posterize(i, 4, true); },
         fixed(QStringLiteral("-posterize 4"))},
        {"posterize without dither", [](const auto &b, const QImage &i) { return b.posterize(i, 4, false); },
         fixed(QStringLiteral("+dither -posterize 4"))},
        {"arc", [](const auto &b, const QImage &i) { return b.arc(i, 120, 10, 0.9, 0.4); },
         [background](const QImage &theImage) {
             // The radii are fractions of half the shorter side: for 64 x 48 they are 48 * 0.9 *
             // 0.5 = 21.6 and 48 * 0.4 * 0.5 = 9.6.
             const int side = std::min(theImage.width(), theImage.height());
             // Only the option names are split. The four numbers of the distortion are appended
             // afterwards, because -distort expects them as one argument with spaces in it.
             return (background + QStringLiteral("+distort Arc")).split(QLatin1Char(' '))
                 << QStringLiteral("120 10 %1 %2").arg(side * 0.9 * 0.5).arg(side * 0.4 * 0.5);
         }},
        {"motionBlur", [](const auto &b, const QImage &i) { return b.motionBlur(i, 2, 30); },
         fixed(QStringLiteral("-motion-blur 12x2+30"))},
        // The sketch draws random noise: the same key on both sides makes it repeatable.
        {"sketch",
         [](const auto &b, const QImage &i) {
             // The key is global to the library, so it is set right before the call, again for
             // each image.
             SetRandomSecretKey(35);
             return b.sketch(i, 1, 2, 30);
         },
         fixed(QStringLiteral("-seed 35 -quantize gray -colors 256 -sketch 1x2+30"))},
        // The bridge reads the channels as they are; the image is still tagged grey, which a
        // file writer would convert.
        {"sepia", [](const auto &b, const QImage &i) { return b.sepia(i, 80); },
         fixed(QStringLiteral("-quantize gray -colors 65535 -sepia-tone 52428 -set colorspace sRGB"))},
        {"blur", [](const auto &b, const QImage &i) { return b.blur(i, 0, 2, 3); },
         fixed(QStringLiteral("-channel RGBAK -blur 3x2 +channel -modulate 100,70,100"))},
    };
    const QImage images[] = {rvTestPicture(64, 48, true), photo(QStringLiteral("Canon_40D.jpg")),
                             photo(QStringLiteral("orientation/landscape_6.jpg"))};
    RVTestTree tree;
    // Declared before the bridge that holds its address, so it is destroyed after it.
    RVProgressSignalizer signalizer;
    const RVMagickWandWrapper bridge(&signalizer);
    for (const QImage &image : images) {
        ASSERT_FALSE(image.isNull());
        for (const Row &row : table) {
            const QImage ours = row.bridge(bridge, image);
            const CliResult theirs = convert(image, row.options(image), tree);
            ASSERT_FALSE(theirs.image.isNull()) << row.name << ": " << qPrintable(theirs.error);
            // Sizes are compared first because operations such as the shadow change them, and a
            // pixel comparison needs equal dimensions.
            ASSERT_EQ(ours.size(), theirs.image.size())
                << row.name << " on " << image.width() << " x " << image.height();
            // The limit applies to the mean, so single pixels may differ by more than one level.
            EXPECT_LE(meanDifference(ours, theirs.image), 1.0)
                << row.name << " on " << image.width() << " x " << image.height();
        }
    }
}

TEST(RVMagickCliComparisonTest, CompareMatchesTheCommandLine)
{
    const QImage first = photo(QStringLiteral("Canon_40D.jpg"));
    QImage second = first.convertToFormat(QImage::Format_ARGB32);
    // Every third pixel of row 10 turns magenta, so the metrics have something to measure; a row
    // of 100 pixels would change at 34 places.
    for (int x = 0; x < second.width(); x += 3)
        second.setPixel(x, 10, qRgb(255, 0, 255));
    const RVMagickWandWrapper bridge(nullptr);
    double absolute = 0;
    double mean = 0;
    double peak = 0;
    const QImage difference = bridge.compare(first, second, absolute, mean, peak);
    ASSERT_FALSE(difference.isNull());

    RVTestTree tree;
    const QString size = QStringLiteral("%1x%2").arg(first.width()).arg(first.height());
    // 32-bit pixels leave no padding at the row ends, so the whole buffer can be written in one
    // piece. On a little-endian machine ARGB32 lies in memory as B, G, R, A.
    const QImage pixels = first.convertToFormat(QImage::Format_ARGB32);
    const QString a =
        tree.write(QStringLiteral("a.raw"),
                   QByteArray(reinterpret_cast<const char *>(pixels.constBits()), int(pixels.sizeInBytes())));
    const QString b =
        tree.write(QStringLiteral("b.raw"),
                   QByteArray(reinterpret_cast<const char *>(second.constBits()), int(second.sizeInBytes())));
    // Runs the command line comparison for one metric and returns its number. Each run also writes
    // the difference picture to diff.raw, replacing that of the run before.
    const auto measure = [&](const QString &theMetric) {
        QProcess process;
        process.start(QStringLiteral("compare-im6.q16"),
                      {QStringLiteral("-size"), size, QStringLiteral("-depth"), QStringLiteral("8"), rawArgument(a),
                       rawArgument(b), QStringLiteral("-channel"), QStringLiteral("RGBA"), QStringLiteral("-metric"),
                       theMetric, QStringLiteral("-depth"), QStringLiteral("8"),
                       rawArgument(tree.path(QStringLiteral("diff.raw")))});
        // The exit status is not looked at, since compare also returns 1 when the images merely
        // differ. The metric arrives on standard error.
        process.waitForFinished(60000);
        // "value" or "value (normalised)"; the normalised one where given.
        const QString text = QString::fromLatin1(process.readAllStandardError()).trimmed();
        const int open = text.indexOf(QLatin1Char('('));
        // For "327.68 (0.005)" the brackets are at 7 and 13, so 13 - 7 - 1 = 5 characters are
        // taken: 0.005. Text that is not a number becomes 0.
        return open < 0 ? text.toDouble() : text.mid(open + 1, text.indexOf(QLatin1Char(')')) - open - 1).toDouble();
    };
    // AE is a count of differing pixels and has to match exactly; the other two are fractions of
    // the full range and are allowed a rounding tolerance.
    EXPECT_EQ(absolute, measure(QStringLiteral("AE")));
    EXPECT_NEAR(mean, measure(QStringLiteral("MAE")), 1e-4);
    EXPECT_NEAR(peak, measure(QStringLiteral("PAE")), 1e-4);
    QImage theirs(difference.size(), QImage::Format_ARGB32);
    // Has to follow the measurements, which create the file; what is read here was left by the PAE
    // run.
    const QByteArray bytes = RVTestEnvironment::readFile(tree.path(QStringLiteral("diff.raw")));
    // Guards the copy below: a missing or short file would otherwise be read past its end.
    ASSERT_EQ(bytes.size(), theirs.sizeInBytes());
    memcpy(theirs.bits(), bytes.constData(), size_t(bytes.size()));
    EXPECT_LE(meanDifference(difference, theirs), 1.0);
}

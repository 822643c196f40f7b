/*
 * Runs random, often malformed face texts through RVFacePositions and checks what must hold
 * whatever the input. The helper glues one to fourteen fragments together; the test parses the
 * result, asks for its pixel forms at several image sizes, rotates it and writes it back. The
 * pixel forms matter because converting a double outside the range of int is undefined in C++.
 */
#include "imageloader/metadata/RVFacePositions.h"
#include "testsupport/RVMessageCapture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace {

// Mutates a valid face text with pieces that outside photos may hold.
QString mutated(std::mt19937 &theRandom)
{
    // Pieces are joined without separators, so they also form new tokens: "1" followed by "e308"
    // becomes 1e308, close to the largest double.
    static const char *const pieces[] = {"0.25,0.1,0.2,0.3,3",
                                         ";",
                                         ",",
                                         "0",
                                         "1",
                                         ".",
                                         "-",
                                         "+",
                                         "e",
                                         "e308",
                                         "1e300",
                                         "-1e300",
                                         "inf",
                                         "-inf",
                                         "nan",
                                         "1e-320",
                                         "no faces",
                                         " ",
                                         "9999999999",
                                         "0x1p3",
                                         "\xc3\x9f",
                                         "2147483648",
                                         "-0"};
    constexpr int count = int(sizeof(pieces) / sizeof(pieces[0]));
    std::uniform_int_distribution<int> pick(0, count - 1);
    std::uniform_int_distribution<int> length(1, 14);
    QString text;
    for (int i = length(theRandom); i > 0; --i)
        text += QString::fromUtf8(pieces[pick(theRandom)]);
    return text;
}

TEST(RVFacePositionsFuzz, HostileTextNeverReachesAnUndefinedConversion)
{
    // The fixed seed repeats the same texts with the same standard library, so a failure can be
    // reproduced.
    std::mt19937 random(20261218);
    // The EXIF orientations are 1 to 8; one value on either side is drawn too.
    std::uniform_int_distribution<int> orientation(0, 9);
    const QSize sizes[] = {{0, 0}, {1, 1}, {4000, 3000}, {100000, 1}, {0x7FFF, 0x7FFF}};
    RVMessageCapture capture;
    for (int i = 0; i < 20000; ++i) {
        const QString text = mutated(random);
        const RVFacePositions faces(text);
        ASSERT_EQ(faces.isSurveyComplete(), faces.count() > 0 || text == QLatin1String("no faces"))
            << text.toStdString();
        for (const QSize &size : sizes) {
            for (const QRect &rect : faces.rects(size))
                ASSERT_GE(rect.width(), 0) << text.toStdString();
            (void)faces.centers(size);
            (void)faces.biggestRect(size);
        }
        const double covered = faces.percentCoverdByFaces();
        // A NaN fails both comparisons, so it cannot slip through here.
        ASSERT_TRUE(covered >= 0 && covered <= 1) << text.toStdString();
        (void)faces.rotated(RVImageOrientation(orientation(random))).rects(sizes[2]);
        // What is read back from the stored form is what was stored.
        const QString stored = faces.serialize();
        // The stored form is compared, not the input, since parsing drops invalid faces and
        // writing limits the digits.
        ASSERT_EQ(RVFacePositions(stored).serialize(), stored) << text.toStdString();
    }
}

} // namespace

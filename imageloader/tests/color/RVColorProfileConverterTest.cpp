/*
 * Compares the colour converter's pixels with those of reference() for several profiles and image
 * formats, and checks what it does with input it cannot convert. Most tests go through the shared
 * instance, so a test that switches caching off has to switch it on again. Tests that count lookup
 * tables create a CountingConverter, which starts without any. The last two tests convert on eight
 * threads at once, one of them while another thread toggles caching.
 */
#include "imageloader/color/RVColorProfileConverter.h"

#include "imageloader/loader/RVImageLoader.h"
#include "imageloader/tests/color/RVIccFixtures.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVResourceOverride.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"

#include <QImageReader>

#include <gtest/gtest.h>
#include <thread>
#include <vector>

using namespace RVIccFixtures;

namespace {

RVColorProfileConverter *converter()
{
    return RVColorProfileConverter::instance();
}

QImage converted(const QImage &theImage, const QByteArray &theIcc)
{
    // Starts out false, so the check passes only if convert() itself reports success.
    bool ok = false;
    const QImage result = converter()->convert(theImage, theIcc, &ok);
    EXPECT_TRUE(ok);
    return result;
}

TEST(RVColorProfileConverterTest, EqualsAnUncachedLcmsTransformInEveryFormat)
{
    for (const QImage::Format format :
         {QImage::Format_ARGB32, QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        SCOPED_TRACE(int(format));
        const QImage image = colourful(97, 61, format);
        const QImage result = converted(image, adobeLike());
        // Without this check a result in another format would show up just as a failed comparison,
        // with no hint of the cause.
        EXPECT_EQ(result.format(), format);
        EXPECT_EQ(result, reference(image, adobeLike()));
        // The top byte is copied as stored; the colours did move.
        const QRgb stored = reinterpret_cast<const QRgb *>(result.constScanLine(3))[3];
        // QImage's == ignores the top byte of Format_RGB32 and pixel() reports it as 0xFF, so the
        // stored word is read directly.
        EXPECT_EQ(stored >> 24, 0x80u);
        EXPECT_NE(stored & 0xFFFFFF, image.pixel(3, 3) & 0xFFFFFF);
    }
    // Lab profiles take the channels in SampleICC's 0..1 encoding.
    const QImage image = colourful(40, 30);
    EXPECT_EQ(converted(image, lab()), reference(image, lab()));
}

// Each pair of profiles reads its own table: alternating profiles never read each other's.
TEST(RVColorProfileConverterTest, AlternatingProfilesStayEqualToTheReference)
{
    const QByteArray profiles[] = {adobeLike(), wideGamut()};
    const QImage image = colourful(64, 48);
    const QImage expected[] = {reference(image, profiles[0]), reference(image, profiles[1])};
    // Even i takes profiles[0] and odd i profiles[1], so each conversion in the loop follows one
    // with the other profile.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(converted(image, profiles[i % 2]), expected[i % 2]) << i;
    // The loop ended on profiles[1] (i = 9), so here the same profile is used twice in a row.
    EXPECT_EQ(converted(image, profiles[1]), expected[1]);
}

TEST(RVColorProfileConverterTest, WhatItCannotConvertComesBackUnchanged)
{
    struct Row
    {
        const char *name;
        QImage image;
        QByteArray icc;
    };
    const QImage argb = colourful(20, 10);
    // The first three rows pair a good image with a profile that is refused, the last three a good
    // profile with a pixel format that is refused.
    const Row rows[] = {
        {"cmyk profile", argb, cmyk()},
        {"grey profile", argb, grey()},
        {"not a profile", argb, QByteArray("acsp but not a profile")},
        {"indexed", argb.convertToFormat(QImage::Format_Indexed8), adobeLike()},
        {"rgb888", argb.convertToFormat(QImage::Format_RGB888), adobeLike()},
        {"rgb16", argb.convertToFormat(QImage::Format_RGB16), adobeLike()},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Starts out true, so the check below shows that convert() cleared it.
        bool ok = true;
        const QImage result = converter()->convert(row.image, row.icc, &ok);
        EXPECT_FALSE(ok);
        // This compares addresses, not pixels: the result must share the input's data rather than
        // be an equal copy.
        EXPECT_EQ(result.constBits(), row.image.constBits());
    }
    bool ok = true;
    const QImage result = converter()->convert(argb, QByteArray(), &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(result.constBits(), argb.constBits());
    // The success flag may be left out.
    EXPECT_EQ(converter()->convert(argb, QByteArray()).constBits(), argb.constBits());
}

// A light grey near the top of the cube, served from the table like any other colour,
// comes back the same at every conversion.
TEST(RVColorProfileConverterTest, AColourThatConvertsToTheMarkConvertsTheSameEveryTime)
{
    const quint32 grey241 = 0xF1F1F1;
    const QByteArray profile = adobeLike();
    // Every colour with all channels in 225..255.
    QImage cube(31 * 31, 31, QImage::Format_RGB32);
    // Red is 225 + x / 31, green 225 + x % 31 and blue 225 + y, so each of the 31 * 31 * 31
    // colours occurs once. At x = 100, y = 5 the pixel is (228, 232, 230).
    for (int y = 0; y < cube.height(); ++y) {
        for (int x = 0; x < cube.width(); ++x)
            cube.setPixel(x, y, qRgb(225 + x / 31, 225 + x % 31, 225 + y));
    }
    const QImage mapped = reference(cube, profile);
    // Zero can stand for "not found" because pixel() gives every colour of an RGB32 image a top
    // byte of 0xFF.
    QRgb source = 0;
    for (int y = 0; y < cube.height() && !source; ++y) {
        for (int x = 0; x < cube.width() && !source; ++x) {
            if ((mapped.pixel(x, y) & 0xFFFFFF) == grey241)
                source = cube.pixel(x, y);
        }
    }
    ASSERT_NE(source, 0u) << "no colour of the cube converts to (241, 241, 241)";
    QImage image(8, 2, QImage::Format_RGB32);
    image.fill(source);
    // One pixel of another colour keeps the image from being uniform.
    image.setPixel(3, 1, qRgb(10, 20, 30));
    const QImage expected = reference(image, profile);
    // The middle round uses another profile, so the third one returns to the first profile after a
    // change.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(converted(image, i == 1 ? wideGamut() : profile), i == 1 ? reference(image, wideGamut()) : expected);
    EXPECT_EQ(expected.pixel(0, 0) & 0xFFFFFF, grey241);
}

// A converter of its own that counts the tables it is given.
class CountingConverter : public RVColorProfileConverter
{
public:
    // The count is mutable because the overridden method is const. The call to the base class
    // keeps the converter working as usual.
    void resetRgbLookup() const override
    {
        ++myResets;
        RVColorProfileConverter::resetRgbLookup();
    }
    mutable int myResets = 0;
};

// A pair of profiles keeps its table while three other pairs are converted: a fifth pair
// drops the one used least recently. No pair is ever served another's table.
TEST(RVColorProfileConverterTest, EachProfileKeepsItsTableUpToFour)
{
    const QByteArray profiles[] = {adobeLike(), wideGamut(),
                                   rgbProfile({{0.64, 0.33, 1}, {0.30, 0.60, 1}, {0.15, 0.06, 1}}, 2.4),
                                   rgbProfile({{0.68, 0.32, 1}, {0.265, 0.69, 1}, {0.15, 0.06, 1}}, 2.6), lab()};
    const QImage image = colourful(32, 24);
    std::vector<QImage> expected;
    for (const QByteArray &profile : profiles)
        expected.push_back(reference(image, profile));
    struct Row
    {
        const char *order;
        int tables;
    };
    // The letters index profiles, A being the first, and tables is the number of resets expected.
    // In ABCDEA the fifth profile drops A, so the last A needs a sixth table. In ABCDAEA the
    // second A makes B the least recently used, so E drops B and the last A still finds its table:
    // five.
    const Row rows[] = {
        {"ABABAB", 2},
        {"ABCDDCBA", 4},
        {"ABCDEA", 6},
        {"ABCDAEA", 5},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.order);
        // A new converter for each row, so that neither tables nor counts carry over from the row
        // before.
        CountingConverter counting;
        for (const char *which = row.order; *which; ++which) {
            const int index = *which - 'A';
            bool ok = false;
            EXPECT_EQ(counting.convert(image, profiles[index], &ok), expected[index]) << *which;
            EXPECT_TRUE(ok);
        }
        EXPECT_EQ(counting.myResets, row.tables);
    }
    // Switching caching off frees the tables: the profile is given a new one.
    CountingConverter counting;
    counting.convert(image, profiles[0]);
    counting.disableCaching();
    counting.allowCaching();
    EXPECT_EQ(counting.convert(image, profiles[0]), expected[0]);
    // One table before caching was switched off and one after it was allowed again.
    EXPECT_EQ(counting.myResets, 2);
}

TEST(RVColorProfileConverterTest, SwitchingCachingOffAndOnGivesTheSamePixels)
{
    const QImage image = colourful(50, 40);
    const QImage cached = converted(image, adobeLike());
    // This acts on the shared converter, hence allowCaching() below, before the test ends.
    converter()->disableCaching();
    EXPECT_FALSE(converter()->isCacheAllowed());
    const QImage direct = converted(image, adobeLike());
    converter()->allowCaching();
    EXPECT_TRUE(converter()->isCacheAllowed());
    EXPECT_EQ(direct, cached);
    // Converted twice after caching returns, so that the second call can be served from the table
    // filled by the first.
    EXPECT_EQ(converted(image, adobeLike()), cached);
    EXPECT_EQ(converted(image, adobeLike()), cached);
}

// The resource is looked up until it is found; until then nothing is converted.
TEST(RVColorProfileConverterTest, AMissingSRGBResourceWarnsAndConvertsNothing)
{
    // An earlier test in this process may already have made the shared converter find the profile,
    // so the check runs in a child process.
    if (!RVTestChild::isChild()) {
        RVTestChild child;
        child.start();
        EXPECT_TRUE(child.waitForFinished());
        EXPECT_EQ(child.exitCode(), 0) << child.standardOutput().toStdString();
        return;
    }
    const QImage image = colourful(10, 10);
    RVTestTree empty;
    {
        RVResourceOverride resources;
        ASSERT_TRUE(resources.point(empty.path()));
        RVMessageCapture capture;
        bool ok = true;
        // As with other input that cannot be converted, the caller gets its own pixel data back.
        EXPECT_EQ(converter()->convert(image, adobeLike(), &ok).constBits(), image.constBits());
        EXPECT_FALSE(ok);
        EXPECT_EQ(capture.count(QStringLiteral("RVColorProfileConverter::sRGBProfile could not load file: %1")
                                    .arg(empty.path(QStringLiteral("sRGB_Color_Space_Profile.icc")))),
                  1);
    }
    // The override's scope has ended, so the same converter now has to find the profile and
    // convert, despite the failure before.
    EXPECT_EQ(converted(image, adobeLike()), reference(image, adobeLike()));
}

// The photo carries the published sRGB profile: converting it to the shipped sRGB profile
// moves no channel by more than one level, so the shipped profile is a faithful copy.
TEST(RVColorProfileConverterTest, ThePublishedSRGBProfileConvertsToItself)
{
    const QString path = RVTestEnvironment::photoPath(QStringLiteral("Canon_40D.jpg"));
    const QByteArray icc = RVImageLoader::instance()->copyMetaData(RVMediaDescriptor(QFileInfo(path), {}, 0)).iccData();
    // Makes sure the photo still carries the expected profile; with another one the comparison
    // below would mean nothing.
    ASSERT_EQ(icc.size(), 3144);
    QImageReader reader(path);
    // Keeps the pixels as stored, without applying the photo's orientation.
    reader.setAutoTransform(false);
    const QImage photo = reader.read().convertToFormat(QImage::Format_RGB32);
    const QImage result = converted(photo, icc);
    int worst = 0;
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x) {
            const QRgb a = photo.pixel(x, y);
            const QRgb b = result.pixel(x, y);
            // Keeps the largest difference of any single channel over the whole photo: (100, 50,
            // 20) against (101, 50, 18) would raise it to 2 and fail the test.
            worst = qMax(worst,
                         qMax(qAbs(qRed(a) - qRed(b)), qMax(qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b)))));
        }
    }
    EXPECT_LE(worst, 1);
}

// Conversions side by side fill one table and share one transform: each gets the pixels
// of an uncached transform, and the pair of profiles is given its table once.
TEST(RVColorProfileConverterConcurrencyTest, ConversionsSideBySideShareTheirTable)
{
    // A converter of its own, since the shared one may already hold a table for this profile.
    CountingConverter counting;
    const QByteArray profile = adobeLike();
    const QImage image = colourful(96, 64);
    const QImage expected = reference(image, profile);
    std::atomic<int> mismatches {0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 4; ++i) {
                bool ok = false;
                // Threads add to an atomic count, which is checked once after all have been
                // joined.
                if (counting.convert(image, profile, &ok) != expected || !ok)
                    ++mismatches;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(mismatches, 0);
    // The 32 conversions, four on each of eight threads, must lead to a single reset.
    EXPECT_EQ(counting.myResets, 1);
}

TEST(RVColorProfileConverterConcurrencyTest, CachingToggledDuringConversions)
{
    const QByteArray profiles[] = {adobeLike(), wideGamut()};
    const QImage image = colourful(64, 64);
    const QImage expected[] = {reference(image, profiles[0]), reference(image, profiles[1])};
    std::atomic<bool> done {false};
    std::atomic<int> mismatches {0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        // t is captured by value because the loop changes it while the threads are running.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 6; ++i) {
                // As a loader thread asks before it frees the table.
                converter()->isCacheAllowed();
                bool ok = false;
                // Threads with neighbouring numbers start on different profiles and each switches
                // at every step, so both profiles are in use while tables come and go.
                const int which = (t + i) % 2;
                if (converter()->convert(image, profiles[which], &ok) != expected[which] || !ok)
                    ++mismatches;
            }
        });
    }
    std::thread toggler([&] {
        while (!done) {
            converter()->disableCaching();
            // Gives the converting threads a chance to run while caching is off.
            std::this_thread::yield();
            converter()->allowCaching();
        }
    });
    for (std::thread &thread : threads)
        thread.join();
    // Set only after the converting threads have been joined, so the toggling can go on for as
    // long as they work.
    done = true;
    toggler.join();
    // Leaves caching on for whatever uses the shared converter next.
    converter()->allowCaching();
    EXPECT_EQ(mismatches, 0);
}

} // namespace

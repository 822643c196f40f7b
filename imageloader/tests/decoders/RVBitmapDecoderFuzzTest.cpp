/*
 * Feeds mutated sample files to four decoders and checks that they survive, not what they draw.
 * Each test hands its seeds and a callback to fuzz, which mutates a seed, times the callback on
 * the result and checks the memory peak at the end. The callback derives the requested size or the
 * stereo variant from the round number, so both scaled and full reads are covered. Apart from one
 * size check in the Qt test, the decoded results are dropped.
 */
#include "imageloader/decoders/RVBitmapDecoderAnaglyph.h"
#include "imageloader/decoders/RVBitmapDecoderQt.h"
#include "imageloader/decoders/RVBitmapDecoderSVG.h"
#include "imageloader/decoders/RVBitmapDecoderWebp.h"
#include "imageloader/tests/RVDecoderFixtures.h"
#include "imageloader/tests/RVMutation.h"
#include "imageloader/tests/RVStereoFixtures.h"
#include "testsupport/RVCpuTimer.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestEnvironment.h"

#include <functional>
#include <gtest/gtest.h>
#include <random>

using namespace RVDecoderFixtures;

// Seeded mutations of real photos and built files, fed to every decoder of outside files.
// AddressSanitizer and UndefinedBehaviorSanitizer watch every access; the peak memory of
// the test process catches decompression bombs that a header-only check would let by.
namespace {

// Far below what an unchecked header could make a decoder take (gigabytes), far above
// what the sanitizers and these small files need.
constexpr long ourPeakMiB = 1536;

// thePath is relative to the photo folder. An empty result is caught by the first ASSERT in fuzz.
QByteArray photo(const char *thePath)
{
    return RVTestEnvironment::readFile(RVTestEnvironment::photoPath(QString::fromLatin1(thePath)));
}

// theRounds mutants of each seed go through theDecode; each must end within a bound, and
// the process's peak memory must stay under ourPeakMiB.
void fuzz(const QList<QByteArray> &theSeeds, int theRounds, unsigned theSeed,
          const std::function<void(const QByteArray &, int)> &theDecode, const QList<QByteArray> &thePieces = {})
{
    // One engine with a fixed seed serves the whole call, so a failing round can be repeated.
    std::mt19937 random(theSeed);
    RVMessageCapture capture;
    for (const QByteArray &seed : theSeeds) {
        // Mutating an empty seed would test next to nothing. An ASSERT leaves only fuzz, not the
        // test that called it, so QtFormats still goes on to its next format.
        ASSERT_FALSE(seed.isEmpty());
        for (int round = 0; round < theRounds; ++round) {
            const QByteArray data = RVMutation::mutated(seed, random, thePieces);
            RVCpuTimer timer;
            // Started after the mutation, so that only theDecode is measured.
            timer.start();
            theDecode(data, round);
            ASSERT_LT(timer.elapsed(), 20000) << "round " << round << " of seed " << theSeeds.indexOf(seed);
        }
    }
    // A peak does not fall again, so one check after all rounds covers each of them, and also
    // whatever ran earlier in this process.
    EXPECT_LT(peakResidentMiB(), ourPeakMiB);
}

// The GIF literal contains zero bytes, so its length has to be passed. Its "D" starts a new
// literal because \x02D would be read as one hexadecimal escape.
TEST(RVBitmapDecoderFuzz, QtFormats)
{
    // The smallest GIF: one transparent pixel. Qt writes no GIF.
    const QByteArray gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00\x00\x00\x00,"
                         "\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02"
                         "D\x01\x00;",
                         43);
    const QImage picture = RVDecoderFixtures::gradient(48, 32);
    struct Format
    {
        const char *name;
        QList<QByteArray> seeds;
    };
    // The number of mutants grows with the seeds: three JPEG seeds of 1500 rounds make 4500, the
    // single PNG seed 1500.
    const Format formats[] = {
        {"jpg", {photo("Canon_40D.jpg"), photo("invalid/image01551.jpg"), encoded(picture, "jpg", 80)}},
        {"png", {encoded(picture, "png")}},
        {"gif", {gif}},
        {"bmp", {encoded(picture, "bmp")}},
        {"ico", {encoded(picture.scaled(16, 16), "ico")}},
        {"tiff", {photo("tiff/Arbitro.tiff"), encoded(picture, "tiff")}},
    };
    const RVBitmapDecoderQt decoder;
    unsigned seed = 20261231;
    for (const Format &format : formats) {
        fuzz(format.seeds, 1500, seed++, [&](const QByteArray &theData, int theRound) {
            // Odd rounds ask for a scaled picture, even rounds for the full size.
            const QSize request = theRound % 2 ? QSize(64, 64) : QSize(-1, -1);
            const QImage image = decoder.decode(theData, format.name, request, 0);
            // Scaling keeps the proportions and also enlarges, so one side has to meet the 64 x 64
            // box exactly, whatever size the mutant claims. A failed ASSERT leaves only this
            // callback.
            if (!image.isNull() && request.isValid()) {
                ASSERT_TRUE(image.width() == 64 || image.height() == 64) << format.name;
            }
            (void)decoder.size(theData, format.name);
        });
    }
}

TEST(RVBitmapDecoderFuzz, Svg)
{
    const QByteArray document =
        "<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"80\" "
        "viewBox=\"0 0 120 80\"><defs><linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"red\"/>"
        "<stop offset=\"1\" stop-color=\"blue\"/></linearGradient></defs><g transform=\"rotate(10)\">"
        "<rect x=\"10\" y=\"10\" width=\"60\" height=\"40\" fill=\"url(#g)\"/><circle cx=\"90\" cy=\"40\" r=\"20\"/>"
        "<path d=\"M0 0 L120 80 Q60 0 0 80z\" stroke=\"green\"/><text x=\"5\" y=\"70\">Orlavo</text></g></svg>";
    // Fragments for the mutator: unbalanced tags, an entity with its use, an empty view box, a
    // negative radius and extreme numbers. The use element points at "g", the id of the gradient
    // in the document.
    const QList<QByteArray> pieces = {"<g>",
                                      "</g>",
                                      "<!DOCTYPE svg [<!ENTITY a \"aaaaaaaaaaaaaaaa\">]>",
                                      "&a;",
                                      " width=\"99999999\"",
                                      " height=\"1e9\"",
                                      " viewBox=\"0 0 0 0\"",
                                      "<use href=\"#g\"/>",
                                      " r=\"-5\"",
                                      " transform=\"scale(1e30)\""};
    const RVBitmapDecoderSVG decoder;
    fuzz(
        {document}, 3000, 77,
        [&](const QByteArray &theData, int theRound) {
            const QSize request = theRound % 2 ? QSize(64, 64) : QSize(-1, -1);
            (void)decoder.decode(theData, "svg", request, 0);
            // Asking the drawable for its image takes the second way to pixels, beside the direct
            // decode above.
            const RVDrawable drawable = decoder.decodeDrawable(theData, "svg", QSize(32, 32), 0);
            (void)drawable.image();
            (void)decoder.size(theData, "svg");
        },
        pieces);
}

TEST(RVBitmapDecoderFuzz, Webp)
{
    const QImage picture = RVDecoderFixtures::gradient(48, 32);
    const RVBitmapDecoderWebp decoder;
    // Two seeds, one for each value of the flag of webp, make 6000 mutants.
    fuzz({webp(picture, true), webp(picture, false)}, 3000, 4711, [&](const QByteArray &theData, int theRound) {
        const QSize request = theRound % 2 ? QSize(32, 32) : QSize(-1, -1);
        (void)decoder.decode(theData, "webp", request, 0);
    });
}

TEST(RVBitmapDecoderFuzz, StereoVariants)
{
    using namespace RVStereoFixtures;
    // The two views differ, so a mix-up of them is not hidden by equal pixels.
    const QByteArray jpsSeed = jps(gradient(32, 24), filled({32, 24}, Qt::red), 80);
    const QByteArray mpoSeed = mpo({gradient(24, 16), filled({24, 16}, Qt::blue)}, 80);
    const RVBitmapDecoderAnaglyph decoder;
    unsigned seed = 1234;
    for (const char *format : {"jps", "mpo"}) {
        // The QByteArray makes this a comparison of text; two plain char pointers would be
        // compared by address.
        fuzz({QByteArray(format) == "jps" ? jpsSeed : mpoSeed}, 2000, seed++,
             [&](const QByteArray &theData, int theRound) {
                 // 2000 rounds give each variant 500 mutants. Variant 0 is the one read scaled,
                 // the others are read at full size.
                 const int variant = theRound % 4;
                 (void)decoder.decode(theData, format, variant == 0 ? QSize(16, 16) : QSize(-1, -1), variant);
             });
    }
}

} // namespace

/*
 * Checks red eye removal on drawn faces by comparing the recorded calls, the resulting pixels and
 * the removed() flag with expected values. The fixture's recording keeps the calls as text, and
 * run() builds a fresh effect for each picture and rectangle. The rectangle picks the path: an
 * empty one leads to two searches of the whole photo, a tiny one to a nearest-eye search, a larger
 * one to a search inside a block. Searches get a reduced image, corrections the full pixels. Tests
 * that loop over rectangles clear the recording before each run.
 */
#include "imageprocessing/effects/composite/RVImageProcessorRedEyeRemoval.h"
#include "imageprocessing/tests/RVImageProcessingTestHelpers.h"
#include "imageprocessing/tests/RVRedEyeRecording.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The search image is 1024 x 768 for the 640 x 480 photo as well as for the 4000 x 3000 one, so a
// small photo is enlarged for the search. 4096 is 1024 pixels of 4 bytes.
const QString theReduced = QStringLiteral("96/1024x768/format 3/bpl 4096");

class RVRedEyeRemovalTest : public testing::Test
{
protected:
    // Runs when the effects local to the test body are already destroyed but myRecording still
    // exists, so a count above zero means that a run left list entries behind.
    void TearDown() override { EXPECT_EQ(RVRedEyeRecording::liveEntries(), 0); }

    /// One run on theSource with theRect; removed() of it in theRemoved.
    QImage run(const QImage &theSource, const QRect &theRect, bool thePointFlag = false, bool *theRemoved = nullptr)
    {
        RVImageProcessorRedEyeRemoval effect(theSource);
        effect.setEyeParameters(theRect, thePointFlag);
        // removed() tells about a finished run, so it is read only after result().
        const QImage image = effect.result();
        if (theRemoved)
            *theRemoved = effect.removed();
        return image;
    }

    /// A 4000 x 3000 face with a pupil at the centre and one at (1200, 1500).
    static const QImage &largeFace()
    {
        // Drawn on first use and then shared by the tests, which compare their results with it.
        static const QImage face = rvRedEyeFace(QSize(4000, 3000), {QPoint(2000, 1500), QPoint(1200, 1500)}, 30);
        return face;
    }

    RVRedEyeRecording myRecording;
};

bool isDark(QRgb thePixel)
{
    // All three channels have to be low, so a pupil that is still red fails on its red channel
    // alone.
    return qRed(thePixel) < 60 && qGreen(thePixel) < 60 && qBlue(thePixel) < 60;
}

} // namespace

// The whole photo: two detections into separate lists, merged, then one correction of the
// 640 x 480 pixels; the six lists are emptied at the end.
TEST_F(RVRedEyeRemovalTest, WholePhotoRunsTwoDetections)
{
    const QImage face = rvRedEyeFace(QSize(640, 480), {QPoint(250, 200), QPoint(390, 200)}, 8);
    bool removed = false;
    const QImage result = run(face, QRect(), false, &removed);
    const QString full = QStringLiteral("96/640x480/format 3/bpl 2560/full 0x0");
    const QString settings = QStringLiteral(" settings=16/") + full + QStringLiteral(" options=none reserved=0,0");
    // The two searches differ only in their flags. The 4 entries match two pupils times two
    // searches.
    EXPECT_EQ(myRecording.calls(),
              (QStringList {"ReListEmpty",
                            "ReDetectAutoEx image=" + theReduced + "/full 640x480" + settings + " flags=0x5000000",
                            "ReDetectAutoEx image=" + theReduced + "/full 640x480" + settings + " flags=0x2000000",
                            "ReListMerge", "ReCorrectRegions image=" + full + " entries=4 reserved=0,0,0",
                            "ReListEmpty", "ReListEmpty", "ReListEmpty", "ReListEmpty", "ReListEmpty", "ReListEmpty"}));
    EXPECT_TRUE(removed);
    EXPECT_EQ(result.format(), QImage::Format_RGB32);
    EXPECT_TRUE(isDark(result.pixel(250, 200)));
    // (390, 203) lies 3 pixels from the second centre, inside the radius of 8. (265, 200) lies 15
    // from the first centre and must keep its colour.
    EXPECT_TRUE(isDark(result.pixel(390, 203)));
    EXPECT_EQ(result.pixel(320, 400), face.pixel(320, 400));
    EXPECT_EQ(result.pixel(250 + 15, 200), face.pixel(250 + 15, 200));
}

// A one-pixel rectangle, and a small one that shrinks to one reduced pixel, search around
// the reduced point with radius 75.
TEST_F(RVRedEyeRemovalTest, PointSearchesTheNearestEye)
{
    // x is 2000 * 1024 / 4000 = 512 and y is 1500 * 768 / 3000 = 384. The other pupil lands near x
    // = 307, about 205 reduced pixels away and so beyond the radius.
    const QString nearest =
        "ReDetectNearest image=" + theReduced + "/full 4000x3000 point=512,384 radius=75 reserved=0,0 flags=0x7000000";
    for (const QRect &rect : {QRect(2000, 1500, 1, 1), QRect(2000, 1500, 3, 3)}) {
        myRecording.clear();
        bool removed = false;
        // Only the 1 x 1 rectangle sets the point flag. The 3 x 3 one covers 3 * 0.256 = 0.77
        // reduced pixels and has to reach the same search without it.
        const QImage result = run(largeFace(), rect, rect.width() == 1, &removed);
        EXPECT_EQ(myRecording.work(),
                  (QStringList {nearest, "ReListMerge",
                                "ReCorrectRegions image=96/4000x3000/format 3/bpl 16000/full 0x0 entries=1 "
                                "reserved=0,0,0"}));
        EXPECT_TRUE(removed);
        EXPECT_TRUE(isDark(result.pixel(2000, 1500)));
        // Only the nearest eye.
        EXPECT_EQ(result.pixel(1200, 1500), largeFace().pixel(1200, 1500));
    }
    // Nothing within the radius: no correction.
    myRecording.clear();
    // Starts as true so that the false expected below has to come from the run. The point lands
    // near (896, 77) in the reduced image, about 490 pixels from the nearer pupil.
    bool removed = true;
    run(largeFace(), QRect(3500, 300, 1, 1), true, &removed);
    EXPECT_EQ(myRecording.work().size(), 2);
    EXPECT_EQ(myRecording.work().last(), QStringLiteral("ReListMerge"));
    EXPECT_FALSE(removed);
}

// A region: the main list is emptied twice, the search gets the block in full-photo pixels
// and a shape code; the correction runs whatever the search found.
TEST_F(RVRedEyeRemovalTest, RegionSearchesInsideTheBlock)
{
    // The shape code follows the proportions: side ratios of 1 and 1.1 give 2, ratios of 1.25 and
    // 1.5 give 3, whichever side is longer.
    const struct
    {
        QRect rect;
        int shape;
    } cases[] = {{QRect(1950, 1445, 100, 110), 2},
                 {QRect(1950, 1440, 100, 125), 3},
                 {QRect(1925, 1450, 150, 100), 3},
                 {QRect(3000, 300, 200, 200), 2}};
    for (const auto &c : cases) {
        myRecording.clear();
        bool removed = false;
        const QImage result = run(largeFace(), c.rect, false, &removed);
        // The block's corners are inclusive, as QRect::right() is left + width - 1: the first case
        // gives 1950,1445,2049,1554.
        const QString options =
            QStringLiteral("options=shape %1/full 4000x3000/reserved 0,0/blocks 1/block %2,%3,%4,%5")
                .arg(c.shape)
                .arg(c.rect.left())
                .arg(c.rect.top())
                .arg(c.rect.right())
                .arg(c.rect.bottom());
        const QStringList calls = myRecording.calls();
        // Two emptyings, search, merge, correction and six closing emptyings make 11. A shorter
        // list ends the test here, before the indexes below could run past its end.
        ASSERT_EQ(calls.size(), 11) << c.rect.width();
        EXPECT_EQ(calls.mid(0, 2), (QStringList {"ReListEmpty", "ReListEmpty"}));
        EXPECT_TRUE(
            calls[2].startsWith("ReDetectAutoEx image=" + theReduced + "/full 4000x3000 settings=16/96/4000x3000"))
            << calls[2].toStdString();
        EXPECT_TRUE(calls[2].endsWith(options + " reserved=0,0 flags=0x5000000")) << calls[2].toStdString();
        EXPECT_EQ(calls[3], QStringLiteral("ReListMerge"));
        EXPECT_TRUE(calls[4].startsWith(QStringLiteral("ReCorrectRegions"))) << calls[4].toStdString();
        const bool hasEye = c.rect.contains(2000, 1500);
        // The last rectangle holds no pupil. ReCorrectRegions is called for it all the same, so
        // removed() must not simply follow that call.
        EXPECT_EQ(removed, hasEye);
        EXPECT_EQ(isDark(result.pixel(2000, 1500)), hasEye);
        // The other eye lies outside every block.
        EXPECT_EQ(result.pixel(1200, 1500), largeFace().pixel(1200, 1500));
    }
}

TEST_F(RVRedEyeRemovalTest, GreyPhotoMakesNoCall)
{
    const QImage grey = rvTestPicture(64, 48).convertToFormat(QImage::Format_Grayscale8);
    RVImageProcessorRedEyeRemoval effect(grey);
    // The spy has to be connected before result() to catch the signal, which is due once even
    // though the photo comes back unchanged.
    QSignalSpy finished(&effect, &RVImageProcessor::finished);
    EXPECT_EQ(effect.result(), grey);
    EXPECT_FALSE(effect.removed());
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(myRecording.calls().isEmpty());
}

TEST_F(RVRedEyeRemovalTest, AlphaIsDroppedAndCancelClearsRemoved)
{
    QImage face = rvRedEyeFace(QSize(320, 240), {QPoint(100, 100)}, 6);
    face.setPixel(5, 5, qRgba(10, 20, 30, 40));
    RVImageProcessorRedEyeRemoval effect(face);
    const QImage result = effect.result();
    EXPECT_EQ(result.format(), QImage::Format_RGB32);
    EXPECT_EQ(qAlpha(result.pixel(5, 5)), 255);
    EXPECT_TRUE(effect.removed());
    // Cancelling after a completed run resets the flag as well.
    effect.cancel();
    EXPECT_FALSE(effect.removed());
}

TEST_F(RVRedEyeRemovalTest, NamePropertiesAndPreview)
{
    RVImageProcessorRedEyeRemoval effect(rvRedEyeFace(QSize(400, 300), {QPoint(100, 100)}, 5));
    EXPECT_EQ(effect.effectName(), QStringLiteral("Rote Augen Korrektur"));
    // The expected text ends in a blank, which counts in the comparison.
    EXPECT_EQ(effect.property("ToolTip").toString(), QStringLiteral("Rote Augen im Foto finden und entfernen "));
    EXPECT_EQ(effect.property("IconName").toString(), QStringLiteral("ico_red_eyes"));
    EXPECT_FALSE(effect.parameterContainer().hasVisibleParameters());
    // A preview is a region search over the whole previewed image.
    const QImage preview = effect.generatePreview(QSize(200, 150));
    // Halving 400 x 300 moves the pupil from (100, 100) to (50, 50), and the inclusive block of
    // the preview ends at 199,149.
    EXPECT_TRUE(isDark(preview.pixel(50, 50)));
    EXPECT_TRUE(myRecording.work().first().contains(QStringLiteral("block 0,0,199,149")))
        << myRecording.work().first().toStdString();
}

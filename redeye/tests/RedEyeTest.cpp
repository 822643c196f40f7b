/*
 * Tests the library through its exported calls, on pictures painted in memory. Picture supplies
 * pixels and a matching descriptor, and List owns a ring whose destructor frees what the calls
 * appended. The tests go from detection to correction and then check pixels, list lengths and the
 * number of live entries. That number is shared by the whole process, so the exact counts expected
 * here rely on each test releasing its lists.
 */
#include "redeye/RedEye.h"

#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {

/// An RGB32 picture of skin with red discs, and its descriptor.
class Picture
{
public:
    // The fill colour has red 230, green 180 and blue 150, which is not red enough for a pupil.
    // Zeroing the record leaves the full size at 0, so regions are reported in the picture's own
    // pixels unless a test sets it.
    Picture(int theWidth, int theHeight)
        : myPixels(size_t(theWidth) * size_t(theHeight), 0xFFE6B496u)
    {
        std::memset(&myImage, 0, sizeof myImage);
        myImage.size = sizeof myImage;
        myImage.width = theWidth;
        myImage.height = theHeight;
        myImage.pixelFormat = RE_PIXEL_FORMAT_RGB32;
        myImage.bytesPerLine = theWidth * 4;
        // The descriptor borrows the vector's storage, which is never resized, so it stays valid
        // as long as the Picture does.
        myImage.bits = reinterpret_cast<uint8_t *>(myPixels.data());
    }

    // The disc must lie wholly inside the picture, because pixel() checks no bounds. The default
    // colour has red 200 with green and blue at 30.
    void disc(int theX, int theY, int theRadius, uint32_t theColour = 0xFFC81E1Eu)
    {
        for (int y = theY - theRadius; y <= theY + theRadius; ++y)
            for (int x = theX - theRadius; x <= theX + theRadius; ++x)
                if ((x - theX) * (x - theX) + (y - theY) * (y - theY) <= theRadius * theRadius)
                    pixel(x, y) = theColour;
    }
    uint32_t &pixel(int theX, int theY) { return myPixels[size_t(theY) * size_t(myImage.width) + size_t(theX)]; }
    ReImage &image() { return myImage; }

private:
    std::vector<uint32_t> myPixels;
    ReImage myImage;
};

struct List
{
    // The library appends through head.previous, so the ring must be closed before the first call.
    // The entries hold the address of head, so a List has to stay where it is while it is filled.
    List() { head.next = head.previous = &head; }
    ~List() { ReListEmpty(&head); }
    int count() const
    {
        int result = 0;
        for (const ReListHead *link = head.next; link != &head; link = link->next)
            ++result;
        return result;
    }
    ReListHead head;
};

bool isGrey(uint32_t thePixel)
{
    // Compares the three colour bytes and ignores the top one, which a correction leaves at 0xFF.
    return (thePixel & 0xFF) == ((thePixel >> 8) & 0xFF) && (thePixel & 0xFF) == ((thePixel >> 16) & 0xFF);
}

} // namespace

TEST(RedEyeTest, DetectsRoundRedPupilsOnly)
{
    Picture picture(200, 100);
    picture.disc(40, 50, 6);
    picture.disc(120, 50, 5);
    // A red bar is not a pupil, nor is a single red pixel.
    for (int x = 150; x < 190; ++x)
        picture.pixel(x, 20) = picture.pixel(x, 21) = 0xFFC81E1Eu;
    picture.pixel(10, 90) = 0xFFC81E1Eu;
    {
        // The inner scope runs the destructor of eyes, so the zero expected afterwards shows that
        // ReListEmpty gave back both entries.
        List eyes;
        EXPECT_EQ(ReDetectAutoEx(&picture.image(), nullptr, nullptr, 0, 0, 0xFFFFFFFFu, &eyes.head), 0);
        EXPECT_EQ(eyes.count(), 2);
        EXPECT_EQ(ReTestLiveEntries(), 2);
    }
    EXPECT_EQ(ReTestLiveEntries(), 0);
    Picture skin(50, 50);
    List none;
    EXPECT_EQ(ReDetectAutoEx(&skin.image(), nullptr, nullptr, 0, 0, 0, &none.head), 1);
    EXPECT_EQ(none.count(), 0);
}

// Regions found on a reduced copy are corrected in the full image; the block limits the
// search; unusable records are refused.
TEST(RedEyeTest, CorrectsTheFullImageFromAReducedSearch)
{
    Picture full(400, 200);
    full.disc(80, 100, 12);
    full.disc(300, 100, 12);
    Picture reduced(200, 100);
    reduced.disc(40, 50, 6);
    reduced.disc(150, 50, 6);
    reduced.image().fullWidth = 400;
    reduced.image().fullHeight = 200;
    // The left half of the full photo, which is columns 0 to 99 of the reduced copy. The disc at
    // 150 lies outside, hence a single eye.
    const int32_t block[4] = {0, 0, 199, 199};
    const ReRegionOptions options {RE_SHAPE_ROUND, 400, 200, 0, 1, 0, block};
    List eyes;
    EXPECT_EQ(ReDetectAutoEx(&reduced.image(), nullptr, &options, 0, 0, 0, &eyes.head), 0);
    ASSERT_EQ(eyes.count(), 1);
    // The reduced disc spans columns 34 to 46 and rows 44 to 56, which scale to 68 to 93 and 88 to
    // 113. That covers the full disc of radius 12 around 80,100, including the pixel checked near
    // its lower rim.
    EXPECT_EQ(ReCorrectRegions(&full.image(), &eyes.head, 0, 0, 0), 0);
    EXPECT_TRUE(isGrey(full.pixel(80, 100)));
    EXPECT_TRUE(isGrey(full.pixel(80, 111)));
    EXPECT_FALSE(isGrey(full.pixel(300, 100)));
    EXPECT_EQ(full.pixel(60, 100), 0xFFE6B496u);
    // Nothing red is left to change.
    EXPECT_EQ(ReCorrectRegions(&full.image(), &eyes.head, 0, 0, 0), 1);

    // The copy shares the pixels and differs only in its format, so the refusal comes from the
    // descriptor check.
    ReImage wrong = reduced.image();
    wrong.pixelFormat = 1;
    EXPECT_LT(ReDetectAutoEx(&wrong, nullptr, nullptr, 0, 0, 0, &eyes.head), 0);
    EXPECT_LT(ReCorrectRegions(nullptr, &eyes.head, 0, 0, 0), 0);
}

TEST(RedEyeTest, NearestTakesTheClosestCentreWithinTheRadius)
{
    Picture picture(300, 100);
    picture.disc(50, 50, 5);
    picture.disc(100, 50, 5);
    List eyes;
    // The centres are 40 and 10 pixels away, both within the radius of 75, so the choice rests on
    // distance and not on scan order, which meets the left disc first.
    const RePoint near {90, 50};
    EXPECT_EQ(ReDetectNearest(&picture.image(), &near, 75, 0, 0, 0x7000000, &eyes.head), 0);
    ASSERT_EQ(eyes.count(), 1);
    EXPECT_EQ(ReCorrectRegions(&picture.image(), &eyes.head, 0, 0, 0), 0);
    EXPECT_TRUE(isGrey(picture.pixel(100, 50)));
    EXPECT_FALSE(isGrey(picture.pixel(50, 50)));
    // The disc at 100 is grey by now and the one at 50 is 200 pixels away, so nothing lies within
    // 75 and the list keeps its one entry.
    const RePoint far {250, 50};
    EXPECT_EQ(ReDetectNearest(&picture.image(), &far, 75, 0, 0, 0x7000000, &eyes.head), 1);
    EXPECT_EQ(eyes.count(), 1);
}

TEST(RedEyeTest, MergeSplicesAndEmptyFrees)
{
    Picture picture(100, 40);
    picture.disc(20, 20, 4);
    picture.disc(70, 20, 4);
    List first;
    List second;
    ReDetectAutoEx(&picture.image(), nullptr, nullptr, 0, 0, 0, &first.head);
    ReDetectAutoEx(&picture.image(), nullptr, nullptr, 0, 0, 0, &second.head);
    // Each detection found the same two discs, so the merged list holds four entries and the
    // source is a ring of its own again.
    EXPECT_EQ(ReListMerge(&first.head, &second.head), 0);
    EXPECT_EQ(first.count(), 4);
    EXPECT_EQ(second.count(), 0);
    EXPECT_EQ(second.head.next, &second.head);
    // Both directions of the ring hold all four.
    int backwards = 0;
    // The forward count would not notice a wrong previous link; this walk does.
    for (ReListHead *link = first.head.previous; link != &first.head; link = link->previous)
        ++backwards;
    EXPECT_EQ(backwards, 4);
    // Merging the emptied source counts as success and changes nothing.
    EXPECT_EQ(ReListMerge(&first.head, &second.head), 0);
    EXPECT_EQ(first.count(), 4);
    // Still four: the merge moved the entries and neither copied nor freed any.
    EXPECT_EQ(ReTestLiveEntries(), 4);
    EXPECT_EQ(ReListEmpty(&first.head), 0);
    EXPECT_EQ(first.count(), 0);
    EXPECT_EQ(ReTestLiveEntries(), 0);
}

/*
 * Finds red pupils by growing connected areas of red pixels and keeping those with the size, shape
 * and density of a pupil. Both exported calls log their arguments, check them, run reFindEyes on
 * the reduced image and hand the accepted eyes to reAppendEye, which converts them to full-photo
 * pixels. ReDetectAutoEx can confine the search to blocks, which blockInImage first converts the
 * other way, from full-photo to reduced pixels. ReDetectNearest searches the whole image and keeps
 * one eye. Both return 0 for a find, 1 for none and -1 for unusable arguments, and leave the list
 * untouched in the last two cases.
 */
#include "redeye/RedEyeInternal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

/// Full-photo block corners in theImage's pixels, clipped to it; false when nothing is left.
bool blockInImage(const ReImage &theImage, const ReRegionOptions &theOptions, const int32_t *theBlock, int &theLeft,
                  int &theTop, int &theRight, int &theBottom)
{
    // Without a full size in the options, the blocks count as pixels of the reduced image itself.
    const int fullWidth = theOptions.fullWidth > 0 ? theOptions.fullWidth : theImage.width;
    const int fullHeight = theOptions.fullHeight > 0 ? theOptions.fullHeight : theImage.height;
    const double horizontal = double(theImage.width) / fullWidth;
    const double vertical = double(theImage.height) / fullHeight;
    // Rounded outwards so that pixels partly covered by the block are searched too. For a 400x200
    // photo and a 200x100 copy, the block 0,0,199,199 becomes 0,0,99,99: ceil(200 * 0.5) - 1 = 99
    // for the right and the bottom.
    theLeft = std::max(int(std::floor(theBlock[0] * horizontal)), 0);
    theTop = std::max(int(std::floor(theBlock[1] * vertical)), 0);
    theRight = std::min(int(std::ceil((theBlock[2] + 1) * horizontal)) - 1, theImage.width - 1);
    theBottom = std::min(int(std::ceil((theBlock[3] + 1) * vertical)) - 1, theImage.height - 1);
    // A block beyond the image ends up with its corners crossed, and the caller skips it.
    return theLeft <= theRight && theTop <= theBottom;
}

std::string optionsText(const ReRegionOptions *theOptions)
{
    if (!theOptions)
        return "none";
    char text[160];
    // Only the first block is written out, next to the count of blocks; -1 stands for each corner
    // when there is no block array.
    const int32_t *block = theOptions->blocks;
    std::snprintf(text, sizeof text, "shape %d/full %dx%d/reserved %d,%d/blocks %d/block %d,%d,%d,%d",
                  theOptions->shape, theOptions->fullWidth, theOptions->fullHeight, theOptions->reserved0,
                  theOptions->reserved1, theOptions->blockCount, block ? block[0] : -1, block ? block[1] : -1,
                  block ? block[2] : -1, block ? block[3] : -1);
    return text;
}

} // namespace

bool reIsRed(const uint8_t *thePixel)
{
    const int blue = thePixel[0];
    const int green = thePixel[1];
    const int red = thePixel[2];
    // Red must exceed one and a half times the stronger other channel, kept in whole numbers. Red
    // 200 over 30 passes with 400 > 90; a skin tone of 230, 180, 150 fails with 460 against 540.
    // The floor of 80 keeps out dark pixels, where small differences would already look like a
    // strong tint.
    return red > 80 && 2 * red > 3 * std::max(green, blue);
}

// Scans the window row by row and flood-fills from each red pixel not yet seen. The fill uses its
// own stack instead of recursion, so a large red area cannot exhaust the call stack. The window
// must hold at least one pixel, since its size sets that of the seen map. Eyes come out in the
// order in which the scan meets their first pixel.
std::vector<ReEye> reFindEyes(const ReImage &theImage, int theLeft, int theTop, int theRight, int theBottom)
{
    const int width = theRight - theLeft + 1;
    const int height = theBottom - theTop + 1;
    // A pupil is small against the photo, about round and fills most of its box.
    const int largest = std::max(std::max(theImage.width, theImage.height) / 8, 2);
    // Indexed relative to the window, not to the image.
    std::vector<uint8_t> seen(size_t(width) * size_t(height), 0);
    std::vector<std::pair<int, int>> stack;
    std::vector<ReEye> eyes;
    auto red = [&](int theX, int theY) {
        return reIsRed(theImage.bits + size_t(theY) * size_t(theImage.bytesPerLine) + size_t(theX) * 4);
    };
    for (int y = theTop; y <= theBottom; ++y) {
        for (int x = theLeft; x <= theRight; ++x) {
            const size_t start = size_t(y - theTop) * size_t(width) + size_t(x - theLeft);
            if (seen[start] || !red(x, y))
                continue;
            seen[start] = 1;
            stack.assign(1, {x, y});
            // The centre fields hold sums of coordinates during the fill and become averages only
            // once the area is accepted.
            ReEye eye {x, y, x, y, 0.0, 0.0};
            long area = 0;
            while (!stack.empty()) {
                const auto [px, py] = stack.back();
                stack.pop_back();
                ++area;
                eye.centreX += px;
                eye.centreY += py;
                eye.left = std::min(eye.left, px);
                eye.right = std::max(eye.right, px);
                eye.top = std::min(eye.top, py);
                eye.bottom = std::max(eye.bottom, py);
                // Only sides connect; two red pixels that touch at a corner belong to separate
                // areas.
                const std::pair<int, int> neighbours[] = {{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}};
                for (const auto &[nx, ny] : neighbours) {
                    // An area that runs over the window's edge is judged by the part inside it.
                    if (nx < theLeft || nx > theRight || ny < theTop || ny > theBottom)
                        continue;
                    const size_t index = size_t(ny - theTop) * size_t(width) + size_t(nx - theLeft);
                    if (!seen[index] && red(nx, ny)) {
                        // Marked when pushed, not when popped; otherwise two neighbours could push
                        // the same pixel and it would count twice in the area and the centre.
                        seen[index] = 1;
                        stack.push_back({nx, ny});
                    }
                }
            }
            const int boxWidth = eye.right - eye.left + 1;
            const int boxHeight = eye.bottom - eye.top + 1;
            // In an image 200 pixels wide the largest side is 25. A disc of radius 6 has a 13x13
            // box and passes all three tests, a 40x2 bar fails on size and on shape, and a single
            // pixel fails on area. The last test asks that at least half of the box is red, which
            // rejects thin diagonals and open rings.
            const bool small = area >= 4 && boxWidth <= largest && boxHeight <= largest;
            const bool round = std::max(boxWidth, boxHeight) <= 2 * std::min(boxWidth, boxHeight);
            const bool filled = 2 * area >= long(boxWidth) * boxHeight;
            if (!small || !round || !filled)
                continue;
            eye.centreX /= double(area);
            eye.centreY /= double(area);
            eyes.push_back(eye);
        }
    }
    return eyes;
}

int ReDetectAutoEx(const ReImage *theReduced, const ReDetectSettings *theSettings, const ReRegionOptions *theOptions,
                   int32_t theReserved0, int32_t theReserved1, uint32_t theFlags, ReListHead *theList)
{
    // The settings, reserved values and flags go to the log only and do not steer the search.
    const std::string settings =
        theSettings ? std::to_string(theSettings->size) + "/" + reDescribe(theSettings->fullImage) : "null";
    char arguments[64];
    std::snprintf(arguments, sizeof arguments, " reserved=%d,%d flags=0x%x", theReserved0, theReserved1,
                  unsigned(theFlags));
    reRecord("ReDetectAutoEx image=" + reDescribe(theReduced) + " settings=" + settings +
             " options=" + optionsText(theOptions) + arguments);
    if (!reIsUsable(theReduced) || !theList)
        return -1;
    std::vector<ReEye> eyes;
    // No options means the whole image; options without a block array search nothing, and the call
    // returns 1.
    if (!theOptions) {
        eyes = reFindEyes(*theReduced, 0, 0, theReduced->width - 1, theReduced->height - 1);
    } else if (theOptions->blocks) {
        for (int32_t i = 0; i < theOptions->blockCount; ++i) {
            int left = 0, top = 0, right = 0, bottom = 0;
            if (!blockInImage(*theReduced, *theOptions, theOptions->blocks + 4 * i, left, top, right, bottom))
                continue;
            // Each block is searched on its own, so an eye inside two overlapping blocks is
            // appended twice.
            const std::vector<ReEye> found = reFindEyes(*theReduced, left, top, right, bottom);
            eyes.insert(eyes.end(), found.begin(), found.end());
        }
    }
    for (const ReEye &eye : eyes)
        reAppendEye(theList, *theReduced, eye);
    return eyes.empty() ? 1 : 0;
}

int ReDetectNearest(const ReImage *theReduced, const RePoint *thePoint, int32_t theRadius, int32_t theReserved0,
                    int32_t theReserved1, uint32_t theFlags, ReListHead *theList)
{
    char arguments[128];
    std::snprintf(arguments, sizeof arguments, " point=%d,%d radius=%d reserved=%d,%d flags=0x%x",
                  thePoint ? thePoint->x : -1, thePoint ? thePoint->y : -1, theRadius, theReserved0, theReserved1,
                  unsigned(theFlags));
    reRecord("ReDetectNearest image=" + reDescribe(theReduced) + arguments);
    if (!reIsUsable(theReduced) || !thePoint || !theList)
        return -1;
    const std::vector<ReEye> eyes = reFindEyes(*theReduced, 0, 0, theReduced->width - 1, theReduced->height - 1);
    const ReEye *nearest = nullptr;
    // Starting at the radius makes one comparison serve both as the limit and as the search for
    // the minimum. An eye exactly at the radius counts, of two equally near the later in scan
    // order wins, and a negative radius finds nothing.
    double nearestDistance = double(theRadius);
    for (const ReEye &eye : eyes) {
        const double distance = std::hypot(eye.centreX - thePoint->x, eye.centreY - thePoint->y);
        if (distance <= nearestDistance) {
            nearest = &eye;
            nearestDistance = distance;
        }
    }
    if (!nearest)
        return 1;
    // Appended while eyes is still alive, since nearest points into it.
    reAppendEye(theList, *theReduced, *nearest);
    return 0;
}

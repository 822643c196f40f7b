/*
 * Keeps the lists of found eyes, corrects the pixels they cover and holds the helpers that the
 * detection calls share. An eye found in a reduced image passes through reAppendEye, which scales
 * it to the full photo and hangs it at the tail of the caller's list. ReCorrectRegions later walks
 * that list over the full image, and ReListEmpty frees the entries. A list is a ring through its
 * head, so the head must point to itself before the first append. The exported list and correction
 * calls log themselves before they check their arguments, so refused calls are recorded too.
 */
#include "redeye/RedEyeInternal.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {
// Counts entries over all lists: reAppendEye adds one, ReListEmpty takes one off, and a merge
// leaves it alone because it only relinks.
std::atomic<int> ourLiveEntries {0};
// Lines of calls from several threads stay whole.
std::mutex ourRecordMutex;

bool isEmpty(const ReListHead *theList)
{
    return theList->next == theList;
}
} // namespace

bool reIsUsable(const ReImage *theImage)
{
    // The last test makes sure that a row holds four bytes for each pixel, so the pixel loops may
    // index up to width - 1 without leaving the line.
    return theImage && theImage->size == int32_t(sizeof(ReImage)) && theImage->pixelFormat == RE_PIXEL_FORMAT_RGB32 &&
        theImage->bits && theImage->width > 0 && theImage->height > 0 && theImage->bytesPerLine >= theImage->width * 4;
}

void reAppendEye(ReListHead *theList, const ReImage &theImage, const ReEye &theEye)
{
    // A full size of 0 means the image is itself the full photo, which gives a scale of 1.
    const int fullWidth = theImage.fullWidth > 0 ? theImage.fullWidth : theImage.width;
    const int fullHeight = theImage.fullHeight > 0 ? theImage.fullHeight : theImage.height;
    const double horizontal = double(fullWidth) / theImage.width;
    const double vertical = double(fullHeight) / theImage.height;
    auto *entry = new ReEntry;
    ++ourLiveEntries;
    // One reduced pixel covers several full ones, so the box is rounded outwards. At scale 2,
    // columns 34 to 46 become 68 to 93: 34 * 2 on the left, and 47 * 2 - 1 on the right, the last
    // column before reduced pixel 47 begins.
    entry->left = std::clamp(int(std::floor(theEye.left * horizontal)), 0, fullWidth - 1);
    entry->top = std::clamp(int(std::floor(theEye.top * vertical)), 0, fullHeight - 1);
    entry->right = std::clamp(int(std::ceil((theEye.right + 1) * horizontal)) - 1, 0, fullWidth - 1);
    entry->bottom = std::clamp(int(std::ceil((theEye.bottom + 1) * vertical)) - 1, 0, fullHeight - 1);
    entry->link.next = theList;
    entry->link.previous = theList->previous;
    // The old tail must be linked before theList->previous is overwritten. In an empty list the
    // old tail is the head, so this also sets theList->next.
    theList->previous->next = &entry->link;
    theList->previous = &entry->link;
}

int reEntryCount(const ReListHead *theList)
{
    int count = 0;
    for (const ReListHead *link = theList->next; link != theList; link = link->next)
        ++count;
    return count;
}

void reRecord(const std::string &theLine)
{
    // Read on each call, so a test can switch the log on or off while the process runs.
    const char *path = std::getenv(RE_RECORD_ENVIRONMENT);
    if (!path || !*path)
        return;
    std::lock_guard<std::mutex> lock(ourRecordMutex);
    if (FILE *file = std::fopen(path, "a")) {
        std::fprintf(file, "%s\n", theLine.c_str());
        std::fclose(file);
    }
}

std::string reDescribe(const ReImage *theImage)
{
    if (!theImage)
        return "null";
    char text[128];
    std::snprintf(text, sizeof text, "%d/%dx%d/format %d/bpl %d/full %dx%d", theImage->size, theImage->width,
                  theImage->height, theImage->pixelFormat, theImage->bytesPerLine, theImage->fullWidth,
                  theImage->fullHeight);
    return text;
}

int ReListEmpty(ReListHead *theList)
{
    reRecord("ReListEmpty");
    if (!theList)
        return -1;
    ReListHead *link = theList->next;
    // The null test lets a zeroed head pass as well; it leaves as a proper empty ring.
    while (link && link != theList) {
        // Fetched first, because the delete takes the link with it.
        ReListHead *next = link->next;
        delete reinterpret_cast<ReEntry *>(link);
        --ourLiveEntries;
        link = next;
    }
    theList->next = theList;
    theList->previous = theList;
    return 0;
}

int ReListMerge(ReListHead *theDestination, ReListHead *theSource)
{
    reRecord("ReListMerge");
    if (!theDestination || !theSource || theDestination == theSource)
        return -1;
    // Without this return, first and last would be the source's own head, which would then be
    // spliced into the destination.
    if (isEmpty(theSource))
        return 0;
    ReListHead *first = theSource->next;
    ReListHead *last = theSource->previous;
    // The whole chain moves by its two ends, whatever its length: the destination's old tail is
    // joined to first, then last closes the ring. The source head is reset so that it no longer
    // reaches entries it has given up.
    first->previous = theDestination->previous;
    theDestination->previous->next = first;
    last->next = theDestination;
    theDestination->previous = last;
    theSource->next = theSource;
    theSource->previous = theSource;
    return 0;
}

int ReCorrectRegions(const ReImage *theImage, ReListHead *theList, int32_t theReserved0, int32_t theReserved1,
                     int32_t theReserved2)
{
    char arguments[64];
    std::snprintf(arguments, sizeof arguments, " entries=%d reserved=%d,%d,%d", theList ? reEntryCount(theList) : -1,
                  theReserved0, theReserved1, theReserved2);
    reRecord("ReCorrectRegions image=" + reDescribe(theImage) + arguments);
    if (!reIsUsable(theImage) || !theList)
        return -1;
    bool changed = false;
    for (ReListHead *link = theList->next; link != theList; link = link->next) {
        const ReEntry &eye = *reinterpret_cast<const ReEntry *>(link);
        // The box is cut to this image; one that lies wholly outside gives left > right or top >
        // bottom, and the loops do not run.
        const int left = std::max(eye.left, 0);
        const int top = std::max(eye.top, 0);
        const int right = std::min(eye.right, theImage->width - 1);
        const int bottom = std::min(eye.bottom, theImage->height - 1);
        for (int y = top; y <= bottom; ++y) {
            uint8_t *row = theImage->bits + size_t(y) * size_t(theImage->bytesPerLine);
            for (int x = left; x <= right; ++x) {
                uint8_t *pixel = row + size_t(x) * 4;
                if (!reIsRed(pixel))
                    continue;
                // Grey at the level of the weaker channels: the pupil turns dark.
                const uint8_t grey = uint8_t((pixel[0] + pixel[1]) / 2);
                // Blue 30, green 30, red 200 becomes 30, 30, 30. The result is never above the
                // stronger of blue and green, so reIsRed rejects it and a second pass over the
                // same list returns 1. The fourth byte stays as it was.
                pixel[0] = pixel[1] = pixel[2] = grey;
                changed = true;
            }
        }
    }
    return changed ? 0 : 1;
}

int ReTestLiveEntries(void)
{
    return ourLiveEntries.load();
}

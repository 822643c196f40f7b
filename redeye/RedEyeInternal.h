#pragma once

#include "redeye/RedEye.h"

#include <string>
#include <vector>

/// One eye of a list, in full-photo pixels; the link comes first, so a head is an entry.
struct ReEntry
{
    ReListHead link;
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

/// An eye found in an image, in that image's pixels (corners inclusive).
struct ReEye
{
    int left;
    int top;
    int right;
    int bottom;
    double centreX;
    double centreY;
};

/// The red pupils inside the window (inclusive corners, already within theImage).
std::vector<ReEye> reFindEyes(const ReImage &theImage, int theLeft, int theTop, int theRight, int theBottom);
/// Whether a pixel of format 3 at thePixel is red enough for a pupil.
bool reIsRed(const uint8_t *thePixel);
/// Whether theImage can be read: a descriptor of our size and format with pixels.
bool reIsUsable(const ReImage *theImage);
/// Appends a new entry for theEye, scaled from theImage to its full size.
void reAppendEye(ReListHead *theList, const ReImage &theImage, const ReEye &theEye);
int reEntryCount(const ReListHead *theList);
/// Appends theLine to the file that RE_RECORD_ENVIRONMENT names, when it names one.
void reRecord(const std::string &theLine);
/// "96/1024x768/format 3/bpl 4096/full 4000x3000" for the log.
std::string reDescribe(const ReImage *theImage);

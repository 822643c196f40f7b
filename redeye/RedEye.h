#pragma once

/*
 * The red-eye library's interface: find red eyes in a reduced copy of a photo and correct
 * them in the full photo. Our own library of this name stands in for a closed one and keeps
 * its binary interface: the records below are laid out to the byte, and the image
 * processing library links it by name only.
 *
 * Region lists are circular and doubly linked through a ReListHead; an empty list points to
 * itself. The library allocates the entries, ReListEmpty frees them and ReListMerge moves
 * them. Every call returns 0 on success and something else otherwise.
 */

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define RE_EXPORT __attribute__((visibility("default")))

/// 32-bit pixels blue, green, red, 0xFF in memory order (Qt's RGB32).
#define RE_PIXEL_FORMAT_RGB32 3
/// Region options: the marked block is about square (one eye) or not (a pair or a face).
#define RE_SHAPE_ROUND 2
#define RE_SHAPE_OBLONG 3

/// An image; 96 bytes, zeros where nothing is said.
typedef struct ReImage
{
    int32_t size;
    int32_t width;
    int32_t height;
    int32_t pixelFormat;
    int32_t bytesPerLine;
    int32_t reserved0;
    uint8_t *bits;
    uint8_t reserved1[40];
    /// For a reduced copy: the size of the photo that regions are reported in; else 0.
    int32_t fullWidth;
    int32_t fullHeight;
    uint8_t reserved2[16];
} ReImage;

/// Detection settings; 16 bytes.
typedef struct ReDetectSettings
{
    int32_t size;
    int32_t reserved;
    const ReImage *fullImage;
} ReDetectSettings;

/// Limits a detection to blocks of the full photo; 32 bytes.
typedef struct ReRegionOptions
{
    int32_t shape;
    int32_t fullWidth;
    int32_t fullHeight;
    int32_t reserved0;
    int32_t blockCount;
    int32_t reserved1;
    /// blockCount blocks of left, top, right, bottom (inclusive), in full-photo pixels.
    const int32_t *blocks;
} ReRegionOptions;

typedef struct RePoint
{
    int32_t x;
    int32_t y;
} RePoint;

typedef struct ReListHead
{
    struct ReListHead *next;
    struct ReListHead *previous;
} ReListHead;

/// Frees every entry of theList and leaves it empty.
RE_EXPORT int ReListEmpty(ReListHead *theList);
/// Appends the eyes found in theReduced (inside the blocks of theOptions, when given) to
/// theList, in full-photo pixels; 0 when at least one was found. Flag bits are ignored.
RE_EXPORT int ReDetectAutoEx(const ReImage *theReduced, const ReDetectSettings *theSettings,
                             const ReRegionOptions *theOptions, int32_t theReserved0, int32_t theReserved1,
                             uint32_t theFlags, ReListHead *theList);
/// Appends the eye whose centre lies nearest to thePoint (reduced pixels), within theRadius;
/// 0 when there is one.
RE_EXPORT int ReDetectNearest(const ReImage *theReduced, const RePoint *thePoint, int32_t theRadius,
                              int32_t theReserved0, int32_t theReserved1, uint32_t theFlags, ReListHead *theList);
/// Moves the entries of theSource to the end of theDestination.
RE_EXPORT int ReListMerge(ReListHead *theDestination, ReListHead *theSource);
/// Darkens and desaturates the red pixels of each listed eye in theImage, in place; 0 when a
/// pixel changed.
RE_EXPORT int ReCorrectRegions(const ReImage *theImage, ReListHead *theList, int32_t theReserved0, int32_t theReserved1,
                               int32_t theReserved2);

/// For tests: the entries allocated and not yet freed.
RE_EXPORT int ReTestLiveEntries(void);

/// For tests: when this environment variable names a file, each call appends one line with
/// its arguments to it.
#define RE_RECORD_ENVIRONMENT "REDEYE_RECORD_LOG"

#ifdef __cplusplus
}

static_assert(sizeof(ReImage) == 96, "image record");
static_assert(offsetof(ReImage, bits) == 24, "scan lines");
static_assert(offsetof(ReImage, fullWidth) == 72 && offsetof(ReImage, fullHeight) == 76, "full size");
static_assert(sizeof(ReDetectSettings) == 16 && offsetof(ReDetectSettings, fullImage) == 8, "settings");
static_assert(sizeof(ReRegionOptions) == 32 && offsetof(ReRegionOptions, blocks) == 24, "region options");
static_assert(sizeof(ReListHead) == 2 * sizeof(void *), "list head");
#endif

#pragma once

#include "enums/EnumHelper.h"

#include <climits>

/*
 * The format of a photo or video file, one bit per format, keyed by file suffix.
 * Image formats hold bits 0 to 20, video formats bits 21 to 31; "vob" is the top bit,
 * so its value is negative when read as a signed number. Do bit work on quint32.
 *
 * Several suffixes of one format share its bit ("jpg" and "jpeg"); every key of a bit,
 * in stored capitals, is one of the format's file suffixes (tableMediaFormatEnum().keysOf()).
 */
enum RVMediaFormatEnum : qint32 {
    MEDIA_FORMAT_NONE = 0,
    MEDIA_FORMAT_BMP = 0x1,
    MEDIA_FORMAT_WEBP = 0x2,
    MEDIA_FORMAT_GIF = 0x4,
    MEDIA_FORMAT_HDP = 0x8,
    MEDIA_FORMAT_ICO = 0x10,
    MEDIA_FORMAT_JP2 = 0x20,
    MEDIA_FORMAT_JPC = 0x40,
    MEDIA_FORMAT_JPG = 0x80,
    MEDIA_FORMAT_JPS = 0x100,
    MEDIA_FORMAT_MNG = 0x200,
    MEDIA_FORMAT_MPO = 0x400,
    MEDIA_FORMAT_PCD = 0x800,
    MEDIA_FORMAT_PGM = 0x1000,
    MEDIA_FORMAT_PNG = 0x2000,
    MEDIA_FORMAT_SVG = 0x4000,
    MEDIA_FORMAT_TGA = 0x8000,
    MEDIA_FORMAT_TIFF = 0x10000,
    MEDIA_FORMAT_WDP = 0x20000,
    MEDIA_FORMAT_WMF = 0x40000,
    MEDIA_FORMAT_XBM = 0x80000,
    MEDIA_FORMAT_XPM = 0x100000,
    MEDIA_FORMAT_MOD = 0x200000,
    MEDIA_FORMAT_MPG = 0x400000,
    MEDIA_FORMAT_WMV = 0x800000,
    MEDIA_FORMAT_MP4 = 0x1000000,
    MEDIA_FORMAT_MOV = 0x2000000,
    MEDIA_FORMAT_M4V = 0x4000000,
    MEDIA_FORMAT_MTS = 0x8000000,
    MEDIA_FORMAT_AVI = 0x10000000,
    MEDIA_FORMAT_3GP = 0x20000000,
    MEDIA_FORMAT_VRO = 0x40000000,
    MEDIA_FORMAT_VOB = INT_MIN
};

/// Every video format (bits 21 to 31).
constexpr quint32 MEDIA_FORMAT_MASK_VIDEO = 0xFFE00000u;
/// Every image format that is a bitmap: all image bits but "svg" and "wmf".
constexpr quint32 MEDIA_FORMAT_MASK_BITMAP = 0x1BBFFFu;
/// The stereo formats "jps" and "mpo". A format is stereo only when it equals one of these
/// bits exactly, so test with equality, not with a shared bit.
constexpr quint32 MEDIA_FORMAT_STEREO_JPS = 0x100u;
constexpr quint32 MEDIA_FORMAT_STEREO_MPO = 0x400u;

// clang-format off
RV_ENUM_TABLE(MediaFormatEnum, EnumHelper::UpperCase, "unknown", 0,
              {"bmp", 0x1}, {"gif", 0x4}, {"hdp", 0x8}, {"ico", 0x10}, {"j2k", 0x20}, {"jp2", 0x20},
              {"jpc", 0x40}, {"jpg", 0x80}, {"jpeg", 0x80}, {"jps", 0x100}, {"mng", 0x200}, {"mpo", 0x400},
              {"pcd", 0x800}, {"pgm", 0x1000}, {"png", 0x2000}, {"svg", 0x4000}, {"svgz", 0x4000},
              {"tga", 0x8000}, {"tiff", 0x10000}, {"tif", 0x10000}, {"wdp", 0x20000}, {"wmf", 0x40000},
              {"xbm", 0x80000}, {"xpm", 0x100000}, {"webp", 0x2},
              {"avi", 0x10000000}, {"3gp", 0x20000000}, {"mpg", 0x400000}, {"wmv", 0x800000},
              {"mp4", 0x1000000}, {"mov", 0x2000000}, {"mod", 0x200000}, {"m4v", 0x4000000},
              {"mts", 0x8000000}, {"vro", 0x40000000}, {"vob", INT_MIN})
// clang-format on

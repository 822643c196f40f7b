#!/usr/bin/env python3
"""Writes enums/RVProductTypeEnum.h, the product code table and the format names, from the
product range below.

The header is committed and is what the build uses; run this script again after changing
the product range:

    python3 enums/tools/generate_product_types.py
"""

import os

BOOK_PREFIX = "ALB"
CALENDAR_PREFIX = "CAL"
FAMILY_402_PREFIX = "PSC"
FAMILY_408_PREFIX = "LFP"

FAMILY_403_SUFFIX = "AG"
FAMILY_404_SUFFIX = "AD"
FAMILY_406_SUFFIX = "ADP"
FAMILY_407_SUFFIX = "AGP"
FAMILY_411_SUFFIX = "QNT"
FAMILY_412_SUFFIX = "VLZ"

# Book formats: the code's number is the value, but for the two formats that replaced the
# retired numbers 78 and 79.
BOOK_VALUES = (list(range(6, 10)) + list(range(13, 20)) + list(range(28, 33)) + [35] + list(range(37, 43))
               + list(range(44, 47)) + list(range(62, 65)) + [66, 67] + list(range(69, 80)) + list(range(82, 85))
               + list(range(86, 90)))
BOOK_NUMBER_OF_VALUE = {78: 80, 79: 81}

# Calendar formats: numbers 6 to 13 are 106 to 113; the later formats got the free values.
CALENDARS = [(n, 100 + n) for n in range(6, 14)] + [
    (1, 114), (2, 115), (3, 116), (4, 117),
    (14, 120), (15, 121), (16, 122), (17, 123), (18, 124), (19, 125),
    (24, 126), (25, 127), (26, 128), (27, 129),
]

SMALL_PRINT_SIZES = [(10, 15), (13, 18)]

# The readable format names of the book and calendar values (size, binding, cover, paper).
# The books 82 to 84 and the calendar 129 are known by their code alone.
BOOK_FORMAT_NAMES = {
    6: "A4-PORTRAIT_HARDCOVER", 7: "A4-LANDSCAPE_HARDCOVER", 8: "A5-PORTRAIT_HARDCOVER",
    9: "A5-LANDSCAPE_HARDCOVER", 13: "A4-PORTRAIT_SOFTCOVER", 14: "A4-LANDSCAPE_SOFTCOVER",
    15: "A5-PORTRAIT_SOFTCOVER", 16: "A5-LANDSCAPE_SOFTCOVER", 17: "SQUARE-20_HARDCOVER",
    18: "SQUARE-30_HARDCOVER", 19: "SQUARE-20_SOFTCOVER", 28: "A4-PORTRAIT_HARDCOVER_GLOSSY",
    29: "A4-LANDSCAPE_HARDCOVER_GLOSSY", 30: "SQUARE-30_HARDCOVER_GLOSSY", 31: "XL-LANDSCAPE_HARDCOVER_GLOSSY",
    32: "XL-LANDSCAPE_HARDCOVER", 35: "A3-LANDSCAPE_HARDCOVER", 37: "A4-PORTRAIT_LAYFLAT_PHOTOPAPER",
    38: "A4-LANDSCAPE_LAYFLAT_PHOTOPAPER", 39: "SQUARE-30_LAYFLAT_PHOTOPAPER",
    40: "XL-LANDSCAPE_LAYFLAT_PHOTOPAPER", 41: "A3-LANDSCAPE_LAYFLAT_PHOTOPAPER",
    42: "SQUARE-20_LAYFLAT_PHOTOPAPER", 44: "A5-PORTRAIT_SPIRAL", 45: "A4-PORTRAIT_SPIRAL",
    46: "A4-LANDSCAPE_SPIRAL", 62: "MINI-SQUARE_SOFTCOVER", 63: "MINI-LANDSCAPE_SOFTCOVER",
    64: "MINI-PORTRAIT_SOFTCOVER",
}
BOOKS_NAMED_BY_CODE = [82, 83, 84]

# Three runs of three calendar values are one format each, in different start months.
CALENDAR_FORMAT_NAMES = {
    106: "WALL_A4-PORTRAIT", 107: "WALL_A4-LANDSCAPE", 108: "WALL_A3-PORTRAIT", 109: "WALL_A3-LANDSCAPE",
    110: "WALL_A2-LANDSCAPE", 111: "DESK_A5-LANDSCAPE", 112: "DESK_SQUARE-15", 113: "PLANNER_A4-PORTRAIT",
    114: "WALL_SQUARE-30", 115: "WALL_SQUARE-30", 116: "WALL_SQUARE-30", 117: "POSTER_A2-PORTRAIT",
    120: "WALL_A4-PORTRAIT_PHOTOPAPER", 121: "WALL_A4-PORTRAIT_PHOTOPAPER", 122: "WALL_A4-PORTRAIT_PHOTOPAPER",
    123: "WALL_A3-LANDSCAPE_PHOTOPAPER", 124: "WALL_A3-LANDSCAPE_PHOTOPAPER", 125: "WALL_A3-LANDSCAPE_PHOTOPAPER",
    126: "DESK_A6-LANDSCAPE", 127: "WALL_XL-PANORAMA",
}
CALENDARS_NAMED_BY_CODE = [129]

FAMILY_402_NUMBERS = [101, 102, 103, 104, 105, 111, 112, 113, 114, 115,
                      201, 202, 203, 211, 212, 301, 302, 311, 411, 421]

# The 2:3 formats that the framed families 403 and 404 come in.
FRAMED_SIZES = [(20, 30), (30, 45), (40, 60), (50, 75)]

# The formats of the families 406, 407, 411 and 412, by area.
WALL_SIZES = sorted([
    (20, 30), (30, 40), (30, 45), (40, 50), (40, 60), (45, 60), (50, 60), (50, 70), (50, 75), (60, 80),
    (60, 90), (70, 100), (75, 100), (80, 100), (80, 120), (90, 120), (90, 135), (100, 120), (100, 140),
    (100, 150),
    (30, 30), (40, 40), (50, 50), (60, 60), (70, 70), (80, 80), (90, 90), (100, 100),
], key=lambda size: (size[0] * size[1], size[0]))

# Numbers 121, 123, 127 and 128 were never issued; the value does not follow the number.
FAMILY_408_VALUES = {
    104: 409, 109: 409, 115: 409, 118: 409, 124: 409, 129: 409, 133: 409, 136: 409,
    106: 410, 112: 410, 120: 410, 126: 410, 135: 410,
}
FAMILY_408_NUMBERS = [n for n in range(101, 138) if n not in (121, 123, 127, 128)]


def size_codes(sizes, suffix, value):
    return [("%dx%d%s" % (small, large, suffix), value) for small, large in sizes]


def families():
    return [
        ("Books", [("%s%d" % (BOOK_PREFIX, BOOK_NUMBER_OF_VALUE.get(v, v)), v) for v in BOOK_VALUES]),
        ("Calendars", [("%s%d" % (CALENDAR_PREFIX, n), v) for n, v in CALENDARS]),
        ("Small print sizes", size_codes(SMALL_PRINT_SIZES, FAMILY_407_SUFFIX, 405)),
        ("Family 402", [("%s%d" % (FAMILY_402_PREFIX, n), 402) for n in FAMILY_402_NUMBERS]),
        ("Family 403", size_codes(FRAMED_SIZES, FAMILY_403_SUFFIX, 403)),
        ("Family 407", size_codes(WALL_SIZES, FAMILY_407_SUFFIX, 407)),
        ("Family 412", size_codes(WALL_SIZES, FAMILY_412_SUFFIX, 412)),
        ("Family 404", size_codes(FRAMED_SIZES, FAMILY_404_SUFFIX, 404)),
        ("Family 406", size_codes(WALL_SIZES, FAMILY_406_SUFFIX, 406)),
        ("Family 408 to 410", [("%s%d" % (FAMILY_408_PREFIX, n),
                                FAMILY_408_VALUES.get(n, 408))
                               for n in FAMILY_408_NUMBERS]),
        ("Family 411", size_codes(WALL_SIZES, FAMILY_411_SUFFIX, 411)),
    ]


HEADER = '''#pragma once

#include "EnumHelper.h"

// Generated by enums/tools/generate_product_types.py; change the product range there.

/*
 * The numeric product type, decoded from a product code. Every code has one of four forms:
 *
 *  - a book code, RVProductCode::BookPrefix and the format number ("ALB6"); the value is
 *    the number, except that the books numbered 80 and 81 are 78 and 79;
 *  - a calendar code, RVProductCode::CalendarPrefix and a number ("CAL6"); 6 to 13 are
 *    106 to 113, the other calendars have the values 114-117 and 120-129;
 *  - a numbered code, a family prefix and three digits ("PSC101", "LFP101");
 *  - a size code, the smaller and the larger side joined by a small "x", then a material
 *    suffix ("20x30AGP"); every size code of one suffix has its family's value.
 *
 * Each book and calendar value has exactly one code, so these can be read back from value
 * to code; a family value stands for many codes. 200 and 401 (an unspecified gift or
 * wall-decor product) are assigned by the product type itself and have no code.
 *
 * Decode takes one code. A text whose non-empty parts name different values gives 0, where
 * the OR of two codes would silently name a third product; a trailing comma or blanks
 * around the one code are harmless.
 */

/// The letter parts of the product codes, for the readers that tell a code's kind by its form.
namespace RVProductCode {
constexpr char BookPrefix[] = "%(BOOK_PREFIX)s";
constexpr char CalendarPrefix[] = "%(CALENDAR_PREFIX)s";
constexpr char Family402Prefix[] = "%(FAMILY_402_PREFIX)s";
constexpr char Family408Prefix[] = "%(FAMILY_408_PREFIX)s";

/// The two-letter suffixes are those of families 407 and 406 without their last letter.
constexpr char Family403Suffix[] = "%(FAMILY_403_SUFFIX)s";
constexpr char Family404Suffix[] = "%(FAMILY_404_SUFFIX)s";
constexpr char Family406Suffix[] = "%(FAMILY_406_SUFFIX)s";
/// Also the suffix of the two small print sizes (value 405).
constexpr char Family407Suffix[] = "%(FAMILY_407_SUFFIX)s";
constexpr char Family411Suffix[] = "%(FAMILY_411_SUFFIX)s";
constexpr char Family412Suffix[] = "%(FAMILY_412_SUFFIX)s";
} // namespace RVProductCode

/// Book values lie between 6 and 89, calendar values between 106 and 129 (see the table).
enum RVProductTypeEnum : qint32 {
    PRODUCT_TYPE_UNKNOWN = 0,
    PRODUCT_TYPE_UNSPECIFIC_GIFT = 200,
    PRODUCT_TYPE_UNSPECIFIC_WALL_DECOR = 401,
    PRODUCT_TYPE_FAMILY_402 = 402,
    PRODUCT_TYPE_FAMILY_403 = 403,
    PRODUCT_TYPE_FAMILY_404 = 404,
    PRODUCT_TYPE_SMALL_PRINT = 405,
    PRODUCT_TYPE_FAMILY_406 = 406,
    PRODUCT_TYPE_FAMILY_407 = 407,
    PRODUCT_TYPE_FAMILY_408 = 408,
    PRODUCT_TYPE_FAMILY_409 = 409,
    PRODUCT_TYPE_FAMILY_410 = 410,
    PRODUCT_TYPE_FAMILY_411 = 411,
    PRODUCT_TYPE_FAMILY_412 = 412
};

// clang-format off
RV_ENUM_TABLE(ProductTypeEnum, EnumHelper::UpperCaseSingleValue, "nicht benannter Typ", 0,
%(ROWS)s)

/*
 * The readable format names of book and calendar values: upper-case words for size, binding,
 * cover and paper, or the code where a format has no other name. Product descriptions, price
 * lists and templates use the same words.
 */
namespace RVProductCode {
/// The format name of a value; null for a value without one.
inline const char *formatName(qint32 theValue)
{
    switch (theValue) {
%(FORMAT_NAMES)s
    default: return nullptr;
    }
}
} // namespace RVProductCode
// clang-format on
'''


def rows():
    lines = []
    blocks = families()
    for index, (title, entries) in enumerate(blocks):
        lines.append("              // %s" % title)
        pieces = ['{"%s", %s}' % (code, value) for code, value in entries]
        last_block = index == len(blocks) - 1
        line = ""
        for position, piece in enumerate(pieces):
            piece += "" if last_block and position == len(pieces) - 1 else ","
            if line and len(line) + 1 + len(piece) > 120:
                lines.append(line)
                line = ""
            line = (line + " " + piece) if line else "              " + piece
        lines.append(line)
    return "\n".join(lines)


def format_names():
    codes = dict((value, code) for _, entries in families()[:2] for code, value in entries)
    names = dict(BOOK_FORMAT_NAMES)
    names.update(CALENDAR_FORMAT_NAMES)
    names.update((value, codes[value]) for value in BOOKS_NAMED_BY_CODE + CALENDARS_NAMED_BY_CODE)
    return "\n".join('    case %d: return "%s";' % (value, names[value]) for value in sorted(names))


def main():
    values = dict(globals())
    values["ROWS"] = rows()
    values["FORMAT_NAMES"] = format_names()
    target = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "RVProductTypeEnum.h")
    with open(target, "w", encoding="utf-8") as header:
        header.write(HEADER % values)


if __name__ == "__main__":
    main()

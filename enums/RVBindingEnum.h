#pragma once

#include "enums/EnumHelper.h"

/*
 * How a product is bound. Gift products have the binding BINDING_GIFT, which is also what a
 * product description without a binding, or with an unknown one, gets.
 *
 * The bindings that are not designed (cromolinen, leather, artificial leather) have other
 * values here than their cover pages in RVPageTypeEnum.
 */
enum RVBindingEnum : qint32 {
    BINDING_HARDCOVER = 0x1,
    BINDING_SOFTCOVER = 0x2,
    BINDING_CROMOLINEN = 0x4,
    BINDING_LEATHER = 0x8,
    BINDING_ARTIFICIAL_LEATHER = 0x10,
    BINDING_CLAMP = 0x20,
    BINDING_BOOKLET = 0x40,
    BINDING_FOIL = 0x80,
    BINDING_CALENDAR_SIMPLEX = 0x100,
    BINDING_CALENDAR_DUPLEX = 0x200,
    BINDING_CALENDAR_ONE_PAGE = 0x400,
    BINDING_CALENDAR_ANNUAL_DUPLEX = 0x800,
    BINDING_GIFT = 0x1000
};

// clang-format off
RV_ENUM_TABLE(BindingEnum, EnumHelper::UpperCase, "GIFT", BINDING_GIFT,
              {"CLAMP", BINDING_CLAMP}, {"CLAMPCOVER", BINDING_CLAMP}, {"HARDCOVER", BINDING_HARDCOVER},
              {"SOFTCOVER", BINDING_SOFTCOVER}, {"FOIL", BINDING_FOIL}, {"CALENDAR_SIMPLEX", BINDING_CALENDAR_SIMPLEX},
              {"CALENDAR_DUPLEX", BINDING_CALENDAR_DUPLEX}, {"CALENDAR_ONE_PAGE", BINDING_CALENDAR_ONE_PAGE},
              {"CALENDAR_ANNUAL_SIMPLEX", BINDING_CALENDAR_ONE_PAGE},
              {"CALENDAR_ANNUAL_DUPLEX", BINDING_CALENDAR_ANNUAL_DUPLEX}, {"GIFT", BINDING_GIFT},
              {"BOOKLET", BINDING_BOOKLET}, {"CROMOLINEN", BINDING_CROMOLINEN}, {"LEATHER", BINDING_LEATHER},
              {"ARTIFICIALLEATHER", BINDING_ARTIFICIAL_LEATHER})
// clang-format on

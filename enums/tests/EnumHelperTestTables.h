#pragma once

#include "enums/EnumHelper.h"

#include <climits>

// Small tables shaped like the system's own, to pin down the facility's rules.

enum RVTestTriState : qint32 { TEST_TRI_FALSE = 0, TEST_TRI_TRUE = 1, TEST_TRI_UNDEFINED = 2 };
RV_ENUM_TABLE(TestTriState, EnumHelper::UpperCase, "TRI_UNDEFINED", 2, {"TRI_FALSE", 0}, {"TRI_TRUE", 1},
              {"TRI_UNDEFINED", 2})

enum RVTestDeliveryType : qint32 {};
RV_ENUM_TABLE(TestDeliveryType, EnumHelper::UpperCase, "DELIVERY_TYPE_UNKNOWN", -2, {"", -1}, {"DELIVERY_TYPE_HOME", 0},
              {"DELIVERY_TYPE_STORE", 1})

enum RVTestExpressType : qint32 {};
RV_ENUM_TABLE(TestExpressType, EnumHelper::UpperCase, "ExpressableType_UNKNOWN", 0, {"", 0}, {"EXPRESS", 1})

enum RVTestProxyChoice : qint32 {};
RV_ENUM_TABLE(TestProxyChoice, EnumHelper::UpperCase, "no", 0, {"no", 0}, {"system", 1}, {"manual", 2})

enum RVTestPaperType : qint32 {};
RV_ENUM_TABLE(TestPaperType, EnumHelper::UpperCase, "indigo", 1, {"indigo", 1}, {"unbekanntes Papier", 0}, {"matt", 2})

enum RVTestPageAlignment : qint32 {};
RV_ENUM_TABLE(TestPageAlignment, EnumHelper::UpperCase, "unknown", 1, {"left", 1}, {"right", 2}, {"middle", 4},
              {"links", 1})

enum RVTestOrientation : qint32 {};
RV_ENUM_TABLE(TestOrientation, EnumHelper::UpperCase, "portrait", 0, {"portrait", 1}, {"landscape", 2},
              {"quadratic", 4})

enum RVTestMirrorRule : qint32 {};
RV_ENUM_TABLE(TestMirrorRule, EnumHelper::UpperCase, "none", 0, {"none", 0}, {"y-axis", 2}, {"x-axis", 1}, {"both", 3})

enum RVTestCalendarCell : qint32 {};
RV_ENUM_TABLE(TestCalendarCell, EnumHelper::UpperCase, "CALENDAR_CELL_UNKNKWON", 0, {"CALENDAR_CELL_DAY", 1},
              {"CALENDAR_CELL_WEEKDAY", 2})

enum RVTestStartAction : qint32 {};
RV_ENUM_TABLE(TestStartAction, EnumHelper::UpperCase, "unbekannte Aktion.", 0, {"create", 1}, {"open", 2}, {"info", 3})

enum RVTestAutoThumb : qint32 {};
RV_ENUM_TABLE(TestAutoThumb, EnumHelper::UpperCase, "automatic", 4, {"background", 1}, {"frame", 2}, {"automatic", 4},
              {"automatic", 4})

enum RVTestJigType : qint32 {};
RV_ENUM_TABLE(TestJigType, EnumHelper::UpperCase, "unknown", 0, {"background", 1}, {"backgrounds", 1},
              {"Hintergrund", 1}, {"clipart", 2}, {"frame", 128}, {"Rahmen", 128}, {"clipart", 4})

enum RVTestDiscountModel : qint32 {};
RV_ENUM_TABLE(TestDiscountModel, EnumHelper::KeepCase, "DISCOUNT_MODEL_FUTURE_EXTENSION", 10, {"A", 0}, {"a", 0},
              {"B", 1}, {"b", 1}, {"Mixed", 2})

enum RVTestFlickrMethod : qint32 {};
RV_ENUM_TABLE(TestFlickrMethod, EnumHelper::KeepCase, "-", 0, {"flickr.auth.getFrob", 1}, {"flickr.photos.search", 2})

enum RVTestMediaFormat : qint32 {};
RV_ENUM_TABLE(TestMediaFormat, EnumHelper::UpperCase, "unknown", 0, {"jpg", 128}, {"jpeg", 128}, {"avi", 0x10000000},
              {"vob", INT_MIN})

enum RVTestProductCode : qint32 {};
RV_ENUM_TABLE(TestProductCode, EnumHelper::UpperCaseSingleValue, "nicht benannter Typ", 0, {"ABC_1", 6}, {"abc-1", 6},
              {"ABC_2", 9})

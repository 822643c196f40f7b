#pragma once

#include "enums/EnumHelper.h"

/*
 * The kinds of files the order servers hand a retailer edition to fetch. A resource's type
 * is the OR of every key its list entry names, so two keys give a combined value (logo and
 * root_certificates together read as 3, the value of vacation); the queries by kind compare
 * the whole value.
 */
enum RVReloadableResourceType : qint32 {
    RELOADABLE_RESOURCE_UNKNOWN = 0,
    RELOADABLE_RESOURCE_LOGO = 1,
    RELOADABLE_RESOURCE_ROOT_CERTIFICATES = 2,
    RELOADABLE_RESOURCE_VACATION = 3,
    RELOADABLE_RESOURCE_SITEMAP = 4
};

// clang-format off
RV_ENUM_TABLE(ReloadableResourceType, EnumHelper::UpperCase, "Unbekannter Resource Typ", 0,
              {"logo", 1}, {"root_certificates", 2}, {"vacation", 3}, {"sitemap", 4})
// clang-format on

#pragma once

#include "enums/EnumHelper.h"

/*
 * How requests reach the network: without a proxy, through the proxy the system names, or
 * through the proxy the user entered. Plain values, stored as their key ("NO", "SYS",
 * "MY"); a text naming two choices decodes to 3, which no choice has and which counts as
 * no proxy. Writers use encodeExclusiveProxyChoice, which writes "no" for a value outside
 * the table.
 */
enum RVProxyChoice : qint32 { PROXY_CHOICE_NO = 0, PROXY_CHOICE_SYS = 1, PROXY_CHOICE_MY = 2 };

// clang-format off
RV_ENUM_TABLE(ProxyChoice, EnumHelper::UpperCase, "no", 0,
              {"no", 0}, {"sys", 1}, {"my", 2})
// clang-format on

#include "enums/RVProxyChoice.h"
#include "enums/RVReloadableResourceType.h"
#include "enums/tests/EnumTableChecks.h"

#include <gtest/gtest.h>

using namespace EnumHelper;
using namespace EnumTableChecks;

namespace {

INSTANTIATE_TEST_SUITE_P(
    Networking, EnumTableFacts,
    ::testing::Values(
        TableFacts {"RVProxyChoice", &checkTable<RVProxyChoice>, 3, "no", 0, {{"no", 0}, {"sys", 1}, {"my", 2}}},
        TableFacts {"RVReloadableResourceType",
                    &checkTable<RVReloadableResourceType>,
                    4,
                    "Unbekannter Resource Typ",
                    0,
                    {{"logo", 1}, {"root_certificates", 2}, {"vacation", 3}, {"sitemap", 4}}}));

constexpr auto proxy = &decodeAs<RVProxyChoice>;
constexpr auto resource = &decodeAs<RVReloadableResourceType>;

INSTANTIATE_TEST_SUITE_P(Networking, EnumDecode,
                         ::testing::Values(DecodeRow {"own proxy with blanks", proxy, " my ", 2},
                                           DecodeRow {"system proxy in any case", proxy, "Sys", 1},
                                           DecodeRow {"two choices give a value no choice has", proxy, "SYS,MY", 3},
                                           DecodeRow {"the empty text", proxy, "", 0},
                                           DecodeRow {"logo and sitemap with blanks", resource, "logo , SITEMAP", 5},
                                           DecodeRow {"logo and certificates read as vacation", resource,
                                                      "logo,root_certificates", 3},
                                           DecodeRow {"an unknown kind", resource, "banner", 0},
                                           DecodeRow {"an unknown part adds nothing", resource, "banner,logo", 1},
                                           DecodeRow {"empty parts add nothing", resource, ",,sitemap,", 4}));

INSTANTIATE_TEST_SUITE_P(Networking, EnumEncode,
                         ::testing::Values(EncodeRow {"no proxy", &encodeExclusiveAs<RVProxyChoice>, 0, "NO"},
                                           EncodeRow {"system proxy", &encodeExclusiveAs<RVProxyChoice>, 1, "SYS"},
                                           EncodeRow {"own proxy", &encodeExclusiveAs<RVProxyChoice>, 2, "MY"},
                                           EncodeRow {"outside the table", &encodeExclusiveAs<RVProxyChoice>, 3,
                                                      "no"}));

} // namespace

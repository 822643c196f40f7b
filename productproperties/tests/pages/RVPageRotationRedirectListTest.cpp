/*
 * Parses one small XML document into a redirect list and checks which entries survive, how their
 * attributes become numbers, and what filtering by source or target page leaves.
 */
#include "productproperties/pages/RVPageRotationRedirectList.h"

#include "productproperties/tests/RVDomFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(RVPageRotationRedirectList, TakesEntriesWithBothPages)
{
    const QDomDocument document =
        parseFixture(QStringLiteral("<rotationredirects>"
                                    "<rotationredirect from=\"-1\" to=\"3\"/>"
                                    "<rotationredirect from=\"4\"/>"
                                    "<rotationredirect from=\"-2\" to=\"1\"/>"
                                    "<other from=\"1\" to=\"2\"/>"
                                    "<rotationredirect from=\" 5 \" to=\"3\" angleinvert=\"0\"/>"
                                    "<rotationredirect from=\"-1\" to=\"6\" angleinvert=\"-1\"/>"
                                    "</rotationredirects>"));
    const RVPageRotationRedirectList redirects(document.documentElement());
    using Redirects = QList<RVPageRotationRedirect>;
    // A missing "to" and a "from" of -2 both drop the entry. Blanks around the 5 are ignored, and
    // a missing angleinvert reads as 1.
    EXPECT_EQ(Redirects(redirects), Redirects({{-1, 3, 1}, {5, 3, 0}, {-1, 6, -1}}));
    EXPECT_EQ(Redirects(redirects.filterBySourcePage(-1)), Redirects({{-1, 3, 1}, {-1, 6, -1}}));
    EXPECT_EQ(Redirects(redirects.filterByTargetPage(3)), Redirects({{-1, 3, 1}, {5, 3, 0}}));
    EXPECT_TRUE(redirects.filterByTargetPage(4).isEmpty());
    EXPECT_TRUE(RVPageRotationRedirectList(QDomElement()).isEmpty());
    // A default redirect holds 0 as its third value, so the 1 expected above comes from reading
    // the XML.
    EXPECT_EQ(RVPageRotationRedirect(), RVPageRotationRedirect(0, 0, 0));
}

} // namespace

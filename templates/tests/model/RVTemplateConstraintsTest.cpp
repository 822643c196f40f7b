/*
 * Checks which products and page types a template's constraints admit, that copies are independent
 * once changed, and how the constraints are written as XML. Two helpers build the constraints from
 * a product code and a page type. For the XML case the expected text comes from the parts' own
 * writers, so the test pins down their order and completeness without repeating their format.
 */
#include "templates/model/RVTemplateConstraints.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {
RVProductType type(const char *theCode)
{
    return RVProductType(QLatin1String(theCode));
}

RVTemplateConstraints constraintsFor(const char *theCode, RVPageTypeEnum thePageType)
{
    return RVTemplateConstraints(RVProductContext(type(theCode)), RVPageType(thePageType));
}
} // namespace

TEST(RVTemplateConstraintsTest, DefaultAdmitsEveryPage)
{
    // Constraints without any setting restrict nothing: each page type asked for here is admitted,
    // and no product is listed.
    const RVTemplateConstraints constraints;
    EXPECT_TRUE(constraints.isPageType(RVPageType(PAGE_TYPE_NORMAL)));
    EXPECT_TRUE(constraints.isPageType(RVPageType(PAGE_TYPE_CLAMP_COVER_FRONT)));
    EXPECT_TRUE(constraints.explicitProductTypes().isEmpty());
    EXPECT_TRUE(constraints.themeName().isEmpty());
}

TEST(RVTemplateConstraintsTest, ContextAndPageType)
{
    const RVTemplateConstraints constraints = constraintsFor("SF20", PAGE_TYPE_CLAMP_COVER_FRONT);
    EXPECT_TRUE(constraints.containsContext(RVProductContext(type("SF20"))));
    EXPECT_FALSE(constraints.containsContext(RVProductContext(type("SF30"))));
    EXPECT_TRUE(constraints.isPageType(RVPageType(PAGE_TYPE_CLAMP_COVER_FRONT)));
    // Page types combine as bits, and one common bit is enough: the cover type is contained in the
    // combined value, so it is admitted. The normal type alone shares no bit with it.
    EXPECT_TRUE(constraints.isPageType(RVPageType(RVPageTypeEnum(PAGE_TYPE_CLAMP_COVER_FRONT | PAGE_TYPE_NORMAL))));
    EXPECT_FALSE(constraints.isPageType(RVPageType(PAGE_TYPE_NORMAL)));
    ASSERT_EQ(constraints.explicitProductTypes().size(), 1);

    EXPECT_TRUE(constraints.fulfillsConstraints(constraintsFor("SF20", PAGE_TYPE_CLAMP_COVER_FRONT)));
    // The same product is not enough; the page type has to agree as well.
    EXPECT_FALSE(constraints.fulfillsConstraints(constraintsFor("SF20", PAGE_TYPE_NORMAL)));
}

// Copies share until one side changes; the change stays with that side.
TEST(RVTemplateConstraintsTest, ChangesDetach)
{
    const RVTemplateConstraints original = constraintsFor("SF20", PAGE_TYPE_NORMAL);
    RVTemplateConstraints copy = original;
    // Both setters are called on the copy because each has to detach by itself or work on data
    // that is already detached. The original is asked about both parts afterwards.
    copy.setPageConstraint(RVPageConstraint(RVPageType(PAGE_TYPE_SPINE), PAGE_ALIGNMENT_LEFT));
    copy.setProductContextGroup(RVProductContextsGroup(RVProductContext(type("SF30"))));
    EXPECT_TRUE(copy.isPageType(RVPageType(PAGE_TYPE_SPINE)));
    EXPECT_TRUE(copy.containsContext(RVProductContext(type("SF30"))));
    EXPECT_TRUE(original.isPageType(RVPageType(PAGE_TYPE_NORMAL)));
    EXPECT_FALSE(original.isPageType(RVPageType(PAGE_TYPE_SPINE)));
    EXPECT_TRUE(original.containsContext(RVProductContext(type("SF20"))));
}

TEST(RVTemplateConstraintsTest, WritesGroupThenPageConstraint)
{
    const RVTemplateConstraints constraints = constraintsFor("SF20", PAGE_TYPE_NORMAL);
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("constraints"));
    document.appendChild(element);
    // Adds its children to the element it is given, which the caller has to create first.
    constraints.toXml(element);

    QDomDocument expectedDocument;
    QDomElement expected = expectedDocument.createElement(QStringLiteral("constraints"));
    expectedDocument.appendChild(expected);
    RVProductContextsGroup(RVProductContext(type("SF20"))).toXml(expected);
    RVPageConstraint(RVPageType(PAGE_TYPE_NORMAL), RVPageAlignment(0)).toXml(expected);

    // An indent of -1 writes no whitespace between the elements, so only the content is compared.
    EXPECT_EQ(document.toString(-1), expectedDocument.toString(-1));
    EXPECT_EQ(element.firstChildElement().tagName(), QStringLiteral("product"));
}

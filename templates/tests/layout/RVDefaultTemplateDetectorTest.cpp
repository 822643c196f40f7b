/*
 * Checks how the default background and layout of a page are picked, first from a product's
 * shipped defaults and then with defaults set by the user. Each test writes a product description,
 * points the resources at it, and asks the detector again as more templates are registered,
 * comparing the answers by pointer. The resource override must be in place before the product is
 * first used. Both tests need a process of their own because the registry keeps what it has read.
 */
#include "templates/layout/RVDefaultTemplateDetector.h"

#include "productproperties/description/RVProductTypeDescription.h"
#include "productproperties/registry/RVProductTypeConfigRegistry.h"
#include "templates/model/RVTemplate.h"
#include "templates/registry/RVTemplateRegistry.h"
#include "testsupport/RVResourceOverride.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"

#include <QDomDocument>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

const RVProductType BOOK(QStringLiteral("ALB7"));
const RVPageContext LEFT(RVPageType(PAGE_TYPE_NORMAL), PAGE_ALIGNMENT_LEFT);
const RVPageContext RIGHT(RVPageType(PAGE_TYPE_NORMAL), PAGE_ALIGNMENT_RIGHT);
const RVPageContext EMPTY(RVPageType(PAGE_TYPE_EMPTY), PAGE_ALIGNMENT_LEFT);

/// Templates registered by name for as long as the object lives.
class RVNamedTemplates
{
public:
    // The body runs before myTemplates is destroyed, so the registry is cleared while the
    // templates it points to still exist. The whole registry is cleared, not just the names added
    // here.
    ~RVNamedTemplates() { RVTemplateRegistry::instance()->clear(); }
    RVTemplate *add(const QString &theName, RVJigType theType)
    {
        myTemplates.push_back(std::make_unique<RVTemplate>());
        myTemplates.back()->setName(theName);
        myTemplates.back()->setJigType(theType);
        RVTemplateRegistry::instance()->insertTemplate(myTemplates.back().get(), true, false);
        return myTemplates.back().get();
    }

private:
    // Held by pointer, so the addresses given to the registry and to the tests stay the same when
    // the vector grows.
    std::vector<std::unique_ptr<RVTemplate>> myTemplates;
};

/// The product's description with its default templates, read by the registry once per
/// process, on the first use of a product.
void writeProducts(const RVTestTree &theTree, const RVResourceOverride &theOverride)
{
    // A failed ASSERT leaves only this helper, not the calling test, which would carry on without
    // the product.
    ASSERT_FALSE(theTree
                     .write(QStringLiteral("res/products/book.xml"),
                            "<p><product name=\"ALB7\"><usablesize width=\"1000\" height=\"1400\" "
                            "orientation=\"portrait\"/><defaults><default pageType=\"normal\" "
                            "alignment=\"left,right\" templates=\"Shipped Background,Shipped Layout\"/>"
                            "</defaults></product></p>")
                     .isEmpty());
    ASSERT_TRUE(theOverride.point(theTree.path(QStringLiteral("res")), theTree.path(QStringLiteral("writable"))));
}

} // namespace

TEST(RVDefaultTemplateDetector, ProductDefaults)
{
    if (!RVTestChild::inFreshProcess())
        return;
    RVTestTree tree;
    RVResourceOverride override;
    writeProducts(tree, override);
    const RVDefaultTemplateDetector detector {RVProductContext(BOOK)};
    {
        // With no templates registered, the names in the description resolve to nothing: the
        // answer is a null pointer or an empty list, not an entry for a missing template.
        RVNamedTemplates none;
        EXPECT_EQ(detector.defaultBackgroundTemplateForPage(EMPTY, false), nullptr);
        EXPECT_TRUE(detector.defaultTemplatesForPage(LEFT, false).isEmpty());
    }
    RVNamedTemplates templates;
    RVTemplate *white = templates.add(QStringLiteral("Weiss"), JIG_TYPE_BACKGROUND);
    EXPECT_EQ(detector.defaultBackgroundTemplateForPage(EMPTY, true), white);
    RVTemplate *background = templates.add(QStringLiteral("Shipped Background"), JIG_TYPE_BACKGROUND);
    // Shipped Layout is named in the defaults but not registered yet, so it is skipped and the
    // list has one entry. The detector was built before these templates existed, so it looks the
    // names up at each call.
    EXPECT_EQ(detector.defaultTemplatesForPage(LEFT, false), RVTemplateList(background));
    RVTemplate *layout = templates.add(QStringLiteral("Shipped Layout"), JIG_TYPE_LAYOUT);
    EXPECT_EQ(detector.defaultTemplatesForPage(LEFT, false), RVTemplateList({background, layout}));
    EXPECT_EQ(detector.findTemplateByName(QStringLiteral("Shipped Layout")), layout);
    const RVDefaultTemplateDetector copy(detector);
    EXPECT_EQ(copy.defaultLayoutTemplateForPage(RIGHT, false), layout);
}

/// The user's default layout wins unless it names a background; then the product's own
/// default is taken as it is.
TEST(RVDefaultTemplateDetector, UserDefaults)
{
    if (!RVTestChild::inFreshProcess())
        return;
    RVTestTree tree;
    RVResourceOverride override;
    writeProducts(tree, override);
    // The user's choices as the editor stores them, under the product's theme, into the
    // description this process shares.
    const QString theme = RVProductContext(BOOK).themeId();
    QDomDocument user;
    // Both %1 markers take the theme. The left page names a background as its layout, which is the
    // wrong type; the right page names a layout that is registered only near the end.
    ASSERT_TRUE(user.setContent(QStringLiteral("<defaults>"
                                               "<default theme=\"%1\" pageType=\"normal\" alignment=\"left\" "
                                               "background=\"Mein Hintergrund\" layout=\"Mein Hintergrund\"/>"
                                               "<default theme=\"%1\" pageType=\"normal\" alignment=\"right\" "
                                               "background=\"Mein Hintergrund\" layout=\"Mein Layout\"/>"
                                               "</defaults>")
                                    .arg(theme)));
    // The description comes as a const reference, so the cast is needed to change the shared
    // object. The change outlasts the test, which must therefore not share its process.
    const_cast<RVProductTypeDescription &>(RVProductTypeConfigRegistry::instance()->description(BOOK))
        .updateDefaultUserTemplatesMap(user.documentElement());
    const RVDefaultTemplateDetector detector {RVProductContext(BOOK)};

    RVNamedTemplates templates;
    RVTemplate *mine = templates.add(QStringLiteral("Mein Hintergrund"), JIG_TYPE_BACKGROUND);
    // The shipped layout is not known yet: no second try.
    EXPECT_EQ(detector.defaultLayoutTemplateForPage(LEFT, true), nullptr);
    // A background default is taken unchecked.
    EXPECT_EQ(detector.defaultBackgroundTemplateForPage(LEFT, true), mine);

    RVTemplate *shipped = templates.add(QStringLiteral("Shipped Layout"), JIG_TYPE_LAYOUT);
    const struct
    {
        const char *why;
        RVPageContext page;
        bool useUser;
    } rows[] = {
        {"user default is a background", LEFT, true},
        {"user default unknown", RIGHT, true},
        {"without user defaults", LEFT, false},
    };
    for (const auto &row : rows)
        EXPECT_EQ(detector.defaultLayoutTemplateForPage(row.page, row.useUser), shipped) << row.why;
    // Once the name resolves to a layout, the request for the right page that gave the shipped
    // layout gives the user's instead. The list holds the background before the layout.
    RVTemplate *myLayout = templates.add(QStringLiteral("Mein Layout"), JIG_TYPE_LAYOUT);
    EXPECT_EQ(detector.defaultLayoutTemplateForPage(RIGHT, true), myLayout);
    EXPECT_EQ(detector.defaultTemplatesForPage(RIGHT, true), RVTemplateList({mine, myLayout}));
}

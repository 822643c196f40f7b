/*
 * Stages a small set of product and calendar files and has the registries read it before the first
 * test runs. The global environment writes the set into a temporary tree, points the resources at
 * it and only then asks for the singletons. write() does not depend on that environment, so a test
 * can put the same set into a tree of its own.
 */
#include "templates/tests/RVFixtureResources.h"

#include "calendar/schemas/RVCalendariumColorSchemaListModel.h"
#include "calendar/schemas/RVCalendariumLayoutSchemaListModel.h"
#include "foto/cache/RVFotoCacheDrawable.h"
#include "productproperties/registry/RVProductTypeConfigRegistry.h"
#include "testsupport/RVResourceOverride.h"
#include "testsupport/RVStagedResources.h"
#include "testsupport/RVTestChild.h"

#include <gtest/gtest.h>

namespace {

// Wraps raw attribute strings into one product element. Nothing is escaped, so callers pass
// complete attributes with their quotes; theInside lands after the usablesize element, still
// within the product.
QByteArray description(const char *theProduct, const char *theSize, const char *theInside = "")
{
    return QByteArray("<p><product ") + theProduct + "><usablesize " + theSize + "/>" + theInside + "</product></p>";
}

// Reads the shared set before the first test, so that no test's order decides what the
// registries hold. The hour glass that every thumbnail waits behind is made once too: from
// the staged icons here, not from the icon folder of whichever test draws one first (a
// picker test's own folder holds none, which left it null for every later test).
class RVFixtureResourcesEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // Nothing is staged or read ahead when isChild() is true.
        if (RVTestChild::isChild())
            return;
        RVTestTree tree;
        RVFixtureResources::write(tree);
        // Declared after the tree, so it is destroyed before it: the override ends while the tree
        // object still exists.
        const RVResourceOverride resources;
        ASSERT_TRUE(resources.point(tree.path()));
        // Called for the side effect of creating the singletons, so these calls must follow
        // point().
        RVProductTypeConfigRegistry::instance();
        RVCalendariumColorSchemaListModel::instance();
        RVCalendariumLayoutSchemaListModel::instance();
        // Has to be loaded before placeHolder() is first called below.
        const RVStagedResources staged;
        ASSERT_TRUE(staged.isLoaded());
        ASSERT_FALSE(RVFotoCacheDrawable::placeHolder().image().isNull());
    }
};

// Initialized before main() runs, which registers the environment ahead of RUN_ALL_TESTS().
// GoogleTest owns the object and deletes it, so nothing here may.
const ::testing::Environment *const ourEnvironment =
    ::testing::AddGlobalTestEnvironment(new RVFixtureResourcesEnvironment);

} // namespace

void RVFixtureResources::write(const RVTestTree &theTree)
{
    const char *square = "width=\"2000\" height=\"2000\" orientation=\"quadratic\"";
    const char *wallDecor = "width=\"900\" height=\"600\" orientation=\"landscape\"";
    const char *wide = "width=\"2000\" height=\"1000\" orientation=\"landscape\"";
    // Orientation is an attribute of its own, not worked out from the sides: 2000 by 2000 is
    // "quadratic", yet CAL13 with 500 by 500 is "landscape". Only book.xml carries a defaults
    // part.
    const struct
    {
        const char *file;
        QByteArray content;
    } products[] = {
        {"square.xml", description("name=\"ALB17\" binding=\"hardcover\"", square)},
        {"landscape.xml", description("name=\"ALB18\" binding=\"hardcover\"", wide)},
        {"soft.xml", description("name=\"ALB19\" binding=\"softcover\"", square)},
        {"clamp.xml", description("name=\"ALB16\" binding=\"clamp\"", square)},
        {"book.xml",
         description("name=\"ALB15\" binding=\"hardcover\"", square,
                     "<defaults><default pageType=\"normal\" alignment=\"top\" layout=\"vorgabe\"/>"
                     "</defaults>")},
        {"calendar.xml", description("name=\"CAL6\" binding=\"calendar_simplex\"", wide)},
        {"20x30AGP.xml", description("name=\"20x30AGP\"", wallDecor)},
        {"20x30ADP.xml", description("name=\"20x30ADP\"", wallDecor)},
        {"30x45AGP.xml", description("name=\"30x45AGP\"", "width=\"900\" height=\"601\" orientation=\"landscape\"")},
        {"CAL13.xml", description("name=\"CAL13\"", "width=\"500\" height=\"500\" orientation=\"landscape\"")},
    };
    // A failed write ends write() here, before the calendar files are written.
    for (const auto &product : products)
        ASSERT_FALSE(
            theTree.write(QStringLiteral("products/") + QLatin1String(product.file), product.content).isEmpty());
    // One color schema has a bgcolor and the other has none, so both cases are present.
    theTree.write(QStringLiteral("calendar_schema.xml"),
                  R"(<s><calendararea schema="Rot" bgcolor="red"/><calendararea schema="Blau"/></s>)");
    theTree.write(QStringLiteral("calendar_layout.xml"),
                  R"(<s><calendararea schema="Monat" type="CALENDAR_ONE_WEEK_PER_ROW"/></s>)");
}

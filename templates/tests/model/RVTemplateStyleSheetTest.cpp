/*
 * Checks how a template hands a style sheet title down to its SVG areas, and which calls raise its
 * revision. The fixture reads three areas from XML, clones them into the template and adds a
 * mirrored clone of the SVG area. The tests then set titles or a clip art through the template and
 * read the result back from the areas. The list order ties fixture and tests together: clip art at
 * 0 and 2, SVG at 1 and 3.
 */
#include "templates/model/RVTemplate.h"
#include "templates/tests/areas/RVAreaKindsFixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {
// A template with two SVG areas of the motif, offering "Rot" and "Blau", and two clip-art areas.
class RVTemplateStyleSheetTest : public RVAreaKindsFixture
{
protected:
    void SetUp() override
    {
        RVAreaKindsFixture::SetUp();
        const auto areas = readAll(QStringLiteral(
            R"(<layout width="100" height="100"><clipartarea/><svgarea cssSheet="rot.css">)"
            R"(<svg_image fileName="categories/motive/stern.svg"><cssSheetTitleIdMap DefaultCssSheetTitle="Rot">)"
            R"(<entry key="Rot" value="rot.css"/><entry key="Blau" value="blau.css"/></cssSheetTitleIdMap></svg_image>)"
            R"(</svgarea><clipartarea uniqueName="mond"/></layout>)"));
        // The template gets clones in document order, so list positions match the XML.
        for (const auto &area : areas)
            myTemplate.addAreaDefinition(area->clone(MIRROR_NONE));
        // Appended last, this mirrored clone has index 3 and shows that a title also reaches
        // mirrored areas.
        myTemplate.addAreaDefinition(areas[1]->clone(MIRROR_Y_AXIS));
    }

    QString sheet(int theIndex) const
    {
        const RVTemplateAreaDefinitionList areas = myTemplate.areaDefinitions();
        // The cast is unchecked, so theIndex must be 1 or 3, where the SVG areas sit.
        return static_cast<const RVTemplateAreaDefinitionSVG *>(areas.at(theIndex))->cssSheet();
    }

    RVTemplate myTemplate;
};
} // namespace

TEST_F(RVTemplateStyleSheetTest, ATitleChangesEverySvgAreaAndTheRevision)
{
    QSignalSpy changed(&myTemplate, &RVTemplate::templateDataChanged);
    const RVCssSheetTitleIdMap sheets = myTemplate.availableCssSheets();
    EXPECT_EQ(sheets.value(QStringLiteral("Blau")), QStringLiteral("blau.css"));
    EXPECT_EQ(sheets.defaultCssSheetTitle(), QStringLiteral("Rot"));

    // A null title is no choice: neither the revision nor the signal count moves.
    myTemplate.setCssSheetByTitle(QString());
    EXPECT_EQ(myTemplate.revision(), 0);
    EXPECT_EQ(changed.count(), 0);

    myTemplate.setCssSheetByTitle(QStringLiteral("Blau"));
    EXPECT_EQ(sheet(1), QStringLiteral("blau.css"));
    EXPECT_EQ(sheet(3), QStringLiteral("blau.css"));
    EXPECT_EQ(myTemplate.revision(), 1);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<RVTemplate *>(), &myTemplate);

    // A title no image offers keeps the sheets, but still counts as a change.
    myTemplate.setCssSheetByTitle(QStringLiteral("Grün"));
    EXPECT_EQ(sheet(1), QStringLiteral("blau.css"));
    EXPECT_EQ(myTemplate.revision(), 2);
    // A copy takes over the revision of its source, even when it is mirrored.
    EXPECT_EQ(RVTemplate(&myTemplate, MIRROR_X_AXIS).revision(), 2);
}

TEST_F(RVTemplateStyleSheetTest, ClipartGoesToTheFirstClipartArea)
{
    myTemplate.updateClipart(QStringLiteral("stern"));
    const RVTemplateAreaDefinitionList areas = myTemplate.areaDefinitions();
    EXPECT_EQ(static_cast<const RVTemplateAreaDefinitionClipart *>(areas.at(0))->clipart(), QStringLiteral("stern"));
    EXPECT_EQ(static_cast<const RVTemplateAreaDefinitionClipart *>(areas.at(2))->clipart(), QStringLiteral("mond"));
    // Unlike a style sheet title, a new clip art leaves the revision at 0.
    EXPECT_EQ(myTemplate.revision(), 0);
}

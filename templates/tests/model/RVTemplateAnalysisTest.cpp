/*
 * Checks the figures that are derived from the areas of a template: counts by kind, covered photo
 * surface, extreme formats and the yes-or-no judgements built on them. Most cases send a handful
 * of areas through the analysis, while the threshold case also constructs results directly from
 * chosen figures. The last case filters a list of such results by whether they contain clipart or
 * text.
 */
#include "templates/model/RVTemplateAnalysis.h"

#include "templates/areas/RVTemplateAreaDefinitionList.h"
#include "templates/model/RVTemplateAnalysisList.h"
#include "templates/tests/areas/RVTestAreaDefinition.h"

#include <gtest/gtest.h>
#include <memory>

namespace {
RVTemplateAreaDefinition *area(RVAreaTypeEnum theType, double theX, double theY, double theW, double theH,
                               int theRotation = 0)
{
    return new RVTestAreaDefinition(theType, QRectF(theX, theY, theW, theH), theRotation, true, AREA_POSITION_ANYWHERE,
                                    QSizeF(1, 1));
}

// Collects the areas into a list and runs the real analysis on it. The caller owns the result
// through the unique_ptr.
std::unique_ptr<RVTemplateAnalysis> analysed(std::initializer_list<RVTemplateAreaDefinition *> theAreas,
                                             double theFactor = 1)
{
    RVTemplateAreaDefinitionList list;
    for (RVTemplateAreaDefinition *a : theAreas)
        list.append(a);
    return std::unique_ptr<RVTemplateAnalysis>(RVTemplateAnalysis::analyse(nullptr, list, theFactor));
}

// Skips the analysis and sets the figures directly, so a limit can be hit exactly. theFormat is
// passed twice because the extreme format and the extreme portrait are separate figures.
std::unique_ptr<RVTemplateAnalysis> withSpaciousness(double theSpaciousness, double theFormat = 1)
{
    return std::make_unique<RVTemplateAnalysis>(nullptr, theSpaciousness, false, theFormat, 0, 0, 0, 0, true, theFormat,
                                                0, 0);
}
} // namespace

TEST(RVTemplateAnalysisTest, WithoutPhotoAreas)
{
    // Without photos the figures fall back to neutral values: surface 0 and format 1, which is a
    // square and thus never extreme.
    const auto analysis = analysed({area(TEXTAREA, 0, 0, 0.5, 0.1), area(CALENDARIUMAREA, 0, 0.5, 1, 0.5)});
    EXPECT_DOUBLE_EQ(analysis->spaciousness(), 0);
    EXPECT_EQ(analysis->countFotoAreasInPortrait(), 0);
    EXPECT_EQ(analysis->countFotoAreasInLandscape(), 0);
    EXPECT_EQ(analysis->countFotoAreas(), 0);
    EXPECT_DOUBLE_EQ(analysis->mostExtremeFormat(), 1);
    EXPECT_DOUBLE_EQ(analysis->mostExtremePortrait(), 1);
    EXPECT_TRUE(analysis->isWellBalanced());
    EXPECT_EQ(analysis->countInclinedFotos(), 0);
    EXPECT_FALSE(analysis->isTight());
    EXPECT_FALSE(analysis->hasExtremeFormat());
    EXPECT_EQ(analysis->countTexts(), 1);
    EXPECT_EQ(analysis->countCalendariums(), 1);
    EXPECT_TRUE(analysis->hasNPortraitAreas(0));
}

TEST(RVTemplateAnalysisTest, Thresholds)
{
    EXPECT_FALSE(withSpaciousness(0.65)->isTight());
    // The limit itself is still allowed; only a value above 0.65 is tight.
    EXPECT_TRUE(withSpaciousness(0.6500001)->isTight());
    EXPECT_FALSE(withSpaciousness(0, 16.0 / 9.0)->hasExtremeFormat());
    EXPECT_FALSE(withSpaciousness(0, 16.0 / 9.0)->hasExtremePortrait());
    // 16 / 9 is about 1.7778, so 1.78 lies just above the limit.
    EXPECT_TRUE(withSpaciousness(0, 1.78)->hasExtremeFormat());
    EXPECT_TRUE(withSpaciousness(0, 1.78)->hasExtremePortrait());

    // Exactly 16:9 after the page factor is not extreme; a hair more is.
    EXPECT_FALSE(analysed({new RVTestAreaDefinition(IMAGEAREA, QRectF(0, 0, 8, 9))}, 2.0)->hasExtremeFormat());
    // The width is multiplied by the factor before the comparison: 8 * 2 / 9 is exactly 16:9,
    // while 8.01 * 2 / 9 gives 1.78.
    EXPECT_TRUE(analysed({new RVTestAreaDefinition(IMAGEAREA, QRectF(0, 0, 8.01, 9))}, 2.0)->hasExtremeFormat());
}

TEST(RVTemplateAnalysisTest, PhotoFiguresOverPhotoAreasOnly)
{
    const auto analysis = analysed({area(IMAGEAREA, 0, 0, 0.2, 0.2, 10), area(IMAGEAREA, 0.3, 0, 0.2, 0.2, 20),
                                    area(IMAGEAREA, 0.6, 0, 0.1, 0.3, 30), area(TEXTAREA, 0, 0.5, 0.9, 0.1),
                                    area(CLIPARTAREA, 0, 0.7, 0.1, 0.1)});
    EXPECT_EQ(analysis->countInclinedFotos(), 1);
    EXPECT_TRUE(analysis->isCrazy());
    EXPECT_EQ(analysis->countFotoAreasInPortrait(), 1);
    // The two square photos count as landscape; only the one of 0.1 by 0.3 is portrait.
    EXPECT_EQ(analysis->countFotoAreasInLandscape(), 2);
    // Only photo surface is summed: 0.2 * 0.2 twice plus 0.1 * 0.3 gives 0.11. The text, at 0.09,
    // and the clipart stay out. The tolerance absorbs floating-point rounding.
    EXPECT_NEAR(analysis->spaciousness(), 0.04 + 0.04 + 0.03, 1e-12);
    // The tallest photo sets this figure: 0.3 / 0.1 = 3.
    EXPECT_NEAR(analysis->mostExtremePortrait(), 3, 1e-12);
    EXPECT_EQ(analysis->countClipartDummies(), 1);
    EXPECT_TRUE(analysis->hasClipartDummy());

    // A text overlapping a photo makes the template crazy though the photos are apart.
    EXPECT_TRUE(analysed({area(IMAGEAREA, 0, 0, 0.3, 0.3), area(TEXTAREA, 0.1, 0.1, 0.1, 0.1)})->isCrazy());
    EXPECT_FALSE(analysed({area(IMAGEAREA, 0, 0, 0.3, 0.3), area(TEXTAREA, 0.5, 0.5, 0.1, 0.1)})->isCrazy());
}

TEST(RVTemplateAnalysisTest, ListFilters)
{
    const auto clipartOnly = analysed({area(CLIPARTAREA, 0, 0, 0.1, 0.1)});
    const auto textOnly = analysed({area(TEXTAREA, 0, 0, 0.1, 0.1)});
    const auto both = analysed({area(TEXTAREA, 0, 0, 0.1, 0.1), area(CLIPARTAREA, 0.5, 0.5, 0.1, 0.1)});
    RVTemplateAnalysisList list;
    // The list only borrows the pointers; the unique_ptrs above keep ownership and must outlive
    // it.
    list << clipartOnly.get() << textOnly.get() << both.get();
    // Filters keep the order of the list, and passing false selects the entries without the kind
    // rather than all of them.
    EXPECT_EQ(list.filterThoseWithClipart(true), RVTemplateAnalysisList() << clipartOnly.get() << both.get());
    EXPECT_EQ(list.filterThoseWithClipart(false), RVTemplateAnalysisList() << textOnly.get());
    EXPECT_EQ(list.filterThoseWithText(false), RVTemplateAnalysisList() << clipartOnly.get());
    EXPECT_EQ(list.filterThoseWithText(true), RVTemplateAnalysisList() << textOnly.get() << both.get());
}

/*
 * Turns a template's area list into a fixed set of layout figures. analyse() queries the list for
 * each figure and passes the results to the constructor, which stores them unchecked. Limits are
 * applied only when isTight(), hasExtremeFormat() or hasExtremePortrait() is called, so the raw
 * figures stay available beside the verdicts.
 */
#include "templates/model/RVTemplateAnalysis.h"

#include "templates/areas/RVTemplateAreaDefinitionList.h"

namespace {
// Exclusive limit: a spaciousness of exactly 0.65 is not tight, 0.66 is.
const double TIGHT_SPACIOUSNESS = 0.65;
// About 1.78, shared by both format checks and also exclusive: a figure of 1.5 is ordinary, 2.0 is
// extreme.
const double EXTREME_RATIO = 16.0 / 9.0;
} // namespace

RVTemplateAnalysis::RVTemplateAnalysis(const RVTemplate *theTemplate, double theSpaciousness, bool theCrazy,
                                       double theMostExtremeFormat, int thePortraitAreas, int theLandscapeAreas,
                                       int theTexts, int theInclinedFotos, bool theWellBalanced,
                                       double theMostExtremePortrait, int theClipartDummies, int theCalendariums)
    : myTemplate(theTemplate)
    , mySpaciousness(theSpaciousness)
    , myMostExtremeFormat(theMostExtremeFormat)
    , myMostExtremePortrait(theMostExtremePortrait)
    , myCrazy(theCrazy)
    , myPortraitAreas(thePortraitAreas)
    , myLandscapeAreas(theLandscapeAreas)
    , myTexts(theTexts)
    , myInclinedFotos(theInclinedFotos)
    , myClipartDummies(theClipartDummies)
    , myCalendariums(theCalendariums)
    , myWellBalanced(theWellBalanced)
{
}

RVTemplateAnalysis *RVTemplateAnalysis::analyse(const RVTemplate *theTemplate,
                                                const RVTemplateAreaDefinitionList &theAreas, double theFactor)
{
    // Texts, clip art and calendars must be counted on theAreas, since this list keeps only the
    // IMAGEAREA entries.
    const RVTemplateAreaDefinitionList fotos = theAreas.filter(RVAreaType(IMAGEAREA));
    // Allocated with new and kept nowhere here, so the caller must take it over.
    return new RVTemplateAnalysis(theTemplate, fotos.calculateSpaciousness(), theAreas.isCrazy(),
                                  fotos.mostExtremeFormat(theFactor), fotos.countPortraitAreas(theFactor),
                                  fotos.countLandscapeAreas(theFactor), theAreas.countTexts(), fotos.countInclined(),
                                  fotos.isWellBalanced(), fotos.mostExtremePortrait(theFactor),
                                  theAreas.count(RVAreaType(CLIPARTAREA)), theAreas.count(RVAreaType(CALENDARIUMAREA)));
}

bool RVTemplateAnalysis::isTight() const
{
    return mySpaciousness > TIGHT_SPACIOUSNESS;
}

bool RVTemplateAnalysis::hasExtremeFormat() const
{
    return myMostExtremeFormat > EXTREME_RATIO;
}

bool RVTemplateAnalysis::hasExtremePortrait() const
{
    return myMostExtremePortrait > EXTREME_RATIO;
}

#pragma once

#include "rvtemplates_export.h"

class RVTemplate;
class RVTemplateAreaDefinitionList;

/*
 * The layout figures of one template that automatic layout reads: how its photo areas are
 * shaped and how much they cover, and how many texts, clip-art and calendar areas it has.
 * Immutable once built; it belongs to its template and dies with the next area change.
 */
class RVTEMPLATES_EXPORT RVTemplateAnalysis
{
public:
    RVTemplateAnalysis(const RVTemplate *theTemplate, double theSpaciousness, bool theCrazy,
                       double theMostExtremeFormat, int thePortraitAreas, int theLandscapeAreas, int theTexts,
                       int theInclinedFotos, bool theWellBalanced, double theMostExtremePortrait, int theClipartDummies,
                       int theCalendariums);

    /// The figures of theAreas: photo figures over the photo areas, judged with the page's
    /// width-to-height ratio theFactor; crazy and the counts over all areas.
    static RVTemplateAnalysis *analyse(const RVTemplate *theTemplate, const RVTemplateAreaDefinitionList &theAreas,
                                       double theFactor);

    const RVTemplate *getTemplate() const { return myTemplate; }
    double spaciousness() const { return mySpaciousness; }
    double mostExtremeFormat() const { return myMostExtremeFormat; }
    double mostExtremePortrait() const { return myMostExtremePortrait; }
    bool isCrazy() const { return myCrazy; }
    int countFotoAreasInPortrait() const { return myPortraitAreas; }
    int countFotoAreasInLandscape() const { return myLandscapeAreas; }
    int countFotoAreas() const { return myPortraitAreas + myLandscapeAreas; }
    int countTexts() const { return myTexts; }
    int countInclinedFotos() const { return myInclinedFotos; }
    bool isWellBalanced() const { return myWellBalanced; }
    int countClipartDummies() const { return myClipartDummies; }
    int countCalendariums() const { return myCalendariums; }

    bool hasNPortraitAreas(int theCount) const { return myPortraitAreas >= theCount; }
    bool hasNLandscapeAreas(int theCount) const { return myLandscapeAreas >= theCount; }
    bool isTight() const;
    bool hasExtremeFormat() const;
    bool hasExtremePortrait() const;
    bool hasClipartDummy() const { return myClipartDummies > 0; }

private:
    const RVTemplate *myTemplate;
    double mySpaciousness;
    double myMostExtremeFormat;
    double myMostExtremePortrait;
    bool myCrazy;
    int myPortraitAreas;
    int myLandscapeAreas;
    int myTexts;
    int myInclinedFotos;
    int myClipartDummies;
    int myCalendariums;
    bool myWellBalanced;
};

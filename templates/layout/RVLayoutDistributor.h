#pragma once

#include "foto/model/RVFotoList.h"
#include "modelbase/categories/RVCategorization.h"
#include "productproperties/context/RVProductContext.h"
#include "productproperties/pages/RVPageType.h"
#include "rvtemplates_export.h"
#include "templates/layout/RVLayoutFlags.h"
#include "templates/layout/RVLayoutFotoList.h"
#include "templates/layout/RVLayoutStrategy.h"
#include "templates/model/RVTemplateAnalysisList.h"

#include <QList>

#include <map>
#include <mutex>
#include <utility>

class RVTemplate;
class RVTemplateAreaDefinition;
class RVTemplateList;

/*
 * Chooses page layouts for sets of photos on the pages of one product context and page
 * type. Built from the layouts the template registry offers at construction, filed by their
 * number of photo areas; counts 1 to 11 left empty by the strategy are filled by relaxing it
 * step by step. Thread-safe once constructed: the repository is guarded by one lock, which
 * is not recursive, so members holding it use templatesLocked.
 */
class RVTEMPLATES_EXPORT RVLayoutDistributor
{
public:
    RVLayoutDistributor(const RVProductContext &theContext, const RVLayoutStrategy &theStrategy,
                        RVAutoBookLayoutManagerFlags theFlags, const RVPageType &thePageType);
    /// An example distributor: the layouts sharing an example and a subcategory with theCategorization.
    RVLayoutDistributor(const RVProductContext &theContext, const RVCategorization &theCategorization,
                        RVAutoBookLayoutManagerFlags theFlags, const RVPageType &thePageType);
    ~RVLayoutDistributor();
    RVLayoutDistributor(const RVLayoutDistributor &) = delete;
    RVLayoutDistributor &operator=(const RVLayoutDistributor &) = delete;

    /// The best layout for the photos' mix of orientations, or none; rotates among equally good ones.
    const RVTemplate *findLayout(const RVFotoList &theFotos, bool theClipartOk);
    const RVTemplate *findLayout(const RVLayoutFotoList &theFotos, bool theClipartOk);
    const RVTemplate *findLayout(int thePortrait, int theLandscape, bool theClipartOk);
    /// The layouts of exactly that many photo areas that fit the texts, best first.
    QList<const RVTemplate *> findLayouts(const RVFotoList &theFotos, int theTexts, bool theMoreTextAreasOk,
                                          bool theClipartOk) const;
    QList<const RVTemplate *> findLayouts(int thePortrait, int theLandscape, int theTexts, bool theMoreTextAreasOk,
                                          bool theClipartOk) const;
    /// The photos in the order of theLayout's areas, the best rated in the largest; photos without an area left out.
    RVFotoList organizeImages(const RVFotoList &theFotos, const RVTemplate *theLayout) const;
    /// The same for a page of a run, whose photos were read when the run's list was built.
    RVFotoList organizeImages(const RVLayoutFotoList &theFotos, const RVTemplate *theLayout) const;

    const RVTemplate *findDemoTemplate(unsigned int theCount, bool thePreferInclined) const;
    const RVTemplate *findDemoTemplate(unsigned int theCount, const RVThematicCategorySet &theCategories) const;
    const RVTemplate *exampleTemplate(unsigned int theCount, int theIndex, bool theWithClipart) const;
    const RVTemplate *findExampleTemplate(int theCount) const;

    unsigned int maxCountImagesPerLayout() const;
    unsigned int maximumImagesOnAnyTemplate() const;
    /// theCount when it has layouts, else the nearest count that has (the larger on a tie); 0 when none.
    unsigned int findNonEmptyTemplateListWithAboutThisAmountOfFotoAreas(int theCount) const;
    /// The relaxation steps count 1 to 11 needed; 0 for any other.
    int problematicImageCountLevel(int theCount) const;
    /// A copy of the layouts filed under theCount.
    RVTemplateAnalysisList templates(unsigned int theCount) const;

    RVProductContext productContext() const { return myContext; }
    bool strict() const { return hasFlag(myFlags, AUTO_BOOK_STRICT); }
    bool checkUsableByAssistent() const { return hasFlag(myFlags, AUTO_BOOK_ASSISTANT_ONLY); }

    /// Whether theAnalysis's layout serves theStrategy; with theForce, a layout of no variant is judged by its
    /// geometry.
    bool templateIsGood(const RVTemplateAnalysis *theAnalysis, const RVLayoutStrategy &theStrategy,
                        bool theForce) const;
    static RVLayoutFlags relaxedFlags(RVLayoutFlags theFlags);
    /// (portrait, landscape); a square photo counts as landscape.
    static std::pair<int, int> countPortraitAndLandscape(const RVFotoList &theFotos);
    static std::pair<int, int> countPortraitAndLandscape(const RVLayoutFotoList &theFotos);

private:
    void initTemplates(const RVLayoutStrategy &theStrategy);
    void initTemplates(const RVCategorization &theCategorization);
    RVTemplateList generateBasicTemplateList() const;
    void relaxIfNecessary(const RVTemplateList &theLayouts, const RVLayoutStrategy &theStrategy);
    void addTemplateToRepository(const RVTemplateAnalysis *theAnalysis);
    RVTemplateAnalysisList &templatesLocked(unsigned int theCount) const;
    unsigned int nearestNonEmptyCountLocked(int theCount) const;

    bool checkLayoutLegality(const RVTemplateAnalysis *theAnalysis, RVLayoutFlags theFlags) const;
    static bool checkTexts(const RVTemplateAnalysis *theAnalysis, RVLayoutFlags theFlags);
    static bool checkLayoutVariants(const RVTemplateAnalysis *theAnalysis, const RVLayoutStrategy &theStrategy);
    bool checkSpaciness(const RVTemplateAnalysis *theAnalysis, RVLayoutFlags theFlags) const;
    bool checkCrazyness(const RVTemplateAnalysis *theAnalysis, RVLayoutFlags theFlags) const;
    static bool checkCrazyness(RVLayoutFlags theFlags, bool theInclined);
    bool checkPanoramaness(const RVTemplateAnalysis *theAnalysis, RVLayoutFlags theFlags) const;
    static bool hasFlag(int theFlags, int theFlag) { return (theFlags & theFlag) != 0; }
    static int filterFlags(int theFlags, int theMask) { return theFlags & theMask; }
    static bool ILikeThisAmountOfTextFields(int theAreas, int theTexts, bool theMoreTextAreasOk);
    static bool isImprovement(int theWanted, int theBest, int theCandidate);
    static const RVTemplateAnalysis *findOptimalTemplate(const RVTemplateAnalysisList &theList, int theWanted);

    mutable std::mutex myMutex;
    // Lists by photo-area count; a list is made, empty, the first time its count is asked for.
    mutable std::map<unsigned int, RVTemplateAnalysisList> myRepository;
    const RVProductContext myContext;
    std::map<int, int> myRelaxationLevels;
    const RVAutoBookLayoutManagerFlags myFlags;
    const RVPageType myPageType;
};

/// Lower star rating first.
RVTEMPLATES_EXPORT bool clusterImageRatingLessThan(const RVFoto &theLeft, const RVFoto &theRight);
/// Smaller covered area first.
RVTEMPLATES_EXPORT bool areaSmallerThan(const RVTemplateAreaDefinition *theLeft,
                                        const RVTemplateAreaDefinition *theRight);
/// More landscape photo areas first.
RVTEMPLATES_EXPORT bool analysisLess(const RVTemplateAnalysis *theLeft, const RVTemplateAnalysis *theRight);

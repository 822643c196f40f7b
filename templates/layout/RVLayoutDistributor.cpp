/*
 * Files the layouts of a product and page type by their number of photo areas, then picks layouts
 * for given photos and spreads the photos over a layout's areas. The constructor fills the
 * repository from a strategy or a categorization; a strategy that is not strict is relaxed for
 * counts that stay empty. Picking with findLayout reorders the repository, while the other finders
 * work on copies taken through templates(). The repository is guarded by myMutex, and methods
 * ending in Locked expect the caller to hold it.
 */
#include "templates/layout/RVLayoutDistributor.h"

#include "core/jobs/RVLockOrder.h"
#include "foto/cache/RVFotoAccess.h"
#include "templates/areas/RVTemplateAreaDefinitionList.h"
#include "templates/log/RVTemplatesLog.h"
#include "templates/model/RVTemplate.h"
#include "templates/registry/RVTemplateRegistry.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {
const double MAXIMUM_SPACIOUSNESS = 1.1;
const double TIGHT_ABOVE = 0.65;
const double STRICT_SPACIOUS_BELOW = 0.51;
const double RELAXED_TIGHT_ABOVE = 0.55;
const double RELAXED_SPACIOUS_BELOW = 0.8;
const int INCLINED_FLAGS = LAYOUT_ONLY_INCLINED | LAYOUT_ALSO_INCLINED;
const int LAST_RELAXED_COUNT = 11;
// Equals the number of flags in RELAXATION_ORDER, so relaxedFlags() reaches its inclined fallback
// only for a strategy that already had at least one of them.
const int MAXIMUM_RELAXATION_STEPS = 5;
const int FARTHEST_COUNT = 1000;
const int EXAMPLE_PASSES = 101;
// The order in which concessions are made. Tight and spacious come last; together they cancel the
// preference for either.
const int RELAXATION_ORDER[] = {LAYOUT_IGNORE_ASSISTANT_FLAG, LAYOUT_PANORAMA, LAYOUT_RELAXED_SPACINESS, LAYOUT_TIGHT,
                                LAYOUT_SPACIOUS};
} // namespace

bool clusterImageRatingLessThan(const RVFoto &theLeft, const RVFoto &theRight)
{
    return RVFotoAccess::adobeRating(theLeft) < RVFotoAccess::adobeRating(theRight);
}

bool areaSmallerThan(const RVTemplateAreaDefinition *theLeft, const RVTemplateAreaDefinition *theRight)
{
    return theLeft->coveredArea() < theRight->coveredArea();
}

// Puts layouts with more landscape areas first, so the comparison runs from high to low.
bool analysisLess(const RVTemplateAnalysis *theLeft, const RVTemplateAnalysis *theRight)
{
    return theLeft->countFotoAreasInLandscape() > theRight->countFotoAreasInLandscape();
}

RVLayoutDistributor::RVLayoutDistributor(const RVProductContext &theContext, const RVLayoutStrategy &theStrategy,
                                         RVAutoBookLayoutManagerFlags theFlags, const RVPageType &thePageType)
    : myContext(theContext)
    , myFlags(theFlags)
    , myPageType(thePageType)
{
    initTemplates(theStrategy);
}

RVLayoutDistributor::RVLayoutDistributor(const RVProductContext &theContext, const RVCategorization &theCategorization,
                                         RVAutoBookLayoutManagerFlags theFlags, const RVPageType &thePageType)
    : myContext(theContext)
    , myFlags(theFlags)
    , myPageType(thePageType)
{
    initTemplates(theCategorization);
}

RVLayoutDistributor::~RVLayoutDistributor() = default;

RVTemplateList RVLayoutDistributor::generateBasicTemplateList() const
{
    return RVTemplateRegistry::instance()->getAllLayouts(myContext, myPageType);
}

void RVLayoutDistributor::initTemplates(const RVLayoutStrategy &theStrategy)
{
    // The template registry is asked before the lock is taken: its locks never nest under ours.
    const RVTemplateList layouts = generateBasicTemplateList();
    // Opened before the mutex is taken and, as locals are destroyed in reverse order, closed after
    // it is released, so it spans the whole time the lock is held.
    const RVLockOrder::Scope order(RVLockOrder::LAYOUT_DISTRIBUTOR);
    const std::lock_guard<std::mutex> lock(myMutex);
    for (const RVTemplate *each : layouts) {
        const RVTemplateAnalysis *analysis = each->analysis();
        if (templateIsGood(analysis, theStrategy, false))
            addTemplateToRepository(analysis);
    }
    // Runs after the normal pass, because only counts that pass left empty are relaxed.
    if (!strict())
        relaxIfNecessary(layouts, theStrategy);
}

void RVLayoutDistributor::initTemplates(const RVCategorization &theCategorization)
{
    const RVTemplateList layouts = generateBasicTemplateList();
    const RVLockOrder::Scope order(RVLockOrder::LAYOUT_DISTRIBUTOR);
    const std::lock_guard<std::mutex> lock(myMutex);
    for (const RVTemplate *each : layouts) {
        const RVCategorization categorization = each->effectiveCategorization();
        const RVTemplateAnalysis *analysis = each->analysis();
        // A layout needs a common element in both category types, unless it has a clipart dummy,
        // which admits it by itself. This way of filling is not followed by relaxation.
        if ((categorization.hasCommonElement(theCategorization, CATEGORY_TYPE_EXAMPLE_TEMPLATE) &&
             categorization.hasCommonElement(theCategorization, CATEGORY_TYPE_THEMATIC)) ||
            analysis->hasClipartDummy())
            addTemplateToRepository(analysis);
    }
}

void RVLayoutDistributor::relaxIfNecessary(const RVTemplateList &theLayouts, const RVLayoutStrategy &theStrategy)
{
    // The layouts of each count once, in their order, rather than a pass over all per step.
    std::vector<const RVTemplate *> byCount[LAST_RELAXED_COUNT + 1];
    for (const RVTemplate *each : theLayouts) {
        const int count = each->countFotos();
        if (count >= 1 && count <= LAST_RELAXED_COUNT)
            byCount[count].push_back(each);
    }
    for (int count = 1; count <= LAST_RELAXED_COUNT; ++count) {
        // Creates the entry when it is missing, so after relaxation every count from 1 to 11 has
        // one, possibly empty. The loop condition rereads this same list as layouts are added.
        RVTemplateAnalysisList &list = templatesLocked(count);
        RVLayoutStrategy relaxed = theStrategy;
        // The flags accumulate from step to step and the loop ends with the first step that finds
        // a layout. A strategy with only the tight flag first waives the assistant flag, then
        // admits panoramas, then lowers its spaciousness bound from 0.65 to 0.55.
        for (int step = 0; list.isEmpty() && step < MAXIMUM_RELAXATION_STEPS; ++step) {
            relaxed.setLayoutFlags(relaxedFlags(relaxed.layoutFlags()));
            // Counts the steps tried, also those that found nothing: 5 can mean success at the
            // last step or none at all.
            ++myRelaxationLevels[count];
            for (const RVTemplate *each : byCount[count]) {
                // Forced, so a layout without a wanted variant may still qualify by its geometry.
                if (templateIsGood(each->analysis(), relaxed, true))
                    addTemplateToRepository(each->analysis());
            }
        }
    }
}

RVLayoutFlags RVLayoutDistributor::relaxedFlags(RVLayoutFlags theFlags)
{
    for (int flag : RELAXATION_ORDER) {
        if (!hasFlag(theFlags, flag))
            return RVLayoutFlags(theFlags | flag);
    }
    // With all five flags present, inclined layouts are the last concession; further calls change
    // nothing.
    return RVLayoutFlags(theFlags | LAYOUT_ALSO_INCLINED);
}

void RVLayoutDistributor::addTemplateToRepository(const RVTemplateAnalysis *theAnalysis)
{
    // The lists hold the analyses only to read them; they belong to their templates.
    templatesLocked(theAnalysis->countFotoAreas()).append(const_cast<RVTemplateAnalysis *>(theAnalysis));
}

RVTemplateAnalysisList &RVLayoutDistributor::templatesLocked(unsigned int theCount) const
{
    // Adds an empty list for a count not seen before, so even a lookup can extend the repository
    // and needs the lock.
    return myRepository[theCount];
}

RVTemplateAnalysisList RVLayoutDistributor::templates(unsigned int theCount) const
{
    const RVLockOrder::Scope order(RVLockOrder::LAYOUT_DISTRIBUTOR);
    const std::lock_guard<std::mutex> lock(myMutex);
    // Element by element: an implicitly shared copy would share its data with the list that
    // findLayout reorders, and Qt's check for sharing does not order the two threads.
    const RVTemplateAnalysisList &list = templatesLocked(theCount);
    RVTemplateAnalysisList result;
    result.reserve(list.size());
    for (RVTemplateAnalysis *each : list)
        result.append(each);
    return result;
}

// Legality and texts are required in every case. After that, a match with a wanted variant is
// enough without looking at the geometry. A layout that matches none is refused, unless theForce
// sends it on to the geometry checks.
bool RVLayoutDistributor::templateIsGood(const RVTemplateAnalysis *theAnalysis, const RVLayoutStrategy &theStrategy,
                                         bool theForce) const
{
    const RVLayoutFlags flags = theStrategy.layoutFlags();
    if (!checkLayoutLegality(theAnalysis, flags) || !checkTexts(theAnalysis, flags))
        return false;
    if (!theStrategy.layoutVariants().isEmpty()) {
        if (checkLayoutVariants(theAnalysis, theStrategy))
            return true;
        if (!theForce)
            return false;
    }
    // Without variants the geometry decides too, or the tight, spacious, panorama and
    // inclination flags would steer nothing.
    return checkSpaciness(theAnalysis, flags) && checkCrazyness(theAnalysis, flags) &&
        checkPanoramaness(theAnalysis, flags);
}

bool RVLayoutDistributor::checkLayoutLegality(const RVTemplateAnalysis *theAnalysis, RVLayoutFlags theFlags) const
{
    const RVTemplate *layout = theAnalysis->getTemplate();
    if (!checkUsableByAssistent() || layout->usableByAssistant())
        return true;
    if (!hasFlag(theFlags, LAYOUT_IGNORE_ASSISTANT_FLAG))
        return false;
    // Only a real waiver is logged: relaxation adds the flag on every distributor and would
    // otherwise write a line per layout and step.
    qCWarning(rvTemplatesLog) << "RVLayoutDistributor::checkLayoutLegality is breaking the law for" << layout->name();
    return true;
}

bool RVLayoutDistributor::checkTexts(const RVTemplateAnalysis *theAnalysis, RVLayoutFlags theFlags)
{
    // Relaxation never adds LAYOUT_TEXTS, so layouts with texts stay out unless the strategy
    // itself asks for them.
    return theAnalysis->countTexts() == 0 || hasFlag(theFlags, LAYOUT_TEXTS);
}

bool RVLayoutDistributor::checkLayoutVariants(const RVTemplateAnalysis *theAnalysis,
                                              const RVLayoutStrategy &theStrategy)
{
    return theAnalysis->getTemplate()
        ->thematicCategories(CATEGORY_TYPE_THEMATIC)
        .containsAtLeastOne(theStrategy.layoutVariants());
}

bool RVLayoutDistributor::checkSpaciness(const RVTemplateAnalysis *theAnalysis, RVLayoutFlags theFlags) const
{
    const double spaciousness = theAnalysis->spaciousness();
    // This upper bound holds whatever the flags say, in strict mode too.
    if (spaciousness > MAXIMUM_SPACIOUSNESS)
        return false;
    const bool tight = hasFlag(theFlags, LAYOUT_TIGHT);
    const bool spacious = hasFlag(theFlags, LAYOUT_SPACIOUS);
    // Neither flag or both flags mean no preference.
    if (tight == spacious)
        return true;
    if (strict())
        return tight ? theAnalysis->isTight() : spaciousness < STRICT_SPACIOUS_BELOW;
    // The relaxed ranges overlap: a spaciousness of 0.6 passes as tight and as spacious.
    if (hasFlag(theFlags, LAYOUT_RELAXED_SPACINESS))
        return tight ? spaciousness > RELAXED_TIGHT_ABOVE : spaciousness < RELAXED_SPACIOUS_BELOW;
    // The normal ranges meet without overlapping; exactly 0.65 counts as spacious.
    return tight ? spaciousness > TIGHT_ABOVE : spaciousness <= TIGHT_ABOVE;
}

bool RVLayoutDistributor::checkCrazyness(const RVTemplateAnalysis *theAnalysis, RVLayoutFlags theFlags) const
{
    const bool inclined = theAnalysis->isCrazy();
    // Strict mode demands a match in both directions, whereas the relaxed check below lets
    // LAYOUT_ALSO_INCLINED accept straight and inclined layouts alike.
    if (strict())
        return inclined == hasFlag(theFlags, INCLINED_FLAGS);
    return checkCrazyness(theFlags, inclined);
}

bool RVLayoutDistributor::checkCrazyness(RVLayoutFlags theFlags, bool theInclined)
{
    switch (filterFlags(theFlags, LAYOUT_INCLINATION_GROUP)) {
    case LAYOUT_ONLY_INCLINED:
        return theInclined;
    case LAYOUT_ALSO_INCLINED:
        return true;
    // Without one of the two values above, only straight layouts pass.
    default:
        return !theInclined;
    }
}

bool RVLayoutDistributor::checkPanoramaness(const RVTemplateAnalysis *theAnalysis, RVLayoutFlags theFlags) const
{
    const bool extreme = theAnalysis->hasExtremeFormat();
    // In strict mode the panorama flag requires an extreme format; otherwise it merely permits
    // one.
    if (strict())
        return extreme == hasFlag(theFlags, LAYOUT_PANORAMA);
    return hasFlag(theFlags, LAYOUT_PANORAMA) || !extreme;
}

bool RVLayoutDistributor::ILikeThisAmountOfTextFields(int theAreas, int theTexts, bool theMoreTextAreasOk)
{
    // Too few text areas are never accepted; a surplus only when the caller allows it.
    return theAreas == theTexts || (theAreas > theTexts && theMoreTextAreasOk);
}

bool RVLayoutDistributor::isImprovement(int theWanted, int theBest, int theCandidate)
{
    const int best = std::abs(theBest - theWanted);
    const int candidate = std::abs(theCandidate - theWanted);
    // The smaller distance wins, and on a tie the larger count. With 3 wanted, a candidate of 4
    // replaces a best of 2, as both are 1 away.
    return candidate < best || (candidate == best && theCandidate > theBest);
}

const RVTemplateAnalysis *RVLayoutDistributor::findOptimalTemplate(const RVTemplateAnalysisList &theList, int theWanted)
{
    if (theList.isEmpty())
        return nullptr;
    const RVTemplateAnalysis *best = theList.first();
    for (const RVTemplateAnalysis *candidate : theList) {
        // The first exact match ends the search. Since findLayout moves its choice to the end of
        // the list, equal matches take turns.
        if (candidate->countFotoAreasInPortrait() == theWanted)
            return candidate;
        if (isImprovement(theWanted, best->countFotoAreasInPortrait(), candidate->countFotoAreasInPortrait()))
            best = candidate;
    }
    return best;
}

std::pair<int, int> RVLayoutDistributor::countPortraitAndLandscape(const RVFotoList &theFotos)
{
    return countPortraitAndLandscape(RVLayoutFotoList(theFotos));
}

std::pair<int, int> RVLayoutDistributor::countPortraitAndLandscape(const RVLayoutFotoList &theFotos)
{
    const int portrait = int(std::count_if(theFotos.begin(), theFotos.end(),
                                           [](const RVLayoutFotoList::Entry &theFoto) { return theFoto.myPortrait; }));
    return {portrait, theFotos.size() - portrait};
}

const RVTemplate *RVLayoutDistributor::findLayout(const RVFotoList &theFotos, bool theClipartOk)
{
    return findLayout(RVLayoutFotoList(theFotos), theClipartOk);
}

const RVTemplate *RVLayoutDistributor::findLayout(const RVLayoutFotoList &theFotos, bool theClipartOk)
{
    const std::pair<int, int> counts = countPortraitAndLandscape(theFotos);
    return findLayout(counts.first, counts.second, theClipartOk);
}

const RVTemplate *RVLayoutDistributor::findLayout(int thePortrait, int theLandscape, bool theClipartOk)
{
    const RVLockOrder::Scope order(RVLockOrder::LAYOUT_DISTRIBUTOR);
    const std::lock_guard<std::mutex> lock(myMutex);
    const int total = thePortrait + theLandscape;
    // Falls back to the nearest count that has layouts. When every list is empty this is 0, whose
    // list is empty too, and the result is null.
    const int count = int(nearestNonEmptyCountLocked(total));
    RVTemplateAnalysisList &list = templatesLocked(count);
    if (list.isEmpty())
        return nullptr;
    // With another count than asked for, the landscape photos keep their areas and the portrait
    // number absorbs the difference. For 2 portrait and 3 landscape photos, a layout of 4 should
    // have 1 portrait area and one of 6 should have 3. A layout of 2 would give -1, which is
    // raised to 0.
    const int wanted = count == total ? thePortrait : qBound(0, count - theLandscape, count);
    const RVTemplateAnalysis *chosen = nullptr;
    // The filtered list is a temporary, but the chosen pointer outlives it because the analyses
    // belong to their templates. Clipart layouts are preferred when allowed, and the ones without
    // serve as fallback.
    if (theClipartOk)
        chosen = findOptimalTemplate(list.filterThoseWithClipart(true), wanted);
    if (!chosen)
        chosen = findOptimalTemplate(list.filterThoseWithClipart(false), wanted);
    if (!chosen)
        return nullptr;
    // To the end of its list, so that the next equal request gets the next equally good layout.
    RVTemplateAnalysis *moved = const_cast<RVTemplateAnalysis *>(chosen);
    list.removeAll(moved);
    list.append(moved);
    return chosen->getTemplate();
}

QList<const RVTemplate *> RVLayoutDistributor::findLayouts(const RVFotoList &theFotos, int theTexts,
                                                           bool theMoreTextAreasOk, bool theClipartOk) const
{
    const std::pair<int, int> counts = countPortraitAndLandscape(theFotos);
    return findLayouts(counts.first, counts.second, theTexts, theMoreTextAreasOk, theClipartOk);
}

QList<const RVTemplate *> RVLayoutDistributor::findLayouts(int thePortrait, int theLandscape, int theTexts,
                                                           bool theMoreTextAreasOk, bool theClipartOk) const
{
    // Looks at exactly this count, without the fallback to a neighbouring one that findLayout has,
    // and leaves the repository order as it is.
    const RVTemplateAnalysisList candidates = templates(thePortrait + theLandscape);
    std::vector<std::pair<int, const RVTemplate *>> scored;
    for (const RVTemplateAnalysis *each : candidates) {
        if (!ILikeThisAmountOfTextFields(each->countTexts(), theTexts, theMoreTextAreasOk))
            continue;
        if (each->hasClipartDummy() && !theClipartOk)
            continue;
        // Surplus texts plus the deviation in portrait areas; lower is better. The filter above
        // keeps the text part from being negative. With 1 text and 2 portraits wanted, a layout
        // with 2 texts and 1 portrait area scores 1 + 1 = 2.
        const int score = each->countTexts() - theTexts + std::abs(each->countFotoAreasInPortrait() - thePortrait);
        scored.emplace_back(score, each->getTemplate());
    }
    // Stable, so layouts of equal score keep their repository order, which earlier findLayout
    // calls may have changed.
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto &theLeft, const auto &theRight) { return theLeft.first < theRight.first; });
    QList<const RVTemplate *> result;
    for (const auto &each : scored)
        result.append(each.second);
    return result;
}

RVFotoList RVLayoutDistributor::organizeImages(const RVFotoList &theFotos, const RVTemplate *theLayout) const
{
    // Nothing to place: the photos are not read.
    if (!theLayout || theFotos.isEmpty())
        return theFotos;
    return organizeImages(RVLayoutFotoList(theFotos), theLayout);
}

RVFotoList RVLayoutDistributor::organizeImages(const RVLayoutFotoList &theFotos, const RVTemplate *theLayout) const
{
    if (!theLayout || theFotos.isEmpty())
        return theFotos.fotos();
    std::vector<RVLayoutFotoList::Entry> remaining(theFotos.begin(), theFotos.end());
    // Stable, so that equally rated photos keep their order and a book comes out the same each time.
    std::stable_sort(remaining.begin(), remaining.end(),
                     [](const RVLayoutFotoList::Entry &theLeft, const RVLayoutFotoList::Entry &theRight) {
                         // Lowest rating first. As the areas are served from small to large,
                         // higher ratings go to larger areas: photos of one orientation rated 1, 3
                         // and 5 fill the small, the medium and the large area in that order.
                         return theLeft.myRating < theRight.myRating;
                     });

    const RVTemplateAreaDefinitionList areas = theLayout->areaDefinitions();
    const QList<RVOrientation> wanted = theLayout->fotoOrientations(myContext.widthByHeight());
    // Translates an area's position into its position among the image areas, which is how the
    // wanted orientations are indexed. The areas text, image, image give -1, 0, 1.
    std::vector<int> fotoIndexOfArea(areas.size(), -1);
    for (int i = 0, fotoIndex = 0; i < areas.size(); ++i) {
        if (areas.at(i)->type() == RVAreaType(IMAGEAREA))
            fotoIndexOfArea[i] = fotoIndex++;
    }
    // Sorts positions instead of the areas themselves, so the result can still be returned in the
    // layout's own area order.
    std::vector<int> bySize(areas.size());
    for (int i = 0; i < areas.size(); ++i)
        bySize[i] = i;
    std::stable_sort(bySize.begin(), bySize.end(),
                     [&](int theLeft, int theRight) { return areaSmallerThan(areas.at(theLeft), areas.at(theRight)); });

    std::vector<RVFoto> placed(areas.size());
    std::vector<bool> filled(areas.size(), false);
    for (int area : bySize) {
        const int fotoIndex = fotoIndexOfArea[area];
        // Areas that are not for images, have no wanted orientation or come after the photos have
        // run out stay unfilled.
        if (fotoIndex < 0 || fotoIndex >= wanted.size() || wanted.at(fotoIndex).value() == ORIENTATION_NONE ||
            remaining.empty())
            continue;
        // A quadratic area takes a landscape photo, as a square photo counts as landscape.
        const bool portrait = wanted.at(fotoIndex).isPortrait();
        // Finds the lowest rated photo of the right orientation, because the remaining ones are
        // still sorted.
        auto found = std::find_if(remaining.begin(), remaining.end(), [&](const RVLayoutFotoList::Entry &theFoto) {
            return theFoto.myPortrait == portrait;
        });
        // A photo of the other orientation is better than an empty area, so the lowest rated one
        // left is used.
        if (found == remaining.end())
            found = remaining.begin();
        // Copied, because the removal below invalidates the iterator and still compares with this
        // photo.
        const RVFoto foto = found->myFoto;
        placed[area] = foto;
        filled[area] = true;
        // Removes every entry of the same photo, so one that was passed in twice is placed once.
        remaining.erase(std::remove_if(remaining.begin(), remaining.end(),
                                       [&](const RVLayoutFotoList::Entry &theFoto) { return theFoto.myFoto == foto; }),
                        remaining.end());
    }
    RVFotoList result;
    // In area order, not in order of size. Unfilled areas leave no gap, so the result can be
    // shorter than the list of areas.
    for (int i = 0; i < areas.size(); ++i) {
        if (filled[i])
            result.append(placed[i]);
    }
    return result;
}

const RVTemplate *RVLayoutDistributor::findDemoTemplate(unsigned int theCount, bool thePreferInclined) const
{
    // Begins with all photos in landscape and adds portraits one at a time: 9 photos try 0, 1 and
    // 2. Below 3 photos the loop does not run and the result is null.
    for (int portrait = 0; portrait < int(theCount / 3); ++portrait) {
        const RVTemplate *result = nullptr;
        // Starts below zero so that a layout without inclined photos can still be chosen. Among
        // equals the first, best scored one stays.
        int inclined = -1;
        for (const RVTemplate *each : findLayouts(portrait, int(theCount) - portrait, 0, true, true)) {
            const RVTemplateAnalysis *analysis = each->analysis();
            if (analysis->hasExtremePortrait() || analysis->countTexts() > 0)
                continue;
            if (!thePreferInclined)
                return each;
            if (analysis->countInclinedFotos() > inclined) {
                inclined = analysis->countInclinedFotos();
                result = each;
            }
        }
        if (result)
            return result;
    }
    return nullptr;
}

const RVTemplate *RVLayoutDistributor::findDemoTemplate(unsigned int theCount,
                                                        const RVThematicCategorySet &theCategories) const
{
    for (const RVTemplateAnalysis *each : templates(theCount)) {
        if (each->getTemplate()->thematicCategories(CATEGORY_TYPE_THEMATIC).containsAtLeastOne(theCategories))
            return each->getTemplate();
    }
    return nullptr;
}

const RVTemplate *RVLayoutDistributor::exampleTemplate(unsigned int theCount, int theIndex, bool theWithClipart) const
{
    // The search stays within four times the requested count and the largest count in the
    // repository. A count of 0 makes the limit 0 and returns null.
    const unsigned int limit = std::min(maximumImagesOnAnyTemplate(), 4 * theCount);
    if (limit == 0 || theIndex < 0)
        return nullptr;
    unsigned int count = std::min(theCount, limit);
    int index = theIndex;
    // The index runs on through the lists of successive counts, and after the limit it continues
    // at 1. With 4 suitable layouts for 3 photos, index 5 becomes index 1 among those for 4
    // photos. Going round repeatedly lets large indexes wrap, and the fixed number of passes ends
    // the search when nothing suits.
    for (int pass = 0; pass < EXAMPLE_PASSES; ++pass) {
        RVTemplateAnalysisList kept;
        for (RVTemplateAnalysis *each : templates(count)) {
            if (each->hasClipartDummy() == theWithClipart && each->countTexts() == 0)
                kept.append(each);
        }
        if (kept.size() > index) {
            // Only the list that holds the answer needs sorting, since the skipped ones matter by
            // their size alone.
            std::stable_sort(kept.begin(), kept.end(), analysisLess);
            return kept.at(index)->getTemplate();
        }
        index -= kept.size();
        count = count >= limit ? 1 : count + 1;
    }
    qCWarning(rvTemplatesLog).noquote() << QStringLiteral("RVLayoutDistributor::exampleTemplate giving up %1 %2 %3")
                                               .arg(count)
                                               .arg(index)
                                               .arg(theWithClipart ? QStringLiteral("true") : QStringLiteral("false"));
    return nullptr;
}

const RVTemplate *RVLayoutDistributor::findExampleTemplate(int theCount) const
{
    // On a square product a request for 3 photos is answered from the layouts for 4.
    const int count = theCount == 3 && myContext.orientation().isQuadratic() ? 4 : theCount;
    const RVTemplateAnalysisList list = templates(count);
    return list.isEmpty() ? nullptr : list.first()->getTemplate();
}

unsigned int RVLayoutDistributor::maxCountImagesPerLayout() const
{
    const RVLockOrder::Scope order(RVLockOrder::LAYOUT_DISTRIBUTOR);
    const std::lock_guard<std::mutex> lock(myMutex);
    // Walks from the largest count down and skips empty lists. Layouts without photo areas are
    // left out, and 0 means that nothing was found.
    for (auto each = myRepository.rbegin(); each != myRepository.rend() && each->first >= 1; ++each) {
        if (!each->second.isEmpty())
            return each->first;
    }
    return 0;
}

unsigned int RVLayoutDistributor::maximumImagesOnAnyTemplate() const
{
    const RVLockOrder::Scope order(RVLockOrder::LAYOUT_DISTRIBUTOR);
    const std::lock_guard<std::mutex> lock(myMutex);
    // The largest count that has an entry, even an empty one, unlike maxCountImagesPerLayout().
    return myRepository.empty() ? 0 : myRepository.rbegin()->first;
}

unsigned int RVLayoutDistributor::findNonEmptyTemplateListWithAboutThisAmountOfFotoAreas(int theCount) const
{
    const RVLockOrder::Scope order(RVLockOrder::LAYOUT_DISTRIBUTOR);
    const std::lock_guard<std::mutex> lock(myMutex);
    return nearestNonEmptyCountLocked(theCount);
}

unsigned int RVLayoutDistributor::nearestNonEmptyCountLocked(int theCount) const
{
    unsigned int best = 0;
    int bestDistance = FARTHEST_COUNT;
    for (const auto &each : myRepository) {
        if (each.second.isEmpty())
            continue;
        const int distance = std::abs(int(each.first) - theCount);
        // On a tie the larger count wins: with lists for 4 and 6, a wish for 5 gives 6. The result
        // stays 0 when all lists are empty.
        if (distance < bestDistance || (distance == bestDistance && each.first > best)) {
            best = each.first;
            bestDistance = distance;
        }
    }
    return best;
}

int RVLayoutDistributor::problematicImageCountLevel(int theCount) const
{
    // Looked up with find() so that asking adds no entry. A count that needed no relaxation gives
    // 0, otherwise the number of steps tried, at most 5.
    const auto found = myRelaxationLevels.find(theCount);
    return found == myRelaxationLevels.end() ? 0 : found->second;
}

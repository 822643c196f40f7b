/*
 * Sorts background templates into lists by hue, so that a background can be picked to suit a
 * colour. The constructor fills the table from the strategy's flags, hues, category and explicit
 * backgrounds; hues found from colours are rounded to steps of 30 degrees, and one template may
 * stand under several hues. Hues come from a template's own configuration or from the brightest
 * colour of its rendered example, which is cached for the process. The object's mutex guards the
 * table and the list of distinct backgrounds built from it, while a separate mutex guards the
 * shared colour cache.
 */
#include "templates/layout/RVBackgroundDistributorAbstract.h"

#include "core/geometry/RVMath.h"
#include "foto/cache/RVMicroThumbnailCache.h"
#include "modelbase/categories/RVCategorization.h"
#include "productproperties/themes/RVThematicCategorySet.h"
#include "templates/model/RVMultiColorConfig.h"
#include "templates/model/RVTemplate.h"
#include "templates/model/RVTemplateConstraints.h"
#include "templates/registry/RVTemplateFilterBackground.h"
#include "templates/registry/RVTemplateRegistry.h"
#include "templates/thumbnails/RVTemplateThumbnailCache.h"

#include <QHash>

namespace {
const int WHITE_ID = 201;
const int BLACK_ID = 212;
// Distance between neighbouring hue keys, which gives the twelve keys 0, 30 and so on up to 330.
const int HUE_STEP = 30;
const int EXAMPLE_SIZE = 200;

// Background colours for the life of the process; backgrounds are never deleted.
std::mutex &colorCacheMutex()
{
    static std::mutex theMutex;
    return theMutex;
}

QHash<RVTemplate *, QColor> &colorCache()
{
    // Allocated and never deleted, so the cache is not destroyed with the other statics when the
    // process ends.
    static QHash<RVTemplate *, QColor> *const theCache = new QHash<RVTemplate *, QColor>;
    return *theCache;
}

bool hasFading(RVTemplate *theTemplate, int theFading)
{
    // A template without a valid multi-colour configuration matches no fading at all.
    const RVMultiColorConfig config = theTemplate->multiColorConfig();
    return config.isValid() && config.fading() == theFading;
}
} // namespace

RVBackgroundDistributorAbstract::RVBackgroundDistributorAbstract(const RVBackgroundStrategy &theStrategy,
                                                                 const RVProductContext &theContext)
    : myStrategy(theStrategy)
    , myContext(theContext)
{
    calculatePredominantColorsInBackgroundTemplates(theStrategy, theContext);
}

RVBackgroundDistributorAbstract::~RVBackgroundDistributorAbstract() = default;

bool RVBackgroundDistributorAbstract::matches(const RVProductContext &theContext,
                                              const RVBackgroundStrategy &theStrategy) const
{
    // Tells a holder whether this table, filled once for the stored context and strategy, also
    // serves the given pair.
    return myContext == theContext && myStrategy == theStrategy;
}

bool RVBackgroundDistributorAbstract::isWhiteOK(RVTemplate *theTemplate, const RVBackgroundFlags &theFlags)
{
    return (theFlags & BACKGROUND_WHITE) && theTemplate->backgroundID() == WHITE_ID;
}

bool RVBackgroundDistributorAbstract::isBlackBackground(RVTemplate *theTemplate)
{
    return theTemplate->backgroundID() == BLACK_ID;
}

bool RVBackgroundDistributorAbstract::isBlackOK(RVTemplate *theTemplate, const RVBackgroundFlags &theFlags)
{
    return (theFlags & BACKGROUND_BLACK) && isBlackBackground(theTemplate);
}

bool RVBackgroundDistributorAbstract::isColorfulOK(RVTemplate *theTemplate, const RVBackgroundFlags &theFlags)
{
    // The three multi-colour kinds differ only in the fading value: 0 is colourful, 1 middle
    // fading, 2 discrete.
    return (theFlags & BACKGROUND_COLORFUL) && hasFading(theTemplate, 0);
}

bool RVBackgroundDistributorAbstract::isMiddleFadingOK(RVTemplate *theTemplate, const RVBackgroundFlags &theFlags)
{
    return (theFlags & BACKGROUND_MIDDLE_FADING) && hasFading(theTemplate, 1);
}

bool RVBackgroundDistributorAbstract::isDiscreteOK(RVTemplate *theTemplate, const RVBackgroundFlags &theFlags)
{
    return (theFlags & BACKGROUND_DISCRETE) && hasFading(theTemplate, 2);
}

// Returns the brightest of nine sample pixels, not the most frequent colour. A null picture gives
// black.
QColor RVBackgroundDistributorAbstract::calculatePredominantColor(const QImage &thePicture)
{
    QColor result(Qt::black);
    if (thePicture.isNull())
        return result;
    // The fast transformation takes existing pixels instead of blending them, so the result is a
    // colour that occurs in the picture.
    const QImage tiny = thePicture.scaled(3, 3, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            const QColor pixel = tiny.pixelColor(x, y);
            // Only a strictly brighter pixel replaces the result, so among equals the first one,
            // going down the columns, stays.
            if (pixel.value() > result.value())
                result = pixel;
        }
    }
    return result;
}

QColor RVBackgroundDistributorAbstract::calculatePredominantColor(const RVFoto &thePhoto)
{
    return calculatePredominantColor(RVMicroThumbnailCache::instance()->microThumb(thePhoto, 3));
}

QColor RVBackgroundDistributorAbstract::calculatePredominantColor(const RVFotoList &thePhotos)
{
    // Returning here also keeps the divisions below from dividing by zero.
    if (thePhotos.isEmpty())
        return QColor(Qt::gray);
    int red = 0;
    int green = 0;
    int blue = 0;
    for (const RVFoto &photo : thePhotos) {
        const QColor colour = calculatePredominantColor(photo);
        red += colour.red();
        green += colour.green();
        blue += colour.blue();
    }
    const int count = thePhotos.count();
    // Averages each channel in whole numbers: (200, 100, 0) and (100, 100, 51) give (150, 100,
    // 25).
    return QColor(red / count, green / count, blue / count);
}

// Looks in the cache first and computes the colour only on a miss. A black background gets a fixed
// dark grey instead of having its example rendered.
QColor RVBackgroundDistributorAbstract::calculatePredominantColor(RVTemplate *theTemplate)
{
    {
        const std::lock_guard<std::mutex> lock(colorCacheMutex());
        // A missing entry yields an invalid colour, which serves as the sign for not yet computed.
        const QColor known = colorCache().value(theTemplate);
        if (known.isValid())
            return known;
    }
    // Drawn without the lock: the example is rendered at once in this thread.
    const QColor colour = isBlackBackground(theTemplate)
        ? QColor(QStringLiteral("#484848"))
        : calculatePredominantColor(
              RVTemplateThumbnailCache::instance()->quadraticExampleThumbnail(theTemplate, EXAMPLE_SIZE));
    // Two threads may both have missed and computed the colour; the later insert then simply
    // replaces the earlier one.
    const std::lock_guard<std::mutex> lock(colorCacheMutex());
    colorCache().insert(theTemplate, colour);
    return colour;
}

// Shifts a hue by whole turns until it lies from 0 to 359: 390 becomes 30 and -30 becomes 330.
int RVBackgroundDistributorAbstract::normalizeHue(int theHue) const
{
    while (theHue > 330)
        theHue -= 360;
    while (theHue < 0)
        theHue += 360;
    return theHue;
}

RVTemplateList *RVBackgroundDistributorAbstract::listLocked(int theKey)
{
    // The caller must hold myMutex, because the index operator adds an empty list for a key that
    // is not there yet.
    return &myHueTable[theKey];
}

RVTemplateList *RVBackgroundDistributorAbstract::templateList(int theKey)
{
    const std::lock_guard<std::mutex> lock(myMutex);
    return listLocked(theKey);
}

void RVBackgroundDistributorAbstract::insertIntoTemplateList(RVTemplate *theTemplate, int theKey)
{
    const std::lock_guard<std::mutex> lock(myMutex);
    listLocked(theKey)->append(theTemplate);
    // The list of distinct backgrounds is now out of date; emptying it makes allBackgrounds()
    // build it again.
    myAllBackgrounds.clear();
}

// For callers that already hold myMutex, such as exampleTemplate(): locking a std::mutex twice in
// one thread is not allowed. Counts entries, so a template under twelve hues counts twelve times.
int RVBackgroundDistributorAbstract::countBackgroundsLocked() const
{
    int count = 0;
    for (const auto &entry : myHueTable)
        count += entry.second.count();
    return count;
}

int RVBackgroundDistributorAbstract::countBackgrounds() const
{
    const std::lock_guard<std::mutex> lock(myMutex);
    return countBackgroundsLocked();
}

RVTemplate *RVBackgroundDistributorAbstract::anyTemplate() const
{
    const std::lock_guard<std::mutex> lock(myMutex);
    // Lookups leave empty lists behind; only filled ones are drawn from.
    QList<const RVTemplateList *> filled;
    for (const auto &entry : myHueTable) {
        if (!entry.second.isEmpty())
            filled.append(&entry.second);
    }
    if (filled.isEmpty())
        return nullptr;
    // Draws a list first and then an entry, so the hues have equal chances, not the templates.
    // With one list of 1 and one of 9, the single template gets half of the draws.
    const RVTemplateList *list = filled.at(RVMath::randint(0, filled.count() - 1));
    return list->at(RVMath::randint(0, list->count() - 1));
}

RVTemplateList RVBackgroundDistributorAbstract::allBackgrounds()
{
    const std::lock_guard<std::mutex> lock(myMutex);
    // Built on demand and kept until the next insert. The order follows the table.
    if (myAllBackgrounds.isEmpty()) {
        for (const auto &entry : myHueTable) {
            for (RVTemplate *each : entry.second) {
                // Needed because neighbouring hues and the black and white backgrounds put one
                // template into several lists.
                if (!myAllBackgrounds.contains(each))
                    myAllBackgrounds.append(each);
            }
        }
    }
    return myAllBackgrounds;
}

RVTemplate *RVBackgroundDistributorAbstract::exampleTemplate(int theIndex) const
{
    const std::lock_guard<std::mutex> lock(myMutex);
    const int total = countBackgroundsLocked();
    // An empty table has to leave here, before the remainder below would divide by zero.
    if (total == 0 || theIndex < 0)
        return nullptr;
    // Whole rounds through all lists end where they began.
    int index = theIndex % total;
    // Treats the lists as one long row. With lists of 2, 0 and 3 entries, index 8 becomes 3, then
    // 1 after the first list, and picks the second entry of the third.
    for (const auto &entry : myHueTable) {
        if (index < entry.second.count())
            return entry.second.at(index);
        index -= entry.second.count();
    }
    return nullptr;
}

int RVBackgroundDistributorAbstract::roundedHue(const QColor &theColor)
{
    const int hue = theColor.hsvHue();
    // Qt reports -1 for greys, which have no hue; they are filed under 0 together with red.
    if (hue < 0)
        return 0;
    // Rounds to the nearest step: 44 gives 30, 45 gives 60. From 345 upwards the result is 360,
    // which is not a key of the table.
    return (hue + HUE_STEP / 2) / HUE_STEP * HUE_STEP;
}

int RVBackgroundDistributorAbstract::findHueForFlatColor(RVTemplate *theTemplate)
{
    // The remainder turns 360 into 0, so a hue of 350 lands with the reds.
    return roundedHue(calculatePredominantColor(theTemplate)) % 360;
}

void RVBackgroundDistributorAbstract::insertTemplatesAtCloseHuesIntoList(const RVTemplateList &theBackgrounds)
{
    for (RVTemplate *each : theBackgrounds) {
        const int hue = findHueForFlatColor(each);
        // Files the template under its own hue and both neighbours, closing the circle at the
        // ends: hue 0 goes to 330, 0 and 30, hue 330 to 300, 330 and 0.
        insertIntoTemplateList(each, hue == 0 ? 330 : hue - HUE_STEP);
        insertIntoTemplateList(each, hue);
        insertIntoTemplateList(each, hue == 330 ? 0 : hue + HUE_STEP);
    }
}

void RVBackgroundDistributorAbstract::insertUnderEveryHue(int theID)
{
    RVTemplate *background = RVTemplateRegistry::instance()->findBackgroundByID(theID, RVPageType(PAGE_TYPE_NORMAL));
    // The registry falls back to white for an id it lacks; that is no black background.
    if (!background || background->backgroundID() != theID)
        return;
    // Filed under all twelve keys, since black or white goes with any hue.
    for (int hue = 0; hue < 360; hue += HUE_STEP)
        insertIntoTemplateList(background, hue);
}

// Collects from each source the flags allow. The sources are independent and may add the same
// template more than once, even to one list.
void RVBackgroundDistributorAbstract::calculatePredominantColorsInBackgroundTemplates(
    const RVBackgroundStrategy &theStrategy, const RVProductContext &theContext)
{
    const RVTemplateRegistry *registry = RVTemplateRegistry::instance();
    const RVBackgroundFlags flags = theStrategy.backgroundFlags(theContext);
    const QSet<int> hues = theStrategy.backgroundHues();
    if (flags & (BACKGROUND_DISCRETE | BACKGROUND_MIDDLE_FADING | BACKGROUND_COLORFUL)) {
        for (RVTemplate *each : registry->allMultiColorBackgrounds(theContext)) {
            const int hue = each->multiColorConfig().hue();
            // The strategy's hues limit only these multi-colour backgrounds; their configured hue
            // is used as the key without rounding.
            if ((isDiscreteOK(each, flags) || isColorfulOK(each, flags) || isMiddleFadingOK(each, flags)) &&
                hues.contains(hue))
                insertIntoTemplateList(each, hue);
        }
    }
    if (flags & BACKGROUND_FLAT_COLOR) {
        // Flat colours go under their one rounded hue, without the neighbours that category and
        // explicit backgrounds also get.
        for (RVTemplate *each : registry->allFlatColorBackgrounds(theContext))
            insertIntoTemplateList(each, findHueForFlatColor(each));
    }
    if (flags & BACKGROUND_BLACK)
        insertUnderEveryHue(BLACK_ID);
    if (flags & BACKGROUND_WHITE)
        insertUnderEveryHue(WHITE_ID);
    if (flags & BACKGROUND_CATEGORY) {
        // An empty category name leads to an empty category set rather than to parsing.
        const QString category = theStrategy.backgroundCategoryName();
        const RVCategorization categorization(category.isEmpty() ? RVThematicCategorySet()
                                                                 : RVThematicCategorySet::buildFromCSV(category),
                                              RVThematicCategorySet(), RVThematicCategorySet());
        const RVTemplateFilterBackground filter(RVTemplateConstraints(theContext, RVPageType(PAGE_TYPE_NORMAL)),
                                                categorization, false, RVMultiColorConfig(-1, -1));
        insertTemplatesAtCloseHuesIntoList(registry->getTemplates(&filter));
    }
    // Added whatever the flags say, because the strategy names these backgrounds itself.
    insertTemplatesAtCloseHuesIntoList(theStrategy.explicitBackgrounds());
}

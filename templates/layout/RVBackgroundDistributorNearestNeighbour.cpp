/*
 * Chooses a background in two stages: the photos' average colour gives a rounded hue, whose
 * nearest filled list supplies the candidates, and among those the closest brightness wins. The
 * hue table belongs to the base class and is read under myMutex, while colours are compared after
 * the lock is released. One process-wide flag lets the two special lists take turns.
 */
#include "templates/layout/RVBackgroundDistributorNearestNeighbour.h"

#include <atomic>

namespace {
// Cannot clash with a hue key, since those are multiples of 30.
const int SEPIA_KEY = 13;
const int GREY_KEY = 12;
// Alternates the two special lists between all nearest-neighbour distributors.
std::atomic<bool> takeSepiaNext {false};
} // namespace

RVBackgroundDistributorNearestNeighbour::~RVBackgroundDistributorNearestNeighbour() = default;

RVTemplate *RVBackgroundDistributorNearestNeighbour::selectTemplate(const RVFotoList &thePhotos)
{
    return bestMatchingTemplate(thePhotos);
}

RVTemplate *RVBackgroundDistributorNearestNeighbour::bestMatchingTemplate(const RVFotoList &thePhotos)
{
    return findBestTemplate(calculatePredominantColor(thePhotos));
}

RVTemplate *RVBackgroundDistributorNearestNeighbour::findBestTemplate(const QColor &theColor)
{
    const RVTemplateList *list = findClosestTemplateList(roundedHue(theColor));
    if (!list)
        return nullptr;
    RVTemplateList candidates;
    {
        const std::lock_guard<std::mutex> lock(myMutex);
        candidates = *list;
    }
    // Colours are looked up unlocked: a colour not cached yet is drawn.
    RVTemplate *best = nullptr;
    int bestDistance = 0;
    for (RVTemplate *each : candidates) {
        // Only brightness counts here, as the list already settled the hue. For a photo value of
        // 200, backgrounds of 180 and 230 lie 20 and 30 away, so the first wins; on a tie the
        // earlier one stays.
        const int distance = qAbs(calculatePredominantColor(each).value() - theColor.value());
        if (!best || distance < bestDistance) {
            best = each;
            bestDistance = distance;
        }
    }
    return best;
}

RVTemplateList *RVBackgroundDistributorNearestNeighbour::findClosestTemplateList(int theHue)
{
    const std::lock_guard<std::mutex> lock(myMutex);
    // From 90 the search visits 90, 120, 60, 150 and 30, then the special lists, then hues farther
    // away.
    for (int step = 0; step < 360; step += 30) {
        RVTemplateList *up = listLocked(normalizeHue(theHue + step));
        if (!up->isEmpty())
            return up;
        RVTemplateList *down = listLocked(normalizeHue(theHue - step));
        if (!down->isEmpty())
            return down;
        if (step != 60)
            continue;
        RVTemplateList *sepia = listLocked(SEPIA_KEY);
        RVTemplateList *grey = listLocked(GREY_KEY);
        const bool haveSepia = !sepia->isEmpty();
        const bool haveGrey = !grey->isEmpty();
        if (haveSepia && (!haveGrey || takeSepiaNext.exchange(false))) {
            takeSepiaNext = false;
            return sepia;
        }
        if (haveGrey) {
            takeSepiaNext = true;
            return grey;
        }
    }
    return nullptr;
}

/*
 * Holds a run of photo items and derives from it times, tagged photos, page counts and a readable
 * description. Items arrive through adopt when they are created in the cluster, or through merge
 * as borrowed pointers, and the queries walk the resulting list afresh instead of caching. The
 * first and last items stand for the start and end, so the time queries expect items in
 * chronological order; nothing here sorts them. Page counts build on each other: neededPages
 * counts tagged photos, assignedPages adds the correction made by the cluster list, and tightness
 * divides the tagged photos by the result.
 */
#include "assistant/clusters/RVCluster.h"

#include "assistant/clusters/RVClusterItem.h"
#include "assistant/clusters/RVClusterList.h"
#include "assistant/log/RVAssistantLog.h"
#include "foto/cache/RVFotoAccess.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Roughly 63 years in seconds, which still fits a 32-bit int.
const int NO_DISTANCE = 2000000000;
/// A night that ends before this hour still names one day.
const int LAST_NIGHT_HOUR = 3;
// Twenty hours.
const qint64 NIGHT_SECONDS = 72000;
/// Bounds the page count of a tiny number per page, with room for the extra pages.
const double MAX_PAGES = std::numeric_limits<int>::max() / 2;
/// Fewer photos a page count as this many: no product has a thousand pages for one photo,
/// and reorganize takes every page asked for away one by one.
const double MINIMUM_PER_PAGE = 0.001;

QString shortDate(const QDate &theDate)
{
    // The program's locale: the day-and-month prefixes below are written the German way.
    return QLocale().toString(theDate, QLocale::ShortFormat);
}
} // namespace

// With a null list the cluster registers nowhere and its creator has to delete it.
RVCluster::RVCluster(RVClusterList *theList)
    : myClusterList(theList)
{
    if (myClusterList)
        myClusterList->append(this);
}

RVCluster::~RVCluster()
{
    // Goes through the owned items, not myItems: after a merge myItems also holds items that
    // another cluster deletes, and they would be freed twice.
    qDeleteAll(myOwnItems);
}

// Called by the item's constructor. The item enters both lists, so it is shown here and deleted
// here, even if a later merge also shows it elsewhere.
void RVCluster::adopt(RVClusterItem *theItem)
{
    myOwnItems.append(theItem);
    append(theItem);
}

void RVCluster::append(RVClusterItem *theItem)
{
    myItems.append(theItem);
}

RVClusterItem *RVCluster::firstItem() const
{
    return myItems.isEmpty() ? nullptr : myItems.first();
}

RVClusterItem *RVCluster::lastItem() const
{
    return myItems.isEmpty() ? nullptr : myItems.last();
}

RVFoto RVCluster::middleFoto() const
{
    // With 4 items this is index 2, the later of the two middle ones.
    return myItems.isEmpty() ? RVFoto() : myItems.at(myItems.count() / 2)->foto();
}

QDateTime RVCluster::startTime() const
{
    return myItems.isEmpty() ? QDateTime() : myItems.first()->timestamp();
}

QDateTime RVCluster::endTime() const
{
    return myItems.isEmpty() ? QDateTime() : myItems.last()->timestamp();
}

// An empty cluster gives 0, because secsTo returns 0 when a time is invalid. The value turns
// negative if the last item was taken before the first.
int RVCluster::clusterTimeSize() const
{
    const QDateTime start = startTime();
    const QDateTime end = endTime();
    const int seconds = int(start.secsTo(end));
    qCDebug(rvAssistantLog).noquote() << "Start:" << start.toString(Qt::TextDate)
                                      << " End: " << end.toString(Qt::TextDate) << " Diff: " << seconds;
    return seconds;
}

uint RVCluster::balancePoint() const
{
    if (myItems.isEmpty())
        return 0;
    const QDateTime start = startTime();
    if (myItems.count() == 1)
        return uint(start.toSecsSinceEpoch());
    // Averages the offsets from the start instead of the absolute times. Offsets of 0, 60 and 300
    // seconds add up to 360, so the balance point lies 120 seconds after the start.
    qint64 sum = 0;
    for (RVClusterItem *item : myItems)
        sum += start.secsTo(item->timestamp());
    return uint(start.addSecs(sum / myItems.count()).toSecsSinceEpoch());
}

int RVCluster::timeDistance(RVCluster *theOther) const
{
    if (!theOther || isEmpty() || theOther->isEmpty())
        return NO_DISTANCE;
    // Tries this cluster as the earlier one first. If this one runs 10:00 to 10:10 and the other
    // 9:00 to 9:50, the first difference is -4200, so the roles are swapped and the gap is 600
    // seconds. When they overlap, both differences are negative and the second is returned.
    const qint64 after = endTime().secsTo(theOther->startTime());
    if (after >= 0)
        return int(after);
    return int(theOther->endTime().secsTo(startTime()));
}

int RVCluster::countTaggedFotos() const
{
    return int(
        std::count_if(myItems.begin(), myItems.end(), [](RVClusterItem *theItem) { return theItem->isTagged(); }));
}

QList<RVClusterItem *> RVCluster::taggedItems() const
{
    QList<RVClusterItem *> tagged;
    for (RVClusterItem *item : myItems) {
        if (item->isTagged())
            tagged.append(item);
    }
    return tagged;
}

RVFotoList RVCluster::fotos() const
{
    return extractFotos(myItems);
}

RVFotoList RVCluster::taggedFotos() const
{
    return extractFotos(taggedItems());
}

RVFotoList RVCluster::extractFotos(QList<RVClusterItem *> theItems) const
{
    RVFotoList fotos;
    for (RVClusterItem *item : theItems)
        fotos.append(item->foto());
    return fotos;
}

bool RVCluster::contains(const RVFoto &theFoto) const
{
    return std::any_of(myItems.begin(), myItems.end(),
                       [&theFoto](RVClusterItem *theItem) { return theItem->foto() == theFoto; });
}

void RVCluster::tagAllFotos(bool theTagged)
{
    for (RVClusterItem *item : myItems)
        item->setTagged(theTagged);
}

// Copies pointers and leaves theOther's own list as it was, so the caller must keep theOther alive
// as long as this cluster is used. The items go to the end unsorted: to keep the time order, call
// it on the earlier cluster with the later one as the argument. Extra pages of theOther are not
// carried over.
bool RVCluster::merge(const RVCluster &theOther)
{
    if (myNeverMerge || theOther.myNeverMerge)
        return false;
    myItems += theOther.myItems;
    return true;
}

// Divides the tagged photos by thePerPage and, with theFill, tries to spread a small remainder
// over the pages instead of opening a new one. For 10 photos at 4 a page the remainder 2 is not
// below the 2 full pages, so it takes 3 pages. For 9 photos the remainder 1 is below 2, and 2
// pages hold 4 and 5.
int RVCluster::neededPages(double thePerPage, bool theFill)
{
    const int n = countTaggedFotos();
    if (n == 0)
        return 0;
    // From the host unchecked: 0, negative or NaN would make the page count undefined.
    if (!(thePerPage > 0.0) || !std::isfinite(thePerPage))
        return n;
    const double quotient = n / std::max(thePerPage, MINIMUM_PER_PAGE);
    // Converting a double beyond the int range is undefined, so the quotient is capped before the
    // cast.
    const int pages = quotient < MAX_PAGES ? int(quotient) : int(MAX_PAGES);
    if (!theFill)
        return pages + 1;
    const qint64 whole = thePerPage < MAX_PAGES ? qint64(thePerPage) : qint64(MAX_PAGES);
    // Below one photo a page the whole part is 0 and a modulo by it would crash. The remainder
    // then counts as 0: 3 photos at 0.5 a page need 6 pages.
    const qint64 rest = whole == 0 ? 0 : n % whole;
    if (rest == 0)
        return pages;
    if (rest >= pages)
        return pages + 1;
    // The pages needed with one photo more on each, rounded up. It can even save a page: 11 photos
    // at 2 a page fill 5 pages with 1 left over, but at 3 a page they fit on 4.
    const qint64 alternative = n / (whole + 1) + (n % (whole + 1) != 0 ? 1 : 0);
    return int(std::max<qint64>(1, std::min<qint64>(pages, alternative)));
}

int RVCluster::assignedPages(double thePerPage, bool theFill)
{
    // The extra pages can be negative, since reorganize takes pages away through them. The lower
    // bound also gives a page to a cluster without tagged photos.
    return std::max(1, neededPages(thePerPage, theFill) + myExtraPages);
}

// The divisor is at least 1, so an untagged cluster gives 0. Ten tagged photos at 4 a page lie on
// 3 pages, which makes about 3.33.
double RVCluster::tightness(double thePerPage)
{
    return double(countTaggedFotos()) / assignedPages(thePerPage, true);
}

RVFoto RVCluster::bestTaggedFoto(const RVOrientation *theOrientation) const
{
    RVClusterItem *best = nullptr;
    for (RVClusterItem *item : myItems) {
        if (!item->isTagged())
            continue;
        if (theOrientation && !(RVFotoAccess::orientation(item->foto()) == *theOrientation))
            continue;
        // The strict comparison keeps the earlier item when scores are equal.
        if (!best || item->score() > best->score())
            best = item;
    }
    return best ? best->foto() : RVFoto();
}

RVFoto RVCluster::bestTaggedFoto()
{
    return bestTaggedFoto(nullptr);
}

RVFoto RVCluster::bestTaggedFoto(const RVOrientation &theOrientation)
{
    const RVFoto best = bestTaggedFoto(&theOrientation);
    return best.isValid() ? best : bestTaggedFoto(nullptr);
}

QHash<RVFoto, double> RVCluster::staticScores() const
{
    QHash<RVFoto, double> scores;
    // If two items hold the same photo, the later one's score replaces the earlier one's.
    for (RVClusterItem *item : myItems)
        scores.insert(item->foto(), item->staticScore());
    return scores;
}

QHash<RVFoto, double> RVCluster::similarityScores() const
{
    QHash<RVFoto, double> scores;
    for (RVClusterItem *item : myItems)
        scores.insert(item->foto(), item->dynamicScore());
    return scores;
}

QString RVCluster::describeTimestamp() const
{
    if (myItems.isEmpty())
        return QStringLiteral("Leerer Cluster");
    const QDateTime first = firstItem()->timestamp();
    const QDateTime last = lastItem()->timestamp();
    const QDate firstDate = first.date();
    const QDate lastDate = last.date();
    QString dates;
    // A night counts as the day it began: photos from 20:00 to 2:30 name just the first date. The
    // hour test includes the whole hour 3, so 3:59 still belongs to the night.
    if (firstDate == lastDate || (first.secsTo(last) < NIGHT_SECONDS && last.time().hour() <= LAST_NIGHT_HOUR))
        dates = shortDate(firstDate);
    else if (firstDate.year() == lastDate.year() && firstDate.month() == lastDate.month())
        dates = QStringLiteral("%1. - %2").arg(QString::number(firstDate.day()), shortDate(lastDate));
    else if (firstDate.year() == lastDate.year())
        dates = QStringLiteral("%1.%2. - %3")
                    .arg(QString::number(firstDate.day()), QString::number(firstDate.month()), shortDate(lastDate));
    else
        dates = QStringLiteral("%1 - %2").arg(shortDate(firstDate), shortDate(lastDate));

    // Photos without a local file (an empty file info, whose folder is ".") name no folder.
    const QFileInfo firstFile = RVFotoAccess::localFileInfo(firstItem()->foto());
    const QFileInfo lastFile = RVFotoAccess::localFileInfo(lastItem()->foto());
    // Just the first and last photos are compared; items between them may lie in other folders.
    if (firstFile.filePath().isEmpty() || lastFile.filePath().isEmpty() || firstFile.dir() != lastFile.dir())
        return dates;
    const QDir firstFolder = firstFile.dir();
    QString folder = firstFolder.dirName();
    if (!folder.isEmpty())
        folder[0] = folder.at(0).toUpper();
    return QStringLiteral("%1\n%2").arg(folder, dates);
}

void RVCluster::detailedSummary(double thePerPage)
{
    // All arguments go into a single arg call, which replaces the markers in one pass, so a
    // percent sign in the folder name is not taken for a marker.
    qCDebug(rvAssistantLog).noquote()
        << QStringLiteral(
               "RVCluster::detailedSummary(%5) Cluster Data: tagged: %1 of %2. Time: '%3'. Pages Assigned: %4")
               .arg(QString::number(countTaggedFotos()), QString::number(count()), describeTimestamp(),
                    QString::number(assignedPages(thePerPage, true)),
                    QString::number(thePerPage, 'g', QLocale::FloatingPointShortest));
}

void RVCluster::dump() const
{
    qCDebug(rvAssistantLog).noquote() << QStringLiteral("RVCluster::dump()  Has %1 items").arg(count());
}

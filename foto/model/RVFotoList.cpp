/*
 * Builds photo lists from files, paths, video frames and drag or clipboard data, and sorts, splits
 * and converts them. Questions about a photo go to facts(), and turning URLs or pasted pixels into
 * photos goes to sources(); both fetch an installed implementation at each use. Sorting first
 * reads what it compares into SortKey records, orders those, and then copies the photos in the
 * order of the keys' indexes. Dropped URLs pass through urls2fotos, which may rewrite a library
 * URL before the photos are built.
 */
#include "foto/model/RVFotoList.h"

#include "core/kernel/RVInstalled.h"
#include "foto/log/RVFotoLog.h"
#include "foto/model/RVFotoFacts.h"
#include "foto/model/RVFotoKeyFileInfo.h"
#include "foto/model/RVFotoListSources.h"
#include "foto/model/RVFotoMimeData.h"
#include "imageloader/loader/RVMediaLoader.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <algorithm>
#include <vector>

namespace {

const RVFotoFacts &facts()
{
    return RVInstalled<RVFotoFacts>::get();
}

const RVFotoListSources &sources()
{
    return RVInstalled<RVFotoListSources>::get();
}

// This and the next constant must describe the same block: sizes are counted in bytes and reported
// in kilobytes.
const qint64 DISK_BLOCK_BYTES = 4096;
const qint64 DISK_BLOCK_KB = 4;

// The natural order's parts of a base name (up to the first dot); see decomposeFilename.
QPair<QString, int> decomposeBaseName(const QStringRef &theBaseName)
{
    const QString name = theBaseName.toString().toLower();
    int digitsFrom = name.size();
    while (digitsFrom > 0 && name.at(digitsFrom - 1).isDigit())
        --digitsFrom;
    const bool endsInDigits = digitsFrom < name.size();
    const bool digitBefore = std::any_of(name.begin(), name.begin() + digitsFrom, [](QChar c) { return c.isDigit(); });
    // "img12" gives ("img", 12) and so sorts after "img9"; "2020img7" has an earlier digit and
    // stays whole with 0, as does "cover". An all-digit "123" gives an empty name part and 123.
    if (!endsInDigits || digitBefore)
        return qMakePair(name, 0);
    bool ok = false;
    // toInt fails on a number beyond int, so "img99999999999" ends up as ("img", 0).
    const int number = name.midRef(digitsFrom).toInt(&ok);
    return qMakePair(name.left(digitsFrom), ok ? number : 0);
}

// What the orders compare, read once per photo so that comparisons touch neither the
// registry nor the file system.
struct SortKey
{
    // Filled last by sortKeys, because ranks exist only once the folders are known.
    int folderRank;
    QString namePart;
    int number;
    quint32 epoch;
    int rating;
    // Position in the unsorted list; it leads back to the photo after sorting.
    int index;
};

bool folderLess(const QString &theFirst, const QString &theSecond)
{
    const int folded = theFirst.compare(theSecond, Qt::CaseInsensitive);
    // Folders that differ only in case are still two folders: order them by case too, or
    // names inside them would compare equivalent across them and ordered within each.
    return folded != 0 ? folded < 0 : theFirst < theSecond;
}

// Keys that tie here, such as those of "a7.jpg" and "a07.png" in one folder, are equivalent, and
// std::sort leaves their order unspecified.
bool nameLess(const SortKey &theFirst, const SortKey &theSecond)
{
    if (theFirst.folderRank != theSecond.folderRank)
        return theFirst.folderRank < theSecond.folderRank;
    if (theFirst.namePart != theSecond.namePart)
        return theFirst.namePart < theSecond.namePart;
    return theFirst.number < theSecond.number;
}

bool dateLess(const SortKey &theFirst, const SortKey &theSecond)
{
    return theFirst.epoch != theSecond.epoch ? theFirst.epoch < theSecond.epoch : nameLess(theFirst, theSecond);
}

// Best rating first, hence the reversed comparison; equal ratings fall back to ascending names.
bool ratingLess(const SortKey &theFirst, const SortKey &theSecond)
{
    return theFirst.rating != theSecond.rating ? theFirst.rating > theSecond.rating : nameLess(theFirst, theSecond);
}

std::vector<SortKey> sortKeys(const RVFotoList &theList, RVFotoSortOption theOption)
{
    std::vector<SortKey> keys;
    keys.reserve(size_t(theList.size()));
    QStringList folders;
    folders.reserve(theList.size());
    for (int i = 0; i < theList.size(); ++i) {
        const RVFoto &foto = theList.at(i);
        // A local photo's description is its absolute path, the local path of its URL.
        const QString path = foto.isLocalFile() ? foto.description() : QString();
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        // For "/a.jpg" the slash is at 0, and qMax keeps "/" as the folder. A photo that is not
        // local has no slash and gets the empty folder, which sorts before a real path.
        folders.append(slash < 0 ? QString() : path.left(qMax(slash, 1)));
        // Points into path without copying, so path must outlive it.
        const QStringRef fileName = path.midRef(slash + 1);
        // Without a dot indexOf gives -1, for which left() returns the whole name.
        const QPair<QString, int> name = decomposeBaseName(fileName.left(fileName.indexOf(QLatin1Char('.'))));
        // Only the fact that the chosen order needs is asked for; the other field stays 0 and is
        // not compared.
        keys.push_back({0, name.first, name.second, theOption == SORT_BY_DATE ? facts().pictureTakenEpoch(foto) : 0,
                        theOption == SORT_BY_RATING ? facts().adobeRating(foto) : 0, i});
    }
    // Photos come from few folders: rank the distinct ones once.
    QHash<QString, int> ranks;
    for (const QString &folder : folders)
        ranks.insert(folder, 0);
    QStringList distinct = ranks.keys();
    std::sort(distinct.begin(), distinct.end(), folderLess);
    // Folders "/b", "/a", "/b" leave two distinct ones, "/a" with rank 0 and "/b" with rank 1, so
    // their keys get 1, 0, 1.
    for (int rank = 0; rank < distinct.size(); ++rank)
        ranks[distinct.at(rank)] = rank;
    for (SortKey &key : keys)
        key.folderRank = ranks.value(folders.at(key.index));
    return keys;
}

// A match at the very start does not count, and indexOf's -1 for no match fails the test as well.
bool containsAfterFirst(const QString &theText, const QString &thePart)
{
    return theText.indexOf(thePart, 1) > 0;
}

} // namespace

RVFotoList::RVFotoList() = default;

RVFotoList::RVFotoList(const QList<RVFoto> &theFotos)
    : QList<RVFoto>(theFotos)
{
}

RVFotoList::RVFotoList(const RVFotoList &theOther) = default;

RVFotoList &RVFotoList::operator=(const RVFotoList &theOther) = default;

RVFotoList::RVFotoList(const RVFoto &theFoto)
{
    append(theFoto);
}

// appendUnique scans the list for each file, so the cost grows with the square of the number of
// files.
RVFotoList::RVFotoList(const QList<QFileInfo> &theFiles)
{
    for (const QFileInfo &file : theFiles)
        appendUnique(RVFoto(RVMediaDescriptor(file, RVVideoFrameDescriptor(), 0)));
}

RVFotoList::RVFotoList(const QStringList &thePaths)
{
    for (const QString &path : thePaths)
        appendUnique(RVFoto(RVFotoKeyFileInfo(path, RVVideoFrameDescriptor())));
}

RVFotoList::RVFotoList(const RVFoto &theSourceVideo, const QList<int> &theFrameNumbers)
{
    if (!facts().isVideo(theSourceVideo) || !theSourceVideo.isLocalFile())
        return;
    // Read once, since the frames share one file.
    const QFileInfo file = facts().localFileInfo(theSourceVideo);
    for (const int frame : theFrameNumbers) {
        qCDebug(rvFotoLog) << "RVFotoList::RVFotoList(const RVFoto & theSourceVideo, const QList<int> & "
                              "theFrameNumbers)"
                           << theSourceVideo.url() << " with Frame " << frame;
        append(RVFoto(RVMediaDescriptor(file, RVVideoFrameDescriptor(frame), 0)));
    }
}

RVFotoList::RVFotoList(const QMimeData *theMimeData, RVFotoSafeContainer *theSafeContainer)
{
    if (!theMimeData)
        return;
    // Asked first, so a photo list carried in the data is taken over as it is instead of being
    // rebuilt from URLs. URLs in turn win over an image when the data offers both.
    if (const auto *fotoData = qobject_cast<const RVFotoMimeData *>(theMimeData)) {
        *this = fotoData->fotoList();
    } else if (theMimeData->hasUrls()) {
        for (const RVFoto &foto : urls2fotos(theMimeData->urls()))
            appendUnique(foto);
    } else if (theMimeData->hasImage() && theSafeContainer) {
        // A pasted bitmap has no source photo: it becomes a new one in the container.
        append(sources().saveChildWithNewBitmap(
            theSafeContainer, RVFoto(), qvariant_cast<QImage>(theMimeData->imageData()), RELATIONSHIP_MODIFIED_COPY));
    } else if (theMimeData->hasImage()) {
        qCWarning(rvFotoLog) << "Die Funktion RVFotoList::RVFotoList(const QMimeData * theMimeData, "
                                "RVFotoSafeContainer * theSafeContainer) kann nur funktinieren, wenn ein "
                                "SafeContainer angegeben wird.";
    }
}

void RVFotoList::appendUnique(const RVFoto &theFoto)
{
    if (!contains(theFoto))
        append(theFoto);
}

RVFotoList &RVFotoList::operator+=(const RVFotoList &theOther)
{
    append(theOther);
    return *this;
}

RVFotoList &RVFotoList::operator+=(const QList<QFileInfo> &theFiles)
{
    for (const QFileInfo &file : theFiles)
        append(RVFoto(RVMediaDescriptor(file, RVVideoFrameDescriptor(), 0)));
    return *this;
}

RVFotoList RVFotoList::takeFirstN(int theCount)
{
    RVFotoList taken;
    if (theCount <= 0)
        return taken;
    // Keeps erase() within the list: of five photos, two calls with 3 give three and then two.
    const int count = qMin(theCount, size());
    taken.append(mid(0, count));
    erase(begin(), begin() + count);
    return taken;
}

RVFotoList RVFotoList::sorted(RVFotoSortOption theOption, bool theAscending) const
{
    RVFotoList result;
    if (theOption == SORT_BY_NAME || theOption == SORT_BY_DATE || theOption == SORT_BY_RATING) {
        std::vector<SortKey> keys = sortKeys(*this, theOption);
        const auto less = theOption == SORT_BY_NAME ? nameLess : theOption == SORT_BY_DATE ? dateLess : ratingLess;
        std::sort(keys.begin(), keys.end(), less);
        result.reserve(size());
        for (const SortKey &key : keys)
            result.append(at(key.index));
    } else {
        // Another option keeps the list's own order, which the reversal below still applies to.
        result = *this;
    }
    // Reverses the tie-breaks as well: by rating this gives the lowest rating first, and names
    // from last to first within a rating.
    if (!theAscending)
        std::reverse(result.begin(), result.end());
    return result;
}

RVResourceIDSet RVFotoList::resources() const
{
    RVResourceIDSet all;
    for (const RVFoto &foto : *this)
        all.unite(foto.resources());
    return all;
}

QList<int> RVFotoList::frameNumbers() const
{
    QList<int> frames;
    for (const RVFoto &foto : *this) {
        // Photos with a negative number are skipped, so positions in the result need not match
        // those in the list.
        if (foto.frameNumber() >= 0)
            frames.append(foto.frameNumber());
    }
    return frames;
}

QList<QUrl> RVFotoList::toUrlList() const
{
    QList<QUrl> urls;
    urls.reserve(size());
    for (const RVFoto &foto : *this)
        urls.append(foto.url());
    return urls;
}

QVariantList RVFotoList::toUrlVariantList() const
{
    QVariantList urls;
    urls.reserve(size());
    for (const RVFoto &foto : *this)
        urls.append(QVariant(foto.url()));
    return urls;
}

QList<QFileInfo> RVFotoList::localFiles() const
{
    QList<QFileInfo> files;
    for (const RVFoto &foto : *this) {
        const QString path = foto.url().toLocalFile();
        if (path.isEmpty())
            continue;
        const QFileInfo file(path);
        // Leaves out folders and paths where no file exists.
        if (file.isFile())
            files.append(file);
    }
    return files;
}

qint64 RVFotoList::sizeOfLocalFilesOnDiskKB() const
{
    qint64 kilobytes = 0;
    // Rounds each file up to whole blocks: 5000 bytes give (5000 + 4095) / 4096 = 2 blocks or 8
    // KB, and an empty file gives 0.
    for (const QFileInfo &file : localFiles())
        kilobytes += (file.size() + DISK_BLOCK_BYTES - 1) / DISK_BLOCK_BYTES * DISK_BLOCK_KB;
    return kilobytes;
}

bool RVFotoList::isSuitableForVideoInfoWindow() const
{
    return std::any_of(begin(), end(), [](const RVFoto &foto) { return facts().isVideo(foto); });
}

bool RVFotoList::userUsedStarRating() const
{
    return std::any_of(begin(), end(), [](const RVFoto &foto) { return facts().adobeRating(foto) > 0; });
}

RVFotoList RVFotoList::urls2fotos(const QList<QUrl> &theUrls) const
{
    RVFotoList fotos;
    for (QUrl url : theUrls) {
        const QString text = url.toString();
        // Matches case-sensitively against the whole URL text; with both words present iPhoto
        // wins.
        if (containsAfterFirst(text, QStringLiteral("iPhoto")))
            url = sources().libraryUrl(url, false);
        else if (containsAfterFirst(text, QStringLiteral("Aperture")))
            url = sources().libraryUrl(url, true);
        // Appends duplicates too; the constructor for dropped data removes them.
        fotos += sources().buildFotos(url);
    }
    return fotos;
}

RVFotoMimeData *RVFotoList::toMimeData() const
{
    return new RVFotoMimeData(*this);
}

// A bare bitmap gives false here, although the constructor accepts one together with a container.
bool RVFotoList::couldDecode(const QMimeData *theMimeData)
{
    return theMimeData && (theMimeData->hasUrls() || qobject_cast<const RVFotoMimeData *>(theMimeData));
}

bool RVFotoList::couldDecodeClipboard()
{
    return couldDecode(QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard));
}

bool RVFotoList::containsFotos(const QMimeData *theMimeData)
{
    if (!theMimeData)
        return false;
    if (theMimeData->hasImage())
        return true;
    const QList<QUrl> urls = theMimeData->urls();
    return std::any_of(urls.begin(), urls.end(), [](const QUrl &url) { return sources().canHandle(url); });
}

bool RVFotoList::containsVideos(const QMimeData *theMimeData)
{
    if (!theMimeData)
        return false;
    const QList<QUrl> urls = theMimeData->urls();
    return std::any_of(urls.begin(), urls.end(), [](const QUrl &url) {
        const RVMediaDescriptor file(QFileInfo(url.toLocalFile()), RVVideoFrameDescriptor(), 0);
        // Both tests must hold for the same URL, and && spares the loader those that no builder
        // takes.
        return sources().canHandle(url) && RVMediaLoader::instance()->mediaFormat(file).isVideoFormat();
    });
}

QDebug operator<<(QDebug theDebug, const RVFotoList &theList)
{
    // Puts back the caller's quoting, which noquote() changes; the quotes are written by hand so
    // that the URL is not escaped.
    QDebugStateSaver saver(theDebug);
    for (const RVFoto &foto : theList)
        theDebug.noquote() << '"' + foto.url().toString() + '"' << '\n';
    return theDebug;
}

QPair<QString, int> decomposeFilename(const QFileInfo &theFile)
{
    // Named so that the string outlives the QStringRef pointing into it. baseName() stops at the
    // first dot: "IMG_12.tar.gz" gives ("img_", 12).
    const QString baseName = theFile.baseName();
    return decomposeBaseName(QStringRef(&baseName));
}

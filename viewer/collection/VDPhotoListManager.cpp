/*
 * Keeps the named photo selections in one map and routes each request by name to the selection it
 * concerns. The first instance() call builds the manager with its three lists, then gives the
 * image collection and the host link their ways into it. Lookups go through selection(), whose
 * null for an unknown name the per-name operations turn into no action or a default answer.
 * Image-editing mode works on the main selection alone: entering saves its two queries and narrows
 * them, leaving puts them back.
 */
#include "viewer/collection/VDPhotoListManager.h"

#include "viewer/collection/VDImageCollection.h"
#include "viewer/collection/VDPhotoList.h"
#include "viewer/collection/VDPhotoListsLink.h"
#include "viewer/collection/VDPhotoSelection.h"
#include "viewer/host/VDCommunicationWithVKH.h"
#include "viewer/photos/VDPhoto.h"

#include <QDir>
#include <QRegularExpression>

namespace {

// Has to match the default argument of the slots in the header, or these would act on another list
// than the editing mode.
const QString MAIN_SELECTION = QStringLiteral("MainSelection");

VDMetaDataQuery emptyQuery()
{
    VDMetaDataQuery query;
    query.setMetaDataHasBeenIntialized(true);
    return query;
}

// What the image collection sees of the named lists.
class VDManagedPhotoLists : public VDPhotoListsLink
{
public:
    explicit VDManagedPhotoLists(VDPhotoListManager *theManager)
        : myManager(theManager)
    {
    }

    const VDPhoto *currentPhoto() const override
    {
        const VDPhotoList *main = myManager->photoList(MAIN_SELECTION);
        return main ? main->currentPhoto() : nullptr;
    }

    // Looks the list up at each call, so lists created or deleted later are seen. The result is a
    // copy, which stays as it is while the named list is rebuilt.
    QList<const VDPhoto *> photoList(const QString &theName) const override
    {
        const VDPhotoList *list = myManager->photoList(theName);
        return list ? list->photoList() : QList<const VDPhoto *>();
    }

    void invalidatePhotos(const QList<const VDPhoto *> &thePhotos) override { myManager->invalidatePhotos(thePhotos); }

private:
    VDPhotoListManager *myManager;
};

} // namespace

VDPhotoListManager *VDPhotoListManager::instance()
{
    // The initialiser runs once, even when several threads arrive together; the others wait for
    // it. The link and the lambda get the local pointer, since calling instance() from in here
    // would enter the unfinished static again, which is undefined.
    static VDPhotoListManager *const theInstance = [] {
        auto *manager = new VDPhotoListManager();
        // Both live as long as the manager, that is until the process ends.
        VDImageCollection::instance()->setPhotoLists(new VDManagedPhotoLists(manager));
        VDCommunicationWithVKH::setImageEditingModeEntry(
            [manager](const QString &thePath) { manager->enterImageEditingMode(thePath); });
        return manager;
    }();
    return theInstance;
}

VDPhotoListManager::VDPhotoListManager()
    : mySavedImageCollectionQuery(emptyQuery())
    , mySavedUserQuery(emptyQuery())
{
    for (const QString &name : {MAIN_SELECTION, QStringLiteral("SourceList"), QStringLiteral("TargetList")})
        createList(name);
}

VDPhotoListManager::~VDPhotoListManager()
{
    qDeleteAll(myPhotoLists);
}

VDPhotoSelection *VDPhotoListManager::selection(const QString &theName) const
{
    return myPhotoLists.value(theName);
}

VDPhotoList *VDPhotoListManager::photoList(const QString &theName) const
{
    VDPhotoSelection *list = selection(theName);
    return list ? list->photoList() : nullptr;
}

VDMetaDataQuery &VDPhotoListManager::imageCollectionQuery(const QString &theName)
{
    if (VDPhotoSelection *list = selection(theName))
        return list->imageCollectionQuery();
    // No list: a query that nothing reads.
    static VDMetaDataQuery theUnused;
    // Reset at each call, so what a caller wrote through an earlier reference does not carry over.
    theUnused = emptyQuery();
    return theUnused;
}

void VDPhotoListManager::setImageCollectionQuery(const QString &theName, const VDMetaDataQuery &theQuery,
                                                 bool theReload)
{
    if (VDPhotoSelection *list = selection(theName))
        list->setImageCollectionQuery(theQuery, theReload);
}

void VDPhotoListManager::setUserQuery(const QString &theName, const VDMetaDataQuery &theQuery)
{
    if (VDPhotoSelection *list = selection(theName))
        list->setUserQuery(theQuery);
}

void VDPhotoListManager::reloadList(const QString &theName, const VDPhoto *thePhoto)
{
    if (VDPhotoSelection *list = selection(theName))
        list->reloadList(thePhoto);
}

void VDPhotoListManager::invalidatePhotos(const QList<const VDPhoto *> &thePhotos)
{
    for (VDPhotoSelection *list : qAsConst(myPhotoLists))
        list->invalidatePhotos(thePhotos);
}

void VDPhotoListManager::invalidatePhoto(const VDPhoto *thePhoto)
{
    invalidatePhotos({thePhoto});
}

void VDPhotoListManager::createList(const QString &theName)
{
    // Inserting over an existing name would replace its pointer in the map and leave the former
    // selection without an owner.
    if (!myPhotoLists.contains(theName))
        myPhotoLists.insert(theName, new VDPhotoSelection());
}

void VDPhotoListManager::deleteList(const QString &theName)
{
    // take() removes the entry before the selection is destroyed, so no lookup finds it half gone.
    // For an unknown name it returns null, which delete accepts.
    delete myPhotoLists.take(theName);
}

void VDPhotoListManager::sortByFileName(QString thePhotoList)
{
    if (VDPhotoSelection *list = selection(thePhotoList))
        list->sortByFileName();
}

void VDPhotoListManager::sortByDecreasingFileName(QString thePhotoList)
{
    if (VDPhotoSelection *list = selection(thePhotoList))
        list->sortByDecreasingFileName();
}

bool VDPhotoListManager::isSortedByFileName(QString thePhotoList)
{
    const VDPhotoSelection *list = selection(thePhotoList);
    return list && list->isSortedByFileName();
}

bool VDPhotoListManager::isSortByDecreasingFileName(QString thePhotoList)
{
    const VDPhotoSelection *list = selection(thePhotoList);
    return list && list->isSortedByDecreasingFileName();
}

void VDPhotoListManager::sortByDateTimeOriginal(QString thePhotoList)
{
    if (VDPhotoSelection *list = selection(thePhotoList))
        list->sortByDateTimeOriginal();
}

void VDPhotoListManager::sortByDecreasingDateTimeOriginal(QString thePhotoList)
{
    if (VDPhotoSelection *list = selection(thePhotoList))
        list->sortByDecreasingDateTimeOriginal();
}

bool VDPhotoListManager::isSortedByDateTimeOriginal(QString thePhotoList)
{
    const VDPhotoSelection *list = selection(thePhotoList);
    return list && list->isSortedByDateTimeOriginal();
}

bool VDPhotoListManager::isSortedByDecreasingDateTimeOriginal(QString thePhotoList)
{
    const VDPhotoSelection *list = selection(thePhotoList);
    return list && list->isSortedByDecreasingDateTimeOriginal();
}

void VDPhotoListManager::sortByStarRating(QString thePhotoList)
{
    if (VDPhotoSelection *list = selection(thePhotoList))
        list->sortByStarRating();
}

void VDPhotoListManager::sortByDecreasingStarRating(QString thePhotoList)
{
    if (VDPhotoSelection *list = selection(thePhotoList))
        list->sortByDecreasingStarRating();
}

bool VDPhotoListManager::isSortedByStarRating(QString thePhotoList)
{
    const VDPhotoSelection *list = selection(thePhotoList);
    return list && list->isSortedByStarRating();
}

bool VDPhotoListManager::isSortedByDecreasingStarRating(QString thePhotoList)
{
    const VDPhotoSelection *list = selection(thePhotoList);
    return list && list->isSortedByDecreasingStarRating();
}

void VDPhotoListManager::doNotSort(QString thePhotoList)
{
    if (VDPhotoSelection *list = selection(thePhotoList))
        list->doNotSort();
}

bool VDPhotoListManager::isSorted(QString thePhotoList)
{
    const VDPhotoSelection *list = selection(thePhotoList);
    return list && list->isSorted();
}

VDPhotoListManager::SortCriterion VDPhotoListManager::sortCriterion(QString thePhotoList)
{
    const VDPhotoSelection *list = selection(thePhotoList);
    // SORT_NONE therefore also answers for an unknown name.
    return list ? list->sortCriterion() : SORT_NONE;
}

void VDPhotoListManager::enterImageEditingMode(QString theAbsoluteFilePath)
{
    VDPhotoSelection *main = selection(MAIN_SELECTION);
    // Saved before the first change. There is room for one pair only, so leave the mode before
    // entering it again; otherwise leaving would restore the folder query.
    mySavedImageCollectionQuery = main->imageCollectionQuery();
    mySavedUserQuery = main->userQuery();
    // Starting from a copy keeps the query's other conditions; only the directories are replaced.
    // For /photos/trip/a.jpg the one directory is /photos/trip.
    VDMetaDataQuery folderOnly = main->imageCollectionQuery();
    folderOnly.setDirectories({QDir(QFileInfo(theAbsoluteFilePath).absolutePath())});
    main->setImageCollectionQuery(folderOnly, true);
    // The recomputation before this one still applies the old user filter; only now is it gone.
    main->setUserQuery(emptyQuery());
}

void VDPhotoListManager::leaveImageEditingMode()
{
    VDPhotoSelection *main = selection(MAIN_SELECTION);
    main->setImageCollectionQuery(mySavedImageCollectionQuery, true);
    main->setUserQuery(mySavedUserQuery);
}

QPair<QString, int> decomposeFilename(const QFileInfo &theFile)
{
    // The first group takes everything up to the first digit, the second the whole run of digits,
    // the last whatever follows. IMG_0042-7.JPG gives img_ and 42; digits in the extension count
    // too, so photo.jp2 gives photo.jp and 2.
    static const QRegularExpression thePattern(QRegularExpression::anchoredPattern(QStringLiteral("(\\D*)(\\d+)(.*)")));
    const QString name = theFile.fileName().toLower();
    const QRegularExpressionMatch match = thePattern.match(name);
    if (!match.hasMatch())
        return {name, 0};
    // toInt() returns 0 for a run beyond the range of int, such as 99999999999; the text before it
    // is kept.
    return {match.captured(1), match.captured(2).toInt()};
}

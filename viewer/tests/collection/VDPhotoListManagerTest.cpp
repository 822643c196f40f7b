#include "viewer/collection/VDPhotoListManager.h"

#include "testsupport/RVTestChild.h"
#include "viewer/collection/VDPhotoListsLink.h"
#include "viewer/host/VDCommunicationWithVKH.h"
#include "viewer/photos/VDMetaDataQuery.h"
#include "viewer/tests/collection/VDPhotoListFixture.h"

#include <QDir>

namespace {

const QString ourMain = QStringLiteral("MainSelection");
const QStringList ourNames {ourMain, QStringLiteral("SourceList"), QStringLiteral("TargetList")};

VDMetaDataQuery emptyQuery()
{
    VDMetaDataQuery query;
    query.setMetaDataHasBeenIntialized(true);
    return query;
}

using Manager = VDPhotoListManager;

// Each order: its criterion, how a list is sorted so and how that is tested.
struct Order
{
    Manager::SortCriterion criterion;
    void (Manager::*sort)(QString);
    bool (Manager::*test)(QString);
};

const Order ourOrders[] {
    {Manager::SORT_BY_STAR_RATING, &Manager::sortByStarRating, &Manager::isSortedByStarRating},
    {Manager::SORT_BY_DECREASING_STAR_RATING, &Manager::sortByDecreasingStarRating,
     &Manager::isSortedByDecreasingStarRating},
    {Manager::SORT_BY_FILE_NAME, &Manager::sortByFileName, &Manager::isSortedByFileName},
    {Manager::SORT_BY_DECREASING_FILE_NAME, &Manager::sortByDecreasingFileName, &Manager::isSortByDecreasingFileName},
    {Manager::SORT_BY_DATE_TIME_ORIGINAL, &Manager::sortByDateTimeOriginal, &Manager::isSortedByDateTimeOriginal},
    {Manager::SORT_BY_DECREASING_DATE_TIME_ORIGINAL, &Manager::sortByDecreasingDateTimeOriginal,
     &Manager::isSortedByDecreasingDateTimeOriginal},
};

/*
 * The process-wide manager over the process-wide collection; every list goes back to
 * empty queries and the file-name order at the end.
 */
class VDPhotoListManagerTest : public VDPhotoListFixture
{
protected:
    void TearDown() override
    {
        for (const QString &name : ourNames) {
            myManager->setImageCollectionQuery(name, emptyQuery(), false);
            myManager->sortByFileName(name);
        }
        myManager->setUserQuery(ourMain, emptyQuery());
        VDPhotoListFixture::TearDown();
    }

    QStringList mainNames() const { return namesOf(myManager->photoList(ourMain)->photoList()); }

    VDPhotoListManager *myManager = VDPhotoListManager::instance();
};

// Every list starts sorted by file name; each order sets its criterion and only its test.
TEST_F(VDPhotoListManagerTest, ListsAndSortCriteria)
{
    for (const QString &name : ourNames) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_NE(myManager->photoList(name), nullptr);
        EXPECT_EQ(myManager->sortCriterion(name), VDPhotoListManager::SORT_BY_FILE_NAME);
        EXPECT_TRUE(myManager->isSortedByFileName(name) && myManager->isSorted(name));
    }
    const QString list = QStringLiteral("SourceList");
    VDPhotoListManager *manager = myManager;
    for (const Order &order : ourOrders) {
        SCOPED_TRACE(order.criterion);
        (manager->*order.sort)(list);
        EXPECT_EQ(manager->sortCriterion(list), order.criterion);
        EXPECT_TRUE(manager->isSorted(list));
        for (const Order &other : ourOrders)
            EXPECT_EQ((manager->*other.test)(list), other.criterion == order.criterion);
    }

    // A list of another name comes and goes; names without a list answer nothing.
    myManager->createList(QStringLiteral("Extra"));
    EXPECT_EQ(myManager->sortCriterion(QStringLiteral("Extra")), VDPhotoListManager::SORT_BY_FILE_NAME);
    myManager->deleteList(QStringLiteral("Extra"));
    EXPECT_EQ(myManager->photoList(QStringLiteral("Extra")), nullptr);
    EXPECT_EQ(myManager->sortCriterion(QStringLiteral("Extra")), VDPhotoListManager::SORT_NONE);
    EXPECT_FALSE(myManager->isSorted(QStringLiteral("Extra")));
    myManager->sortByFileName(QStringLiteral("Extra"));
    myManager->reloadList(QStringLiteral("Extra"));
}

// File names: folder first, digits by value, upper case before lower case.
TEST_F(VDPhotoListManagerTest, FileNameOrders)
{
    photos({QStringLiteral("a2.jpg"), QStringLiteral("a10.jpg"), QStringLiteral("a1.jpg"), QStringLiteral("B.jpg")});
    myManager->reloadList(ourMain);
    EXPECT_EQ(mainNames(), (QStringList {"B.jpg", "a1.jpg", "a2.jpg", "a10.jpg"}));
    EXPECT_EQ(nameOf(myManager->photoList(ourMain)->currentPhoto()), QStringLiteral("B.jpg"));
    myManager->sortByDecreasingFileName();
    EXPECT_EQ(mainNames(), (QStringList {"a10.jpg", "a2.jpg", "a1.jpg", "B.jpg"}));
    EXPECT_EQ(nameOf(myManager->photoList(ourMain)->currentPhoto()), QStringLiteral("a10.jpg"));

    // doNotSort keeps the present order, also through a recomputation.
    myManager->doNotSort();
    EXPECT_EQ(myManager->sortCriterion(ourMain), VDPhotoListManager::SORT_NONE);
    EXPECT_FALSE(myManager->isSorted());
    myManager->reloadList(ourMain);
    EXPECT_EQ(mainNames(), (QStringList {"a10.jpg", "a2.jpg", "a1.jpg", "B.jpg"}));

    EXPECT_EQ(decomposeFilename(QFileInfo(QStringLiteral("/x/IMG_0042.JPG"))), qMakePair(QStringLiteral("img_"), 42));
    EXPECT_EQ(decomposeFilename(QFileInfo(QStringLiteral("holiday.jpg"))), qMakePair(QStringLiteral("holiday.jpg"), 0));
}

// Capture dates and ratings order the list; the first of the order becomes current.
TEST_F(VDPhotoListManagerTest, DateAndRatingOrders)
{
    const QList<const VDPhoto *> abc =
        photos({QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")});
    const QList<QDateTime> dates {QDateTime(QDate(2021, 3, 1), QTime(10, 0)), QDateTime(QDate(2023, 1, 1), QTime(9, 0)),
                                  QDateTime(QDate(2019, 7, 4), QTime(8, 0))};
    const QList<int> ratings {5, 1, 3};
    for (int i = 0; i < abc.size(); ++i) {
        collection()->metaData(abc.at(i))->setDateTimeOriginal(dates.at(i));
        collection()->metaData(abc.at(i))->setAdobePhotoRating(ratings.at(i));
    }
    myManager->reloadList(ourMain);
    myManager->sortByDecreasingDateTimeOriginal();
    EXPECT_EQ(mainNames(), (QStringList {"b.jpg", "a.jpg", "c.jpg"}));
    EXPECT_EQ(myManager->photoList(ourMain)->currentPhoto(), abc.at(1));
    myManager->sortByDateTimeOriginal();
    EXPECT_EQ(mainNames(), (QStringList {"c.jpg", "a.jpg", "b.jpg"}));
    myManager->sortByStarRating();
    EXPECT_EQ(mainNames(), (QStringList {"b.jpg", "c.jpg", "a.jpg"}));
    myManager->sortByDecreasingStarRating();
    EXPECT_EQ(mainNames(), (QStringList {"a.jpg", "c.jpg", "b.jpg"}));
    EXPECT_EQ(myManager->photoList(ourMain)->currentPhoto(), abc.at(0));
}

// A recomputation announces the list, the current photo and the index once each; an
// unchanged set keeps an unsorted list's order and current photo, and a sorted list keeps
// the photo asked for.
TEST_F(VDPhotoListManagerTest, RecomputingAnnouncesOnce)
{
    const QList<const VDPhoto *> abc =
        photos({QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")});
    VDPhotoList *list = myManager->photoList(ourMain);
    VDListRecorder recorder(*list);
    myManager->reloadList(ourMain, abc.at(1));
    EXPECT_EQ(recorder.take(), (QStringList {"list", "current(b.jpg)", "index(2,3)"}));

    myManager->doNotSort();
    list->setPhotos({abc.at(2), abc.at(0), abc.at(1)}, abc.at(0));
    recorder.take();
    myManager->reloadList(ourMain);
    EXPECT_EQ(recorder.take(), (QStringList {"list", "current(a.jpg)", "index(2,3)"}));
    EXPECT_EQ(mainNames(), (QStringList {"c.jpg", "a.jpg", "b.jpg"}));

    // A new photo changes the set: the collection's order, the old current photo kept.
    photo(QStringLiteral("d.jpg"));
    myManager->reloadList(ourMain);
    EXPECT_EQ(recorder.take(), (QStringList {"list", "current(a.jpg)", "index(1,4)"}));
    EXPECT_EQ(mainNames(), (QStringList {"a.jpg", "b.jpg", "c.jpg", "d.jpg"}));
}

// A sorted recomputation that keeps the current photo never makes another one current on
// the way, so no other photo's save question comes up.
TEST_F(VDPhotoListManagerTest, SortedRecomputingKeepsTheCurrentPhotoWithoutPassingAnother)
{
    const QList<const VDPhoto *> abc =
        photos({QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")});
    VDPhotoList *list = myManager->photoList(ourMain);
    myManager->reloadList(ourMain, abc.at(2));
    ASSERT_EQ(list->currentPhoto(), abc.at(2));
    QList<const VDPhoto *> asked;
    VDPhotoList::setSaveQuestion([&asked](const VDPhoto *thePhoto, bool) {
        asked.append(thePhoto);
        return int(VDPhoto::NOTHING_SAVED);
    });
    for (const VDPhoto *keep : {abc.at(2), abc.at(1)}) {
        myManager->reloadList(ourMain, keep);
        EXPECT_EQ(list->currentPhoto(), keep);
    }
    VDPhotoList::setSaveQuestion(VDPhotoList::SaveQuestion());
    // Only the move from c to b asks, and it asks about c.
    EXPECT_EQ(asked, (QList<const VDPhoto *> {abc.at(2)}));
}

// The user query filters what the collection query chose.
TEST_F(VDPhotoListManagerTest, QueriesChooseThePhotos)
{
    photos({QStringLiteral("one/x.jpg"), QStringLiteral("one/y.jpg"), QStringLiteral("two/z.jpg")});
    VDMetaDataQuery folder = emptyQuery();
    folder.setDirectories({QDir(myTree.path(QStringLiteral("one")))});
    myManager->setImageCollectionQuery(ourMain, folder, false);
    EXPECT_TRUE(mainNames().isEmpty());
    myManager->reloadList(ourMain);
    EXPECT_EQ(mainNames(), (QStringList {"x.jpg", "y.jpg"}));
    VDMetaDataQuery fragment = emptyQuery();
    fragment.setFileName(QStringLiteral("y.jpg"));
    myManager->setUserQuery(ourMain, fragment);
    EXPECT_EQ(mainNames(), QStringList {"y.jpg"});
    EXPECT_EQ(myManager->imageCollectionQuery(ourMain).directories(), folder.directories());
}

// Editing mode shows only the edited photo's folder without the user filter; leaving
// restores both queries. Each step recomputes twice.
TEST_F(VDPhotoListManagerTest, ImageEditingModeRestoresTheQueries)
{
    const QList<const VDPhoto *> photosInFolders = photos({QStringLiteral("one/x.jpg"), QStringLiteral("one/y.jpg"),
                                                           QStringLiteral("two/z.jpg"), QStringLiteral("two/w.jpg")});
    VDMetaDataQuery folders = emptyQuery();
    folders.setDirectories({QDir(myTree.path(QStringLiteral("one"))), QDir(myTree.path(QStringLiteral("two")))});
    myManager->setImageCollectionQuery(ourMain, folders, false);
    VDMetaDataQuery fragment = emptyQuery();
    fragment.setFileName(QStringLiteral("x.jpg"));
    myManager->setUserQuery(ourMain, fragment);
    EXPECT_EQ(mainNames(), QStringList {"x.jpg"});

    QSignalSpy recomputed(myManager->photoList(ourMain), &VDPhotoList::listChanged);
    myManager->enterImageEditingMode(photosInFolders.at(2)->fileInfo().absoluteFilePath());
    EXPECT_EQ(recomputed.size(), 2);
    EXPECT_EQ(mainNames(), (QStringList {"w.jpg", "z.jpg"}));
    myManager->leaveImageEditingMode();
    EXPECT_EQ(recomputed.size(), 4);
    EXPECT_EQ(mainNames(), QStringList {"x.jpg"});
    EXPECT_EQ(myManager->imageCollectionQuery(ourMain).directories(), folders.directories());
}

// The manager is the collection's lists: its current photo is the main list's, and a photo
// the collection drops leaves every list.
TEST_F(VDPhotoListManagerTest, CollectionSeesTheLists)
{
    const QList<const VDPhoto *> abc =
        photos({QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")});
    for (const QString &name : ourNames)
        myManager->reloadList(name, abc.at(1));
    VDPhotoListsLink *lists = collection()->photoLists();
    EXPECT_EQ(lists->currentPhoto(), abc.at(1));
    EXPECT_EQ(lists->photoList(QStringLiteral("TargetList")), abc);
    EXPECT_TRUE(lists->photoList(QStringLiteral("NoSuchList")).isEmpty());
    collection()->removePhoto(abc.at(1), false);
    for (const QString &name : ourNames) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(namesOf(myManager->photoList(name)->photoList()), (QStringList {"a.jpg", "c.jpg"}));
        EXPECT_EQ(nameOf(myManager->photoList(name)->currentPhoto()), QStringLiteral("a.jpg"));
    }
}

// The host's ShowNewImage in edit mode reaches the main list (in a fresh process, where the
// manager sets the link's entry first).
TEST_F(VDPhotoListManagerTest, HostEntersImageEditingMode)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const QList<const VDPhoto *> photosInFolders =
        photos({QStringLiteral("one/x.jpg"), QStringLiteral("two/z.jpg"), QStringLiteral("two/w.jpg")});
    myManager->reloadList(ourMain);
    EXPECT_EQ(mainNames().size(), 3);
    const QString path = photosInFolders.at(1)->fileInfo().absoluteFilePath();
    VDCommunicationWithVKH::instance()->handleVKHMessages(
        QStringLiteral("<BeginShowNewImage><BeginAreaID>2<EndAreaID><BeginImagePath>%1<EndImagePath>"
                       "<BeginMarkForOrderMode>EDIT_IMAGE<EndMarkForOrderMode><EndShowNewImage>")
            .arg(path));
    EXPECT_EQ(mainNames(), (QStringList {"w.jpg", "z.jpg"}));
}

} // namespace

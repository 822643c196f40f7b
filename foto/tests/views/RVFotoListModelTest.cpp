/*
 * Exercises the photo list model through its public calls and the signals it sends. Photos enter
 * by insertion or as a whole list, are sorted where an order is set, and appear as rows with three
 * columns. Signal spies count what each call reports, so changes to the number of resets or count
 * signals break these tests even if the rows stay right. Cache and change notifications are
 * checked too, since a refresh drops loaded thumbnails and a new bitmap has to reach its row.
 */
#include "foto/views/RVFotoListModel.h"

#include "foto/notification/RVFotoChangeDispatcher.h"
#include "foto/tests/sources/RVFakeFotoSource.h"
#include "foto/tests/views/RVFotoViewsFixture.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSignalSpy>

#include <memory>

namespace {

class RVFotoListModelTest : public RVFotoViewsFixture
{
protected:
    // GoogleTest builds a new fixture for each test, so the model starts empty and unsorted every
    // time.
    RVFotoListModel myModel;
};

// Reduces photos to bare file names, so expected orders can be written without the folder of the
// test tree.
QStringList names(const RVFotoList &theFotos)
{
    QStringList result;
    for (const RVFoto &foto : theFotos)
        result << QFileInfo(foto.url().toLocalFile()).fileName();
    return result;
}

TEST_F(RVFotoListModelTest, EmptyModelHeadersAndFlags)
{
    EXPECT_EQ(myModel.rowCount(), 0);
    EXPECT_EQ(myModel.columnCount(), 3);
    // Unknown photos and rows outside the list give invalid results instead of an error, and
    // data() copes with the invalid index that index(0, 0) yields on an empty model.
    EXPECT_FALSE(myModel.modelIndex(fotoAt("/nowhere/a.jpg")).isValid());
    EXPECT_FALSE(myModel.foto(0).isValid());
    EXPECT_FALSE(myModel.data(myModel.index(0, 0), Qt::DisplayRole).isValid());
    EXPECT_EQ(myModel.autoSortOption(), RVFotoSortOption(0));
    EXPECT_EQ(myModel.rotation(), 0);

    EXPECT_EQ(myModel.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Datei"));
    EXPECT_EQ(myModel.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Aufnahmezeitpunkt"));
    EXPECT_EQ(myModel.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Bewertung"));
    // The last valid section is 2. Vertical headers and roles other than the default display role
    // have no text.
    EXPECT_FALSE(myModel.headerData(3, Qt::Horizontal).isValid());
    EXPECT_FALSE(myModel.headerData(0, Qt::Vertical).isValid());
    EXPECT_FALSE(myModel.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());

    myModel.insert(fotoAt("/nowhere/a.jpg"));
    const Qt::ItemFlags flags = myModel.flags(myModel.index(0, 0));
    EXPECT_TRUE(flags & Qt::ItemIsDragEnabled);
    EXPECT_TRUE(flags & Qt::ItemIsDropEnabled);
    EXPECT_TRUE(flags & Qt::ItemIsSelectable);
    // The model is a flat list, so a valid index used as parent has no rows below it.
    EXPECT_EQ(myModel.rowCount(myModel.index(0, 0)), 0);

    // Removing anything reports the count and resets, also from an empty model.
    myModel.removeFotos(myModel.fotos());
    // The spies are attached after the list was emptied, so they see only the next call, which
    // removes a photo the model does not hold.
    QSignalSpy counts(&myModel, &RVFotoListModelAbstract::countImagesChanged);
    QSignalSpy content(&myModel, &RVFotoListModelAbstract::modelHasContent);
    QSignalSpy resets(&myModel, &QAbstractItemModel::modelReset);
    myModel.removeFotos(RVFotoList(fotoAt("/nowhere/b.jpg")));
    ASSERT_EQ(counts.size(), 1);
    EXPECT_EQ(counts.at(0), (QList<QVariant> {0, 0}));
    EXPECT_EQ(rvFirstArguments<bool>(content), QList<bool> {false});
    EXPECT_EQ(resets.size(), 1);
}

// Duplicates, count signals on every wrap-up, two resets and one sortingFinished per insertion.
TEST_F(RVFotoListModelTest, InsertAndInsertUnique)
{
    const RVFoto a = fotoAt("/list/a.jpg");
    const RVFoto b = fotoAt("/list/b.jpg");
    QSignalSpy counts(&myModel, &RVFotoListModelAbstract::countImagesChanged);
    QSignalSpy content(&myModel, &RVFotoListModelAbstract::modelHasContent);
    QSignalSpy resets(&myModel, &QAbstractItemModel::modelReset);
    QSignalSpy sorted(&myModel, &RVFotoListModel::sortingFinished);

    myModel.insert(a);
    myModel.insert(a);
    EXPECT_EQ(myModel.rowCount(), 2);
    EXPECT_EQ(myModel.modelIndex(a), myModel.index(0, 0));
    // The photo is already there, so this call adds no row and sends no signal: five insertion
    // calls lead to only four count signals below.
    myModel.insertUnique(a);
    // Each photo is compared with the rows present before the call. The a is left out, but both b
    // go in, because a repetition within the new list is not noticed.
    myModel.insertUnique(RVFotoList(QList<RVFoto> {a, b, b}));
    EXPECT_EQ(myModel.fotos(), RVFotoList(QList<RVFoto> {a, a, b, b}));
    // Nothing is added this time, yet a list insertion still reports, resets and sends
    // sortingFinished.
    myModel.insertUnique(RVFotoList(QList<RVFoto> {a, b}));
    EXPECT_EQ(myModel.rowCount(), 4);

    EXPECT_EQ(counts.size(), 4);
    EXPECT_EQ(counts.at(0), (QList<QVariant> {1, 0}));
    // The first number is the row count. The second rises from 2 to 4 with the last insertion, in
    // which both photos were turned away.
    EXPECT_EQ(counts.at(2), (QList<QVariant> {4, 2}));
    EXPECT_EQ(counts.at(3), (QList<QVariant> {4, 4}));
    EXPECT_EQ(rvFirstArguments<bool>(content), (QList<bool> {true, true, true, true}));
    EXPECT_EQ(resets.size(), 8);
    EXPECT_EQ(sorted.size(), 4);

    // The selection's photos in row order, each once; invalid indexes are left out.
    const QList<QModelIndex> picked {myModel.index(3, 0), myModel.index(0, 0), myModel.index(1, 0), QModelIndex()};
    // The picked rows 3, 0 and 1 hold b, a and a, which makes two different photos.
    EXPECT_EQ(myModel.createFotoSet(picked).size(), 2);
    // Row 2 was not picked but is returned, because the selection is taken by photo: every row
    // that shows a picked photo counts. Picking row 2 alone likewise gives b twice.
    EXPECT_EQ(myModel.fotos(picked), RVFotoList(QList<RVFoto> {a, a, b, b}));
    EXPECT_EQ(myModel.fotos(QList<QModelIndex> {myModel.index(2, 0)}), RVFotoList(QList<RVFoto> {b, b}));

    // A photo in two rows is one change of its first row.
    QSignalSpy changes(&myModel, &QAbstractItemModel::dataChanged);
    // The event is raised in this thread and arrives before the call returns, so no event loop has
    // to run before the spy is read.
    RVFotoChangeDispatcher::instance()->dispatchNewAvailableBitmap(b, FOTO_CACHE_SIZE_THUMB);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.at(0).at(0).toModelIndex(), myModel.index(2, 0));

    // Removal also goes by photo and takes out both rows of a. Rows 0 and 1 remain, so 2 is just
    // past the end.
    myModel.removeFotos(RVFotoList(a));
    EXPECT_EQ(myModel.fotos(), RVFotoList(QList<RVFoto> {b, b}));
    EXPECT_FALSE(myModel.foto(2).isValid());
    EXPECT_FALSE(myModel.foto(-1).isValid());
}

TEST_F(RVFotoListModelTest, SortOrders)
{
    const QDateTime early(QDate(2011, 3, 1), QTime(9, 0));
    const QDateTime late(QDate(2019, 8, 2), QTime(18, 30));
    // Dates and ratings are chosen to collide: two photos per date and two with rating 2, so the
    // name has to decide within each pair.
    const RVFotoList fotos {QList<RVFoto> {camera("a10.jpg", early, 2), camera("B1.jpg", late, 5),
                                           camera("a2.jpg", late, 2), camera("c3.jpg", early, 0)}};
    // The folders "Zweig" and "ast" differ in the case of their first letter. By character code Z
    // would come before a; ignoring case, ast comes first, and so a9.png precedes a1.png.
    const RVFoto otherFolder = picture(QStringLiteral("Zweig/a1.png"));
    const RVFoto lowerFolder = picture(QStringLiteral("ast/a9.png"));

    struct Case
    {
        const char *what;
        void (RVFotoListModel::*sort)();
        QStringList expected;
    };
    // Digits in names are compared as numbers, so a2 precedes a10. By date, a10 and c3 share the
    // early day and a2 and B1 the late one. By rating the order is 5, 2, 2, 0, and a2 again goes
    // before a10 within the tie.
    const Case cases[] = {
        {"name: a2 before a10, folders by path ignoring case",
         &RVFotoListModel::sortByName,
         {"a2.jpg", "a10.jpg", "B1.jpg", "c3.jpg", "a9.png", "a1.png"}},
        {"date: earlier first, ties by name", &RVFotoListModel::sortByDate, {"a10.jpg", "c3.jpg", "a2.jpg", "B1.jpg"}},
        {"rating: higher first, ties by name",
         &RVFotoListModel::sortByRating,
         {"B1.jpg", "a2.jpg", "a10.jpg", "c3.jpg"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        RVFotoListModel model;
        // A copy, because the two photos from other folders join only the sort by name.
        RVFotoList all = fotos;
        if (c.sort == &RVFotoListModel::sortByName)
            all << otherFolder << lowerFolder;
        model.insert(all);
        QSignalSpy sorted(&model, &RVFotoListModel::sortingFinished);
        (model.*c.sort)();
        (model.*c.sort)();
        // The sort runs twice but reports once: asking again for the order already in force does
        // nothing.
        EXPECT_EQ(sorted.size(), 1);
        EXPECT_EQ(names(model.fotos()), c.expected);
    }

    // The order holds for later insertions; unsorted, a new photo goes to the end.
    RVFotoListModel byDate;
    byDate.insert(fotos);
    // The option is set after the first insertion, so it has to sort the rows already there and
    // also place the later photo, which is three years older than the earliest, in row 0.
    byDate.setAutoSortOption(SORT_BY_DATE);
    const RVFoto earliest = camera("z9.jpg", early.addYears(-3), 1);
    byDate.insert(earliest);
    EXPECT_EQ(byDate.foto(0), earliest);
    RVFotoListModel unsorted;
    unsorted.insert(fotos);
    unsorted.insert(earliest);
    // Four photos were there before, so row 4 is the end of the list.
    EXPECT_EQ(unsorted.foto(4), earliest);

    // Option 0 keeps the order, but still reports and resets.
    QSignalSpy sorted(&unsorted, &RVFotoListModel::sortingFinished);
    QSignalSpy resets(&unsorted, &QAbstractItemModel::modelReset);
    unsorted.sortBy(RVFotoSortOption(0));
    EXPECT_EQ(sorted.size(), 1);
    EXPECT_EQ(resets.size(), 1);
    EXPECT_EQ(unsorted.foto(4), earliest);
}

TEST_F(RVFotoListModelTest, ItemDataAndToolTips)
{
    const QDateTime taken(QDate(2016, 6, 12), QTime(14, 5, 9));
    const RVFoto file = camera("urlaub.jpg", taken, 4);
    // A photo from a source other than the file system, needed for the tool tip without a file
    // name.
    const RVFoto online = RVFakeFotoSource::instance().foto(QStringLiteral("tooltip"));
    myModel.insert(RVFotoList(QList<RVFoto> {file, online}));
    const QSize size = RVFotoAccess::preferredSize(file);
    // The expected tool tips contain this size, so an invalid one has to stop the test here.
    ASSERT_TRUE(size.isValid());

    EXPECT_EQ(myModel.data(myModel.index(0, 0)).toString(), file.description());
    EXPECT_EQ(myModel.data(myModel.index(0, 1)).toDateTime(), taken);
    EXPECT_EQ(myModel.data(myModel.index(0, 2)).toInt(), 4);
    // Only column 0 carries the picture. The type alone is checked, not what the picture shows.
    EXPECT_EQ(myModel.data(myModel.index(0, 0), Qt::DecorationRole).userType(), int(QMetaType::QImage));
    EXPECT_FALSE(myModel.data(myModel.index(0, 1), Qt::DecorationRole).isValid());
    EXPECT_FALSE(myModel.data(myModel.index(0, 0), Qt::EditRole).isValid());

    const QString fileTip = QStringLiteral("Dateiname: urlaub.jpg\nAbmessungen: %1 x %2\nAufgenommen am: %3")
                                .arg(size.width())
                                .arg(size.height())
                                .arg(QLocale::system().toString(taken, QLocale::ShortFormat));
    // Asked for in column 2, and for the online photo in column 1: the tool tip belongs to the row
    // and is the same in whichever of these columns the mouse rests.
    EXPECT_EQ(myModel.data(myModel.index(0, 2), Qt::ToolTipRole).toString(), fileTip);
    // An online photo has no file name, and this one no capture time.
    const QSize onlineSize = RVFotoAccess::preferredSize(online);
    // Lines without a value are left out entirely, so only the dimensions remain, with no empty
    // label or line break.
    const QString onlineTip = QStringLiteral("Abmessungen: %1 x %2").arg(onlineSize.width()).arg(onlineSize.height());
    EXPECT_EQ(myModel.toolTip(online), onlineTip);
    EXPECT_EQ(myModel.data(myModel.index(1, 1), Qt::ToolTipRole).toString(), onlineTip);
}

// pleaseRefresh reloads the rows; the flag survives setFotoList and is spent on the next list insertion.
TEST_F(RVFotoListModelTest, RefreshInvalidatesTheNextInsertedListOnce)
{
    const RVFoto a = picture(QStringLiteral("a.png"));
    const RVFoto b = picture(QStringLiteral("b.png"));
    const RVFoto c = picture(QStringLiteral("c.png"));
    myModel.insert(RVFotoList(a));
    // The thumbnail has to be in the cache first, otherwise its absence after the refresh would
    // prove nothing.
    loadThumbnail(a);
    ASSERT_TRUE(isCached(a));
    myModel.pleaseRefresh();
    EXPECT_FALSE(isCached(a));

    // Loads still under way could change the cache between the steps, so they are waited for
    // before the next one is prepared.
    waitForLoads();
    loadThumbnail(a);
    // The thumbnail survives, so replacing the list neither reloads the photos nor uses up the
    // flag set by the refresh.
    myModel.setFotoList(RVFotoList(a));
    EXPECT_TRUE(isCached(a));

    loadThumbnail(b);
    myModel.insert(b);
    EXPECT_TRUE(isCached(b)) << "a single photo leaves the flag";
    myModel.removeFotos(RVFotoList(b));
    // The same photo as before, now passed as a list: this form drops its thumbnail and spends the
    // flag. The overload therefore matters, not the number of photos.
    myModel.insert(RVFotoList(b));
    EXPECT_FALSE(isCached(b));

    waitForLoads();
    loadThumbnail(c);
    // With the flag spent, a further list insertion leaves the cached thumbnail alone.
    myModel.insert(RVFotoList(c));
    EXPECT_TRUE(isCached(c));
}

TEST_F(RVFotoListModelTest, PassesTheModelTester)
{
    // The tester is attached before the first change, so it watches all following calls. In Fatal
    // mode an inconsistency ends the program instead of being counted as a failed expectation.
    QAbstractItemModelTester tester(&myModel, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const RVFoto a = picture(QStringLiteral("a2.png"));
    const RVFoto b = picture(QStringLiteral("a10.png"));
    const RVFoto c = picture(QStringLiteral("B1.png"));
    myModel.insert(RVFotoList(QList<RVFoto> {b, a}));
    myModel.insert(c);
    // Both photos are already present, which puts the case of an insertion without new rows under
    // the tester's eye.
    myModel.insertUnique(RVFotoList(QList<RVFoto> {a, c}));
    myModel.sortByName();
    myModel.sortByRating();
    myModel.setRotation(90);
    myModel.removeFotos(RVFotoList(QList<RVFoto> {a, b, c}));
    myModel.setFotoList(RVFotoList(QList<RVFoto> {c, a}));
    myModel.setFotoList(RVFotoList());
    // The photo was in the list before, but the model has been emptied since. Uniqueness refers to
    // the present rows only, so it is accepted again.
    myModel.insertUnique(a);
    EXPECT_EQ(myModel.rowCount(), 1);
    // The rotation belongs to the model and not to its content, so removing and replacing the
    // photos leaves it at 90.
    EXPECT_EQ(myModel.rotation(), 90);
}

TEST_F(RVFotoListModelTest, VideosAreTheRowsOfVideoFormat)
{
    // The test writes neither file, so a photo has to be recognised as a video from its path,
    // without opening it.
    const RVFoto still = fotoAt("/list/still.jpg");
    const RVFoto clip = fotoAt("/list/clip.mp4");
    myModel.insert(RVFotoList(QList<RVFoto> {clip, still}));
    EXPECT_EQ(myModel.videos(), RVFotoList(clip));
}

} // namespace

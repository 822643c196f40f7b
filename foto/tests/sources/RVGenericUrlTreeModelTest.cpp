/*
 * Builds album pools by hand, lets the factory turn them into tree models and compares the trees
 * as text. poolOf() links a flat list of albums into a pool, dump() writes a model as nested
 * brackets, and preOrder() lists its indexes from top to bottom. Further tests cover rebuilding a
 * model in place, albums that refer to each other in a circle, chains deeper than the bound, and
 * the model's own item helpers. The last one paints the tree in a real view and looks at the
 * pixels.
 */
#include "foto/sources/RVGenericUrlTreeModel.h"

#include "foto/sources/RVGenericUrlTreeModelFactory.h"
#include "foto/tests/sources/RVFakeFotoSource.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVStagedResources.h"

#include <QAbstractItemModelTester>
#include <QMimeData>
#include <QSignalSpy>
#include <QTreeView>

#include <gtest/gtest.h>
#include <memory>

namespace {

const QString SERVICE = QStringLiteral("treesvc");

RVExternalService service()
{
    return RVExternalService(SERVICE, QStringLiteral("Baumdienst"), QStringLiteral("Fotos im Baum"), QUrl(), QUrl(),
                             QIcon(), QImage());
}

RVExternalId idOf(const QString &theKind, const QString &theId)
{
    return RVExternalId(SERVICE, theKind, theId);
}

/// An album of kind theType; a kid names theParent, which lists it.
struct Album
{
    QString id;
    QString name;
    int type;
    QString parent;
};

// Works in two passes, so that an album may name a parent that stands later in the list. Each
// parent must be in the list, as operator[] would otherwise insert an empty album under that id.
RVExternalAlbumPool poolOf(const QList<Album> &theAlbums)
{
    QHash<QString, RVExternalAlbum> albums;
    for (const Album &a : theAlbums)
        albums.insert(a.id, RVExternalAlbum(idOf("album", a.id), a.name, {}, a.type));
    for (const Album &a : theAlbums) {
        if (a.parent.isEmpty())
            continue;
        albums[a.id].setParentAlbum(idOf("album", a.parent));
        albums[a.parent].addKid(idOf("album", a.id));
    }
    RVExternalAlbumPool pool;
    // The hash hands out the albums in no fixed order, so the order in the expected trees has to
    // come from the factory. Strand is listed before Berge, for instance, yet the tree shows Berge
    // first.
    for (const RVExternalAlbum &album : albums)
        pool.add(album);
    return pool;
}

/// "label[child,child]" below theParent, depth first.
QString dump(const QAbstractItemModel &theModel, const QModelIndex &theParent = QModelIndex())
{
    QStringList children;
    for (int row = 0; row < theModel.rowCount(theParent); ++row) {
        const QModelIndex index = theModel.index(row, 0, theParent);
        const QString below = dump(theModel, index);
        // A leaf is written without brackets, so counting '[' in a dump counts the items that have
        // children.
        children << index.data().toString() + (below.isEmpty() ? QString() : '[' + below + ']');
    }
    return children.join(',');
}

// Puts an item before its children, which is the order in which an expanded view shows the rows.
QList<QModelIndex> preOrder(const QAbstractItemModel &theModel, const QModelIndex &theParent = QModelIndex())
{
    QList<QModelIndex> indexes;
    for (int row = 0; row < theModel.rowCount(theParent); ++row) {
        indexes << theModel.index(row, 0, theParent);
        indexes << preOrder(theModel, indexes.last());
    }
    return indexes;
}

// Ten albums. Those of type 1 end up below Alben, 2 below Gesichter, 8 below Aufnahmezeitpunkt,
// 512 below Freunde and 1024 below Ordner; the month of type 4 hangs below its year. With the root
// and the six branches the tree has 17 items.
const QList<Album> EVERY_KIND = {
    {"u", "Urlaub", 1, ""},           {"s", "Strand", 1, "u"}, {"b", "Berge", 1, "u"},
    {"a", "Arbeit", 1, ""},           {"p", "Paula", 2, ""},   {"y", "2013", 8, ""},
    {"m", "2013-02", 4, "y"},         {"f", "Fritz", 512, ""}, {"o", "Ordner 1", 1024, ""},
    {"o2", "Unterordner", 1024, "o"},
};

} // namespace

TEST(RVGenericUrlTreeModelFactoryTest, BranchesFollowTheKindsOfAlbums)
{
    // Branches without albums are left out. A month that names no year gives a bare Mediathek and
    // is not shown itself.
    const struct
    {
        const char *name;
        QList<Album> albums;
        QString tree;
    } cases[] = {
        {"empty", {}, "Baumdienst"},
        {"regular only",
         {{"u", "Urlaub", 1, ""}, {"s", "Strand", 1, "u"}, {"a", "Arbeit", 1, ""}},
         "Baumdienst[Alben[Arbeit,Urlaub[Strand]]]"},
        {"one month", {{"m", "2013-02", 4, ""}}, "Baumdienst[Mediathek]"},
        {"persons, years, friends, folders",
         {{"p", "Paula", 2, ""}, {"y", "2013", 8, ""}, {"f", "Fritz", 512, ""}, {"o", "Ordner 1", 1024, ""}},
         "Baumdienst[Mediathek[Gesichter[Paula],Aufnahmezeitpunkt[2013]],Freunde[Fritz],Ordner[Ordner 1]]"},
        {"every kind", EVERY_KIND,
         "Baumdienst[Mediathek[Gesichter[Paula],Aufnahmezeitpunkt[2013[2013-02]]],Alben[Arbeit,Urlaub[Berge,"
         "Strand]],Freunde[Fritz],Ordner[Ordner 1[Unterordner]]]"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<RVGenericUrlTreeModel> model(
            RVGenericUrlTreeModelFactory(service(), poolOf(c.albums)).treeModel());
        EXPECT_EQ(dump(*model), c.tree);
        // The model has no QObject parent that would delete it too, so the unique_ptr is its sole
        // owner.
        EXPECT_EQ(model->parent(), nullptr);
    }
}

TEST(RVGenericUrlTreeModelFactoryTest, ItemsCarryTheirUrls)
{
    const RVGenericUrlTreeModelFactory factory(service(), poolOf(EVERY_KIND));
    const std::unique_ptr<RVGenericUrlTreeModel> model(factory.treeModel());
    const QModelIndex root = model->index(0, 0);
    EXPECT_EQ(factory.rootUrl(), QUrl("treesvc:root"));
    EXPECT_EQ(model->findIndexOf(factory.rootUrl()), root);
    EXPECT_EQ(factory.findRootIndex(model.get()), root);
    EXPECT_EQ(root.data(RVGenericUrlTreeModel::ourRootRole).toInt(), 2);
    EXPECT_EQ(root.data(Qt::ToolTipRole).toString(), "Fotos im Baum");

    QStringList urls;
    for (const QModelIndex &index : preOrder(*model)) {
        urls << index.data(RVGenericUrlTreeModel::ourUrlRole).toUrl().toString();
        // Looking up an item's URL must lead back to the same item, which works only while no two
        // items share a URL.
        EXPECT_EQ(model->findIndexOf(index.data(RVGenericUrlTreeModel::ourUrlRole).toUrl()), index);
        if (index != root) {
            EXPECT_FALSE(index.data(RVGenericUrlTreeModel::ourRootRole).isValid());
            EXPECT_FALSE(index.data(Qt::DecorationRole).value<QIcon>().isNull());
        }
    }
    EXPECT_EQ(
        urls,
        QStringList({"treesvc:root", "treesvc:mediathek", "treesvc:mediathek-faces", "treesvc:album#p",
                     "treesvc:mediathek-months", "treesvc:album#y", "treesvc:album#m", "treesvc:albums",
                     "treesvc:album#a", "treesvc:album#u", "treesvc:album#b", "treesvc:album#s", "treesvc:freunde",
                     "treesvc:album#f", "treesvc:ordner", "treesvc:album#o", "treesvc:album#o2"}));
    EXPECT_FALSE(model->findIndexOf(QUrl("treesvc:album#none")).isValid());

    const QModelIndex strand = model->findIndexOf(idOf("album", "s").toUrl());
    const QModelIndex arbeit = model->findIndexOf(idOf("album", "a").toUrl());
    // The caller owns the returned data. The URLs follow the order of the indexes passed in, not
    // that of the tree, where Arbeit stands above Strand.
    const std::unique_ptr<QMimeData> data(model->mimeData({strand, arbeit}));
    EXPECT_EQ(data->urls(), (QList<QUrl> {idOf("album", "s").toUrl(), idOf("album", "a").toUrl()}));

    EXPECT_EQ(factory.possibleChildType(RVExternalAlbumType::Month), RVExternalAlbumType::None);
    EXPECT_EQ(factory.possibleChildType(RVExternalAlbumType::Year), RVExternalAlbumType::Month);
    EXPECT_EQ(factory.possibleChildType(RVExternalAlbumType::Friend), RVExternalAlbumType::Friend);
}

TEST(RVGenericUrlTreeModelFactoryTest, RebuildsKeepTheRootAndPassTheModelTester)
{
    const std::unique_ptr<RVGenericUrlTreeModel> model(RVGenericUrlTreeModelFactory(service(), poolOf({})).treeModel());
    // In Warning mode the tester logs a broken model rule instead of aborting, so the capture has
    // to stay empty through the rebuilds below.
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::Warning);
    RVMessageCapture capture;
    const QPersistentModelIndex root = model->index(0, 0);
    // The tree grows from the bare root, shrinks to one album, loses that as well and grows again,
    // all in the same model.
    for (const QList<Album> &albums : {EVERY_KIND, QList<Album> {{"u", "Urlaub", 1, ""}}, QList<Album> {}, EVERY_KIND})
        RVGenericUrlTreeModelFactory(service(), poolOf(albums)).updateTreeModel(model.get());
    EXPECT_TRUE(capture.messages().isEmpty()) << capture.messages().join('\n').toStdString();
    EXPECT_EQ(model->rowCount(), 1);
    EXPECT_EQ(model->index(0, 0).data(RVGenericUrlTreeModel::ourUrlRole).toUrl(), QUrl("treesvc:root"));
    // Ten items have children in the full tree: the root, Mediathek, Gesichter, Aufnahmezeitpunkt,
    // 2013, Alben, Urlaub, Freunde, Ordner and Ordner 1.
    EXPECT_EQ(dump(*model).count('['), 10);

    // A model that lacks the factory's root item is left as it was.
    RVGenericUrlTreeModel foreign;
    foreign.appendRow(new QStandardItem("anders"));
    RVGenericUrlTreeModelFactory(service(), poolOf(EVERY_KIND)).updateTreeModel(&foreign);
    EXPECT_EQ(dump(foreign), "anders");
}

// Albums come from online services: two may name each other as parent and kid.
TEST(RVGenericUrlTreeModelFactoryTest, AlbumsThatNameEachOtherEndTheWalk)
{
    RVExternalAlbum a(idOf("album", "a"), "A", {idOf("album", "b")}, 1);
    // B lists itself as well as A, so the walk meets both a circle of two and a circle of one.
    RVExternalAlbum b(idOf("album", "b"), "B", {idOf("album", "a"), idOf("album", "b")}, 1);
    a.setParentAlbum(b.id());
    b.setParentAlbum(a.id());
    RVExternalAlbumPool pool;
    pool.add(a);
    pool.add(b);
    pool.add(RVExternalAlbum(idOf("album", "t"), "T", {idOf("album", "a")}, 1));
    const RVGenericUrlTreeModelFactory factory(service(), pool);

    RVMessageCapture capture;
    const std::unique_ptr<RVGenericUrlTreeModel> model(factory.treeModel());
    // A and B each have a parent, so neither stands at the top, and T stays without children
    // although it lists A.
    EXPECT_EQ(dump(*model), "Baumdienst[Alben[T]]");
    QStandardItem *item = new QStandardItem("A");
    model->appendRow(item);
    // Starts the walk inside the circle: B is added below A, and the way back to A is refused with
    // one message.
    factory.addAlbumsToTree(item, a);
    EXPECT_EQ(dump(*model, model->indexFromItem(item)), "B");
    EXPECT_EQ(capture.count("invalid recursion to treesvc:album#a"), 1);
}

namespace {

/// A chain of theLength albums, "0" at the top, each the only kid of the one before.
RVExternalAlbumPool chainOf(int theLength)
{
    RVExternalAlbumPool pool;
    for (int i = 0; i < theLength; ++i) {
        // Both directions are set: in a chain of three, "1" has "0" as parent and "2" as kid. The
        // ends lack one link each.
        RVExternalAlbum album(idOf("album", QString::number(i)), QString::number(i), {}, 1);
        if (i + 1 < theLength)
            album.addKid(idOf("album", QString::number(i + 1)));
        if (i > 0)
            album.setParentAlbum(idOf("album", QString::number(i - 1)));
        pool.add(album);
    }
    return pool;
}

} // namespace

// A service may nest albums without end: the tree stops at the bound, with one warning and
// a message the source reports to the user, and a chain as long as the bound shows whole.
TEST(RVGenericUrlTreeModelFactoryTest, NestingStopsAtTheBoundAndIsReported)
{
    const int bound = RVGenericUrlTreeModelFactory::ourMaximumAlbumDepth;
    // One length fits exactly, one is too long by a single album, and at 200000 a walk that went
    // one call deeper per album would need as many nested calls.
    for (const int length : {bound, bound + 1, 200000}) {
        SCOPED_TRACE(length);
        const RVExternalAlbumPool pool = chainOf(length);
        const RVGenericUrlTreeModelFactory factory(service(), pool);
        RVMessageCapture capture;
        const std::unique_ptr<RVGenericUrlTreeModel> model(factory.treeModel());
        // Below the root item and the branch "Alben".
        QModelIndex deepest = model->index(0, 0, model->index(0, 0));
        int depth = 0;
        // Counts the albums on the way down. Each is named by its position from 0, so after 100
        // steps the last one is called "99".
        while (model->rowCount(deepest) > 0) {
            deepest = model->index(0, 0, deepest);
            ++depth;
        }
        const bool cut = length > bound;
        EXPECT_EQ(depth, qMin(length, bound));
        EXPECT_EQ(deepest.data().toString(), QString::number(depth - 1));
        EXPECT_EQ(capture.count("nested deeper than"), int(cut));
        // Read after treeModel(), whose walk is what meets the bound.
        EXPECT_EQ(factory.refusal().isEmpty(), !cut);

        RVFakeFotoSource &source = RVFakeFotoSource::instance();
        source.setAlbums(pool);
        // Made anew in each round, so it counts the errors of this update alone.
        QSignalSpy errors(&source, &RVExternalDatabase::errorOccured);
        source.updateTreeModel();
        ASSERT_EQ(errors.count(), int(cut));
        if (cut) {
            EXPECT_TRUE(source.errorHistory().events().last().message().contains("tiefer als 100 Ebenen"));
        }
        // The source is a shared instance, so it is emptied and its tree rebuilt before the next
        // length runs.
        source.clearAll();
        source.updateTreeModel();
    }
}

TEST(RVGenericUrlTreeModelTest, EditableSwitchAndItemHelpers)
{
    RVGenericUrlTreeModel model;
    EXPECT_TRUE(model.itemsEditable());
    auto *root = new QStandardItem("root");
    model.appendRow(root);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    RVMessageCapture capture;
    // Both spies start after the root was appended, so its insertion is not counted.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.addItems({new QStandardItem("a"), new QStandardItem("b")}, root);
    EXPECT_EQ(dump(model), "root[a,b]");
    EXPECT_TRUE(model.flags(model.index(0, 0, model.index(0, 0))).testFlag(Qt::ItemIsEditable));
    // Also affects items already in the model, and takes away the editable flag while leaving them
    // selectable.
    model.setItemsEditable(false);
    for (const QModelIndex &index : preOrder(model))
        EXPECT_FALSE(model.flags(index).testFlag(Qt::ItemIsEditable));
    EXPECT_TRUE(model.flags(model.index(0, 0)).testFlag(Qt::ItemIsSelectable));
    model.cleanItem(root);
    EXPECT_EQ(dump(model), "root");
    // One reset comes from addItems() and one from cleanItem(). Adding rows in bulk is reported as
    // a reset, never as single insertions.
    EXPECT_EQ(resets.count(), 2);
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_TRUE(capture.messages().isEmpty()) << capture.messages().join('\n').toStdString();
}

TEST(RVGenericUrlTreeModelTest, TreeViewShowsBranchesInOrderAndAlbumsBelowTheirParents)
{
    const std::unique_ptr<RVGenericUrlTreeModel> model(
        RVGenericUrlTreeModelFactory(service(), poolOf(EVERY_KIND)).treeModel());
    QTreeView view;
    view.setHeaderHidden(true);
    view.setModel(model.get());
    view.resize(320, 480);
    // Rows below a collapsed parent have no visual rectangle, so everything must be open before
    // the rectangles are checked.
    view.expandAll();
    view.show();
    QCoreApplication::processEvents();
    const QImage grab = view.viewport()->grab().toImage();
    ASSERT_FALSE(grab.isNull());
    EXPECT_TRUE(grab.save(RVStagedResources::screenshotPath(QStringLiteral("genericurltree.png"))));

    // The bottom right corner serves as background colour, which holds as long as the rows end
    // above it.
    const QRgb background = grab.pixel(grab.width() - 1, grab.height() - 1);
    int previousTop = -1;
    for (const QModelIndex &index : preOrder(*model)) {
        SCOPED_TRACE(index.data().toString().toStdString());
        const QRect rect = view.visualRect(index);
        ASSERT_TRUE(grab.rect().contains(rect)) << rect.top();
        EXPECT_GT(rect.top(), previousTop);
        previousTop = rect.top();
        if (index.parent().isValid()) {
            EXPECT_GT(rect.left(), view.visualRect(index.parent()).left());
        }
        int painted = 0;
        // Both bounds are inclusive, since QRect::bottom() and right() name the last row and
        // column inside the rectangle.
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                painted += grab.pixel(x, y) != background;
        // More than 20 pixels must differ from the background, so a row that has its place but was
        // not painted fails.
        EXPECT_GT(painted, 20);
    }
}

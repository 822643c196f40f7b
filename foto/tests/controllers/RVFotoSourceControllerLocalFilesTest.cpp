/*
 * Pins down how a controller for a local folder tree scores paths, finds the folder of a photo and
 * maps between nodes and model indexes. Scores are first checked on plain path strings, then on
 * real files in a temporary tree, because finding a containing folder needs a file that exists.
 * The last test repeats this with a folder differing in case, a linked folder and a locked one,
 * where the path as written decides and not its target.
 */
#include "foto/controllers/RVFotoSourceControllerLocalFiles.h"

#include "foto/sources/RVGenericFotoQuery.h"
#include "foto/sources/RVSortedFileSystemModel.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestEnvironment.h"

#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Goes through the path list constructor of RVFotoList to get a photo for a path, also for one
// that does not exist on disk.
RVFoto fotoAt(const QString &thePath)
{
    return RVFotoList(QStringList {thePath}).first();
}

} // namespace

TEST(RVFotoSourceControllerTest, FlagsTreeAndQueries)
{
    const RVFotoSourceControllerLocalFiles local(QStringLiteral("/"), QString(), nullptr);
    EXPECT_EQ(local.flags(), qint32(ShowsTree));
    // One shared bit is enough for hasFlag(): ShowsTree matches ShowsTree | NeedsLogin, whereas
    // ShowsFotoList | NeedsLogin has no bit in common with the flags.
    EXPECT_TRUE(local.hasFlag(ShowsTree | NeedsLogin));
    EXPECT_FALSE(local.hasFlag(ShowsFotoList | NeedsLogin));
    EXPECT_TRUE(local.isCurrentlyLoggedIn());

    RVFotoSourceControllerLocalFiles asked(QStringLiteral("/"), QString(), nullptr);
    RVMessageCapture capture;
    // A local folder has no query of its own: the call returns a null result and logs one message
    // naming the class.
    EXPECT_TRUE(asked.runQuery(RVGenericFotoQuery()).isNull());
    EXPECT_EQ(capture.count("RVFotoSourceControllerLocalFiles cannot do runQuery()"), 1);
}

TEST(RVFotoSourceControllerLocalFilesTest, AffinityNeedsTheRootAsAWholeFolder)
{
    const RVFotoSourceControllerLocalFiles users(QStringLiteral("/Users/x"), QString(), nullptr);
    const RVFotoSourceControllerLocalFiles disk(QStringLiteral("."), QString(), nullptr);
    const RVFotoSourceControllerLocalFiles slash(QStringLiteral("/"), QString(), nullptr);
    const struct
    {
        const RVFotoSourceControllerLocalFiles *controller;
        QString path;
        // The score is the length of the matching root: "/Users/x" gives 8 and "/" gives 1, as
        // does the root ".". "/Users/xy" merely begins with the same letters and "/Users/X"
        // differs in case, so both get 0.
        int score;
    } cases[] = {
        {&users, "/Users/x/Pictures/a.jpg", 8}, {&users, "/Users/x", 8},       {&users, "/Users/xy/a.jpg", 0},
        {&users, "/Users/X/a.jpg", 0},          {&users, "/Library/a.jpg", 0}, {&users, "", 0},
        {&disk, "/Library/a.jpg", 1},           {&slash, "/Users/x/a.jpg", 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(c.controller->affinity(c.path), c.score);
    }
    // A URL of another scheme gets -1, which sets it apart from a local path outside the root with
    // its 0.
    EXPECT_EQ(users.affinity(QUrl("flickr:album#1")), -1);
    EXPECT_EQ(users.affinity(RVFotoSourceNode(QDir("/Users/x/Pictures"))), 8);
    EXPECT_EQ(users.affinity(RVFotoSourceNode(QUrl("flickr:album#1"))), -1);
}

TEST(RVFotoSourceControllerLocalFilesTest, FindsTheFolderOfARealPhotoOnlyBelowItsRoot)
{
    RVTestTree tree;
    ASSERT_TRUE(QDir().mkpath(tree.path("Bilder/urlaub")));
    ASSERT_TRUE(QDir().mkpath(tree.path("Bilder2")));
    const QString inBilder = tree.copyPhoto("Canon_40D.jpg", "Bilder/urlaub/a.jpg");
    const QString inBilder2 = tree.copyPhoto("Canon_40D.jpg", "Bilder2/b.jpg");
    ASSERT_FALSE(inBilder.isEmpty());
    ASSERT_FALSE(inBilder2.isEmpty());
    RVFotoSourceControllerLocalFiles bilder(tree.path("Bilder"), QStringLiteral("Meine Bilder"), nullptr);
    EXPECT_EQ(bilder.title(), "Meine Bilder");
    EXPECT_EQ(bilder.internalId(), tree.path("Bilder"));
    // Without a given title the last part of the root path is used.
    EXPECT_EQ(RVFotoSourceControllerLocalFiles(tree.path("Bilder"), QString(), nullptr).title(), "Bilder");

    const RVFotoSourceNode found = bilder.findContainingNode(fotoAt(inBilder));
    EXPECT_EQ(found.url(), QUrl::fromLocalFile(tree.path("Bilder/urlaub")));
    // "Bilder2" starts with the text "Bilder" but lies beside it, so a plain prefix comparison
    // would wrongly claim this photo.
    EXPECT_TRUE(bilder.findContainingNode(fotoAt(inBilder2)).isNull());
    EXPECT_EQ(bilder.affinity(fotoAt(inBilder2)), 0);
    EXPECT_TRUE(bilder.findContainingNode(fotoAt(tree.path("Bilder/missing.jpg"))).isNull());

    const QModelIndex index = bilder.index(found);
    ASSERT_TRUE(index.isValid());
    EXPECT_EQ(bilder.node(index).url(), found.url());
    EXPECT_EQ(bilder.treeModel(), index.model());
    EXPECT_FALSE(bilder.index(RVFotoSourceNode(QUrl("flickr:album#1"))).isValid());

    // The signal is looked up by name at run time, so the static type returned by treeModel() does
    // not have to declare it.
    QSignalSpy refreshed(bilder.treeModel(), SIGNAL(pleaseRefresh()));
    bilder.reload();
    EXPECT_EQ(refreshed.count(), 1);
}

TEST(RVFotoSourceControllerLocalFilesTest, CaseVariantFolderLinkAndUnreadableFolder)
{
    RVTestTree tree;
    for (const char *folder : {"Bilder/gesperrt", "bilder", "Bilder2/tief"})
        ASSERT_TRUE(QDir().mkpath(tree.path(folder)));
    const QString inBilder = tree.copyPhoto("Canon_40D.jpg", "Bilder/a.jpg");
    const QString inCase = tree.copyPhoto("Canon_40D.jpg", "bilder/c.jpg");
    const QString inBilder2 = tree.copyPhoto("Canon_40D.jpg", "Bilder2/b.jpg");
    const QString locked = tree.copyPhoto("Canon_40D.jpg", "Bilder/gesperrt/d.jpg");
    for (const QString &path : {inBilder, inCase, inBilder2, locked})
        ASSERT_FALSE(path.isEmpty());
    ASSERT_TRUE(QFile::link(tree.path("Bilder2"), tree.path("Bilder/verknuepft")));
    // The rights are withdrawn after d.jpg has been copied, because an ordinary user cannot create
    // files in a folder without permissions.
    ASSERT_TRUE(QFile::setPermissions(tree.path("Bilder/gesperrt"), QFileDevice::Permissions()));
    // Runs even when an ASSERT leaves the test early. Being declared after tree, it gives the
    // rights back before tree is destroyed.
    const auto unlock = qScopeGuard([&] {
        QFile::setPermissions(tree.path("Bilder/gesperrt"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });

    RVFotoSourceControllerLocalFiles bilder(tree.path("Bilder"), QString(), nullptr);
    // The same file as inBilder2, but addressed through the link. The table expects 0 for the
    // direct path and the full score for this one.
    const QString throughLink = tree.path("Bilder/verknuepft/b.jpg");
    const struct
    {
        QString photo;
        int score;
        // Empty when no containing folder is expected, which then shows as an empty URL.
        QString folder;
    } cases[] = {
        {inBilder, tree.path("Bilder").size(), tree.path("Bilder")},
        {inCase, 0, QString()},
        {inBilder2, 0, QString()},
        {throughLink, tree.path("Bilder").size(), tree.path("Bilder/verknuepft")},
        {locked, tree.path("Bilder").size(), tree.path("Bilder/gesperrt")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.photo.toStdString());
        const RVFoto foto = fotoAt(c.photo);
        // Depth does not matter: a photo in a subfolder gets the length of the root path, just
        // like one directly in the root.
        EXPECT_EQ(bilder.affinity(foto), c.score);
        const RVFotoSourceNode found = bilder.findContainingNode(foto);
        EXPECT_EQ(found.url(), c.folder.isEmpty() ? QUrl() : QUrl::fromLocalFile(c.folder));
        if (!c.folder.isEmpty()) {
            EXPECT_EQ(bilder.dir(bilder.index(found)).path(), c.folder);
        }
    }

    // The unreadable folder and the link are listed among the folders, in case-insensitive
    // order, and the folders below the link keep its path.
    const QAbstractItemModel *model = bilder.treeModel();
    const QModelIndex root = bilder.visibleRootIndex();
    QStringList names;
    for (int row = 0; row < model->rowCount(root); ++row)
        names << model->index(row, 0, root).data().toString();
    // The photo a.jpg lies in the same folder but has no row, since the tree holds folders.
    EXPECT_EQ(names, QStringList({"gesperrt", "verknuepft"}));
    const QModelIndex link = model->index(1, 0, root);
    ASSERT_EQ(model->rowCount(link), 1);
    const RVFotoSourceNode below = bilder.node(model->index(0, 0, link));
    EXPECT_EQ(below.url(), QUrl::fromLocalFile(tree.path("Bilder/verknuepft/tief")));
    // On disk this folder belongs to Bilder2, which Bilder would score with 0; the path through
    // the link is what makes it count.
    EXPECT_EQ(bilder.affinity(below), tree.path("Bilder").size());
}

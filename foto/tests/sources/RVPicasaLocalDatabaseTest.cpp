/*
 * Checks how a Picasa library is put together from a list of watched folders and the .picasa.ini
 * file in each of them. Most tests write such a list into a test tree, run a fresh parser over it
 * and look at the albums and photos it returns. Two kinds of album come out: one for each folder
 * walked, keyed by its path, and one for each Picasa token, keyed by the token. The last test
 * sends the same data through the shared source and its retrievers, and empties that source at the
 * end.
 */
#include "foto/sources/RVPicasaLocalDatabase.h"

#include "core/platform/RVPlatformIndependent.h"
#include "foto/retrievers/RVFotoRetrieverData.h"
#include "foto/sources/RVExternalAccess.h"
#include "foto/sources/RVFotoRetrieverInterfacePicasaLocal.h"
#include "foto/sources/RVGenericUrlTreeModel.h"
#include "foto/sources/RVPicasaLocalDatabaseParser.h"
#include "testsupport/RVFuzzMutation.h"
#include "testsupport/RVTestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>

#include <gtest/gtest.h>
#include <memory>

namespace {

// The internal name has to equal that of the real source, or the ids built here would not match
// the ones it hands out.
RVExternalService picasa()
{
    return RVExternalService("picasalokal", "Picasa lokal", QString(), QUrl(), QUrl(), QIcon(), QImage());
}

// Takes a folder's full path or a Picasa token; both kinds of album share this one id form.
RVExternalId albumId(const QString &theKey)
{
    return RVExternalAccess(picasa()).buildAlbumId(theKey);
}

RVExternalId fotoId(const QString &thePath)
{
    return RVExternalAccess(picasa()).buildFotoId(thePath);
}

// Sections starting with ".album:" define an album, the others list the albums of the picture they
// are named after. Only a1 and b1 are defined; abc, def, " abc" and z1 are used without a
// definition. The section names with path parts, the one with two dots and the empty one must not
// bring a1 any picture.
const QByteArray INI = "[Picasa]\n"
                       "name=Bilder\n"
                       "[.album:a1]\n"
                       "name=Urlaub\n"
                       "token=a1\n"
                       "[.album:b1]\n"
                       "name=  Feier  \n"
                       "token=b1\n"
                       "[a.jpg]\n"
                       "albums=a1,b1\n"
                       "[b.jpg]\n"
                       "albums=abc,,def\n"
                       "[c.jpg]\n"
                       "albums= abc\n"
                       "[../../escape.jpg]\n"
                       "albums=a1\n"
                       "[Sub/c.jpg]\n"
                       "albums=a1\n"
                       "[..\\x.jpg]\n"
                       "albums=a1\n"
                       "[..]\n"
                       "albums=a1\n"
                       "[]\n"
                       "albums=a1\n"
                       "[d.jpg]\n"
                       "albums=z1\n";

/*
 * A Picasa library: Pictures (listed twice, with a sub-folder, an empty folder, a link back
 * to itself and an unreadable folder) and Other, named by a line without a final "/".
 */
class RVPicasaLocalDatabaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char *name :
             {"Pictures/a.jpg", "Pictures/b.jpg", "Pictures/Sub/c.jpg", "Other/o.jpg", "Pictures/Locked/l.jpg"}) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(myTree.path(name)).absolutePath()));
            ASSERT_FALSE(myTree.copyPhoto("Canon_40D.jpg", name).isEmpty());
        }
        ASSERT_TRUE(QDir().mkpath(myTree.path("Pictures/Empty")));
        // The length is given because the literal contains a NUL byte, at which a construction
        // without it would stop. The 36 bytes reach up to "z3" and leave out just the final line
        // break.
        myTree.write("Pictures/.picasa.ini", INI + QByteArray("[e.jpg]\nalbums=z2\0\n[f.jpg]\nalbums=z3\n", 36));
        // The link leads from Sub back to its own parent, so a walk that followed it would go
        // round in circles.
        ASSERT_TRUE(QFile::link(myTree.path("Pictures"), myTree.path("Pictures/Sub/loop")));
        myTree.write("Other/.picasa.ini",
                     "[.album:a1]\nname=Anders\ntoken=a1\n[o.jpg]\nalbums=a1\n[.album:q]\nname=Q\n");
        // The rights are taken away last, as the photo inside could not be copied once the folder
        // is locked.
        myLocked = myTree.path("Pictures/Locked");
        QFile::setPermissions(myLocked, QFileDevice::Permissions());
    }

    void TearDown() override
    {
        // Gives the owner access again before the tree member is destroyed; a folder without
        // rights could not be emptied.
        QFile::setPermissions(myLocked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Besides the good lines, the list has an empty one, a repeated folder, a relative path and a
    // path whose folder does not exist.
    QString watched(const QByteArray &theExtraLines = QByteArray()) const
    {
        const QByteArray root = myTree.path().toUtf8();
        return myTree.write("watchedfolders.txt",
                            root + "/Pictures/\n\n" + root + "/Other\n" + root + "/Pictures/\nrelative/Pictures/\n" +
                                root + "/Gone/x\n" + theExtraLines);
    }

    // Uses a new parser for each call, so nothing of an earlier reading can reach the result.
    RVPicasaLocalDatabaseParser parsed(const QString &theWatched) const
    {
        RVPicasaLocalDatabaseParser parser(picasa());
        parser.parse(QFileInfo(theWatched));
        return parser;
    }

    QString path(const QString &theRelative) const { return myTree.path(theRelative); }

    RVTestTree myTree;
    QString myLocked;
};

} // namespace

TEST_F(RVPicasaLocalDatabaseTest, FolderAlbumsNestLikeTheFolders)
{
    const RVPicasaLocalDatabaseParser parser = parsed(watched());
    const RVExternalAlbumPool albums = parser.albums();
    const RVExternalAlbum pictures = albums.findAlbum(albumId(path("Pictures")));
    EXPECT_EQ(pictures.albumType(), 1024);
    EXPECT_EQ(pictures.name(), "Pictures");
    EXPECT_FALSE(pictures.parentAlbum().isValid());
    // Sub-folder albums first, then the image files in sorted order; the link back is not walked.
    RVExternalIdList kids = pictures.kids();
    // Fatal, because the slices below rely on three folders followed by two files. The folders are
    // merely looked up, so their order among themselves is left open, while the files are compared
    // in order.
    ASSERT_EQ(kids.size(), 5);
    const RVExternalIdList folders = kids.mid(0, 3);
    for (const char *sub : {"Pictures/Sub", "Pictures/Empty", "Pictures/Locked"}) {
        EXPECT_TRUE(folders.contains(albumId(path(sub)))) << sub;
        EXPECT_EQ(albums.findAlbum(albumId(path(sub))).parentAlbum(), pictures.id()) << sub;
    }
    EXPECT_EQ(kids.mid(3), RVExternalIdList({fotoId(path("Pictures/a.jpg")), fotoId(path("Pictures/b.jpg"))}));
    EXPECT_EQ(albums.findAlbum(albumId(path("Pictures/Sub"))).kids(),
              RVExternalIdList({fotoId(path("Pictures/Sub/c.jpg"))}));
    EXPECT_FALSE(albums.containsAlbum(albumId(path("Pictures/Sub/loop"))));
    EXPECT_TRUE(albums.findAlbum(albumId(path("Pictures/Empty"))).kids().isEmpty());
    // An existing folder named without a final "/" is that folder, not its parent.
    EXPECT_EQ(albums.findAlbum(albumId(path("Other"))).kids(), RVExternalIdList({fotoId(path("Other/o.jpg"))}));
    EXPECT_FALSE(albums.containsAlbum(albumId(path(QString()))));
    // The list names Gone/x; neither that nor the folder Gone exists, so no album may appear for
    // it.
    EXPECT_FALSE(albums.containsAlbum(albumId(path("Gone"))));
    if (!QFileInfo(myLocked + "/l.jpg").exists()) { // unreadable unless the tests run as root
        EXPECT_TRUE(albums.findAlbum(albumId(myLocked)).kids().isEmpty());
    }

    const RVExternalFoto a = parser.fotos().find(fotoId(path("Pictures/a.jpg")));
    // There is no separate thumbnail: a small size and the invalid size -1 x -1 lead to the same
    // file.
    EXPECT_EQ(a.dataUrl(QSize(100, 100)), QUrl::fromLocalFile(path("Pictures/a.jpg")));
    EXPECT_EQ(a.dataUrl(QSize(-1, -1)), QUrl::fromLocalFile(path("Pictures/a.jpg")));
    EXPECT_FALSE(a.pictureTaken().isValid()); // the file's metadata tells it
}

TEST_F(RVPicasaLocalDatabaseTest, PicasaAlbumsAreNamedByTheirOwnSection)
{
    const RVPicasaLocalDatabaseParser parser = parsed(watched());
    const RVExternalAlbumPool albums = parser.albums();
    const QString a = path("Pictures/a.jpg");
    // The token a1 occurs in both folders and gives one album with the pictures of both; it keeps
    // "Urlaub" from Pictures, which is listed first, over "Anders". Tokens without a section get
    // "Feier", the trimmed name from the last album section of that file. The blank in " abc"
    // belongs to the token, so this album is separate from abc.
    const struct
    {
        const char *token;
        const char *name;
        QStringList members;
    } cases[] = {{"a1", "Urlaub", {"Pictures/a.jpg", "Other/o.jpg"}},
                 {"b1", "Feier", {"Pictures/a.jpg"}},
                 {"abc", "Feier", {"Pictures/b.jpg"}},
                 {"def", "Feier", {"Pictures/b.jpg"}},
                 {" abc", "Feier", {"Pictures/c.jpg"}},
                 {"z1", "Feier", {"Pictures/d.jpg"}},
                 {"z2", "Feier", {"Pictures/e.jpg"}}};
    // Pictures holds no c.jpg, d.jpg or e.jpg on disk; these members come from the section names
    // alone.
    for (const auto &theCase : cases) {
        const RVExternalAlbum album = albums.findAlbum(albumId(theCase.token));
        EXPECT_EQ(album.albumType(), 1) << theCase.token;
        EXPECT_EQ(album.name(), theCase.name) << theCase.token;
        RVExternalIdList expected;
        for (const QString &member : theCase.members)
            expected.append(fotoId(path(member)));
        EXPECT_EQ(album.kids(), expected) << theCase.token;
    }
    // Cut at the NUL byte; the album section of "q" lists no picture.
    EXPECT_FALSE(albums.containsAlbum(albumId("z3")));
    EXPECT_FALSE(albums.containsAlbum(albumId("q")));
    // Section names never leave their folder.
    for (const RVExternalFoto &foto : parser.fotos().fotos()) {
        // The two checks need each other. In a tree /t the path /t/Pictures/../../x.jpg has the
        // right beginning, yet it cleans to /x.jpg and so fails the second comparison.
        const QString file = foto.dataUrl(QSize(-1, -1)).toLocalFile();
        EXPECT_TRUE(file.startsWith(myTree.path())) << file.toStdString();
        EXPECT_EQ(QDir::cleanPath(file), file) << file.toStdString();
    }
    // The photo itself may be known, since the walk through Sub finds it. What must not happen is
    // that the section "Sub/c.jpg" of the parent folder adds it to a1.
    EXPECT_FALSE(parser.fotos().contains(fotoId(path("Pictures/Sub/c.jpg"))) &&
                 albums.findAlbum(albumId("a1")).containsFoto(fotoId(path("Pictures/Sub/c.jpg"))));
    EXPECT_EQ(parser.fotos().count(), 2 + 1 + 1 + 3 + 1);
}

TEST_F(RVPicasaLocalDatabaseTest, WatchedFolderLines)
{
    const QByteArray root = path(QString()).toUtf8();
    // What follows the last slash is dropped unless the whole line names an existing folder, so
    // Other/missing.jpg leads to Other although there is no such file. Relative and blank lines
    // give no album.
    const struct
    {
        QByteArray line;
        const char *album; // relative to the tree; null: none
    } cases[] = {{root + "/Other/", "Other"},
                 {root + "/Other", "Other"},
                 {root + "/Other/o.jpg", "Other"},
                 {root + "/Other/missing.jpg", "Other"},
                 {root + "/Other/\0/Pictures/", "Other"},
                 {"Other/", nullptr},
                 {"  ", nullptr}};
    for (const auto &theCase : cases) {
        const RVPicasaLocalDatabaseParser parser =
            parsed(myTree.write("lines.txt", QByteArray(theCase.line.constData(), theCase.line.size()) + "\n"));
        EXPECT_EQ(parser.albums().size(), theCase.album ? 2 : 0) << theCase.line.constData(); // Other and a1
        if (theCase.album) {
            EXPECT_TRUE(parser.albums().containsAlbum(albumId(path(theCase.album)))) << theCase.line.constData();
            // Only this folder's section names the album here.
            EXPECT_EQ(parser.albums().findAlbum(albumId("a1")).name(), "Anders");
        }
    }
    // A list file that does not exist gives an empty result.
    EXPECT_EQ(parsed(path("none.txt")).albums().size(), 0);
}

TEST_F(RVPicasaLocalDatabaseTest, MangledIniFilesStayInsideTheirFolder)
{
    // Each round replaces the ini file with another damaged form of it. The seed appears in the
    // failure messages, so a failing round can be repeated alone.
    for (quint32 seed = 1; seed <= 200; ++seed) {
        myTree.write("Pictures/.picasa.ini", rvMangled(INI, seed));
        const RVPicasaLocalDatabaseParser parser = parsed(watched());
        for (const RVExternalFoto &foto : parser.fotos().fotos()) {
            const QString file = foto.dataUrl(QSize(-1, -1)).toLocalFile();
            ASSERT_TRUE(file.startsWith(path("Pictures/")) || file.startsWith(path("Other/")))
                << seed << " " << file.toStdString();
            // Catches parent steps inside a path, which the check of its beginning lets through.
            ASSERT_EQ(QDir::cleanPath(file), file) << seed;
        }
    }
}

TEST_F(RVPicasaLocalDatabaseTest, TheSourceServesItsFiles)
{
    // This instance is shared by the whole process and keeps its albums between calls, unlike the
    // parsers used above.
    RVPicasaLocalDatabase *source = RVPicasaLocalDatabase::instance();
    EXPECT_EQ(source->service().internalName(), "picasalokal");
    EXPECT_EQ(source->externalName(), "Picasa lokal");
    const QString albumsFolder = RVPlatformIndependent::instance()->getSpecialFolderStorageLocation(SFIPicasaAlbums);
    EXPECT_EQ(source->standardAlbumDataFile().absoluteFilePath(), albumsFolder + "/watchedfolders.txt");
    ASSERT_TRUE(QDir().mkpath(albumsFolder));
    // QFile::copy does not overwrite, so a list already lying in this folder would make the
    // assertion fail. This is one reason to remove the file at the end.
    ASSERT_TRUE(QFile::copy(watched(), albumsFolder + "/watchedfolders.txt"));
    source->parseStandardFile();
    EXPECT_EQ(source->countFotos(), 8);
    // These are Pictures, Sub, Empty, Locked and Other; Pictures counts once although it is listed
    // twice.
    EXPECT_EQ(source->countAlbums(RVExternalAlbumType::Folder), 5);
    const QModelIndex root = source->treeModel()->index(0, 0);
    QStringList branches;
    for (int row = 0; row < source->treeModel()->rowCount(root); ++row)
        branches.append(source->treeModel()->index(row, 0, root).data().toString());
    EXPECT_EQ(branches, QStringList({"Alben", "Ordner"}));

    const RVExternalId a = fotoId(path("Pictures/a.jpg"));
    RVFotoRetrieverInterfacePicasaLocal retriever(a);
    // The size makes no difference to the file here, as this source has just the original picture.
    EXPECT_EQ(retriever.file(QSize(100, 100)), retriever.primaryFile());
    EXPECT_EQ(retriever.primaryFile().absoluteFilePath(), path("Pictures/a.jpg"));
    const std::unique_ptr<RVFotoRetrieverInterface> made(source->createRetrieverInterface(a));
    // Two retrievers are equal when they stand for the same photo, even if they were made in
    // different ways.
    EXPECT_TRUE(*made == retriever);
    EXPECT_FALSE(RVFotoRetrieverInterfacePicasaLocal(fotoId(path("Pictures/b.jpg"))) == retriever);
    const std::unique_ptr<RVFotoRetrieverData> pixels(retriever.retrieve(QSize(64, 64)));
    EXPECT_FALSE(pixels->drawable(QSize(64, 64)).isNull());
    EXPECT_EQ(source->filenameHint(a, QSize(100, 100)), "a");
    EXPECT_TRUE(source->filenameHint(fotoId("nothing"), QSize(100, 100)).isEmpty());
    EXPECT_TRUE(RVFotoRetrieverInterfacePicasaLocal(fotoId("nothing")).primaryFile().filePath().isEmpty());
    EXPECT_TRUE(source->download(a, QSize(-1, -1)).filePath().isEmpty());

    // The list has to go before the reading: the source then finds no folders and drops the photos
    // it held.
    QFile::remove(albumsFolder + "/watchedfolders.txt");
    source->parseStandardFile();
    EXPECT_EQ(source->countFotos(), 0);
}

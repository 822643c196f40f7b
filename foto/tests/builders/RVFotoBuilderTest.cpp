#include "foto/builders/RVFotoBuilder.h"

#include "core/text/RVStringListFileRegistry.h"
#include "foto/builders/RVFotoBuilderExternal.h"
#include "foto/builders/RVFotoBuilderFileSet.h"
#include "foto/builders/RVFotoBuilderLocalFile.h"
#include "foto/model/RVFotoKeyFileInfo.h"
#include "foto/tests/sources/RVFakeFotoSource.h"
#include "testsupport/RVTestEnvironment.h"

#include <gtest/gtest.h>

namespace {

RVFoto fotoAt(const QString &thePath)
{
    return RVFoto(RVFotoKeyFileInfo(thePath, RVVideoFrameDescriptor()));
}

QUrl urlOf(const QString &thePath)
{
    return QUrl::fromLocalFile(thePath);
}

class RVFotoBuilderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char *folder : {"A/sub", "B"})
            QDir().mkpath(myTree.path(folder));
        myA = myTree.copyPhoto("Canon_40D.jpg", "A/a1.jpg");
        myTree.copyPhoto("Nikon_D70.jpg", "A/a2.JPG");
        myTree.copyPhoto("Canon_40D.jpg", "A/a3.jpeg");
        myTree.write("A/notes.txt", "no photo");
        myTree.copyPhoto("Canon_40D.jpg", "A/sub/deep.jpg");
        myTree.copyPhoto("Canon_40D.jpg", "B/b1.jpg");
        myTree.copyPhoto("Canon_40D.jpg", "B/b2.jpg");
        QStringList trip;
        for (int i = 0; i < 6; ++i)
            trip.append(QString("t%1").arg(i));
        RVFakeFotoSource::instance().setAlbum("trip", "Reise", trip);
    }
    void TearDown() override { RVFakeFotoSource::instance().setAlbum("trip", QString(), {}); }

    RVFotoList local(const QString &theFolder) const
    {
        return RVFotoBuilder::instance()->buildFotos(urlOf(myTree.path(theFolder)));
    }
    static RVFotoList service(int theCount)
    {
        RVFotoList fotos;
        for (int i = 0; i < theCount; ++i)
            fotos.append(RVFakeFotoSource::instance().foto(QString("t%1").arg(i)));
        return fotos;
    }

    RVTestTree myTree;
    QString myA;
    RVFotoBuilderLocalFile *myLocal = new RVFotoBuilderLocalFile;
    RVFotoBuilderExternal *myService = new RVFotoBuilderExternal(&RVFakeFotoSource::instance());
    // Local files, the fake service and the photo sets, in the order of the real list.
    RVFotoBuilder myBuilder {{myLocal, myService, new RVFotoBuilderFileSet}};
};

TEST_F(RVFotoBuilderTest, FoldersGiveTheirOwnSupportedFiles)
{
    const RVFotoList fotos = local("A");
    QStringList names;
    for (const RVFoto &foto : fotos)
        names.append(QFileInfo(foto.url().toLocalFile()).fileName());
    EXPECT_EQ(names, QStringList({"a1.jpg", "a2.JPG", "a3.jpeg"}));
    EXPECT_EQ(RVFotoBuilder::instance()->buildFotos(urlOf(myA)), QList<RVFoto> {fotoAt(myA)});
    EXPECT_EQ(RVFotoBuilder::instance()->createAlbumName(urlOf(myTree.path("A"))), "A");
    EXPECT_EQ(RVFotoBuilder::instance()->createAlbumName(urlOf(myA)), "a1.jpg");
    EXPECT_EQ(RVFotoBuilder::instance()->buildListOfComparableFotos(myTree.path("A")), fotos);
    EXPECT_EQ(RVFotoBuilder::instance()->buildListOfComparableFotos(fotoAt(myA)), fotos);
}

TEST_F(RVFotoBuilderTest, UrlsNoBuilderAccepts)
{
    RVFotoBuilder *builder = RVFotoBuilder::instance();
    for (const QUrl &url : {urlOf(myTree.path("A/notes.txt")), urlOf(myTree.path("A/missing.jpg")),
                            QUrl("fakesvc:foto#t1"), QUrl("http://example.com/a.jpg"), QUrl()}) {
        EXPECT_FALSE(builder->canHandle(url)) << url.toString().toStdString();
        EXPECT_TRUE(builder->buildFotos(url).isEmpty());
        EXPECT_TRUE(builder->createAlbumName(url).isEmpty());
    }
}

TEST_F(RVFotoBuilderTest, EachSourceTakesOnlyItsScheme)
{
    RVFotoBuilder *builder = RVFotoBuilder::instance();
    for (const char *scheme :
         {"iphoto", "aperture", "flickr", "tessaro", "picasa", "picasalokal", "facebook", "instagram"}) {
        const QUrl album(QString("%1:album#x").arg(scheme));
        EXPECT_TRUE(builder->canHandle(album)) << scheme;
        // Not there on this machine: no album and no name.
        EXPECT_TRUE(builder->buildFotos(album).isEmpty()) << scheme;
        EXPECT_TRUE(builder->createAlbumName(album).isEmpty()) << scheme;
        EXPECT_EQ(builder->buildFotos(QUrl(QString("%1:foto#x").arg(scheme))).size(), 1) << scheme;
    }
}

TEST_F(RVFotoBuilderTest, TheBuilderOfMostPhotosNamesTheirPlace)
{
    const RVFotoList inA = local("A");
    const RVFotoList inB = local("B");
    struct Case
    {
        int servicePhotos;
        bool serviceWins;
    };
    for (const Case &c : {Case {6, true}, Case {4, false}}) {
        const RVFotoList all = inA + inB + service(c.servicePhotos);
        const RVFotoSourceNode place = myBuilder.findBestMatchingSource(all);
        if (c.serviceWins) {
            EXPECT_EQ(myBuilder.bestMatchingHandler(all), myService);
            EXPECT_EQ(place.url(), RVFakeFotoSource::albumId("trip").toUrl());
            EXPECT_EQ(myBuilder.createAutoTitle(all), "Reise");
        } else {
            EXPECT_EQ(myBuilder.bestMatchingHandler(all), myLocal);
            EXPECT_EQ(place, RVFotoSourceNode(QDir(myTree.path("A"))));
            EXPECT_EQ(myBuilder.createAutoTitle(all), "A");
        }
    }
    // A tie goes to the earlier builder.
    const RVFotoList tie = inB + service(2);
    EXPECT_EQ(myBuilder.bestMatchingHandler(tie), myLocal);
    EXPECT_EQ(myBuilder.findBestMatchingSource(tie), RVFotoSourceNode(QDir(myTree.path("B"))));
    EXPECT_EQ(myBuilder.countHandleableFotos(tie), 4);
    EXPECT_EQ(myBuilder.bestMatchingHandler(RVFotoList()), nullptr);
    EXPECT_TRUE(myBuilder.findBestMatchingSource(RVFotoList()).isNull());
}

TEST_F(RVFotoBuilderTest, ServiceUrlsGiveOnePhotoOrTheAlbum)
{
    EXPECT_EQ(myBuilder.buildFotos(QUrl("fakesvc:foto#t3")), QList<RVFoto> {RVFakeFotoSource::instance().foto("t3")});
    EXPECT_EQ(myBuilder.buildFotos(RVFakeFotoSource::albumId("trip").toUrl()), service(6));
    EXPECT_EQ(myBuilder.createAlbumName(RVFakeFotoSource::albumId("trip").toUrl()), "Reise");
    EXPECT_EQ(myBuilder.findBiggestMatchingSource(RVFakeFotoSource::instance().foto("t2")).url(),
              RVFakeFotoSource::albumId("trip").toUrl());
    EXPECT_EQ(myService->findBiggestMatchingSource(fotoAt(myA)), RVFotoSourceNode());
    EXPECT_EQ(myService->convertFotoListToIdList(RVFotoList(fotoAt(myA)) + service(2)).size(), 2);
}

TEST_F(RVFotoBuilderTest, PhotoSetsReadTheMarkedListOnlyForItsHost)
{
    RVStringListFileRegistry::instance()->add("meineVorgemerktenFotos", myA);
    QUrl marked;
    marked.setScheme("fotoset");
    marked.setHost(RVFotoBuilderFileSet::ourMarkedFotosHost);
    EXPECT_EQ(myBuilder.buildFotos(marked), QList<RVFoto> {fotoAt(myA)});
    QUrl other = marked;
    other.setHost("andere");
    EXPECT_TRUE(myBuilder.buildFotos(other).isEmpty());
    EXPECT_TRUE(myBuilder.createAlbumName(marked).isEmpty());
    RVStringListFileRegistry::instance()->clear("meineVorgemerktenFotos");
}

} // namespace

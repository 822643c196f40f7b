#include "foto/cache/RVFotoCacheManager.h"
#include "foto/notification/RVFotoChangeListener.h"
#include "templates/areas/RVTemplateAreaDefinitionList.h"
#include "templates/layout/RVLayoutDistributor.h"
#include "templates/tests/layout/RVLayoutFixtures.h"
#include "testsupport/RVTestEnvironment.h"

#include <QSignalSpy>

#include <algorithm>
#include <gtest/gtest.h>

using namespace RVLayoutFixtures;

namespace {

const int BOOK_PHOTOS = 60;

QStringList realPhotos()
{
    QStringList result;
    for (int i = 1; i <= 8; ++i) {
        result.append(QStringLiteral("orientation/portrait_%1.jpg").arg(i));
        result.append(QStringLiteral("orientation/landscape_%1.jpg").arg(i));
    }
    for (const char *each :
         {"DSCN0010", "DSCN0012", "DSCN0021", "DSCN0025", "DSCN0027", "DSCN0029", "DSCN0038", "DSCN0040", "DSCN0042"})
        result.append(QStringLiteral("gps/%1.jpg").arg(QLatin1String(each)));
    result << QStringLiteral("Canon_40D.jpg") << QStringLiteral("Nikon_D70.jpg")
           << QStringLiteral("xmp/BlueSquare.jpg");
    return result;
}

bool isPortraitFoto(const RVFoto &theFoto)
{
    const QSize size = RVFotoAccess::preferredSize(theFoto);
    return size.height() > size.width();
}

struct Page
{
    const RVTemplate *layout;
    QList<RVFoto> fotos;
    bool operator==(const Page &theOther) const { return layout == theOther.layout && fotos == theOther.fotos; }
};

/// Every mix of portrait and landscape areas for one to four photos, two of each mix, so that
/// the distributor has equals to rotate among.
void addBookLayouts(RVLayoutSet &theLayouts)
{
    for (int count = 1; count <= 4; ++count) {
        for (int portrait = 0; portrait <= count; ++portrait) {
            for (const char *copy : {"a", "b"})
                theLayouts.add(
                    QStringLiteral("%1 photos, %2 portrait, %3").arg(count).arg(portrait).arg(QLatin1String(copy)),
                    Shape(portrait, count - portrait));
        }
    }
}

RVFotoList copyRealPhotos(const RVTestTree &theTree, int theCount)
{
    const QStringList sources = realPhotos();
    RVFotoList result;
    for (int i = 0; i < theCount; ++i) {
        const QString source = sources.at(i % sources.size());
        const QString path = theTree.copyPhoto(source, QStringLiteral("photo%1.jpg").arg(i));
        EXPECT_FALSE(path.isEmpty()) << source.toStdString();
        result.append(RVFoto(RVFotoKeyFileInfo(path, RVVideoFrameDescriptor())));
    }
    return result;
}

/// The photos laid out by theDistributor, one to four a page: from a photo list page by page,
/// or from the run's list read once.
template <typename List>
QList<Page> layOutPages(RVLayoutDistributor &theDistributor, const List &theFotos)
{
    QList<Page> result;
    for (int first = 0, size = 1; first < theFotos.size(); first += size, size = size % 4 + 1) {
        const List fotos = theFotos.mid(first, size);
        const RVTemplate *layout = theDistributor.findLayout(fotos, false);
        if (!layout) {
            ADD_FAILURE() << "no layout for page at photo " << first;
            return result;
        }
        result.append({layout, theDistributor.organizeImages(fotos, layout)});
    }
    return result;
}

/// Lays the photos out page by page and checks each page.
QList<Page> layOut(const RVFotoList &theFotos)
{
    RVLayoutDistributor distributor(product(), RVLayoutStrategy(), AUTO_BOOK_NONE, RVPageType(PAGE_TYPE_NORMAL));
    const QList<Page> result = layOutPages(distributor, theFotos);
    int first = 0;
    for (const Page &page : result) {
        const RVTemplate *layout = page.layout;
        const RVFotoList fotos = theFotos.mid(first, page.fotos.size());
        first += fotos.size();
        const RVFotoList placed = page.fotos;
        EXPECT_EQ(placed.size(), fotos.size()) << layout->name().toStdString();
        for (const RVFoto &each : fotos)
            EXPECT_EQ(placed.count(each), 1) << layout->name().toStdString();

        // The largest photo area holds the best rated photo of its orientation.
        const RVTemplateAreaDefinitionList areas = layout->areaDefinitions().filter(RVAreaType(IMAGEAREA));
        const QList<RVOrientation> wanted = layout->fotoOrientations(product().widthByHeight());
        int largest = 0;
        for (int i = 1; i < areas.size(); ++i) {
            if (areas.at(i)->coveredArea() > areas.at(largest)->coveredArea())
                largest = i;
        }
        int bestRating = -1;
        for (const RVFoto &each : fotos) {
            if (isPortraitFoto(each) == wanted.at(largest).isPortrait())
                bestRating = std::max(bestRating, RVFotoAccess::adobeRating(each));
        }
        if (largest < placed.size()) {
            EXPECT_EQ(RVFotoAccess::adobeRating(placed.at(largest)), bestRating) << layout->name().toStdString();
        }
    }
    return result;
}

/// Holds the metadata cache to one entry, so that every read of a photo but the one read
/// last loads it again and announces the load.
class OneEntryMetaDataCache
{
public:
    OneEntryMetaDataCache()
        : myLimit(int(RVFotoCacheManager::instance()->fotoMetaDataCacheMonitor()->maximumCacheSize()))
    {
        RVFotoCacheManager::instance()->setMetaDataCacheSize(1);
    }
    ~OneEntryMetaDataCache() { RVFotoCacheManager::instance()->setMetaDataCacheSize(myLimit); }

private:
    const int myLimit;
};

} // namespace

TEST(RVLayoutBook, SixtyRealPhotos)
{
    RVLayoutSet layouts;
    addBookLayouts(layouts);

    RVTestTree tree;
    const QStringList sources = realPhotos();
    const RVFotoList fotos = copyRealPhotos(tree, BOOK_PHOTOS);
    ASSERT_EQ(fotos.size(), BOOK_PHOTOS);
    int portraits = 0;
    for (int i = 0; i < BOOK_PHOTOS; ++i) {
        const QString source = sources.at(i % sources.size());
        const RVFoto &foto = fotos.at(i);
        // Upright through the EXIF orientation, whichever way the pixels are stored.
        if (source.contains(QStringLiteral("orientation/"))) {
            EXPECT_EQ(isPortraitFoto(foto), source.contains(QStringLiteral("portrait"))) << source.toStdString();
        }
        portraits += isPortraitFoto(foto) ? 1 : 0;
        if (i % 3 == 0) {
            RVFotoMetaData metaData = RVFotoAccess::metaData(foto);
            metaData.setAdobeRating(1 + i % 5);
            RVFotoAccess::storeMetaData(foto, metaData, RVBackgroundJobPriorityNormal);
        }
    }
    EXPECT_GT(portraits, 10);
    EXPECT_LT(portraits, 50);

    const QList<Page> first = layOut(fotos);
    RVFotoList placed;
    for (const Page &page : first)
        placed.append(page.fotos);
    EXPECT_EQ(placed.size(), BOOK_PHOTOS);
    for (const RVFoto &each : fotos)
        EXPECT_EQ(placed.count(each), 1);
    EXPECT_EQ(layOut(fotos), first);

    // One run over the book, its photos read once, chooses the same layouts in the same order.
    RVLayoutDistributor distributor(product(), RVLayoutStrategy(), AUTO_BOOK_NONE, RVPageType(PAGE_TYPE_NORMAL));
    EXPECT_EQ(layOutPages(distributor, RVLayoutFotoList(fotos)), first);
}

TEST(RVLayoutBook, ARunReadsEachPhotoOnce)
{
    // A book of more photos than the metadata cache holds: each read past the cache loads the
    // photo again, so a run must not ask the cache once per question.
    RVLayoutSet layouts;
    addBookLayouts(layouts);
    RVTestTree tree;
    const RVFotoList fotos = copyRealPhotos(tree, 20);
    RVLayoutDistributor distributor(product(), RVLayoutStrategy(), AUTO_BOOK_NONE, RVPageType(PAGE_TYPE_NORMAL));
    RVFotoChangeListener listener;
    listener.add(fotos);
    QSignalSpy loads(&listener, &RVFotoChangeListener::metaDataAvailable);

    const OneEntryMetaDataCache oneEntry;
    const QList<Page> pages = layOutPages(distributor, RVLayoutFotoList(fotos));
    EXPECT_EQ(loads.count(), fotos.size());
    EXPECT_EQ(pages.size(), 8);
}

TEST(RVLayoutBook, NextRunReadsChangedMetaData)
{
    const double factor = product().widthByHeight();
    RVLayoutSet layouts;
    const RVTemplate *landscapes = layouts.add(QStringLiteral("small and large landscape"),
                                               Shape()
                                                   .withArea(IMAGEAREA, QRectF(0, 0, 0.2, 0.15 * factor))
                                                   .withArea(IMAGEAREA, QRectF(0.3, 0, 0.6, 0.45 * factor)));
    const RVTemplate *mixed = layouts.add(QStringLiteral("one portrait"), Shape(1, 1));
    ASSERT_TRUE(landscapes && mixed);
    RVLayoutDistributor distributor(product(), RVLayoutStrategy(), AUTO_BOOK_NONE, RVPageType(PAGE_TYPE_NORMAL));

    const RVFoto low = landscapeFoto(QStringLiteral("next run low"), 1);
    const RVFoto high = landscapeFoto(QStringLiteral("next run high"), 4);
    const RVFotoList fotos(QList<RVFoto> {high, low});
    const RVLayoutFotoList before(fotos);
    EXPECT_EQ(distributor.findLayout(before, false), landscapes);
    // The lower rated photo takes the small area.
    EXPECT_EQ(distributor.organizeImages(before, landscapes), (QList<RVFoto> {low, high}));

    // The low photo is rated up and turned upright between two runs.
    EXPECT_EQ(fakeFoto(QStringLiteral("next run low"), QSize(30, 20), 5), low);
    const RVLayoutFotoList rated(fotos);
    EXPECT_EQ(distributor.organizeImages(rated, landscapes), (QList<RVFoto> {high, low}));
    EXPECT_EQ(portraitFoto(QStringLiteral("next run low"), 5), low);
    EXPECT_EQ(distributor.findLayout(RVLayoutFotoList(fotos), false), mixed);

    // A run keeps what it read when it began.
    EXPECT_EQ(distributor.organizeImages(before, landscapes), (QList<RVFoto> {low, high}));
    EXPECT_EQ(RVLayoutDistributor::countPortraitAndLandscape(before), std::make_pair(0, 2));
}

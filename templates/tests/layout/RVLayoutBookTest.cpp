#include "templates/areas/RVTemplateAreaDefinitionList.h"
#include "templates/layout/RVLayoutDistributor.h"
#include "templates/tests/layout/RVLayoutFixtures.h"
#include "testsupport/RVTestEnvironment.h"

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
    QString layout;
    QList<RVFoto> fotos;
    bool operator==(const Page &theOther) const { return layout == theOther.layout && fotos == theOther.fotos; }
};

/// Lays the photos out page by page, one to four a page, and checks each page.
QList<Page> layOut(const RVFotoList &theFotos)
{
    RVLayoutDistributor distributor(product(), RVLayoutStrategy(), AUTO_BOOK_NONE, RVPageType(PAGE_TYPE_NORMAL));
    QList<Page> result;
    for (int first = 0, size = 1; first < theFotos.size(); first += size, size = size % 4 + 1) {
        const RVFotoList fotos = theFotos.mid(first, size);
        const RVTemplate *layout = distributor.findLayout(fotos, false);
        if (!layout) {
            ADD_FAILURE() << "no layout for page at photo " << first;
            return result;
        }
        const RVFotoList placed = distributor.organizeImages(fotos, layout);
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
        result.append({layout->name(), placed});
    }
    return result;
}

} // namespace

TEST(RVLayoutBook, SixtyRealPhotos)
{
    // Every mix of portrait and landscape areas for one to four photos, two of each mix,
    // so that the distributor has equals to rotate among.
    RVLayoutSet layouts;
    for (int count = 1; count <= 4; ++count) {
        for (int portrait = 0; portrait <= count; ++portrait) {
            for (const char *copy : {"a", "b"})
                layouts.add(
                    QStringLiteral("%1 photos, %2 portrait, %3").arg(count).arg(portrait).arg(QLatin1String(copy)),
                    Shape(portrait, count - portrait));
        }
    }

    RVTestTree tree;
    const QStringList sources = realPhotos();
    RVFotoList fotos;
    int portraits = 0;
    for (int i = 0; i < BOOK_PHOTOS; ++i) {
        const QString source = sources.at(i % sources.size());
        const QString path = tree.copyPhoto(source, QStringLiteral("photo%1.jpg").arg(i));
        ASSERT_FALSE(path.isEmpty()) << source.toStdString();
        const RVFoto foto(RVFotoKeyFileInfo(path, RVVideoFrameDescriptor()));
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
        fotos.append(foto);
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
}

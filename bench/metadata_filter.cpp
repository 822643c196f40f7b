// Apply and Reset of the metadata filter dock over 5,000 photos (hard links to the test
// photos) in the current directory: cold, with no photo's metadata read yet, and warm. Apply
// filters by camera maker, so cold it reads every photo's metadata once; Reset admits by
// folder alone. Reports both times and the cold / warm ratios.
#include "bench/RVBenchTiming.h"
#include "bench/VDBenchViewer.h"
#include "imageloader/loader/RVImageLoader.h"
#include "viewer/collection/VDImageCollection.h"
#include "viewer/collection/VDPhotoList.h"
#include "viewer/collection/VDPhotoListManager.h"
#include "viewer/panels/VDMetaDataSearchWidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>
#include <unistd.h>

namespace {

constexpr int ourPhotos = 5000;

void makeLinks(const QTemporaryDir &theDir)
{
    QStringList sources;
    for (const QString &folder : {QString(), QStringLiteral("gps"), QStringLiteral("xmp")}) {
        const QDir dir(QStringLiteral(RV_BENCH_PHOTOS "/") + folder);
        for (const QString &name : dir.entryList({QStringLiteral("*.jpg")}, QDir::Files))
            if (name != QLatin1String("corrupted.jpg"))
                sources.append(dir.filePath(name));
    }
    for (int i = 0; i < ourPhotos; ++i) {
        const QString target = theDir.filePath(QStringLiteral("photo%1.jpg").arg(i, 5, 10, QLatin1Char('0')));
        if (::link(QFile::encodeName(sources.at(i % sources.size())).constData(),
                   QFile::encodeName(target).constData()) != 0)
            std::fprintf(stderr, "cannot link %s\n", qPrintable(target));
    }
}

/// A fresh collection of the folder's photos, none of whose metadata has been read.
void importCold(const QTemporaryDir &theDir)
{
    VDImageCollection *collection = VDImageCollection::instance();
    collection->clearCollection();
    RVImageLoader::clearMetaDataCache();
    collection->importPhotosFromDirectory(QDir(theDir.path()), QDirIterator::NoIteratorFlags, QString());
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    startViewerCaches();
    const QTemporaryDir dir;
    makeLinks(dir);
    VDPhotoToolConfig::instance()->setCurrentDirectory(dir.path());
    VDPhotoList::setSaveQuestion([](const VDPhoto *, bool) { return int(VDPhoto::NOTHING_SAVED); });

    VDMetaDataSearchWidget dock;
    auto *buttons = dock.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QAbstractButton *apply = buttons->button(QDialogButtonBox::Apply);
    QAbstractButton *reset = buttons->button(QDialogButtonBox::Reset);
    dock.findChild<QLineEdit *>(QStringLiteral("cameraMakeLineEdit"))->setText(QStringLiteral("NIKON"));
    VDPhotoList *list = VDPhotoListManager::instance()->photoList(QStringLiteral("MainSelection"));

    const qint64 coldApply = bestNanoseconds(
        2, [&] { importCold(dir); }, [&] { apply->click(); });
    const int matched = list->photoList().size();
    const qint64 coldReset = bestNanoseconds(
        2, [&] { importCold(dir); }, [&] { reset->click(); });
    const int all = list->photoList().size();
    apply->click();
    const qint64 warmApply = bestNanoseconds(5, [&] { apply->click(); });
    const qint64 warmReset = bestNanoseconds(5, [&] { reset->click(); });

    std::printf("%d photos, Apply keeps %d, Reset shows %d\n", ourPhotos, matched, all);
    std::printf("Apply: cold %.1f ms, warm %.1f ms, cold / warm %.1f\n", coldApply / 1e6, warmApply / 1e6,
                double(coldApply) / double(warmApply));
    std::printf("Reset: cold %.1f ms, warm %.1f ms, cold / warm %.1f\n", coldReset / 1e6, warmReset / 1e6,
                double(coldReset) / double(warmReset));
    VDImageCollection::instance()->clearCollection();
    return 0;
}

// importPhotos of n new paths into a collection that holds n photos already, for n = 1,000
// and 10,000. With a path index the 10k/1k time ratio stays near 10; a linear scan per
// path makes it about 100.
#include "bench/RVBenchTiming.h"
#include "bench/VDBenchViewer.h"
#include "viewer/collection/VDImageCollection.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// theCount empty files named theStem0, theStem1, ...: importing reads nothing from them.
QStringList makeFiles(const QTemporaryDir &theDir, const QString &theStem, int theCount)
{
    QStringList paths;
    for (int i = 0; i < theCount; ++i) {
        const QString path = theDir.filePath(theStem + QString::number(i) + QStringLiteral(".jpg"));
        QFile(path).open(QIODevice::WriteOnly);
        paths.append(path);
    }
    return paths;
}

qint64 importNanoseconds(const QTemporaryDir &theDir, int theCount)
{
    const QString prefix = QString::number(theCount);
    const QStringList present = makeFiles(theDir, prefix + QStringLiteral("old"), theCount);
    const QStringList added = makeFiles(theDir, prefix + QStringLiteral("new"), theCount);
    VDImageCollection collection;
    return bestNanoseconds(
        3,
        [&] {
            collection.clearCollection();
            collection.importPhotos(present, QString());
        },
        [&] { collection.importPhotos(added, QString()); });
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    startViewerCaches();
    const QTemporaryDir dir;
    const qint64 small = importNanoseconds(dir, 1000);
    const qint64 large = importNanoseconds(dir, 10000);
    std::printf("1,000 paths into 1,000 photos %.1f ms, 10,000 into 10,000 %.1f ms, ratio %.1f (goal: near 10)\n",
                small / 1e6, large / 1e6, double(large) / double(small));
    return 0;
}

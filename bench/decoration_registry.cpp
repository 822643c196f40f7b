// The first RVDecorationRegistry::instance() reads every decoration file of the design
// content in the calling thread, at start-up: its time over 2000 decoration files (one
// clip art each) with their files out of the page cache, in ms per file, and a fresh
// registry reading the same files from the page cache against reading them from disk.
#include "bench/RVBenchTiming.h"
#include "core/config/RVDirectoryConfig.h"
#include "modelbase/config/RVConfigGeneral.h"
#include "modelbase/decorations/RVDecorationRegistry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

constexpr int FILES = 2000;

const QByteArray SVG = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50" viewBox="0 0 100 50">
<rect x="0" y="0" width="100" height="50" fill="none" stroke="#ff0000" stroke-width="8"/></svg>)";

QStringList ourFiles;

void write(const QString &thePath, const QByteArray &theContent)
{
    QFile file(thePath);
    if (file.open(QIODevice::WriteOnly))
        file.write(theContent);
    ourFiles.append(thePath);
}

// Drops the files' pages from the page cache; flushed first, so the pages are clean.
void evict()
{
    for (const QString &path : qAsConst(ourFiles)) {
        const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        if (descriptor < 0)
            continue;
        ::fdatasync(descriptor);
        ::posix_fadvise(descriptor, 0, 0, POSIX_FADV_DONTNEED);
        ::close(descriptor);
    }
}

qint64 readFreshRegistry()
{
    QElapsedTimer timer;
    timer.start();
    RVDecorationRegistry registry;
    registry.init();
    const qint64 elapsed = timer.nsecsElapsed();
    if (registry.decorations().size() != FILES)
        std::printf("read %d decorations, not %d\n", int(registry.decorations().size()), FILES);
    return elapsed;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    benchmark::Initialize(&argc, argv);

    QTemporaryDir content;
    const QString folder = content.path() + QStringLiteral("/tavello/decorations");
    QDir().mkpath(folder);
    for (int index = 0; index < FILES; ++index) {
        write(QStringLiteral("%1/d%2.svg").arg(folder).arg(index), SVG);
        write(QStringLiteral("%1/d%2.xml").arg(folder).arg(index),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><decorations><decoration type=\"clipart\">"
                             "<categories><category>Tiere</category></categories><clipart file=\"d%1.svg\" "
                             "designElementId=\"%2\" ratio=\"0.5\"/></decoration></decorations>")
                  .arg(index)
                  .arg(index + 1)
                  .toUtf8());
    }
    RVDirectoryConfig::instance()->setResourcePath(content.path());
    RVDirectoryConfig::instance()->invalidateTavelloDirCache();
    // At start-up, before the registry, as the program does.
    RVConfigGeneral::instance();

    evict();
    QElapsedTimer timer;
    timer.start();
    const int read = RVDecorationRegistry::instance()->decorations().size();
    const qint64 first = timer.nsecsElapsed();

    const qint64 warm = bestNanoseconds(
        3, [] {}, [] { readFreshRegistry(); });
    const qint64 cold = bestNanoseconds(3, evict, [] { readFreshRegistry(); });
    std::printf("first instance(): %d decorations in %.1f ms, %.3f ms per file\n", read, first / 1e6,
                first / 1e6 / FILES);
    std::printf("fresh registry: warm %.3f ms per file, cold %.3f ms per file; warm / cold %.2f\n", warm / 1e6 / FILES,
                cold / 1e6 / FILES, double(warm) / double(cold));
    return 0;
}

// Building an icon by id on every call (list lookup, picture file reads, seven generated
// variants) against copying an icon built once. The lookup re-reads the files on purpose,
// so that replaced resources show at once; the ratio shows what that costs.
#include "bench/RVBenchTiming.h"
#include "guiwidgets/frame/RVGUIWidgetsConfig.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

const QString theId = QStringLiteral("But_Main_Help_01");
QIcon theCached;

void BM_LoadIconById(benchmark::State &theState)
{
    for (auto _ : theState) {
        const QIcon icon = RVGUIWidgetsConfig::loadIconById(theId);
        benchmark::DoNotOptimize(icon.cacheKey());
    }
}
BENCHMARK(BM_LoadIconById);

void BM_CopyCachedIcon(benchmark::State &theState)
{
    for (auto _ : theState) {
        const QIcon icon = theCached;
        benchmark::DoNotOptimize(icon.cacheKey());
    }
}
BENCHMARK(BM_CopyCachedIcon);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    // A list of 200 entries with the measured one last, and a 32 x 32 picture.
    QTemporaryDir folder;
    QDir().mkpath(folder.filePath(QStringLiteral("icons")));
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(QColor(32, 96, 168));
    if (!picture.save(folder.filePath(QStringLiteral("icons/help.png"))))
        return 1;
    QByteArray list = "<icons>";
    for (int i = 0; i < 199; ++i)
        list += "<icon id=\"other_" + QByteArray::number(i) + "\" a=\"other.png\"/>";
    list += "<icon id=\"" + theId.toUtf8() + "\" a=\"help.png\"/></icons>";
    QFile file(folder.filePath(QStringLiteral("icons-liste.xml")));
    if (!file.open(QIODevice::WriteOnly) || file.write(list) != list.size())
        return 1;
    file.close();
    if (!RVGUIWidgetsConfig::setResourceDir(folder.path()) || !RVGUIWidgetsConfig::loadIconList(file.fileName()))
        return 1;
    theCached = RVGUIWidgetsConfig::loadIconById(theId);

    benchmark::RunSpecifiedBenchmarks();

    const double loadNs =
        nanosecondsPerCall([] { benchmark::DoNotOptimize(RVGUIWidgetsConfig::loadIconById(theId).cacheKey()); }, 2000);
    const double copyNs = nanosecondsPerCall([] { benchmark::DoNotOptimize(QIcon(theCached).cacheKey()); }, 2000000);
    std::printf("loadIconById / cached icon copy: %.0f (%.0f ns / %.1f ns)\n", loadNs / copyNs, loadNs, copyNs);
    return 0;
}

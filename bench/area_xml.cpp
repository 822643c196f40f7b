// Reading and writing the XML form of an area list of 1000 photo areas, each with a placed
// photo (µs per area), and the cost of a mirrored clone of the list against a plain clone.
#include "bench/RVBenchTiming.h"
#include "templates/areas/RVTemplateAreaDefinitionFoto.h"
#include "templates/areas/RVTemplateAreaDefinitionList.h"

#include <QCoreApplication>
#include <QDomDocument>

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

const int AREAS = 1000;
const QSize PAGE(3000, 2000);

RVTemplateAreaDefinitionList buildList()
{
    RVTemplateAreaDefinitionList list;
    for (int i = 0; i < AREAS; ++i) {
        // The grid has 40 columns and 25 rows, so 1000 areas fill it once: i = 999 lands in column
        // 39, row 24, at x 0.975 and y 0.96. An unrotated cell of 0.02 by 0.03 is smaller than the
        // 0.025 by 0.04 pitch, so such cells neither touch nor leave the unit page.
        const QRectF cell((i % 40) / 40.0, (i / 40) / 25.0, 0.02, 0.03);
        list.append(new RVTemplateAreaDefinitionFoto(RVRotatedRect(cell, i % 7 == 0 ? 15 : 0), true, RVAreaDecoration(),
                                                     AREA_POSITION_ANYWHERE, IMAGE_FX_NONE, QStringLiteral("maske"),
                                                     QSizeF(1, 1), QStringLiteral("file:///fotos/urlaub/%1.jpg").arg(i),
                                                     QPointF(-10.5 + i, 20.4), 1.25, 0));
    }
    return list;
}

// Built in main, after the application object.
RVTemplateAreaDefinitionList theList;

// Each call builds a fresh document from theList, so repeated timings don't append to an earlier
// tree.
QDomDocument writeList()
{
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("template"));
    document.appendChild(root);
    theList.buildXML(root, PAGE);
    return document;
}

// Input of readList, filled once in main so that the read timings contain no writing.
QDomDocument theWritten;

void readList()
{
    // A missing "layout" element gives a null element here, and the loop below then runs zero
    // times.
    const QDomElement layout = theWritten.documentElement().firstChildElement(QStringLiteral("layout"));
    RVTemplateAreaDefinitionList list;
    for (QDomElement e = layout.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        list.append(new RVTemplateAreaDefinitionFoto(e, QSizeF(PAGE)));
    benchmark::DoNotOptimize(list.size());
}

void BM_WriteAreas(benchmark::State &theState)
{
    for (auto _ : theState)
        benchmark::DoNotOptimize(writeList());
}
BENCHMARK(BM_WriteAreas)->Unit(benchmark::kMillisecond);

void BM_ReadAreas(benchmark::State &theState)
{
    for (auto _ : theState)
        readList();
}
BENCHMARK(BM_ReadAreas)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Both globals must be filled before the registered benchmarks run, and in this order, because
    // writeList reads theList.
    theList = buildList();
    theWritten = writeList();
    benchmark::RunSpecifiedBenchmarks();

    const double write = double(bestNanoseconds(9, [] { benchmark::DoNotOptimize(writeList()); }));
    const double read = double(bestNanoseconds(9, readList));
    // The copy dies inside the lambda, so its destruction counts in the plain and the mirrored
    // timing alike.
    const double plain = double(bestNanoseconds(9, [] { RVTemplateAreaDefinitionList copy(theList); }));
    const double mirrored = double(bestNanoseconds(9, [] { RVTemplateAreaDefinitionList copy(theList, MIRROR_BOTH); }));
    std::printf("area xml: write %.2f µs, read %.2f µs per photo area (%d areas); mirrored clone / plain clone: %.2f "
                "(%.2f / %.2f µs per area)\n",
                write / 1e3 / AREAS, read / 1e3 / AREAS, AREAS, mirrored / plain, mirrored / 1e3 / AREAS,
                plain / 1e3 / AREAS);
    // theList is a global and would otherwise keep its areas until after the application object is
    // gone.
    theList.clear();
    return 0;
}

// Reading integer attributes of a large template DOM: RVXMLParser::intAttribute against
// QString::toInt on the same trimmed texts (both with the attribute lookup, and the bare
// decoders on texts taken out beforehand), and readRect over 100k area elements.
#include "bench/RVBenchTiming.h"
#include "xml/dom/RVXMLParser.h"

#include <QDomDocument>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <random>

namespace {

const int theAreaCount = 100000;
const int theAttributesPerArea = 10; // 1M integer attribute values

struct Template
{
    QDomDocument document;
    QVector<QDomElement> areas;
    QStringList names;
    QStringList texts; // every value, trimmed, in reading order
};

const Template &largeTemplate()
{
    static const Template theTemplate = [] {
        Template t;
        std::mt19937 random(1);
        std::uniform_int_distribution<int> value(-50000, 50000);
        for (int a = 0; a < theAttributesPerArea; ++a)
            t.names.append(QStringLiteral("v%1").arg(a));
        t.names[0] = QStringLiteral("left");
        t.names[1] = QStringLiteral("top");
        t.names[2] = QStringLiteral("width");
        t.names[3] = QStringLiteral("height");
        QDomElement root = t.document.createElement(QStringLiteral("template"));
        t.document.appendChild(root);
        for (int i = 0; i < theAreaCount; ++i) {
            QDomElement area = t.document.createElement(QStringLiteral("area"));
            for (const QString &name : qAsConst(t.names)) {
                const QString text = QString::number(value(random));
                area.setAttribute(name, i % 4 ? text : QLatin1Char(' ') + text + QLatin1Char(' '));
                t.texts.append(text);
            }
            root.appendChild(area);
            t.areas.append(area);
        }
        return t;
    }();
    return theTemplate;
}

qint64 sumIntAttribute()
{
    const Template &t = largeTemplate();
    qint64 sum = 0;
    for (const QDomElement &area : t.areas) {
        for (const QString &name : t.names)
            sum += RVXMLParser::intAttribute(area, name, 0);
    }
    return sum;
}

qint64 sumToIntOnAttribute()
{
    const Template &t = largeTemplate();
    qint64 sum = 0;
    for (const QDomElement &area : t.areas) {
        for (const QString &name : t.names)
            sum += area.attribute(name).trimmed().toInt();
    }
    return sum;
}

qint64 sumFastDecodeInt()
{
    qint64 sum = 0;
    for (const QString &text : largeTemplate().texts)
        sum += RVXMLParser::fastDecodeInt(text, nullptr);
    return sum;
}

qint64 sumToInt()
{
    qint64 sum = 0;
    for (const QString &text : largeTemplate().texts)
        sum += text.toInt();
    return sum;
}

qint64 sumReadRect()
{
    qint64 sum = 0;
    for (const QDomElement &area : largeTemplate().areas)
        sum += RVXMLParser::readRect(area.attributes()).width();
    return sum;
}

template <qint64 (*Work)()>
void BM_Run(benchmark::State &theState)
{
    largeTemplate();
    for (auto _ : theState)
        benchmark::DoNotOptimize(Work());
}
BENCHMARK_TEMPLATE(BM_Run, sumIntAttribute)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Run, sumToIntOnAttribute)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Run, sumFastDecodeInt)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Run, sumToInt)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Run, sumReadRect)->Unit(benchmark::kMillisecond);

// The best of five runs, in milliseconds.
double milliseconds(qint64 (*theWork)())
{
    return bestNanoseconds(5, [theWork] { benchmark::DoNotOptimize(theWork()); }) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    largeTemplate();
    if (sumIntAttribute() != sumToIntOnAttribute() || sumFastDecodeInt() != sumToInt()) {
        std::printf("the readers disagree on the values\n");
        return 1;
    }
    const double intAttribute = milliseconds(sumIntAttribute);
    const double toIntOnAttribute = milliseconds(sumToIntOnAttribute);
    const double fastDecode = milliseconds(sumFastDecodeInt);
    const double toInt = milliseconds(sumToInt);
    std::printf("intAttribute / attribute().trimmed().toInt() over 1M values: %.2f (%.1f ms / %.1f ms)\n",
                intAttribute / toIntOnAttribute, intAttribute, toIntOnAttribute);
    std::printf("fastDecodeInt / QString::toInt on the trimmed texts: %.2f (%.1f ms / %.1f ms)\n", fastDecode / toInt,
                fastDecode, toInt);
    std::printf("readRect over %d areas: %.1f ms\n", theAreaCount, milliseconds(sumReadRect));
    return 0;
}

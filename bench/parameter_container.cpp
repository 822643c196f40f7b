// An effect takes its container by value, changes one setting and reads its settings by name
// in its inner loop. Copy + one change + 10 reads by name of a container of 12 number
// parameters, against the same work on a plain QHash<QString, QVariant>; the ratio guards the
// copy-on-write path (a copy shares, the change clones 12 handles and one body).
#include "bench/RVBenchTiming.h"
#include "guiwidgets/parameters/RVParameterDescriptionContainer.h"
#include "guiwidgets/parameters/RVParameterDescriptionNumber.h"

#include <QHash>
#include <QStringList>
#include <QVariant>

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// READS must not exceed PARAMETERS, because the work functions use the read counter directly as an
// index into the list of names.
constexpr int PARAMETERS = 12;
constexpr int READS = 10;

// The names are formatted once and kept, so the timed rounds look up ready strings and do not pay
// for building them.
const QStringList &theNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (int i = 0; i < PARAMETERS; ++i)
            list.append(QStringLiteral("parameter%1").arg(i));
        return list;
    }();
    return names;
}

// The filled container that each round copies. It is built at the first call and handed out as
// const, so a round can change only its own copy.
const RVParameterDescriptionContainer &theContainer()
{
    static const RVParameterDescriptionContainer container = [] {
        RVParameterDescriptionContainer filled(QStringLiteral("Effekt"), QStringLiteral("Effekt"));
        for (const QString &name : theNames()) {
            auto number = QSharedPointer<RVParameterDescriptionNumber>::create();
            number->setParameterName(name);
            number->setDefaultValue(0);
            // The starting value 500 lies inside the range 0 to 1000 set below, and theHash stores
            // the same number under each name.
            number->setValue(500);
            number->setRange(0, 1000);
            number->setUserVisibleRange(0, 100);
            filled.add(number);
        }
        return filled;
    }();
    return container;
}

const QHash<QString, QVariant> &theHash()
{
    static const QHash<QString, QVariant> hash = [] {
        QHash<QString, QVariant> filled;
        for (const QString &name : theNames())
            filled.insert(name, 500);
        return filled;
    }();
    return hash;
}

// One round of the measured work. The changed setting moves on with the round: round 13 sets
// parameter1, since 13 % 12 is 1. The reads cover parameter0 to parameter9, so rounds with
// remainder 10 or 11 change a setting that is not read back.
double containerWork(int theRound)
{
    RVParameterDescriptionContainer copy = theContainer();
    copy.setValue(theNames().at(theRound % PARAMETERS), theRound);
    double sum = 0;
    for (int i = 0; i < READS; ++i)
        sum += copy.value(theNames().at(i)).toDouble();
    return sum;
}

// The same steps on a QHash. The copy shares its data with theHash until insert detaches it, which
// duplicates all 12 entries and leaves the original as it was.
double hashWork(int theRound)
{
    QHash<QString, QVariant> copy = theHash();
    copy.insert(theNames().at(theRound % PARAMETERS), theRound);
    double sum = 0;
    for (int i = 0; i < READS; ++i)
        sum += copy.value(theNames().at(i)).toDouble();
    return sum;
}

template <double (*Work)(int)>
void BM_CopyChangeRead(benchmark::State &theState)
{
    // Counting rounds makes successive iterations change different settings instead of the same
    // one.
    int round = 0;
    for (auto _ : theState)
        benchmark::DoNotOptimize(Work(++round));
}
BENCHMARK_TEMPLATE(BM_CopyChangeRead, containerWork);
BENCHMARK_TEMPLATE(BM_CopyChangeRead, hashWork);

// Times blocks of 200,000 rounds, because a single round is too short for the clock, and divides
// the best block by the number of rounds. A best block of 100,000,000 ns gives 500 ns per round.
double nanosecondsPerRound(double (*theWork)(int))
{
    constexpr int ROUNDS = 200000;
    double sink = 0;
    const qint64 best = bestNanoseconds(5, [&sink, theWork] {
        for (int round = 0; round < ROUNDS; ++round)
            sink += theWork(round);
    });
    // The results of all blocks end up in sink, and using it here keeps the compiler from removing
    // the work.
    benchmark::DoNotOptimize(sink);
    return double(best) / ROUNDS;
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    const double container = nanosecondsPerRound(&containerWork);
    const double hash = nanosecondsPerRound(&hashWork);
    std::printf("container / QHash, copy + 1 change + %d reads by name of %d parameters: %.2f (%.0f ns / %.0f ns)\n",
                READS, PARAMETERS, container / hash, container, hash);
    return 0;
}

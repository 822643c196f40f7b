// Moving a selection to the recycle bin: setStatus of 100 and of 1,000 elements, each followed
// by the event-loop turn that writes the file, with the time and the bytes written. The file
// is written once per turn, so ten times the changes should cost about ten times as much.
#include "bench/RVBenchTiming.h"
#include "core/config/RVKeyAccount.h"
#include "modelbase/jigs/RVJig.h"
#include "modelbase/jigs/RVJigStatusRepository.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int SELECTION = 1000;
constexpr int SMALL_SELECTION = 100;

class BenchJig : public RVJig
{
public:
    explicit BenchJig(int theId)
        : RVJig(JIG_TYPE_CLIPART, theId)
    {
    }
    RVJigKey createKey() const override
    {
        return RVJigKey(QStringLiteral("cliparts/v1/flowers.xml"), QStringLiteral("-"), jigType(), designElementID());
    }
    QList<QFileInfo> associatedFiles() const override { return {}; }
    QList<RVJig *> effectiveJigs() const override { return {const_cast<BenchJig *>(this)}; }
    bool mayBeRemoved() const override { return true; }
};

// What this process has handed to write() so far.
qint64 writtenBytes()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("wchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return 0;
}

std::vector<std::unique_ptr<BenchJig>> ourJigs;
QList<RVJig *> ourSelection;

void BM_SetStatusOfOne(benchmark::State &theState)
{
    RVJigStatusRepository *repository = RVJigStatusRepository::instance();
    int round = 0;
    for (auto _ : theState) {
        repository->setStatus(ourSelection.first(), ++round % 2 ? JIG_STATUS_RECYCLE_BIN : JIG_STATUS_NONE);
        QCoreApplication::sendPostedEvents();
    }
    repository->setStatus(ourSelection.first(), JIG_STATUS_NONE);
    QCoreApplication::sendPostedEvents();
}
BENCHMARK(BM_SetStatusOfOne)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    QCoreApplication application(argc, argv);
    RVKeyAccount::instance()->setKeyAccountNumber(4711);
    for (int id = 1; id <= SELECTION; ++id) {
        ourJigs.push_back(std::make_unique<BenchJig>(id));
        ourSelection.append(ourJigs.back().get());
    }
    RVJigStatusRepository *repository = RVJigStatusRepository::instance();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    struct Cost
    {
        qint64 nanoseconds = 0;
        qint64 bytes = 0;
    };
    // Moves the first theCount elements to the bin, one change each, and lets the loop turn.
    const auto moveToBin = [&](int theCount) {
        const QList<RVJig *> selection = ourSelection.mid(0, theCount);
        Cost cost;
        cost.nanoseconds = bestNanoseconds(
            3,
            [&] {
                repository->setStatus(ourSelection, JIG_STATUS_NONE);
                QCoreApplication::sendPostedEvents();
            },
            [&] {
                const qint64 before = writtenBytes();
                for (RVJig *jig : selection)
                    repository->setStatus(jig, JIG_STATUS_RECYCLE_BIN);
                QCoreApplication::sendPostedEvents();
                cost.bytes = writtenBytes() - before;
            });
        return cost;
    };
    const Cost few = moveToBin(SMALL_SELECTION);
    const Cost many = moveToBin(SELECTION);
    std::printf("setStatus of %d elements %.2f ms, %.3f MB written; of %d elements %.2f ms, %.3f MB written\n",
                SMALL_SELECTION, few.nanoseconds / 1e6, few.bytes / 1e6, SELECTION, many.nanoseconds / 1e6,
                many.bytes / 1e6);
    std::printf("10x the changes: %.1fx the time, %.1fx the bytes (goal <= 12x each)\n",
                double(many.nanoseconds) / double(few.nanoseconds), double(many.bytes) / double(few.bytes));
    return 0;
}

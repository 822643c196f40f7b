// Moving a selection to the recycle bin saves the whole recycle_bin.xml once per element, so
// a selection of n elements writes O(n^2) bytes: setStatus of a 1000-element selection
// against one setStatus of one element, with the bytes each writes.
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

std::vector<std::unique_ptr<BenchJig>> ourJigs;
QList<RVJig *> ourSelection;

void BM_SetStatusOfOne(benchmark::State &theState)
{
    RVJigStatusRepository *repository = RVJigStatusRepository::instance();
    int round = 0;
    for (auto _ : theState)
        repository->setStatus(ourSelection.first(), ++round % 2 ? JIG_STATUS_RECYCLE_BIN : JIG_STATUS_NONE);
    repository->setStatus(ourSelection.first(), JIG_STATUS_NONE);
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

    const QString path = RVJigStatusRepository::filePath();
    const qint64 one = bestNanoseconds(
        5, [] {}, [&] { repository->setStatus(ourSelection.first(), JIG_STATUS_RECYCLE_BIN); });
    repository->setStatus(ourSelection.first(), JIG_STATUS_NONE);
    qint64 bytes = 0;
    const qint64 many = bestNanoseconds(
        3, [&] { repository->setStatus(ourSelection, JIG_STATUS_NONE); },
        [&] {
            bytes = 0;
            for (RVJig *jig : qAsConst(ourSelection)) {
                repository->setStatus(jig, JIG_STATUS_RECYCLE_BIN);
                bytes += QFileInfo(path).size();
            }
        });
    const qint64 oneBytes = [&] {
        repository->setStatus(ourSelection, JIG_STATUS_NONE);
        repository->setStatus(ourSelection.first(), JIG_STATUS_RECYCLE_BIN);
        return QFileInfo(path).size();
    }();
    std::printf("setStatus of %d elements %.1f ms, %.1f MB written; one element %.3f ms, %lld bytes; ratio %.0f\n",
                SELECTION, many / 1e6, bytes / 1e6, one / 1e6, static_cast<long long>(oneBytes),
                double(many) / double(one));
    return 0;
}

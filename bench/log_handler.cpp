// Every qDebug of every thread passes through the process-wide log handler, so a line it
// drops must cost about what an empty handler costs. Eight threads log plain debug lines:
// quiet handler against an installed empty handler, and verbose-to-file against quiet.
#include "bench/RVBenchTiming.h"
#include "core/log/RVLogMessageHandler.h"

#include <QDebug>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <fcntl.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int THREADS = 8;

void emptyHandler(QtMsgType, const QMessageLogContext &, const QString &)
{
}

void installEmpty()
{
    qInstallMessageHandler(&emptyHandler);
}

void installQuiet()
{
    RVLogMessageHandler::instance()->setVerbose(false, QString());
    qInstallMessageHandler(&RVLogMessageHandler::handleLogMessage);
}

template <void (*Install)()>
void BM_PlainDebugLine(benchmark::State &theState)
{
    if (theState.thread_index() == 0)
        Install();
    int line = 0;
    for (auto _ : theState)
        qDebug("photo %d loaded", ++line);
}
BENCHMARK_TEMPLATE(BM_PlainDebugLine, installEmpty)->Threads(THREADS)->UseRealTime();
BENCHMARK_TEMPLATE(BM_PlainDebugLine, installQuiet)->Threads(THREADS)->UseRealTime();

// Best of three: wall time for THREADS threads to log theLines plain lines each.
double millisecondsToLog(int theLines)
{
    const auto logFromThreads = [theLines] {
        std::vector<std::thread> threads;
        for (int t = 0; t < THREADS; ++t) {
            threads.emplace_back([theLines] {
                for (int line = 0; line < theLines; ++line)
                    qDebug("photo %d loaded", line);
            });
        }
        for (std::thread &thread : threads)
            thread.join();
    };
    return bestNanoseconds(3, logFromThreads) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // Verbose mode writes every line to standard error as well; the results go to stdout.
    const int devNull = ::open("/dev/null", O_WRONLY);
    ::dup2(devNull, STDERR_FILENO);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    const int lines = 200000;
    installEmpty();
    const double empty = millisecondsToLog(lines);
    installQuiet();
    const double quiet = millisecondsToLog(lines);
    QTemporaryDir dir;
    RVLogMessageHandler::instance()->setVerbose(true, dir.filePath(QStringLiteral("bench.log")));
    const int verboseLines = 20000;
    const double verbose = millisecondsToLog(verboseLines);
    RVLogMessageHandler::instance()->setVerbose(false, QString());
    const double quietShort = millisecondsToLog(verboseLines);

    std::printf("quiet handler / empty handler, %d threads x %d plain lines: %.2f (%.1f ms / %.1f ms)\n", THREADS,
                lines, quiet / empty, quiet, empty);
    std::printf("verbose to file / quiet, %d threads x %d lines: %.1f (%.1f ms / %.1f ms)\n", THREADS, verboseLines,
                verbose / quietShort, verbose, quietShort);
    return 0;
}

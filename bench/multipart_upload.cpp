// A 200 MB order file posted as a multipart form to the loopback server: the peak memory
// the upload adds (the body is streamed from the file, so it stays far below the file's
// size) and the upload's time against a plain copy of the same file.
#include "networking/transfer/RVNetworkConnection.h"
#include "testsupport/RVLoopbackHttpServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr qint64 ourFileSize = 200LL * 1024 * 1024;

// A value of /proc/self/status in kB, as VmHWM (the peak resident set) or VmRSS.
qint64 statusKilobytes(const char *theField)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(theField))
            return line.mid(int(qstrlen(theField)) + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

bool writeOrderFile(const QString &thePath)
{
    QFile file(thePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray block(1024 * 1024, '\0');
    for (int i = 0; i < block.size(); ++i)
        block[i] = char((i * 131) % 251);
    for (qint64 written = 0; written < ourFileSize; written += block.size()) {
        if (file.write(block) != block.size())
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    const QString source = folder.filePath(QStringLiteral("auftrag.jpg"));
    if (!folder.isValid() || !writeOrderFile(source)) {
        std::fprintf(stderr, "cannot write the order file\n");
        return 1;
    }
    RVLoopbackHttpServer server(10, 600000);
    server.setBodyLimit(0);
    server.page("/upload", "<ok/>");

    // A plain copy, the page cache warm: the best of two.
    qint64 copyNs = 0;
    for (int run = 0; run < 2; ++run) {
        const QString copy = folder.filePath(QStringLiteral("kopie-%1.jpg").arg(run));
        QElapsedTimer clock;
        clock.start();
        QFile::copy(source, copy);
        const qint64 elapsed = clock.nsecsElapsed();
        copyNs = run == 0 ? elapsed : qMin(copyNs, elapsed);
        QFile::remove(copy);
    }

    RVNetworkConnection connection(server.url(QStringLiteral("/upload")));
    const qint64 baselineKb = statusKilobytes("VmHWM:");
    QElapsedTimer clock;
    clock.start();
    const int code = connection.postFile(QStringLiteral("1"), QFileInfo(source), 900);
    const qint64 uploadNs = clock.nsecsElapsed();
    const qint64 peakKb = statusKilobytes("VmHWM:");
    const QList<RVLoopbackHttpServer::Request> requests = server.receivedRequests();
    const qint64 received = requests.isEmpty() ? 0 : requests.first().bodySize;
    if (code != 0 || received < ourFileSize) {
        std::fprintf(stderr, "upload failed: code %d, %lld bytes received\n", code, static_cast<long long>(received));
        return 1;
    }
    std::printf("multipart upload of %lld MB: peak RSS above baseline %.1f MB (goal < 64 MB)\n",
                static_cast<long long>(ourFileSize >> 20), double(peakKb - baselineKb) / 1024.0);
    std::printf("upload / plain file copy: %.1fx (%.0f ms / %.0f ms)\n", double(uploadNs) / double(copyNs),
                uploadNs / 1e6, copyNs / 1e6);
    return 0;
}

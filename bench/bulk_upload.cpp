// An order of 200 files of 10 MB, one of 500 MB and a sparse one of 3 GiB through the bulk
// upload to the fake order server over loopback TLS: its throughput against the same bytes
// posted as one raw body over one TLS connection to the same server, and the peak resident
// memory it adds against the largest file's size (each file is streamed from disk, and the
// fake hashes each form as it comes).
#include "core/config/RVDirectoryConfig.h"
#include "networking/http/RVNetworkAccessManager.h"
#include "networkingvotx/client/RVNetworkLoadBalancer.h"
#include "networkingvotx/client/RVNetworkingVOTX.h"
#include "networkingvotx/client/RVVOTXServer.h"
#include "networkingvotx/requests/RVVOTXSession.h"
#include "testsupport/RVFakeOrderServer.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

// In total 200 × 10 MB + 500 MB + 3 GiB = 5,721,225,472 bytes, more than 32 bits hold, so the
// sizes are qint64 and the products with SMALL_FILES are computed in 64 bits.
constexpr qint64 SMALL_FILE = 10LL * 1000 * 1000;
constexpr int SMALL_FILES = 200;
constexpr qint64 LARGE_FILE = 500LL * 1000 * 1000;
constexpr qint64 SPARSE_FILE = 3LL << 30;

// Gives the kilobyte number of one line of the process status, or -1 when the file or the field is
// missing. theField includes its colon: for "VmHWM:" and a line "VmHWM:   51200 kB", the text
// after the colon and one separator is trimmed and cut at the first space, which leaves 51200.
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

// Writes whole blocks of 1,000,000 bytes, so theSize has to be a multiple of that; any other size
// would be rounded up to the next block.
bool writeFile(const QString &thePath, qint64 theSize, int theSeed)
{
    QFile file(thePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray block(1000 * 1000, '\0');
    // 131 and 251 share no factor, so the pattern repeats only after 251 bytes, and the seeds 0 to
    // 200 used below give each file a different content.
    for (int i = 0; i < block.size(); ++i)
        block[i] = char((i * 131 + theSeed) % 251);
    for (qint64 written = 0; written < theSize; written += block.size()) {
        if (file.write(block) != block.size())
            return false;
    }
    return true;
}

/// The files one after another as one sequential body.
class Concatenation : public QIODevice
{
public:
    // The sizes are summed up here, before anything is read, so the files must be complete by now
    // and keep their length until the body is sent.
    explicit Concatenation(const QStringList &theFiles)
        : myFiles(theFiles)
    {
        for (const QString &file : theFiles)
            mySize += QFileInfo(file).size();
        open(QIODevice::ReadOnly);
    }

    bool isSequential() const override { return true; }
    // The default for a sequential device is the bytes still available, which shrinks while
    // reading; the Content-Length needs the constant total.
    qint64 size() const override { return mySize; }
    // myRead counts bytes as soon as QIODevice takes them, so those still waiting in its own
    // buffer are added back.
    qint64 bytesAvailable() const override { return mySize - myRead + QIODevice::bytesAvailable(); }

protected:
    // Opens one file at a time and hands out data from a single file per call, so a call can
    // return less than theMaximum. With requests of 16,384 bytes, the 611th read of a 10 MB file
    // gives the last 5,760 bytes, and the next call moves on to the following file.
    qint64 readData(char *theData, qint64 theMaximum) override
    {
        while (myIndex < myFiles.size()) {
            if (!myCurrent) {
                myCurrent = std::make_unique<QFile>(myFiles.at(myIndex));
                if (!myCurrent->open(QIODevice::ReadOnly))
                    return -1;
            }
            const qint64 got = myCurrent->read(theData, theMaximum);
            if (got > 0) {
                myRead += got;
                return got;
            }
            myCurrent.reset();
            ++myIndex;
        }
        // -1 ends the body, and only once as many bytes were handed out as size() announced.
        return myRead == mySize ? -1 : 0;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QStringList myFiles;
    std::unique_ptr<QFile> myCurrent;
    int myIndex = 0;
    qint64 mySize = 0;
    qint64 myRead = 0;
};

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    // Set before the application and the singletons exist, so that paths derived from these
    // variables lead into the temporary folder.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    QApplication app(argc, argv);

    const RVTestCertificate authority = RVTestCertificate::authority(QStringLiteral("Orlavo Bench CA"));
    QDir().mkpath(home.filePath(QStringLiteral("resources")));
    QFile bundle(home.filePath(QStringLiteral("resources/vkh-ca-bundle.crt")));
    if (!bundle.open(QIODevice::WriteOnly) || bundle.write(authority.certificatePem()) <= 0)
        return 1;
    // Closing flushes the certificate to disk before it is loaded below.
    bundle.close();
    const QString savedResources = RVDirectoryConfig::instance()->resourcePath();
    // The resource path points to the temporary folder only while the certificates are loaded,
    // then the saved one returns.
    RVDirectoryConfig::instance()->setResourcePath(home.filePath(QStringLiteral("resources")));
    RVNetworkAccessManager::instance()->loadSslCertificates();
    RVDirectoryConfig::instance()->setResourcePath(savedResources);

    const QString order = RVDirectoryConfig::instance()->fotoOrderPath() + QStringLiteral("ORDER-0001");
    QDir().mkpath(order);
    RVNetworkingVOTX::instance()->setOrderFolder(order);
    QStringList files;
    for (int i = 0; i < SMALL_FILES; ++i)
        files.append(QDir(order).filePath(QStringLiteral("bild-%1.jpg").arg(i, 3, 10, QLatin1Char('0'))));
    files.append(QDir(order).filePath(QStringLiteral("video.mp4")));
    for (int i = 0; i < files.size(); ++i) {
        if (!writeFile(files.at(i), i < SMALL_FILES ? SMALL_FILE : LARGE_FILE, i)) {
            std::fprintf(stderr, "cannot write the order files\n");
            return 1;
        }
    }
    const QString sparse = QDir(order).filePath(QStringLiteral("film.mp4"));
    {
        QFile file(sparse);
        // Only six bytes are written; resize() extends the file with a hole that reads as zeros
        // and, where the file system supports it, takes no disk space.
        if (!file.open(QIODevice::WriteOnly) || file.write("Anfang") != 6 || !file.resize(SPARSE_FILE)) {
            std::fprintf(stderr, "cannot write the sparse file\n");
            return 1;
        }
    }
    files.append(sparse);
    const qint64 total = SMALL_FILES * SMALL_FILE + LARGE_FILE + SPARSE_FILE;

    RVFakeOrderServer fake(authority, 1000, 600000);
    // Enough for the control requests; the upload forms are hashed as they come, never kept.
    fake.http().setBodyLimit(16 * 1024);
    RVNetworkLoadBalancer::instance()->setLoadBalancingServers({RVVOTXServer(fake.helloUrl().toString(), QString())});
    RVVOTXSession::instance()->setSessionOpen(QStringLiteral("0123456789abcdefghijKLMN"));
    QByteArray listing;
    for (const QString &file : files)
        listing += fake.uploadAnswer(file, QFileInfo(file).fileName().toUtf8(), total);
    fake.queue("uploadctrl_request", listing);
    fake.answer("uploadctrl_request", QByteArray());

    // VmHWM is the peak so far, not the current use. Taken after the setup and again before the
    // raw post, the difference holds only what the bulk upload added to the peak; it is 0 if the
    // upload stayed below an earlier peak.
    const qint64 baselineKb = statusKilobytes("VmHWM:");
    QElapsedTimer clock;
    clock.start();
    const bool uploaded = RVNetworkingVOTX::instance()->bulkUpload();
    const qint64 bulkNs = clock.nsecsElapsed();
    const qint64 peakKb = statusKilobytes("VmHWM:");
    if (!uploaded || fake.uploads().size() != files.size()) {
        std::fprintf(stderr, "bulk upload failed: %s, %d files\n",
                     qPrintable(RVNetworkingVOTX::instance()->error()->errorString()), int(fake.uploads().size()));
        return 1;
    }
    // The reference: every byte as one raw body through one TLS connection.
    qint64 rawNs = 0;
    {
        // Declared before the manager and so destroyed after it: the device must stay valid as
        // long as the reply may read from it.
        Concatenation body(files);
        QNetworkRequest request(fake.http().url(QString::fromLatin1(RVFakeOrderServer::UPLOAD_PATH)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
        request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
        // Without this Qt would collect the whole sequential body in memory before sending. It
        // requires the Content-Length set above.
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        QNetworkAccessManager manager;
        QEventLoop loop;
        QElapsedTimer clock;
        clock.start();
        QNetworkReply *reply = manager.post(request, &body);
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        rawNs = clock.nsecsElapsed();
        if (reply->error() != QNetworkReply::NoError) {
            std::fprintf(stderr, "raw post failed: %s\n", qPrintable(reply->errorString()));
            return 1;
        }
        delete reply;
    }

    // Bytes / 1e3 over nanoseconds / 1e6 is kilobytes per millisecond, which equals MB/s: the
    // 5,721 MB in 10 s give 572.
    std::printf("bulk upload of %d files, %.0f MB: %.0f MB/s; raw body: %.0f MB/s\n", int(files.size()), total / 1e6,
                total / 1e3 / (bulkNs / 1e6), total / 1e3 / (rawNs / 1e6));
    std::printf("bulk upload time / raw body time: %.2f (goal at most 1.5)\n", double(bulkNs) / double(rawNs));
    // A growth of 32,768 kB prints as 0.0104 and 32.0 MB. The 64 MB bound is the stricter one, as
    // it corresponds to about 0.021 of the 3 GiB file.
    std::printf("peak RSS growth / largest file: %.4f (%.1f MB; goal well below 0.1, and below 64 MB)\n",
                (peakKb - baselineKb) * 1024.0 / double(SPARSE_FILE), (peakKb - baselineKb) / 1024.0);
    QDir(order).removeRecursively();
    return 0;
}

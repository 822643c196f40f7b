#pragma once

#include "core/config/RVDirectoryConfig.h"
#include "networkingvotx/client/RVNetworkingVOTX.h"
#include "networkingvotx/requests/RVVOTXSession.h"
#include "networkingvotx/tests/client/RVOrderServerFixture.h"
#include "testsupport/RVFakeOrderServer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QList>

#include <memory>

/*
 * The fake order server as load-balancing and order server, an open session and an empty
 * order folder. The waits between upload passes are recorded instead of waited.
 */
class RVOrderRoadFixture : public RVOrderServerFixture
{
protected:
    static constexpr const char *SESSION_ID = "0123456789abcdefghijKLMN";
    static constexpr const char *UPLOAD_CONTROL = "uploadctrl_request";
    /// Severity 6: the server wants another pass.
    static constexpr int RETRY = 26;

    void SetUp() override
    {
        RVOrderServerFixture::SetUp();
        myFake = std::make_unique<RVFakeOrderServer>(authority());
        balancer()->setLoadBalancingServers({RVVOTXServer(myFake->helloUrl().toString(), QString())});
        myOrderFolder = QDir(RVDirectoryConfig::instance()->fotoOrderPath()).canonicalPath();
        QDir(myOrderFolder).removeRecursively();
        QDir().mkpath(myOrderFolder);
        RVVOTXSession::instance()->setSessionOpen(QString::fromLatin1(SESSION_ID));
        votx()->setPassWait([this](int theMilliseconds) { myWaits.append(theMilliseconds); });
    }

    void TearDown() override
    {
        votx()->setPassWait({});
        votx()->setCancelled(false);
        QDir(myOrderFolder).removeRecursively();
        RVOrderServerFixture::TearDown();
    }

    static RVNetworkingVOTX *votx() { return RVNetworkingVOTX::instance(); }

    /// A file of theSize bytes of a pattern of theSeed in the order folder.
    QString orderFile(const QString &theName, int theSize, char theSeed = 'a') const
    {
        QByteArray content(theSize, Qt::Uninitialized);
        for (int i = 0; i < theSize; ++i)
            content[i] = char(theSeed + i % 23);
        const QString path = myOrderFolder + QLatin1Char('/') + theName;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    static QByteArray sha256(const QString &thePath)
    {
        QFile file(thePath);
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray();
        QCryptographicHash hash(QCryptographicHash::Sha256);
        hash.addData(&file);
        return hash.result().toHex();
    }

    /// The upload-control content listing theFiles, in order.
    QByteArray listing(const QStringList &theFiles, qint64 theTotal = 0) const
    {
        QByteArray content;
        for (const QString &file : theFiles)
            content += myFake->uploadAnswer(file, QFileInfo(file).fileName().toUtf8(), theTotal);
        return content;
    }

    /// Every file the fake received whole, by upload id, with its hash.
    QMap<QByteArray, QByteArray> receivedHashes() const
    {
        QMap<QByteArray, QByteArray> hashes;
        for (const RVFakeOrderServer::Upload &upload : myFake->uploads())
            if (upload.whole)
                hashes.insert(upload.uploadId, upload.sha256);
        return hashes;
    }

    std::unique_ptr<RVFakeOrderServer> myFake;
    QString myOrderFolder;
    QList<int> myWaits;
};

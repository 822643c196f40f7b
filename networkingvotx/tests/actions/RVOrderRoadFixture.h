#pragma once

#include "apm/ordering/RVOrderingDetails.h"
#include "core/config/RVDirectoryConfig.h"
#include "core/config/RVKeyAccount.h"
#include "core/config/RVKeyAccountFileTimeStampManager.h"
#include "networkingvotx/client/RVNetworkingVOTX.h"
#include "networkingvotx/requests/RVVOTXSession.h"
#include "networkingvotx/tests/client/RVOrderServerFixture.h"
#include "testsupport/RVFakeOrderServer.h"

#include <QDir>
#include <QFile>
#include <QList>

#include <memory>

/*
 * The files of a retailer edition in temporary shipped and writable resource folders, in
 * place while it lives: the key account, the ordering details with a connect strategy,
 * the edition's public key and the key account's list files.
 */
class RVEditionFiles
{
public:
    RVEditionFiles()
    {
        myTree.write(QStringLiteral("shipped/config/keyaccount.xml"), "<keyaccountinfo/>");
        myTree.write(QStringLiteral("writable/.keep"), QByteArray());
        myPointed = myOverride.point(shipped(), writable());
        setConnectStrategy("default");
    }

    ~RVEditionFiles() { setConnectStrategy("default"); }

    bool isPointed() const { return myPointed; }
    QString shipped() const { return myTree.path(QStringLiteral("shipped")); }
    QString writable() const { return myTree.path(QStringLiteral("writable")); }

    /// Ordering details whose one shipping group changed on 1 February 2026.
    void setConnectStrategy(const QByteArray &theStrategy) const
    {
        write(RVKeyAccount::OrderingDetailsFile,
              "<content timestamp=\"2026-03-01T10:00:00\"><groups><group id=\"7\" name=\"Standard\" "
              "last_change=\"2026-02-01T08:00:00\"/></groups><client_strategy_exceptions>"
              "<client_strategy_exception connect_strategy=\"" +
                  theStrategy + "\"/></client_strategy_exceptions></content>");
        RVOrderingDetails::instance()->update();
    }

    void writePublicKey(const QByteArray &thePem) const
    {
        myTree.write(QStringLiteral("shipped/keyaccount/PublicKey.pem"), thePem);
    }

    QString file(RVKeyAccount::FileType theType) const
    {
        return RVKeyAccount::instance()->resourceXMLFileInfo(theType, true).absoluteFilePath();
    }

    void write(RVKeyAccount::FileType theType, const QByteArray &theContent) const
    {
        QFile out(file(theType));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << file(theType).toStdString();
        out.write(theContent);
        out.close();
        RVKeyAccountFileTimeStampManager::instance()->reloadTimeStamp(theType);
    }

private:
    RVTestTree myTree;
    RVResourceOverride myOverride;
    bool myPointed = false;
};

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
        myFake = std::make_unique<RVFakeOrderServer>(rvLoopbackAuthority());
        balancer()->setLoadBalancingServers({RVVOTXServer(myFake->helloUrl().toString(), QString())});
        // The order being sent has its own folder beside those of other orders.
        myOrderFolder =
            QDir(RVDirectoryConfig::instance()->fotoOrderPath()).canonicalPath() + QStringLiteral("/ORDER-0001");
        QDir(myOrderFolder).removeRecursively();
        QDir().mkpath(myOrderFolder);
        votx()->setOrderFolder(myOrderFolder);
        RVVOTXSession::instance()->setSessionOpen(QString::fromLatin1(SESSION_ID));
        votx()->setPassWait([this](int theMilliseconds) { myWaits.append(theMilliseconds); });
    }

    void TearDown() override
    {
        votx()->setPassWait({});
        votx()->setCancelled(false);
        votx()->setOrderFolder(QString());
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

    static QByteArray sha256(const QString &thePath) { return RVFakeOrderServer::sha256(thePath); }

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

#pragma once

#include "core/config/RVConfig.h"
#include "foto/controllers/RVFotoSourceControllerRemoteService.h"
#include "foto/tests/sources/RVShownBoxes.h"
#include "foto/web/RVExternalRemoteDatabase.h"
#include "testsupport/RVLoopbackHttpServer.h"
#include "testsupport/RVModalAnswer.h"
#include "testsupport/RVTestCertificate.h"
#include "testsupport/RVTestCertificateTrust.h"
#include "testsupport/RVTestEnvironment.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

/*
 * A loopback HTTPS fake of an online photo service whose certificate authority the GUI
 * thread's manager trusts, and the settings group of the source under test pointed at it;
 * the group is removed after each test.
 */
class RVWebAlbumFixture : public ::testing::Test
{
protected:
    explicit RVWebAlbumFixture(const QString &theGroup, int theMaximumRequests = 300)
        : myGroup(theGroup)
        , myServer(theMaximumRequests, 60000)
    {
    }

    void SetUp() override
    {
        myServer.useTls(rvLoopbackCertificate().certificate(), rvLoopbackCertificate().privateKey());
        ASSERT_NE(myServer.port(), 0);
        rvTrustTestAuthority(rvLoopbackAuthority());
    }

    void TearDown() override
    {
        RVConfig config;
        config.startSettings();
        config.settings()->remove(myGroup);
        config.endSettings();
    }

    void setSetting(const QString &theKey, const QString &theValue)
    {
        RVConfig config;
        config.startSettings();
        config.beginGroup(myGroup);
        config.writeEntry(theKey, theValue);
        config.endSettings();
    }

    /// Every value of the settings store as text, to look for secrets that must not be there.
    static QString allSettings()
    {
        RVConfig config;
        config.startSettings();
        QStringList values;
        for (const QString &key : config.settings()->allKeys())
            values << key + '=' + config.settings()->value(key).toString();
        config.endSettings();
        return values.join('\n');
    }

    /// "https://127.0.0.1:<port>", the root of every fake address.
    QString root() const { return myServer.url(QString()).toString(QUrl::RemovePath | QUrl::StripTrailingSlash); }
    QString authority() const { return QStringLiteral("127.0.0.1:%1").arg(myServer.port()); }

    void answerJson(const QByteArray &thePath, const QJsonObject &theBody, int theStatus = 200)
    {
        RVLoopbackHttpServer::Answer answer;
        answer.status = theStatus;
        answer.body = QJsonDocument(theBody).toJson(QJsonDocument::Compact);
        answer.contentType = "application/json";
        myServer.route(thePath, answer);
    }

    /// The paths (without query) asked for, in order.
    QList<QByteArray> paths() const
    {
        QList<QByteArray> result;
        for (const RVLoopbackHttpServer::Request &request : myServer.receivedRequests())
            result << request.target.split('?').first();
        return result;
    }

    /*
     * Clicks the explorer's controller of theSource once, clicks it again while its sign-in
     * dialog (of theDialogClass) runs, then cancels that dialog with its first button.
     * Answers the message boxes shown.
     */
    static QStringList cancelTheSignInThroughTheController(RVExternalRemoteDatabase *theSource,
                                                           const char *theDialogClass)
    {
        RVFotoSourceControllerRemoteService controller(theSource, nullptr);
        RVShownBoxes boxes;
        RVModalAnswer answer;
        int secondDialogs = 0;
        answer.thenOn(theDialogClass, [&](QWidget *theDialog) {
            EXPECT_TRUE(controller.isBusy());
            // A second sign-in would open another dialog: counted and closed, so the test ends.
            QTimer watch;
            QObject::connect(&watch, &QTimer::timeout, [&] {
                auto *active = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                if (active && active != theDialog && active->inherits(theDialogClass)) {
                    ++secondDialogs;
                    active->reject();
                }
            });
            watch.start(5);
            controller.logIntoService();
            theDialog->findChild<QPushButton *>()->click();
        });
        controller.logIntoService();
        EXPECT_TRUE(answer.done());
        EXPECT_EQ(secondDialogs, 0);
        EXPECT_FALSE(controller.isBusy());
        EXPECT_FALSE(controller.isCurrentlyLoggedIn());
        EXPECT_TRUE(theSource->lastLoginCancelled());
        return boxes.myShown;
    }

    const QString myGroup;
    RVLoopbackHttpServer myServer;
};

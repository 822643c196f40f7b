#pragma once

#include "core/files/RVErrorEvent.h"
#include "foto/sources/RVExternalFotoImplDataWebService.h"
#include "foto/web/RVExternalRemoteDatabase.h"

#include <QEventLoop>
#include <QTimer>

/*
 * An online source under the scheme "scriptedsvc" whose sign-in the test scripts: it
 * succeeds, fails or is cancelled, optionally after spinning a nested event loop for a
 * while, as a login dialog would (its logout spins as long). It counts sign-ins and logouts, records errors on request
 * and takes the album pool the test sets. Lives as long as the process, like every source:
 * photo keys keep pointing to it.
 */
class RVScriptedRemoteFotoSource : public RVExternalRemoteDatabase
{
public:
    enum Answer { Succeed, Fail, Cancel };

    static RVScriptedRemoteFotoSource &instance()
    {
        static auto *theSource = new RVScriptedRemoteFotoSource;
        return *theSource;
    }

    /// Logged out, no albums or errors, counters at 0; sign-ins answer theAnswer at once.
    void reset(Answer theAnswer = Succeed)
    {
        myLoggedIn = false;
        myCancelled = false;
        myAnswer = theAnswer;
        myNestedLoopMs = 0;
        myLoginCalls = 0;
        myLogoutCalls = 0;
        clearAll();
        updateTreeModel();
    }
    void script(Answer theAnswer, int theNestedLoopMs = 0)
    {
        myAnswer = theAnswer;
        myNestedLoopMs = theNestedLoopMs;
    }
    void setLoggedIn(bool theLoggedIn) { myLoggedIn = theLoggedIn; }
    int loginCalls() const { return myLoginCalls; }
    int logoutCalls() const { return myLogoutCalls; }
    void fail(const QString &theMessage) { reportError(RVErrorEvent(RVErrorGeneral, theMessage)); }
    void setAlbumPool(const RVExternalAlbumPool &thePool)
    {
        setAlbums(thePool);
        updateTreeModel();
    }

    bool isLoggedIn() const override { return myLoggedIn; }
    using RVExternalRemoteDatabase::tryLogin;
    bool tryLogin() override
    {
        ++myLoginCalls;
        spin();
        myCancelled = myAnswer == Cancel;
        myLoggedIn = myAnswer == Succeed;
        if (myLoggedIn)
            emit loginStatusChanged(true, QStringLiteral("anna"));
        return myLoggedIn;
    }
    void logout() override
    {
        ++myLogoutCalls;
        spin();
        RVExternalRemoteDatabase::logout();
    }
    void clearLoginData() override { myLoggedIn = false; }
    bool lastLoginCancelled() const override { return myCancelled; }

    RVMediaFormat mediaFormat(const RVExternalId &) const override { return RVMediaFormat(MEDIA_FORMAT_JPG); }
    RVExternalFoto findExternalFoto(const RVExternalId &theId) const override
    {
        return theId.isValid()
            ? RVExternalFoto(RVExternalFotoImplDataWebService(theId, QString(), RVMediaFormat(MEDIA_FORMAT_JPG),
                                                              QDateTime(), QSize(640, 480), RVGeoPosition(), QUrl(),
                                                              {}))
            : RVExternalFoto();
    }

private:
    /// As a login dialog or a revoking request would.
    void spin() const
    {
        if (myNestedLoopMs <= 0)
            return;
        QEventLoop loop;
        QTimer::singleShot(myNestedLoopMs, &loop, &QEventLoop::quit);
        loop.exec();
    }

    RVScriptedRemoteFotoSource()
        : RVExternalRemoteDatabase(RVExternalService(QStringLiteral("scriptedsvc"), QStringLiteral("Skriptdienst"),
                                                     QStringLiteral("Ein Dienst der Tests"), QUrl(), QUrl(), QIcon(),
                                                     QImage()))
    {
    }

    bool myLoggedIn = false;
    bool myCancelled = false;
    Answer myAnswer = Succeed;
    int myNestedLoopMs = 0;
    int myLoginCalls = 0;
    int myLogoutCalls = 0;
};

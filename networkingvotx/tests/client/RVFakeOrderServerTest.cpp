/*
 * Checks the fake order server together with the client that talks to it, so that tests built on
 * the fake can rely on its records. SetUp() makes the fake the only load-balancing server; a
 * request then asks it for an order server, is named the fake itself, and is posted there. Tests
 * script answers or faults before sending and afterwards compare the client's result with the
 * fake's list of requests or uploads. The last test bypasses the client's upload code and posts
 * handmade forms.
 */
#include "testsupport/RVFakeOrderServer.h"

#include "networking/http/RVNetworkAccessManager.h"
#include "networkingvotx/client/RVNetworkingVOTX.h"
#include "networkingvotx/requests/RVVOTXRequestBuilder.h"
#include "networkingvotx/requests/RVVOTXSession.h"
#include "networkingvotx/tests/client/RVOrderServerFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {

using Fault = RVFakeOrderServer::Fault;

// The order road against the fake: it is load-balancing server and order server at once.
class RVFakeOrderServerTest : public RVOrderServerFixture
{
protected:
    // The base fixture has to be set up first, since the balancer is then pointed at a fake of
    // this test's own. Its records therefore start empty in each test.
    void SetUp() override
    {
        RVOrderServerFixture::SetUp();
        myFake = std::make_unique<RVFakeOrderServer>(rvLoopbackAuthority());
        balancer()->setLoadBalancingServers({RVVOTXServer(myFake->helloUrl().toString(), QString())});
    }

    RVNetworkingResult send(const QString &thePayload)
    {
        return RVNetworkingVOTX::instance()->sendVOTXRequestAsAction(thePayload, true, QString(), false, 10);
    }

    // This request carries no session element, so a test can send it without opening a session.
    static QString sessionRequest()
    {
        return RVVOTXRequestBuilder::buildTrivialNoneOcsidRequest(QStringLiteral("session_request"));
    }

    std::unique_ptr<RVFakeOrderServer> myFake;
};

TEST_F(RVFakeOrderServerTest, aRequestReachesTheAnnouncedServerByItsRootElement)
{
    // Answers are filed under the name of the request's root element, which is how the fake picks
    // one.
    myFake->answer("session_request", "<ocsid>s-1</ocsid>");
    const RVNetworkingResult result = send(sessionRequest());
    ASSERT_TRUE(result.isSuccess()) << result.errorCode();
    EXPECT_EQ(result.contentNode().firstChildElement(QStringLiteral("ocsid")).text(), QStringLiteral("s-1"));
    ASSERT_EQ(myFake->received().size(), 1);
    EXPECT_EQ(myFake->received().first().root, QByteArray("session_request"));
    EXPECT_TRUE(myFake->received().first().wellFormed);
    // The request template names its DTD with a placeholder. The client puts in the announced
    // server's base address followed by "dtd", and no trace of the placeholder may remain.
    EXPECT_TRUE(myFake->received().first().body.contains(myFake->orderBase().toString().toUtf8() + "dtd"));
    EXPECT_FALSE(myFake->received().first().body.contains("DTD_SERVER_URL"));
}

TEST_F(RVFakeOrderServerTest, anIdWithMarkupArrivesEscapedAndTheRequestStaysParseable)
{
    // Put in as it is, this id would open an element and start an entity, and the request would no
    // longer parse.
    RVVOTXSession::instance()->setSessionOpen(QStringLiteral("<x>&"));
    // No answer was scripted for this root, yet the request succeeds: the fake has a successful
    // default.
    ASSERT_TRUE(send(QStringLiteral("<?xml version=\"1.0\"?><user_request><ocsid/></user_request>")).isSuccess());
    ASSERT_EQ(myFake->received().size(), 1);
    EXPECT_TRUE(myFake->received().first().wellFormed);
    EXPECT_TRUE(myFake->received().first().body.contains("<ocsid>&lt;x&gt;&amp;</ocsid>"));
}

TEST_F(RVFakeOrderServerTest, eachFaultGivesItsCode)
{
    // Four kinds of unreadable body share one code. A plain HTTP error gives 10000 plus its
    // status, so 404 becomes 10404, while the redirect and the dropped connection have codes of
    // their own.
    const struct
    {
        Fault fault;
        int code;
    } cases[] = {
        {Fault::EmptyBody, 5006}, {Fault::HtmlPage, 5006},   {Fault::Truncated, 5006},  {Fault::Malformed, 5006},
        {Fault::Status302, 5012}, {Fault::Status500, 10500}, {Fault::Status404, 10404}, {Fault::Dropped, 3502},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(int(row.fault));
        // Unlike a queued fault this one stays until it is replaced, so it must be set back to
        // None before the coded answer below.
        myFake->fault(row.fault);
        const RVNetworkingResult result = send(sessionRequest());
        EXPECT_TRUE(result.isAbortSituation());
        EXPECT_EQ(int(result.errorCode()), row.code);
    }
    myFake->fault(Fault::None);
    // Here the transport works and the answer itself carries code 50. The client passes it on
    // unchanged, in the result and in its own error().
    myFake->answer("session_request", QByteArray(), 50);
    const RVNetworkingResult coded = send(sessionRequest());
    EXPECT_EQ(int(coded.errorCode()), 50);
    EXPECT_EQ(int(RVNetworkingVOTX::instance()->error()->errorCode()), 50);
}

// A server that read a request and dropped the connection before its answer may have acted
// on it: Qt would send it again on a new connection. Only a plain read goes twice.
TEST_F(RVFakeOrderServerTest, aRequestDroppedBeforeItsAnswerGoesTwiceOnlyWhenItJustReads)
{
    // The payloads below have an empty session element, so an open session is needed to fill it.
    RVVOTXSession::instance()->setSessionOpen(QStringLiteral("0123456789abcdefghijKLMN"));
    const struct
    {
        const char *root;
        bool read;
    } cases[] = {
        {"session_request", false},
        {"login_request", false},
        {"uploadctrl_request", false},
        {"orderfinish_request", false},
        {"endsession_request", false},
        {"userupdate_request", false},
        {"userinsert_request", false},
        {"sendnewpassword_request", false},
        {"genericnewsletter_request", false},
        // The host's own declaration, a root this library does not know.
        {"orderdeclaration_request", false},
        {"pricelist_request", true},
        {"user_request", true},
        {"ordercalculation_request", true},
        {"locationlist_request", true},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.root);
        const QByteArray root(row.root);
        // Only the first request with this root is dropped. A repeat gets the normal answer, so a
        // root that may be repeated ends with success and a count of 2, the others with an error
        // and a count of 1.
        myFake->queueFault(root, Fault::DroppedBeforeAnswer);
        const RVNetworkingResult result =
            send(QStringLiteral("<?xml version=\"1.0\"?><%1><ocsid/></%1>").arg(QString::fromLatin1(row.root)));
        // The fake's counts run on through the loop, so a root may stand in the table only once.
        EXPECT_EQ(myFake->count(root), row.read ? 2 : 1);
        EXPECT_EQ(result.isSuccess(), row.read);
        if (!row.read) {
            EXPECT_EQ(int(result.errorCode()), 3502) << "the server closed the connection early";
        }
        // Otherwise the next row would start with whatever server state the dropped connection
        // left behind.
        forgetOrderServers();
    }
}

TEST_F(RVFakeOrderServerTest, aSecondRequestFromATimerWhileOneWaitsEndsCleanly)
{
    // Settles the order server while the fake still answers at once, so that the slow answers meet
    // the two requests under test.
    ASSERT_TRUE(send(sessionRequest()).isSuccess());
    myFake->fault(Fault::SlowDrip);
    RVNetworkingResult nested;
    bool ran = false;
    // The outer request waits in an event loop, which lets this timer fire and start a second
    // request inside the first. The lambda writes to nested and ran by reference, which is why the
    // loop below waits for it.
    QTimer::singleShot(100, [&] {
        nested = RVNetworkingVOTX::instance()->sendVOTXRequest(sessionRequest(), true, false, 2);
        ran = true;
    });
    const RVNetworkingResult outer = RVNetworkingVOTX::instance()->sendVOTXRequest(sessionRequest(), true, false, 2);
    // The nested request ends at its own 2 s bound; the wait is for that, however late it comes.
    QElapsedTimer clock;
    clock.start();
    // Events are handled in turns of up to 20 ms. The limit of 60 s turns a timer that never ran
    // into a failed check.
    while (!ran && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(ran);
    // Which request wins is left open; each must only come back with a definite outcome.
    EXPECT_TRUE(outer.isAbortSituation() || outer.isSuccess());
    EXPECT_TRUE(nested.isAbortSituation() || nested.isSuccess());
}

// The fake holds each upload form to the one the client writes, so that a road test sees a
// part without its file's name, another type or a cut file.
TEST_F(RVFakeOrderServerTest, anUploadFormIsCheckedAgainstTheOneTheClientWrites)
{
    RVTestTree tree;
    // The quotes in the name need encoding in the form, and the content is 4 bytes long.
    const QString photo = tree.write(QStringLiteral("Oma \"Erna\".jpg"), "JPEG");
    // The returned answer is not needed. The call makes the fake remember id 7 with this file, and
    // the forms are checked against that entry.
    myFake->uploadAnswer(photo, "7");
    const QByteArray boundary = "----------------------------0123456789ab";
    const QByteArray formType = "multipart/form-data; boundary=" + boundary;
    const QByteArray idHead = "Content-Disposition: form-data; name=\"uplid\"";
    const QByteArray fileHead = "Content-Disposition: form-data; name=\"upload\"; filename=\"Oma %22Erna%22.jpg\"\r\n"
                                "Content-Type: image/jpeg";
    // Builds the id part, then the file part, then the closing delimiter. The heads, the content
    // and the ending can be swapped one at a time.
    const auto form = [&boundary](const QByteArray &theIdHead, const QByteArray &theFileHead,
                                  const QByteArray &theContent, const QByteArray &theEnd = "\r\n") {
        return "--" + boundary + "\r\n" + theIdHead + "\r\n\r\n7\r\n--" + boundary + "\r\n" + theFileHead + "\r\n\r\n" +
            theContent + "\r\n--" + boundary + "--" + theEnd;
    };
    const auto withName = [](const QByteArray &theName) {
        return "Content-Disposition: form-data; name=\"upload\"; filename=\"" + theName +
            "\"\r\nContent-Type: image/jpeg";
    };
    // Each row after the first departs from the good form in one point. An empty fault means that
    // the form must pass; any other text is the beginning of the expected message. The last row
    // declares a boundary one character shorter than the one its body uses.
    const struct
    {
        const char *name;
        QByteArray type;
        QByteArray body;
        QByteArray fault;
    } cases[] = {
        {"as written", formType, form(idHead, fileHead, "JPEG"), QByteArray()},
        {"no file name", formType, form(idHead, withName(""), "JPEG"), "file name \"\""},
        {"with its folder", formType, form(idHead, withName(photo.toUtf8().replace('"', "%22")), "JPEG"), "file name"},
        {"quote unencoded", formType, form(idHead, withName("Oma \"Erna\".jpg"), "JPEG"), "file name"},
        {"another type", formType, form(idHead, QByteArray(fileHead).replace("jpeg", "png"), "JPEG"), "file part head"},
        {"another field", formType, form(QByteArray(idHead).replace("uplid", "upid"), fileHead, "JPEG"),
         "id part head"},
        {"cut file", formType, form(idHead, fileHead, "JP"), "file of 2 bytes, listed with 4"},
        {"no line end at the end", formType, form(idHead, fileHead, "JPEG", ""), "after the closing delimiter"},
        {"short boundary", "multipart/form-data; boundary=" + boundary.mid(1), form(idHead, fileHead, "JPEG"),
         "content type"},
    };
    const QUrl upload = myFake->http().url(QString::fromLatin1(RVFakeOrderServer::UPLOAD_PATH));
    int posted = 0;
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        // The caller owns the returned reply. It is dropped unread, because the verdict is in the
        // fake's upload record.
        delete RVNetworkAccessManager::instance()->syncronPost(upload, row.body, QString::fromLatin1(row.type), 10);
        const QList<RVFakeOrderServer::Upload> uploads = myFake->uploads();
        // A faulty form is recorded too, so the list grows by one with each row and its last entry
        // belongs to the current row.
        ASSERT_EQ(uploads.size(), ++posted);
        // Every text starts with an empty one, so for the good form this line proves nothing. The
        // next line closes that gap by comparing emptiness on both sides.
        EXPECT_TRUE(uploads.last().formFault.startsWith(row.fault)) << uploads.last().formFault.constData();
        EXPECT_EQ(uploads.last().formFault.isEmpty(), row.fault.isEmpty()) << uploads.last().formFault.constData();
    }
    // Nine forms were posted and only the first was good, which leaves eight faults.
    EXPECT_EQ(myFake->formFaults().size(), posted - 1);
    // An entry is the upload id followed by the fault. The first comes from the second row, and it
    // quotes the file's name unencoded.
    EXPECT_EQ(myFake->formFaults().first(), QByteArray("7: file name \"\" for \"Oma \"Erna\".jpg\""));
}

} // namespace

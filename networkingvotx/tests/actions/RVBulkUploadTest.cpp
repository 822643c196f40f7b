/*
 * Runs the upload of an order's files against a fake order server and checks what arrives there,
 * what the client signals and which error it ends with. A test queues the answers to the
 * upload-control requests in the order the client fetches them: the first answers the start, each
 * later one a stop. A queued answer serves one request, and answer() sets the one that serves when
 * the queue is empty. Job list, policy and job are also tested without a server. The client and
 * its session are shared by the whole process, so loops clear queues and compare counts with
 * earlier ones.
 */
#include "networkingvotx/client/RVUploadJob.h"
#include "networkingvotx/client/RVUploadJobList.h"
#include "networkingvotx/client/RVUploadPolicy.h"
#include "networkingvotx/tests/actions/RVOrderRoadFixture.h"
#include "testsupport/RVFuzzMutation.h"
#include "testsupport/RVResidentMemory.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"

#include <QDomDocument>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>

#include <climits>
#include <sys/stat.h>

namespace {

using Fault = RVFakeOrderServer::Fault;

// controls() counts starts and stops together, and stops() only the requests whose body contains
// bulk_stop, so their difference is the number of starts. Both count everything the fake has
// received so far; a test that uploads in a loop has to subtract the earlier count.
class RVBulkUploadTest : public RVOrderRoadFixture
{
protected:
    int controls() const { return myFake->count(UPLOAD_CONTROL); }
    int stops() const
    {
        int found = 0;
        for (const RVFakeOrderServer::Received &request : myFake->received())
            found += request.body.contains("bulk_stop") ? 1 : 0;
        return found;
    }
};

// The wrapping root lets a test pass several upload elements side by side, or nothing at all. The
// document is static so that it outlives the call, and the next call parses into the same one: use
// the returned element before calling again.
QDomElement content(const QByteArray &theXml)
{
    static QDomDocument theDocument;
    theDocument.setContent("<content>" + theXml + "</content>");
    return theDocument.documentElement();
}

/// A file of another order, beside this order's folder in the photo-order folder; empty when it
/// cannot be written.
QString otherOrderFile(const QString &theOrderFolder)
{
    const QString folder = QFileInfo(theOrderFolder).absolutePath() + QStringLiteral("/ORDER-0000");
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/other.jpg"));
    return file.open(QIODevice::WriteOnly) && file.write("fremd") == 5 ? file.fileName() : QString();
}

// The first answer lists 0001.jpg with the total, the answer to the first stop lists 0002.jpg and
// asks for another pass, and the empty answer to the second stop ends the order. One start and two
// stops make the three control requests.
TEST_F(RVBulkUploadTest, twoPassesSendEveryFileWholeAndAnnounceTheirTasks)
{
    const QString first = orderFile(QStringLiteral("0001.jpg"), 70000);
    const QString second = orderFile(QStringLiteral("sub/0002.jpg"), 1000, 'k');
    // The sum of the two sizes, 70000 and 1000, although the first listing names only the first
    // file.
    const qint64 total = 71000;
    myFake->queue(UPLOAD_CONTROL, listing({first}, total));
    myFake->queue(UPLOAD_CONTROL, listing({second}), RETRY);
    myFake->queue(UPLOAD_CONTROL, QByteArray());
    QSignalSpy tasks(votx(), &RVNetworkingVOTX::startNewTask);
    QSignalSpy files(votx(), &RVNetworkingVOTX::processingImage);
    QSignalSpy progress(votx(), &RVNetworkingVOTX::indicateProgress);

    ASSERT_TRUE(votx()->bulkUpload()) << votx()->error()->errorString().toStdString();

    // The hashes are kept by upload id, which is the file's name without its folder here, so
    // sub/0002.jpg is found as 0002.jpg.
    EXPECT_EQ(receivedHashes(),
              (QMap<QByteArray, QByteArray> {{"0001.jpg", sha256(first)}, {"0002.jpg", sha256(second)}}));
    EXPECT_EQ(myFake->formFaults(), QList<QByteArray>());
    EXPECT_EQ(controls(), 3);
    EXPECT_EQ(stops(), 2);
    // One task for the preparation, then one for each of the two passes.
    ASSERT_EQ(tasks.size(), 3);
    EXPECT_EQ(tasks.at(0), (QList<QVariant> {QStringLiteral("Datenübertragung vorbereiten"), 0, false, false}));
    EXPECT_EQ(tasks.at(1), (QList<QVariant> {QStringLiteral("Daten übertragen"), int(total), true, true}));
    EXPECT_EQ(tasks.at(2), tasks.at(1)) << "the total of the first answer stays";
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(files.at(0).at(0).toString(), first);
    EXPECT_EQ(files.at(1).at(0).toString(), second);
    qint64 steps = 0;
    for (const QList<QVariant> &step : progress)
        steps += step.at(0).toInt();
    // The posted forms carry their headers and boundaries besides the 71000 file bytes, so the sum
    // may be larger than the total but not smaller.
    EXPECT_GE(steps, total) << "byte increments of the posted forms";
    EXPECT_TRUE(myWaits.isEmpty()) << "a pass that brings files does not wait";
}

/// A file in a sibling folder of the order's whose name begins with the order folder's name.
QString siblingOrderFile(const QString &theOrderFolder)
{
    // The order folder's path with a 0 appended: a comparison of the path's beginning without a
    // closing slash would take this file for one of the order.
    const QString folder = theOrderFolder + QStringLiteral("0");
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/nachbar.jpg"));
    return file.open(QIODevice::WriteOnly) && file.write("nebenan") == 7 ? file.fileName() : QString();
}

// A host that names no order folder still sends only the order's own files: the folder its
// declaration named, else the one its first listing lies in. Another order's file, or one of
// a sibling folder whose name merely begins with the order folder's, is refused unsent.
TEST_F(RVBulkUploadTest, withoutANamedOrderFolderTheOrderIsConfinedToItsOwnFolder)
{
    const QString own = orderFile(QStringLiteral("own.jpg"), 100);
    const QString other = otherOrderFile(myOrderFolder);
    const QString sibling = siblingOrderFile(myOrderFolder);
    ASSERT_FALSE(other.isEmpty());
    ASSERT_FALSE(sibling.isEmpty());
    votx()->setOrderFolder(QString());
    myFake->answer("orderdeclaration_request", "<declared/>");
    // The list first answers the start and second, when it is not empty, the first stop. An empty
    // refused means that the upload must succeed; otherwise it is the path the error has to name.
    const struct
    {
        const char *name;
        bool declared;
        QStringList first;
        QStringList second;
        QString refused;
    } cases[] = {
        {"declared, another order's file listed first", true, {other, own}, {}, other},
        {"declared, a sibling's file listed", true, {own, sibling}, {}, sibling},
        {"undeclared, another order's file in the next pass", false, {own}, {other}, other},
        {"undeclared, a sibling's file in the same listing", false, {own, sibling}, {}, sibling},
        {"declared, only the own file", true, {own}, {}, QString()},
    };
    int session = 0;
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        // Each order in a session of its own.
        RVVOTXSession::instance()->setSessionOpen(QStringLiteral("0123456789abcdefghij-%1").arg(++session));
        myFake->clearQueues();
        // Uploads add up over the rows, so only those after this index belong to the current one.
        const int before = myFake->uploads().size();
        if (row.declared) {
            // The declaration names only the own file, so the order's folder is known before a
            // listing arrives. That is why the first row is refused although another order's file
            // stands first in its listing.
            const QString declaration =
                QStringLiteral("<?xml version=\"1.0\"?><orderdeclaration_request><ocsid/><item><file>%1</file>"
                               "</item></orderdeclaration_request>")
                    .arg(own);
            ASSERT_TRUE(votx()->sendVOTXRequestAsAction(declaration, true, QString(), true, 10).isSuccess());
        }
        myFake->queue(UPLOAD_CONTROL, listing(row.first));
        // A row without a second listing goes straight to the empty answer that ends the order.
        if (!row.second.isEmpty())
            myFake->queue(UPLOAD_CONTROL, listing(row.second), RETRY);
        myFake->queue(UPLOAD_CONTROL, QByteArray());
        EXPECT_EQ(votx()->bulkUpload(), row.refused.isEmpty()) << votx()->error()->errorString().toStdString();
        QStringList sent;
        for (const RVFakeOrderServer::Upload &upload : myFake->uploads().mid(before))
            sent.append(QString::fromUtf8(upload.uploadId));
        // The own file may have gone out before the refusal, as in the third row, where it makes
        // up the first pass. Therefore only the foreign names are checked, not that nothing was
        // sent.
        EXPECT_FALSE(sent.contains(QStringLiteral("other.jpg")));
        EXPECT_FALSE(sent.contains(QStringLiteral("nachbar.jpg")));
        if (!row.refused.isEmpty()) {
            EXPECT_EQ(votx()->error()->errorCode(), 5008);
            EXPECT_TRUE(votx()->error()->errorString().contains(row.refused))
                << votx()->error()->errorString().toStdString();
        }
    }
    // Both folders lie beside the order folder, not in it, so they are removed here by hand.
    QDir(QFileInfo(other).absolutePath()).removeRecursively();
    QDir(QFileInfo(sibling).absolutePath()).removeRecursively();
}

// A second order started while the first one's file is on its way (a timer or a second
// window of the host, run inside the upload's wait) is refused at once with a message the
// host can show: it sends nothing, and the first goes on alone with its own progress.
TEST_F(RVBulkUploadTest, aSecondOrderWhileOneIsSentIsRefusedAndTheFirstGoesOnAlone)
{
    QStringList names;
    for (int i = 1; i <= 3; ++i)
        names.append(orderFile(QStringLiteral("%1.jpg").arg(i), 30000, char('a' + i)));
    myFake->queue(UPLOAD_CONTROL, listing(names));
    myFake->answer(UPLOAD_CONTROL, QByteArray());
    myFake->answer("orderfinish_request", "<order_id>2</order_id>");
    QSignalSpy tasks(votx(), &RVNetworkingVOTX::startNewTask);
    // These start as true so that the checks below fail when the nested calls do not run at all.
    bool secondUpload = true;
    bool secondFinish = true;
    int secondCode = 0;
    bool started = false;
    QObject receiver;
    // The signal for the second of the three files only arms the test. The nested calls come with
    // the next progress signal, when that file's form is already on its way.
    QObject::connect(votx(), &RVNetworkingVOTX::processingImage, &receiver,
                     [&](const QString &theFile) { started = started || theFile == names.at(1); });
    QObject::connect(votx(), &RVNetworkingVOTX::indicateProgress, &receiver, [&] {
        if (!started)
            return;
        // Cleared before the nested calls, so that further progress signals, including those
        // raised while they run, do not start them again.
        started = false;
        secondUpload = votx()->bulkUpload();
        // Read before sendOrderFinish(), because both calls report through the same error object.
        secondCode = votx()->error()->errorCode();
        secondFinish = votx()->sendOrderFinish(QString(), nullptr, nullptr, nullptr);
    });
    ASSERT_TRUE(votx()->bulkUpload()) << votx()->error()->errorString().toStdString();
    EXPECT_FALSE(secondUpload);
    EXPECT_FALSE(secondFinish);
    EXPECT_EQ(secondCode, 5011);
    EXPECT_TRUE(RVNetworkingError(RVNetworkingErrorCode(5011))
                    .errorString()
                    .startsWith(QStringLiteral("Es wird gerade eine andere Bestellung übertragen.")));
    EXPECT_EQ(controls(), 2) << "one start and one stop, both the first order's";
    EXPECT_EQ(myFake->count("orderfinish_request"), 0);
    EXPECT_EQ(receivedHashes().size(), 3);
    // One for the preparation and one for the single pass; a task announced by the refused upload
    // would make it three.
    EXPECT_EQ(tasks.size(), 2) << "the first order's two tasks only";
    EXPECT_FALSE(votx()->isSendingOrder());
}

// The reset is armed when the fifth file, 0005.jpg, is announced, and cuts one connection after
// 4096 bytes of its body. The single stop at the end shows that the file was sent again within the
// same pass, without a new listing from the server.
TEST_F(RVBulkUploadTest, aConnectionResetDuringAFileSendsItAgainAndTheOrderGoesThrough)
{
    QStringList names;
    // Sizes run from 20100 to 23200 bytes and every file has a fill byte of its own, so bytes of
    // one file under the name of another show up in the digest. All are larger than the 4096 bytes
    // at which the reset strikes.
    for (int i = 1; i <= 32; ++i)
        names.append(
            orderFile(QStringLiteral("%1.jpg").arg(i, 4, 10, QLatin1Char('0')), 20000 + i * 100, char('a' + i)));
    myFake->queue(UPLOAD_CONTROL, listing(names));
    myFake->answer(UPLOAD_CONTROL, QByteArray());
    QObject receiver;
    QObject::connect(votx(), &RVNetworkingVOTX::processingImage, &receiver, [this, &names](const QString &theFile) {
        if (theFile == names.at(4))
            myFake->http().resetDuringBody(RVFakeOrderServer::UPLOAD_PATH, 4096, 1);
    });
    ASSERT_TRUE(votx()->bulkUpload()) << votx()->error()->errorString().toStdString();
    EXPECT_EQ(myFake->http().resets(), 1);
    EXPECT_EQ(receivedHashes().size(), 32);
    EXPECT_EQ(myFake->formFaults(), QList<QByteArray>());
    for (const QString &name : names)
        EXPECT_EQ(receivedHashes().value(QFileInfo(name).fileName().toUtf8()), sha256(name)) << name.toStdString();
    EXPECT_EQ(stops(), 1);
}

// Resets beyond what Qt tries again: that file fails with the transport's code, which asks
// for another pass, so the stop goes out and the server lists the file again.
TEST_F(RVBulkUploadTest, aFileTheServerKeepsCuttingOffEndsItsPassAndTheNextPassSendsIt)
{
    const QStringList names = {orderFile(QStringLiteral("1.jpg"), 30000),
                               orderFile(QStringLiteral("2.jpg"), 30000, 'm'),
                               orderFile(QStringLiteral("3.jpg"), 30000, 'x')};
    myFake->queue(UPLOAD_CONTROL, listing(names));
    myFake->queue(UPLOAD_CONTROL, listing(names.mid(1)), RETRY);
    myFake->answer(UPLOAD_CONTROL, QByteArray());
    QObject receiver;
    int sent = 0;
    // The announcements are 1.jpg, 2.jpg, which is cut off, and in the second pass 2.jpg and
    // 3.jpg, four in all. Each one sets the resets anew: ten for the second, none for the others,
    // so the second attempt at 2.jpg gets through.
    QObject::connect(votx(), &RVNetworkingVOTX::processingImage, &receiver, [this, &sent](const QString &) {
        ++sent;
        myFake->http().resetDuringBody(RVFakeOrderServer::UPLOAD_PATH, 4096, sent == 2 ? 10 : 0);
    });
    ASSERT_TRUE(votx()->bulkUpload()) << votx()->error()->errorString().toStdString();
    EXPECT_EQ(stops(), 2) << "the failed file asks for the stop, whose answer lists the rest";
    EXPECT_EQ(sent, 4);
    EXPECT_EQ(myFake->formFaults(), QList<QByteArray>());
    for (const QString &name : names)
        EXPECT_EQ(receivedHashes().value(QFileInfo(name).fileName().toUtf8()), sha256(name)) << name.toStdString();
}

// The first stop follows the sent file without a wait. Its answer and the next two ask again
// without naming a file, so waits of 2, 4 and 8 seconds precede the second, third and fourth stop,
// and the fourth is answered with the end.
TEST_F(RVBulkUploadTest, aStopAnsweredWithRetryAndNoFilesWaitsLongerEachTimeThenSendsItAgain)
{
    myFake->queue(UPLOAD_CONTROL, listing({orderFile(QStringLiteral("a.jpg"), 10)}));
    for (int i = 0; i < 3; ++i)
        myFake->queue(UPLOAD_CONTROL, QByteArray(), RETRY);
    myFake->queue(UPLOAD_CONTROL, QByteArray());
    EXPECT_TRUE(votx()->bulkUpload());
    EXPECT_EQ(stops(), 4);
    EXPECT_EQ(myWaits, (QList<int> {2000, 4000, 8000}));
}

// The start succeeds without files, and from then on every stop is answered with the request to
// try again. The waits lie between the stops, so there is one fewer of them than of passes.
TEST_F(RVBulkUploadTest, aServerThatAlwaysAsksAgainIsLeftAfterTheCapWithItsError)
{
    myFake->queue(UPLOAD_CONTROL, QByteArray());
    myFake->answer(UPLOAD_CONTROL, QByteArray(), RETRY);
    EXPECT_FALSE(votx()->bulkUpload());
    EXPECT_EQ(votx()->error()->errorCode(), RETRY);
    EXPECT_EQ(stops(), RVNetworkingVOTX::ourMaximumUploadPasses);
    ASSERT_EQ(myWaits.size(), RVNetworkingVOTX::ourMaximumUploadPasses - 1);
    // The wait doubles from 2000 ms; the fifth would be 32000 and is held at 30000, as are all
    // after it.
    EXPECT_EQ(myWaits.mid(0, 6), (QList<int> {2000, 4000, 8000, 16000, 30000, 30000}));
    EXPECT_EQ(myWaits.last(), 30000);
}

TEST_F(RVBulkUploadTest, aCancelEndsTheRealWaitAtOnceAndSendsNoFurtherStop)
{
    // Takes out the fixture's wait, which only notes the milliseconds in myWaits, so that the
    // client really waits here.
    votx()->setPassWait({});
    myFake->queue(UPLOAD_CONTROL, QByteArray());
    myFake->answer(UPLOAD_CONTROL, QByteArray(), RETRY);
    // Once the first stop is answered the client waits 2 s; the cancel comes 300 ms in.
    QElapsedTimer sinceCancel;
    QTimer poll;
    poll.setInterval(10);
    // bulkUpload() does not return before the upload is over, so the cancel has to come from
    // timers that run inside its waiting. The poll looks for the first stop and then sets off the
    // cancel once.
    QObject::connect(&poll, &QTimer::timeout, [this, &poll, &sinceCancel] {
        if (stops() == 0)
            return;
        poll.stop();
        QTimer::singleShot(300, votx(), [&sinceCancel] {
            // Started just before the cancel, so that the time measured below covers only how long
            // the client needs to react.
            sinceCancel.start();
            votx()->setCancelled(true);
        });
    });
    poll.start();
    EXPECT_FALSE(votx()->bulkUpload());
    // The timer is valid only if the cancel was really given; without this check an upload that
    // failed early would have no meaningful elapsed time.
    ASSERT_TRUE(sinceCancel.isValid());
    // Well below the 1.7 s left of the wait, with room for a loaded machine.
    EXPECT_LT(sinceCancel.elapsed(), 1500);
    EXPECT_EQ(stops(), 1);
}

// The file of 10 bytes goes out in the first pass, and the answer to its stop lists the one of 0
// bytes. Unlike a failure in transport, 5003 ends the order without asking for another pass, so
// the count of stops stays at one.
TEST_F(RVBulkUploadTest, anEmptyFileStopsTheUploadWith5003NamingIt)
{
    const QString empty = orderFile(QStringLiteral("leer.jpg"), 0);
    myFake->queue(UPLOAD_CONTROL, listing({orderFile(QStringLiteral("a.jpg"), 10)}));
    myFake->queue(UPLOAD_CONTROL, listing({empty}), RETRY);
    EXPECT_FALSE(votx()->bulkUpload());
    EXPECT_EQ(votx()->error()->errorCode(), 5003) << votx()->error()->errorString().toStdString();
    EXPECT_TRUE(votx()->error()->errorString().contains(empty)) << votx()->error()->errorString().toStdString();
    EXPECT_EQ(myFake->uploads().size(), 1);
    EXPECT_EQ(stops(), 1) << "no stop after the damaged file";
}

// Each file goes out under its own name without its folder: umlauts and blanks as they are,
// a quote percent-encoded; the server finds every form as the client writes it.
TEST_F(RVBulkUploadTest, everyFileGoesOutUnderItsOwnName)
{
    const QStringList names = {orderFile(QStringLiteral("0001.jpg"), 3000),
                               orderFile(QStringLiteral("Urlaub/Oma \"Erna\" Müller 1.jpg"), 2000, 'u')};
    myFake->queue(UPLOAD_CONTROL, listing(names));
    myFake->answer(UPLOAD_CONTROL, QByteArray());
    ASSERT_TRUE(votx()->bulkUpload()) << votx()->error()->errorString().toStdString();
    QList<QByteArray> sent;
    for (const RVFakeOrderServer::Upload &upload : myFake->uploads()) {
        sent.append(upload.fileName);
        EXPECT_EQ(upload.fileType, QByteArray("image/jpeg"));
    }
    // The ü goes out as its two UTF-8 bytes c3 and bc. The hexadecimal escape ends before the l,
    // which is no hexadecimal digit.
    EXPECT_EQ(sent, (QList<QByteArray> {"0001.jpg", "Oma %22Erna%22 M\xc3\xbcller 1.jpg"}));
    EXPECT_EQ(myFake->formFaults(), QList<QByteArray>());
}

// The photo is cut to 64 KiB while its 4 MiB go out: the order stops with 5003 naming it,
// nothing more is sent, and neither pass delivers the cut photo as if it were whole.
TEST_F(RVBulkUploadTest, aPhotoCutWhileItIsSentStopsTheOrderNamingIt)
{
    const QString cut = orderFile(QStringLiteral("schnitt.jpg"), 4 * 1024 * 1024);
    const QString next = orderFile(QStringLiteral("danach.jpg"), 1000, 'z');
    myFake->queue(UPLOAD_CONTROL, listing({cut, next}));
    // This second listing and the lasting empty answer would let a further pass run to its end.
    // That no stop is sent therefore shows that the client itself gave up.
    myFake->queue(UPLOAD_CONTROL, listing({cut, next}), RETRY);
    myFake->answer(UPLOAD_CONTROL, QByteArray());
    QObject receiver;
    // The first progress signal cuts the file to 65536 bytes. Later signals find it no larger than
    // that and leave it alone.
    QObject::connect(votx(), &RVNetworkingVOTX::indicateProgress, &receiver, [&cut] {
        QFile file(cut);
        if (file.size() > 64 * 1024)
            file.resize(64 * 1024);
    });
    EXPECT_FALSE(votx()->bulkUpload());
    EXPECT_EQ(votx()->error()->errorCode(), 5003) << votx()->error()->errorString().toStdString();
    EXPECT_TRUE(votx()->error()->errorString().contains(cut)) << votx()->error()->errorString().toStdString();
    // Empty means both that no cut photo was taken as a complete upload and that danach.jpg, the
    // next in the listing, was not sent.
    EXPECT_TRUE(receivedHashes().isEmpty());
    EXPECT_EQ(myFake->formFaults(), QList<QByteArray>());
    EXPECT_EQ(stops(), 0);
}

// A photo that another program cut or grew after the server listed it, here between two
// passes, is not sent in its new form: 5003 names it and no stop follows.
TEST_F(RVBulkUploadTest, aPhotoWhoseSizeChangedSinceItWasListedIsNotSent)
{
    // Both rows start from a file of 30000 bytes, so 1000 makes it shorter and 40000 longer than
    // it was when listed.
    const struct
    {
        const char *name;
        qint64 size;
    } cases[] = {{"cut", 1000}, {"grown", 40000}};
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        const QString photo = orderFile(QString::fromLatin1(row.name) + QStringLiteral(".jpg"), 30000);
        myFake->clearQueues();
        myFake->queue(UPLOAD_CONTROL, listing({photo}));
        myFake->queue(UPLOAD_CONTROL, listing({photo}), RETRY);
        myFake->answer(UPLOAD_CONTROL, QByteArray());
        // More resets than Qt sends again: the first pass fails with a transport code.
        myFake->http().resetDuringBody(RVFakeOrderServer::UPLOAD_PATH, 4096, 10);
        QObject receiver;
        int tasks = 0;
        // The first signal belongs to the preparation, the second to the first pass. The third
        // comes when the second listing has been read but its file not yet sent, so the size
        // changes between the two.
        QObject::connect(votx(), &RVNetworkingVOTX::startNewTask, &receiver, [&] {
            // Before the second pass.
            if (++tasks == 3) {
                // With the resets switched off the post itself would succeed, so only the changed
                // size can stop the upload.
                myFake->http().resetDuringBody(RVFakeOrderServer::UPLOAD_PATH, 0, 0);
                QFile(photo).resize(row.size);
            }
        });
        // The fake keeps counting over both rows, so the stop of the first row must not be counted
        // in the second.
        const int stopsBefore = stops();
        EXPECT_FALSE(votx()->bulkUpload());
        EXPECT_EQ(tasks, 3);
        EXPECT_EQ(votx()->error()->errorCode(), 5003) << votx()->error()->errorString().toStdString();
        EXPECT_TRUE(votx()->error()->errorString().contains(photo)) << votx()->error()->errorString().toStdString();
        EXPECT_EQ(stops() - stopsBefore, 1) << "only the stop after the failed first pass";
        EXPECT_TRUE(myFake->uploads().isEmpty());
    }
}

// The cancel is given when the second file is announced, just before its bytes go. It takes effect
// between files: 2.jpg arrives whole, 3.jpg is not begun, and no stop goes out to ask the server
// for more.
TEST_F(RVBulkUploadTest, aCancelDuringTheSecondOfThreeFilesLetsItFinishAndSendsNothingMore)
{
    QStringList names;
    for (const char *name : {"1.jpg", "2.jpg", "3.jpg"})
        names.append(orderFile(QString::fromLatin1(name), 50000));
    myFake->queue(UPLOAD_CONTROL, listing(names));
    myFake->answer(UPLOAD_CONTROL, QByteArray());
    QObject receiver;
    QObject::connect(votx(), &RVNetworkingVOTX::processingImage, &receiver, [&names](const QString &theFile) {
        if (theFile == names.at(1))
            votx()->setCancelled(true);
    });
    EXPECT_FALSE(votx()->bulkUpload());
    EXPECT_EQ(receivedHashes().keys(), (QList<QByteArray> {"1.jpg", "2.jpg"}));
    EXPECT_EQ(receivedHashes().value("2.jpg"), sha256(names.at(1)));
    EXPECT_EQ(stops(), 0);
}

// Whatever the server names, only files of the order being sent go out, and only over
// https to the order server's domain; the refusal says that the server named them.
TEST_F(RVBulkUploadTest, aRogueListingFailsNamingItAndNothingIsPosted)
{
    RVTestTree elsewhere;
    const QString outside = elsewhere.write(QStringLiteral("geheim.txt"), "secret");
    const QString link = myOrderFolder + QStringLiteral("/link.jpg");
    // The link's own path lies inside the order folder but its target does not, so a check of the
    // path's text alone would accept it.
    ASSERT_TRUE(QFile::link(outside, link));
    const QString other = otherOrderFile(myOrderFolder);
    ASSERT_FALSE(other.isEmpty());
    const QString good = orderFile(QStringLiteral("good.jpg"), 100);
    const QByteArray upload =
        myFake->http().url(QString::fromLatin1(RVFakeOrderServer::UPLOAD_PATH)).toString().toUtf8();
    const QByteArray plain = QByteArray(upload).replace("https://", "http://");
    // The column named holds the text the error message must contain: the path when the file is at
    // fault, the address when the file is good. The last three rows use a good file, so that only
    // the address can be the cause: plain http, a foreign host, and an address with user name and
    // password in it.
    const struct
    {
        QString file;
        QByteArray url;
        QString named;
    } cases[] = {
        {QStringLiteral("/etc/passwd"), upload, QStringLiteral("/etc/passwd")},
        {QStringLiteral("../x"), upload, QStringLiteral("../x")},
        {myOrderFolder + QStringLiteral("/../x.jpg"), upload, myOrderFolder + QStringLiteral("/../x.jpg")},
        {myOrderFolder + QStringLiteral("/../ORDER-0000/other.jpg"), upload,
         myOrderFolder + QStringLiteral("/../ORDER-0000/other.jpg")},
        {other, upload, other},
        {outside, upload, outside},
        {link, upload, link},
        {good, plain, QString::fromUtf8(plain)},
        {good, "https://elsewhere.example/upload", QStringLiteral("https://elsewhere.example/upload")},
        {good, "https://user:pw@127.0.0.1/upload", QStringLiteral("https://user:pw@127.0.0.1/upload")},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.named.toStdString());
        // The good file stands behind the refused one in the same listing. It is not posted
        // either, so one refused entry stops the whole order, not only itself.
        myFake->queue(UPLOAD_CONTROL,
                      "<upload><filename>" + row.file.toUtf8() + "</filename><uplurl>" + row.url +
                          "</uplurl><uplid>1</uplid></upload>" + listing({good}));
        EXPECT_FALSE(votx()->bulkUpload());
        EXPECT_EQ(votx()->error()->errorCode(), 5008);
        const QString message = votx()->error()->errorString();
        EXPECT_TRUE(message.contains(row.named)) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("außerhalb Ihrer Bestellung"))) << message.toStdString();
        // The wording of a damaged file would send the user looking for a fault in the photo, when
        // it is the server that named something it may not have.
        EXPECT_FALSE(message.contains(QStringLiteral("beschädigt"))) << message.toStdString();
    }
    EXPECT_TRUE(myFake->uploads().isEmpty());
    EXPECT_EQ(stops(), 0);
    QDir(QFileInfo(other).absolutePath()).removeRecursively();
}

// The steps called one by one check what bulkUpload() checks: a list made without an order
// still gets no file of another folder, and a job made by hand is refused when it is sent.
TEST_F(RVBulkUploadTest, theStepsCalledDirectlyRefuseWhatTheWholeUploadRefuses)
{
    RVTestTree elsewhere;
    const QString outside = elsewhere.write(QStringLiteral("geheim.jpg"), "secret");
    myFake->queue(UPLOAD_CONTROL, listing({outside}));
    RVUploadJobList list;
    // A result of 1 is a failure and 0 a success. The refused file leaves the list empty, and
    // uploadJobs() on an empty list fails in its turn instead of passing for a finished upload.
    EXPECT_EQ(votx()->sendUploadCtrl(list, false), 1);
    EXPECT_EQ(votx()->error()->errorCode(), 5008);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(votx()->uploadJobs(list), 1);

    const QString upload = myFake->http().url(QString::fromLatin1(RVFakeOrderServer::UPLOAD_PATH)).toString();
    // This job comes from no listing, so the refusal has to come from the check made when it is
    // sent. The first job has a foreign file and a good address, the second a good file and a
    // plain http address.
    EXPECT_EQ(votx()->uploadJob(RVUploadJob(outside, upload, QStringLiteral("1"))), 1);
    EXPECT_EQ(votx()->error()->errorCode(), 5008);
    EXPECT_TRUE(votx()->error()->errorString().contains(outside)) << votx()->error()->errorString().toStdString();
    const QString inside = orderFile(QStringLiteral("a.jpg"), 100);
    const QString plain = QString(upload).replace(QStringLiteral("https://"), QStringLiteral("http://"));
    EXPECT_EQ(votx()->uploadJob(RVUploadJob(inside, plain, QStringLiteral("2"))), 1);
    EXPECT_EQ(votx()->error()->errorCode(), 5008);
    EXPECT_TRUE(myFake->uploads().isEmpty());
    // The same file with the https address goes through, so the refusal before it was due to the
    // address alone. The digest is filed under the job's id, 3.
    EXPECT_EQ(votx()->uploadJob(RVUploadJob(inside, upload, QStringLiteral("3"))), 0);
    EXPECT_EQ(receivedHashes().value("3"), sha256(inside));
    EXPECT_EQ(myFake->formFaults(), QList<QByteArray>());
}

// An upload address that sends the form on to plain http is not followed; the message says
// that the server named an unsafe address.
TEST_F(RVBulkUploadTest, aRedirectionOfAnUploadToPlainHttpIsRefusedAsAnUnsafeAddress)
{
    const QString file = orderFile(QStringLiteral("a.jpg"), 5000);
    myFake->queue(UPLOAD_CONTROL, listing({file}));
    myFake->answer(UPLOAD_CONTROL, QByteArray());
    RVLoopbackHttpServer plain;
    // The target would accept the form, so a client that followed the redirection would leave a
    // request here and the last check would fail.
    plain.page(RVFakeOrderServer::UPLOAD_PATH, "<ok/>");
    const QByteArray target = plain.url(QString::fromLatin1(RVFakeOrderServer::UPLOAD_PATH)).toString().toUtf8();
    myFake->http().respond(RVFakeOrderServer::UPLOAD_PATH, [target](const RVLoopbackHttpServer::Request &) {
        RVLoopbackHttpServer::Answer moved;
        // With 307 a client has to repeat the same method and body at the new address, so the
        // photo itself would go out over plain http.
        moved.status = 307;
        moved.location = target;
        return moved;
    });
    EXPECT_FALSE(votx()->bulkUpload());
    EXPECT_EQ(votx()->error()->errorCode(), 5008);
    const QString message = votx()->error()->errorString();
    EXPECT_TRUE(message.contains(QString::fromUtf8(target))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("unsichere Adresse"))) << message.toStdString();
    EXPECT_TRUE(plain.receivedRequests().isEmpty());
}

// A busy or failing server is no program error: 502, 503 and 504 read as busy servers
// (5000, retried after a countdown); a 500 for one file is a failure of that file, which
// the stop request sorts out.
TEST_F(RVBulkUploadTest, aBusyServerReadsAsBusyAndAFailedFileGoesInTheNextPass)
{
    for (Fault fault : {Fault::Status502, Fault::Status503, Fault::Status504}) {
        SCOPED_TRACE(int(fault));
        // The fault strikes the start request, so each of these uploads ends before it has a
        // listing.
        myFake->queueFault(UPLOAD_CONTROL, fault);
        EXPECT_FALSE(votx()->bulkUpload());
        EXPECT_EQ(votx()->error()->errorCode(), 5000);
        EXPECT_EQ(votx()->error()->severity(), RVNetworkingSeverityServersBusy);
    }

    const QStringList names = {orderFile(QStringLiteral("1.jpg"), 3000), orderFile(QStringLiteral("2.jpg"), 3000, 'p')};
    myFake->queue(UPLOAD_CONTROL, listing(names));
    myFake->queue(UPLOAD_CONTROL, listing(names), RETRY);
    myFake->answer(UPLOAD_CONTROL, QByteArray());
    // Only one form meets the 500. The answer to the stop lists both files again, and the second
    // stop gets the empty answer that ends the order.
    myFake->queueUploadFault(Fault::Status500);
    ASSERT_TRUE(votx()->bulkUpload()) << votx()->error()->errorString().toStdString();
    EXPECT_EQ(stops(), 2);
    EXPECT_EQ(myFake->uploads().size(), 3);
    EXPECT_EQ(myFake->formFaults(), QList<QByteArray>());
    for (const QString &name : names)
        EXPECT_EQ(receivedHashes().value(QFileInfo(name).fileName().toUtf8()), sha256(name)) << name.toStdString();
}

TEST_F(RVBulkUploadTest, anAllowedUploadHostOfTheEditionIsAccepted)
{
    // The first list holds a host that is matched as a whole, the second a domain under which the
    // host a.votx.example is accepted too.
    RVUploadJobList list(myOrderFolder, {QStringLiteral("upload.lab.example")}, {QStringLiteral("votx.example")});
    const QString file = orderFile(QStringLiteral("a.jpg"), 5);
    const auto listed = [&file](const char *theUrl) {
        return "<upload><filename>" + file.toUtf8() + "</filename><uplurl>" + QByteArray(theUrl) +
            "</uplurl><uplid>1</uplid></upload>";
    };
    list.collectJobs(content(listed("https://upload.lab.example/u") + listed("https://a.votx.example/u")));
    EXPECT_EQ(list.jobs().size(), 2);
    EXPECT_TRUE(list.refused().isEmpty());
    // The domain stands at the beginning of this host but not at its end, so a search for the text
    // anywhere in the host would let it through.
    list.collectJobs(content(listed("https://votx.example.evil/u")));
    EXPECT_EQ(list.refused(), QStringLiteral("https://votx.example.evil/u"));
}

TEST(RVUploadJobListTest, theTotalComesFromTheFirstNonZeroValueAndInvalidEntriesAreDropped)
{
    RVTestTree tree;
    const QString file = tree.write(QStringLiteral("a.jpg"), "x");
    const QByteArray valid = "<filename>" + file.toUtf8() + "</filename><uplurl>https://h/u</uplurl><uplid>7</uplid>";
    RVUploadJobList list;
    // Four entries: a valid one without a total, a valid one with 5000000000, one whose file is
    // missing with a total of 9, and one with an empty id. The last two are dropped, and the 9
    // changes nothing because a total has already been found. The total taken does not fit into 32
    // bits.
    list.collectJobs(content("<upload>" + valid + "</upload><upload>" + valid +
                             "<total_bytes>5000000000</total_bytes></upload>"
                             "<upload><filename>/missing</filename><uplurl>https://h/u</uplurl><uplid>1</uplid>"
                             "<total_bytes>9</total_bytes></upload>"
                             "<upload><filename>" +
                             file.toUtf8() + "</filename><uplurl>https://h/u</uplurl><uplid></uplid></upload>"));
    EXPECT_EQ(list.bytesTotal(), Q_INT64_C(5000000000));
    ASSERT_EQ(list.jobs().size(), 2);
    EXPECT_EQ(list.jobs().at(0), RVUploadJob(file, QStringLiteral("https://h/u"), QStringLiteral("7")));
    // An answer without entries empties the jobs of the one before, so a list can be used again
    // for each pass.
    list.collectJobs(content(QByteArray()));
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(list.bytesTotal(), Q_INT64_C(5000000000)) << "later answers do not change it";
}

// The open handle decides: a name inside the folder that leads outside is refused, a pipe
// (opened without blocking) and a folder are no regular files; a link that stays inside is
// followed.
// A pipe inside the order's own folder is no file outside the order: the user is told what
// the server named, and nothing is posted.
TEST_F(RVBulkUploadTest, aPipeInTheOrderFolderIsRefusedAsNoRegularFile)
{
    // Nothing writes into the pipe, so an open that waits for a writer would hang the test here
    // instead of failing it.
    const QString pipe = myOrderFolder + QStringLiteral("/rohr.jpg");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    myFake->queue(UPLOAD_CONTROL, listing({pipe}));
    EXPECT_FALSE(votx()->bulkUpload());
    EXPECT_EQ(votx()->error()->errorCode(), 5013);
    const QString message = votx()->error()->errorString();
    EXPECT_TRUE(message.startsWith(QStringLiteral("Der Server hat eine Datei Ihrer Bestellung genannt, die keine "
                                                  "gewöhnliche Datei ist (") +
                                   pipe + QLatin1Char(')')))
        << message.toStdString();
    // The pipe lies inside the order folder, so the message used for files outside the order would
    // be wrong; 5013 is a code of its own for this case.
    EXPECT_FALSE(message.contains(QStringLiteral("außerhalb")));
    EXPECT_TRUE(myFake->uploads().isEmpty());
    EXPECT_EQ(stops(), 0);
}

TEST(RVUploadPolicyTest, theOpenedFileMustBeARegularFileInsideTheFolder)
{
    RVTestTree order;
    RVTestTree elsewhere;
    const QString inside = order.write(QStringLiteral("a.jpg"), "inhalt");
    const QString outside = elsewhere.write(QStringLiteral("b.jpg"), "fremd");
    const QString toOutside = order.path(QStringLiteral("raus.jpg"));
    const QString toInside = order.path(QStringLiteral("drin.jpg"));
    ASSERT_TRUE(QFile::link(outside, toOutside));
    ASSERT_TRUE(QFile::link(inside, toInside));
    const QString pipe = order.path(QStringLiteral("rohr.jpg"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // A folder with the name of a photo: what the opened thing is decides, not its ending.
    QDir().mkpath(order.path(QStringLiteral("ordner.jpg")));
    const RVUploadPolicy policy(order.path(), {}, {});
    using Opening = RVUploadPolicy::Opening;
    // Refused stands for a regular file that lies outside, NotRegular for what is inside but no
    // plain file, and Unreadable for a name that cannot be opened. The links raus.jpg and drin.jpg
    // differ only in where they lead.
    const QList<QPair<QString, Opening>> cases = {
        {inside, Opening::Opened},
        {toInside, Opening::Opened},
        {toOutside, Opening::Refused},
        {outside, Opening::Refused},
        {pipe, Opening::NotRegular},
        {order.path(QStringLiteral("ordner.jpg")), Opening::NotRegular},
        {order.path(QStringLiteral("fehlt.jpg")), Opening::Unreadable},
    };
    for (const auto &row : cases) {
        RVRegularFile file(row.first);
        EXPECT_EQ(int(policy.open(&file)), int(row.second)) << row.first.toStdString();
        // A file that was turned down must not stay open, otherwise a caller that overlooks the
        // result could still read from it.
        EXPECT_EQ(file.isOpen(), row.second == Opening::Opened) << row.first.toStdString();
    }
    RVRegularFile file(inside);
    ASSERT_EQ(int(policy.open(&file)), int(Opening::Opened));
    EXPECT_EQ(file.readAll(), QByteArray("inhalt"));
    EXPECT_EQ(file.fileName(), inside);
    // A policy made without a folder has no place to confine files to, so the file that was
    // refused above opens here.
    RVRegularFile unrestricted(outside);
    EXPECT_EQ(int(RVUploadPolicy().open(&unrestricted)), int(Opening::Opened));
}

TEST(RVUploadJobTest, aSparseFileOfThreeGibibytesHasItsSizeAndIsNotDamaged)
{
    RVTestTree tree;
    QFile file(tree.path(QStringLiteral("video.mp4")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Resizing sets the length without writing the bytes, so the test needs no 3 GiB of data. The
    // size is 3221225472, above the 2147483647 an int can hold, so a size kept in an int would
    // come out wrong.
    ASSERT_TRUE(file.resize(Q_INT64_C(3) << 30));
    file.close();
    const RVUploadJob job(file.fileName(), QStringLiteral("https://h/u"), QStringLiteral("1"));
    EXPECT_TRUE(job.isValid());
    EXPECT_EQ(job.fileSize(), Q_INT64_C(3) << 30);
    EXPECT_EQ(
        RVUploadJob(tree.path(QStringLiteral("none")), QStringLiteral("https://h/u"), QStringLiteral("1")).fileSize(),
        0);
}

// The signals carry an int, which 5000000000 does not fit, so the total and the steps are both
// given in units of 1024 bytes: 4882812 for the total. The listed total is far above the one
// file's real size, so no large file is needed.
TEST_F(RVBulkUploadTest, aTotalBeyondIntMaxIsReportedInKibibytes)
{
    const QString file = orderFile(QStringLiteral("a.jpg"), 300000);
    const qint64 total = Q_INT64_C(5000000000);
    myFake->queue(UPLOAD_CONTROL, listing({file}, total));
    myFake->answer(UPLOAD_CONTROL, QByteArray());
    QSignalSpy tasks(votx(), &RVNetworkingVOTX::startNewTask);
    QSignalSpy progress(votx(), &RVNetworkingVOTX::indicateProgress);
    ASSERT_TRUE(votx()->bulkUpload());
    ASSERT_EQ(tasks.size(), 2);
    EXPECT_EQ(tasks.at(1).at(1).toInt(), int(total / 1024));
    int steps = 0;
    for (const QList<QVariant> &step : progress)
        steps += step.at(0).toInt();
    // The file alone makes 292 steps, and the form around it adds a little. The upper bound of 390
    // would be broken at once if the steps were still counted in bytes.
    EXPECT_GE(steps, 300000 / 1024);
    EXPECT_LT(steps, 400000 / 1024);
}

TEST(RVUploadJobsTest, anEmptyListGivesSeverityOne)
{
    EXPECT_EQ(RVNetworkingVOTX::instance()->uploadJobs(RVUploadJobList()), 1);
}

// Faults on the way: each run completes or stops with a code; running again finishes the
// order with every file byte-identical at the fake.
TEST_F(RVBulkUploadTest, afterAFaultAnotherRunFinishesWithEveryFileWhole)
{
    const QStringList files = {orderFile(QStringLiteral("1.jpg"), 40000), orderFile(QStringLiteral("2.jpg"), 0),
                               orderFile(QStringLiteral("3.jpg"), 20000, 'q')};
    QFile::remove(files.at(1));
    const QStringList present = {files.at(0), files.at(2)};
    const struct
    {
        const char *name;
        Fault control;
        Fault upload;
    } cases[] = {
        {"dropped mid-file", Fault::None, Fault::Dropped},
        {"late upload answer", Fault::None, Fault::Late},
        {"late control answer", Fault::Late, Fault::None},
        {"malformed control answer", Fault::Malformed, Fault::None},
        {"truncated control answer", Fault::Truncated, Fault::None},
        {"control answer dropped", Fault::Dropped, Fault::None},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        // The server asks once more, then gives up.
        myFake->queue(UPLOAD_CONTROL, listing(present));
        myFake->queue(UPLOAD_CONTROL, listing(present), RETRY);
        // Code 4 does not ask for another pass, so a run that gets as far as this answer ends with
        // it.
        myFake->answer(UPLOAD_CONTROL, QByteArray(), 4);
        myFake->fault(row.control);
        myFake->setUploadFault(row.upload);
        // Whether the first run succeeds is left open, since a fault may be overcome on the way.
        // Only a run that fails must say so with a code.
        const bool first = votx()->bulkUpload();
        if (!first) {
            EXPECT_NE(votx()->error()->errorCode(), 0);
        }
        // Faults and unused answers of the first run would otherwise carry over: a run that broke
        // off at the start leaves its second listing in the queue.
        myFake->fault(Fault::None);
        myFake->setUploadFault(Fault::None);
        myFake->clearQueues();
        myFake->queue(UPLOAD_CONTROL, listing(present));
        myFake->answer(UPLOAD_CONTROL, QByteArray());
        EXPECT_TRUE(votx()->bulkUpload()) << votx()->error()->errorString().toStdString();
        EXPECT_EQ(receivedHashes().value("1.jpg"), sha256(files.at(0)));
        EXPECT_EQ(receivedHashes().value("3.jpg"), sha256(files.at(2)));
        EXPECT_EQ(myFake->formFaults(), QList<QByteArray>());
    }
}

TEST_F(RVBulkUploadTest, aChecksumMismatchAnswerSendsTheFileAgain)
{
    const QString file = orderFile(QStringLiteral("1.jpg"), 30000);
    myFake->queue(UPLOAD_CONTROL, listing({file}));
    myFake->queue(UPLOAD_CONTROL, listing({file}), RETRY);
    myFake->answer(UPLOAD_CONTROL, QByteArray());
    myFake->setUploadAnswer(RETRY);
    QObject receiver;
    int sent = 0;
    // The first form is answered with the request to send it again. The signal for the second
    // attempt comes before its form is posted, so changing the answer here lets that attempt be
    // accepted. Both forms arrive at the fake, hence two uploads for one file.
    QObject::connect(votx(), &RVNetworkingVOTX::processingImage, &receiver, [this, &sent](const QString &) {
        if (++sent == 2)
            myFake->setUploadAnswer(0);
    });
    EXPECT_TRUE(votx()->bulkUpload());
    ASSERT_EQ(myFake->uploads().size(), 2);
    EXPECT_EQ(myFake->uploads().at(1).sha256, sha256(file));
}

// The answer carries a usable listing along with code 4. The code decides: the listed file is not
// posted.
TEST_F(RVBulkUploadTest, aFailedStartAnswerEndsTheUploadAtOnce)
{
    myFake->answer(UPLOAD_CONTROL, listing({orderFile(QStringLiteral("1.jpg"), 10)}), 4);
    EXPECT_FALSE(votx()->bulkUpload());
    EXPECT_EQ(votx()->error()->errorCode(), 4);
    EXPECT_TRUE(myFake->uploads().isEmpty());
}

} // namespace

namespace {

// Mangled upload-control answers never yield a job outside the order folder or off https.
TEST(RVUploadJobListFuzzTest, mangledListingsNeverReachBeyondTheOrder)
{
    RVTestTree order;
    RVTestTree elsewhere;
    const QString inside = order.write(QStringLiteral("a.jpg"), "x");
    const QString outside = elsewhere.write(QStringLiteral("b.jpg"), "y");
    // The first entry is acceptable as it stands. The second has two faults, a file outside the
    // folder and a plain http address, so mangling that mixes parts of the entries can produce one
    // fault without the other.
    const QByteArray listing = "<content><upload><filename>" + inside.toUtf8() +
        "</filename><uplurl>https://votx.lab.example/u</uplurl><uplid>1</uplid><total_bytes>5</total_bytes></upload>"
        "<upload><filename>" +
        outside.toUtf8() + "</filename><uplurl>http://votx.lab.example/u</uplurl><uplid>2</uplid></upload></content>";
    // The canonical path, because the temporary folder may itself be reached through a link and
    // the jobs' files are compared by their canonical paths. The closing slash keeps out a sibling
    // folder whose name begins alike.
    const QString folder = QFileInfo(order.path()).canonicalFilePath() + QLatin1Char('/');
    for (quint32 seed = 1; seed <= 3000; ++seed) {
        QDomDocument document;
        // Text that is no longer well-formed XML does not get as far as the job list, so such
        // seeds have nothing to check.
        if (!document.setContent(rvMangled(listing, seed)))
            continue;
        RVUploadJobList list(order.path(), {}, {QStringLiteral("lab.example")});
        list.collectJobs(document.documentElement());
        for (const RVUploadJob &job : list.jobs()) {
            ASSERT_TRUE(job.file().canonicalFilePath().startsWith(folder)) << seed;
            ASSERT_EQ(job.url().scheme(), QStringLiteral("https")) << seed;
            // The dot in front asks for a real subdomain; a host such as xlab.example would fail
            // the check.
            ASSERT_TRUE(job.url().host().endsWith(QStringLiteral(".lab.example"))) << seed;
        }
    }
}

} // namespace

namespace {

// Kept out of the thread-sanitizer run: 3 GiB through TLS there would take minutes.
class RVBulkUploadMemoryTest : public RVOrderRoadFixture
{
protected:
    static constexpr qint64 LARGE = 40 * 1024 * 1024;
    // 3072 MiB is 48 times the growth allowed below, so an upload that held this file in memory as
    // a whole could not pass. The 40 MiB of the other file would still fit under the limit.
    static constexpr qint64 SPARSE = Q_INT64_C(3) << 30;
    static constexpr long MAXIMUM_GROWTH_MIB = 64;

    /// theSize bytes of a pattern, written a mebibyte at a time.
    QString writtenFile(const QString &theName, qint64 theSize) const
    {
        const QString path = myOrderFolder + QLatin1Char('/') + theName;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray block(1024 * 1024, Qt::Uninitialized);
        for (qint64 written = 0; written < theSize; written += block.size()) {
            for (int i = 0; i < block.size(); ++i)
                block[i] = char((written / block.size() + i * 13) % 251);
            // The last block is cut to what is left, so a size that is no multiple of a mebibyte
            // is met exactly.
            file.write(block.constData(), qMin(qint64(block.size()), theSize - written));
        }
        return path;
    }

    /// A file of theSize bytes that holds data only at its start and its end.
    QString sparseFile(const QString &theName, qint64 theSize) const
    {
        const QString path = myOrderFolder + QLatin1Char('/') + theName;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Anfang");
        // The file ends four bytes short, and the four bytes of the last write fill it to exactly
        // theSize. What lies between the two texts reads as zeros.
        EXPECT_TRUE(file.resize(theSize - 4));
        file.seek(theSize - 4);
        file.write("Ende");
        return path;
    }
};

// A file beyond the 32 MiB reply cap and a sparse one of 3 GiB go through the whole bulk
// upload streamed: in a child of its own, whose peak resident memory grows by less than
// 64 MiB, and the server's digest of each is the file's.
TEST_F(RVBulkUploadMemoryTest, largeFilesGoOutStreamedWithTheirDigests)
{
    // The same test body runs twice: the parent starts a child process, which comes back to this
    // line, does the upload and reports. Other tests in the parent's process thus cannot have
    // raised the peak beforehand.
    if (RVTestChild::isChild()) {
        // A server that outlives a slow run on a loaded machine.
        myFake = std::make_unique<RVFakeOrderServer>(rvLoopbackAuthority(), 200, 900000);
        // The fixture's server has just been replaced, so the client has to be pointed to the new
        // one.
        balancer()->setLoadBalancingServers({RVVOTXServer(myFake->helloUrl().toString(), QString())});
        const QStringList names = {writtenFile(QStringLiteral("large.jpg"), LARGE),
                                   sparseFile(QStringLiteral("video.mp4"), SPARSE)};
        myFake->queue(UPLOAD_CONTROL, listing(names, LARGE + SPARSE));
        myFake->answer(UPLOAD_CONTROL, QByteArray());
        // Taken after the files are written, so that the buffer used for writing them is not
        // counted. A peak can only rise, so the difference is what the upload added.
        const long before = RVResidentMemory::peakMiB();
        const bool uploaded = votx()->bulkUpload();
        // Read before the digests are computed, which would otherwise count as memory of the
        // upload.
        const long growth = RVResidentMemory::peakMiB() - before;
        bool digests = receivedHashes().size() == names.size();
        for (const QString &name : names)
            digests = digests && receivedHashes().value(QFileInfo(name).fileName().toUtf8()) == sha256(name);
        // Two flags, written as 1 or 0, and the growth in MiB, separated by blanks; the parent
        // splits the line again.
        RVTestChild::report(QStringLiteral("%1 %2 %3").arg(uploaded).arg(digests).arg(growth));
        return;
    }
    RVTestChild child;
    child.setMemoryLimit(1024);
    // What the upload holds, not the freed blocks the sanitizer keeps.
    child.keepQuarantineSmall();
    child.start();
    // The child writes nothing while 3 GiB go, the longer on a loaded machine.
    const QStringList report = child.waitForReport(240000).split(QLatin1Char(' '));
    EXPECT_TRUE(child.waitForFinished()) << child.standardError().right(3000).toStdString();
    // A child that broke off or ran too long leaves no complete report. The test must stop here,
    // before the three parts are read, and shows the end of the child's error output.
    ASSERT_EQ(report.size(), 3) << child.standardError().right(3000).toStdString();
    EXPECT_EQ(report.at(0), QStringLiteral("1")) << "uploaded";
    EXPECT_EQ(report.at(1), QStringLiteral("1")) << "the server's digests are the files'";
    EXPECT_LT(report.at(2).toLong(), MAXIMUM_GROWTH_MIB) << "peak resident growth in MiB";
}

} // namespace

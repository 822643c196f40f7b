/*
 * Checks how photo events travel: a dispatcher hands an event to the listeners registered for its
 * photo, and the listener turns it into a Qt signal. Apart from the case that asks for the global
 * dispatcher, the tests use one of their own. With a direct connection the handler runs inside the
 * dispatch call, in the dispatching thread, so a SignalLog can be checked right after it. The
 * concurrency tests cover queued delivery and listeners that are destroyed during dispatch.
 */
#include "foto/notification/RVFotoChangeDispatcher.h"

#include "foto/model/RVFotoKeyFileInfo.h"
#include "foto/notification/RVFotoChangeListener.h"
#include "foto/notification/RVFotoEvent.h"
#include "foto/relationships/RVFotoParentChildRelationshipRegistry.h"
#include "testsupport/RVMessageCapture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace {

RVFoto fotoAt(const QString &thePath)
{
    return RVFoto(RVFotoKeyFileInfo(thePath, RVVideoFrameDescriptor()));
}

// Counts what each signal of a listener delivers.
struct SignalLog
{
    // The lambdas are connected without a receiver object, so they run directly in the dispatching
    // thread and stay connected as long as the listener exists. They hold this, so the log must
    // stay alive and in place until the last dispatch to that listener.
    explicit SignalLog(RVFotoChangeListener &theListener)
    {
        QObject::connect(&theListener, &RVFotoChangeListener::noticeNewAvailableBitmap,
                         [this](const RVFoto &theFoto, const QSize &theSize) {
                             bitmaps.append({theFoto, theSize});
                         });
        QObject::connect(&theListener, &RVFotoChangeListener::replaceFoto,
                         [this](const RVFoto &, const RVFoto &theChild) { children.append(theChild); });
        QObject::connect(&theListener, &RVFotoChangeListener::metaDataAvailable,
                         [this](const RVFoto &theFoto) { metaData.append(theFoto); });
        QObject::connect(&theListener, &RVFotoChangeListener::usageChanged,
                         [this](const RVFoto &theFoto, bool theWasAdded) {
                             usage.append({theFoto, theWasAdded});
                         });
    }

    QList<QPair<RVFoto, QSize>> bitmaps;
    QList<RVFoto> children;
    QList<RVFoto> metaData;
    QList<QPair<RVFoto, bool>> usage;
};

class RVFotoChangeDispatcherTest : public ::testing::Test
{
protected:
    // Relationships are kept in a process-wide registry, unlike the dispatcher, and would
    // otherwise carry over to the next test.
    void TearDown() override { RVFotoParentChildRelationshipRegistry::instance()->removeAll(); }

    // Listeners that are locals of a test body die before this member, so they can still
    // unregister themselves.
    RVFotoChangeDispatcher myDispatcher;
    const RVFoto A = fotoAt("/notify/A.jpg");
    const RVFoto B = fotoAt("/notify/B.jpg");
    const RVFoto C = fotoAt("/notify/C.jpg");
};

TEST_F(RVFotoChangeDispatcherTest, EachEventBecomesItsSignal)
{
    RVFotoChangeListener listener(A, &myDispatcher);
    SignalLog log(listener);
    myDispatcher.dispatchNewAvailableBitmap(A, QSize(160, 160));
    myDispatcher.dispatchFotoReplacement(A, B);
    myDispatcher.dispatchMetadataAvailable(A);
    myDispatcher.dispatchFotoUsageChanged(A, true);
    myDispatcher.dispatchMetadataAvailable(B);

    ASSERT_EQ(log.bitmaps.size(), 1);
    EXPECT_EQ(log.bitmaps[0].first, A);
    EXPECT_EQ(log.bitmaps[0].second, QSize(160, 160));
    EXPECT_EQ(log.children, QList<RVFoto>({B}));
    EXPECT_EQ(log.metaData, QList<RVFoto>({A}));
    ASSERT_EQ(log.usage.size(), 1);
    EXPECT_TRUE(log.usage[0].second);
}

TEST_F(RVFotoChangeDispatcherTest, DoubleRegistrationFiresTwiceAndOneRemoveDropsBoth)
{
    RVFotoChangeListener listener(&myDispatcher);
    SignalLog log(listener);
    listener.add(A);
    listener.add(A);
    EXPECT_EQ(myDispatcher.countListeners(A), 2);
    myDispatcher.dispatchMetadataAvailable(A);
    EXPECT_EQ(log.metaData.size(), 2);

    listener.remove(A);
    EXPECT_EQ(myDispatcher.countListeners(A), 0);
    myDispatcher.dispatchMetadataAvailable(A);
    EXPECT_EQ(log.metaData.size(), 2);
}

TEST_F(RVFotoChangeDispatcherTest, SetReplacesThePhotos)
{
    RVFotoChangeListener listener(A, &myDispatcher);
    SignalLog log(listener);
    listener.set(RVFotoList(QList<RVFoto> {B, C}));
    for (const RVFoto &foto : {A, B, C})
        myDispatcher.dispatchMetadataAvailable(foto);
    EXPECT_EQ(log.metaData, QList<RVFoto>({B, C}));
    EXPECT_EQ(myDispatcher.countListeners(A), 0);
}

TEST_F(RVFotoChangeDispatcherTest, DestroyedListenerIsUnregistered)
{
    auto listener = std::make_unique<RVFotoChangeListener>(A, &myDispatcher);
    auto other = std::make_unique<RVFotoChangeListener>(A, &myDispatcher);
    // Logs the survivor, to show that destroying its neighbour removes one entry of A and not
    // both.
    SignalLog log(*other);
    listener.reset();
    EXPECT_EQ(myDispatcher.countListeners(A), 1);
    myDispatcher.dispatchMetadataAvailable(A);
    EXPECT_EQ(log.metaData.size(), 1);
}

TEST_F(RVFotoChangeDispatcherTest, HandlerMayDeleteItsOwnListenerAndRegisterOthers)
{
    auto *listener = new RVFotoChangeListener(A, &myDispatcher);
    RVFotoChangeListener later(&myDispatcher);
    // Runs while the dispatch is still under way: it adds an entry for B and destroys the sender.
    // The dispatcher therefore must not rely on its entries staying unchanged, nor touch the
    // listener once the handler has returned.
    QObject::connect(listener, &RVFotoChangeListener::metaDataAvailable, [&] {
        later.add(B);
        delete listener;
    });
    myDispatcher.dispatchMetadataAvailable(A);
    EXPECT_EQ(myDispatcher.countListeners(A), 0);
    EXPECT_EQ(myDispatcher.countListeners(B), 1);
}

TEST_F(RVFotoChangeDispatcherTest, UsageReachesTheRootPhotoOnly)
{
    // Makes the chain A => B => C. A usage change of C goes up to A, and the signal names A
    // instead of C; the listener of C hears nothing.
    RVFotoParentChildRelationshipRegistry::instance()->addRelationship(A, B, RELATIONSHIP_ONE_TO_ONE_COPY);
    RVFotoParentChildRelationshipRegistry::instance()->addRelationship(B, C, RELATIONSHIP_MODIFIED_COPY);
    RVFotoChangeListener root(A, &myDispatcher);
    RVFotoChangeListener copy(C, &myDispatcher);
    SignalLog rootLog(root);
    SignalLog copyLog(copy);
    myDispatcher.dispatchFotoUsageChanged(C, false);
    ASSERT_EQ(rootLog.usage.size(), 1);
    EXPECT_EQ(rootLog.usage[0].first, A);
    EXPECT_FALSE(rootLog.usage[0].second);
    EXPECT_TRUE(copyLog.usage.isEmpty());
}

TEST_F(RVFotoChangeDispatcherTest, UnknownTypeGivesOneWarningAndNoSignal)
{
    RVFotoChangeListener listener(A, &myDispatcher);
    SignalLog log(listener);
    // Must exist before the dispatch to catch the message. Type 9 is one the listener does not
    // handle, so it reports the event and emits nothing.
    RVMessageCapture capture;
    RVFotoEvent event(9, A);
    myDispatcher.dispatchEvent(&event);
    EXPECT_EQ(capture.count("RVFotoChangeListener::handleRVFotoEvent"), 1);
    EXPECT_EQ(capture.count("unbekanntes Event"), 1);
    EXPECT_TRUE(log.metaData.isEmpty() && log.bitmaps.isEmpty() && log.usage.isEmpty() && log.children.isEmpty());
}

TEST_F(RVFotoChangeDispatcherTest, NullListenerMatchesOnlyEntriesOfDestroyedOnes)
{
    RVFotoChangeListener listener(A, &myDispatcher);
    // A QPointer turns null when its object is destroyed, so a null one can only stand for dead
    // listeners. The live one must stay registered.
    myDispatcher.remove(A, QPointer<RVFotoChangeListener>());
    EXPECT_EQ(myDispatcher.countListeners(A), 1);
}

TEST(RVFotoChangeDispatcherGlobal, NullDispatcherMeansTheGlobalOne)
{
    RVFotoChangeListener listener;
    EXPECT_EQ(listener.dispatcher(), RVFotoChangeDispatcher::instance());
}

// A dispatch from a worker reaches a GUI-thread receiver queued, in the GUI thread.
TEST(RVFotoChangeDispatcherConcurrency, WorkerDispatchArrivesQueued)
{
    // A queued signal stores copies of its arguments, for which Qt has to know the type.
    qRegisterMetaType<RVFoto>("RVFoto");
    RVFotoChangeDispatcher dispatcher;
    const RVFoto foto = fotoAt("/notify/queued.jpg");
    RVFotoChangeListener listener(foto, &dispatcher);
    QObject receiver;
    QList<QThread *> threads;
    // receiver lives in this thread, so the automatic connection queues a signal emitted by the
    // worker.
    QObject::connect(&listener, &RVFotoChangeListener::noticeNewAvailableBitmap, &receiver,
                     [&](const RVFoto &theFoto, const QSize &) {
                         EXPECT_EQ(theFoto, foto);
                         threads.append(QThread::currentThread());
                     });
    std::thread worker([&] { dispatcher.dispatchNewAvailableBitmap(foto, QSize(500, 500)); });
    worker.join();
    // The call is only posted so far. It runs when this thread processes events, and the loop
    // below allows up to 5 seconds for that.
    EXPECT_TRUE(threads.isEmpty());
    QElapsedTimer timer;
    timer.start();
    while (threads.isEmpty() && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // One entry with this thread: delivered once, and not in the worker.
    EXPECT_EQ(threads, QList<QThread *>({QThread::currentThread()}));
}

// Listeners made and destroyed in this thread while 8 workers dispatch to their photos:
// no dispatch may reach a listener after its destructor began.
TEST(RVFotoChangeDispatcherConcurrency, ListenersDieWhileWorkersDispatch)
{
    const int ROUNDS = 100000;
    const int WORKERS = 8;
    RVFotoChangeDispatcher dispatcher;
    const RVFoto fotos[] = {fotoAt("/notify/w0.jpg"), fotoAt("/notify/w1.jpg")};
    std::atomic<bool> stop {false};
    std::vector<std::thread> workers;
    for (int w = 0; w < WORKERS; ++w)
        workers.emplace_back([&, w] {
            while (!stop.load())
                dispatcher.dispatchMetadataAvailable(fotos[w % 2]);
        });
    std::atomic<int> heard {0};
    for (int round = 0; round < ROUNDS; ++round) {
        // Lives for one round, so it is destroyed while 4 of the 8 workers may be dispatching to
        // its photo.
        auto listener = std::make_unique<RVFotoChangeListener>(fotos[round % 2], &dispatcher);
        // Direct, so that the handler runs in the worker during the dispatch; this thread
        // processes no events here, so a queued call would not be counted. Handlers of several
        // workers may overlap, hence the atomic counter.
        QObject::connect(
            listener.get(), &RVFotoChangeListener::metaDataAvailable, listener.get(), [&] { heard.fetch_add(1); },
            Qt::DirectConnection);
    }
    stop.store(true);
    for (std::thread &worker : workers)
        worker.join();
    EXPECT_GT(heard.load(), 0) << "the workers never met a live listener";
    EXPECT_EQ(dispatcher.countListeners(fotos[0]) + dispatcher.countListeners(fotos[1]), 0);
    // After all the registering and unregistering a new listener must still be heard exactly once.
    RVFotoChangeListener last(fotos[0], &dispatcher);
    SignalLog log(last);
    dispatcher.dispatchMetadataAvailable(fotos[0]);
    EXPECT_EQ(log.metaData.size(), 1);
}

} // namespace

#include "foto/notification/RVFotoChangeDispatcher.h"
#include "foto/tests/views/RVFotoViewsFixture.h"
#include "foto/views/RVFotoListModel.h"

#include <QAbstractItemModelTester>
#include <QThread>

#include <thread>

namespace {

class RVFotoListModelConcurrencyTest : public RVFotoViewsFixture
{
protected:
    /// Raises the events on a worker, as the caches' loading jobs do, then delivers them here.
    static void raiseOnWorker(const std::function<void()> &theRaise)
    {
        std::thread worker(theRaise);
        worker.join();
        QCoreApplication::processEvents();
    }
};

// One dataChanged per affected row, delivered in the GUI thread; other photos give nothing.
TEST_F(RVFotoListModelConcurrencyTest, WorkerEventsBecomeDataChangedOfTheirRow)
{
    RVFotoListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const RVFoto a = picture(QStringLiteral("a.png"));
    const RVFoto b = picture(QStringLiteral("b.png"));
    const RVFoto removed = picture(QStringLiteral("removed.png"));
    const RVFoto foreign = picture(QStringLiteral("foreign.png"));
    model.insert(RVFotoList(QList<RVFoto> {a, b, removed}));
    model.removeFotos(RVFotoList(removed));
    // The tester's thumbnail requests announce their loads; those are not counted.
    waitForLoads();

    QList<QPair<int, int>> changes;
    QList<QThread *> threads;
    QObject::connect(&model, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex &theFirst, const QModelIndex &theLast, const QVector<int> &theRoles) {
                         changes.append({theFirst.row(), theLast.row()});
                         threads.append(QThread::currentThread());
                         EXPECT_TRUE(theRoles.isEmpty());
                     });
    RVFotoChangeDispatcher *dispatcher = RVFotoChangeDispatcher::instance();
    raiseOnWorker([&]() {
        dispatcher->dispatchNewAvailableBitmap(b, FOTO_CACHE_SIZE_THUMB);
        dispatcher->dispatchNewAvailableBitmap(foreign, FOTO_CACHE_SIZE_THUMB);
        dispatcher->dispatchNewAvailableBitmap(removed, FOTO_CACHE_SIZE_THUMB);
        dispatcher->dispatchFotoUsageChanged(a, true);
        dispatcher->dispatchFotoUsageChanged(foreign, false);
    });

    EXPECT_EQ(changes, (QList<QPair<int, int>> {{1, 1}, {0, 0}}));
    EXPECT_EQ(threads, (QList<QThread *> {QThread::currentThread(), QThread::currentThread()}));

    // After a sort the row follows its photo.
    model.setAutoSortOption(SORT_BY_NAME);
    model.setFotoList(RVFotoList(QList<RVFoto> {b, a}));
    changes.clear();
    raiseOnWorker([&]() { dispatcher->dispatchNewAvailableBitmap(b, FOTO_CACHE_SIZE_THUMB); });
    EXPECT_EQ(changes, (QList<QPair<int, int>> {{1, 1}}));
}

} // namespace

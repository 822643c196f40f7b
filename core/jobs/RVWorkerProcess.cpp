#include "core/jobs/RVWorkerProcess.h"

#include "core/jobs/RVWorkerProcessOwner_p.h"
#include "core/jobs/RVWorkerProtocol.h"
#include "core/log/RVCoreLog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QElapsedTimer>
#include <QProcess>
#include <QSharedMemory>
#include <QSystemSemaphore>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <thread>

using namespace RVWorkerProtocol;

namespace {

// Constructions never overlap, so that time and counter give every process of this program
// its own names. The program's id keeps them apart from those of other programs: trying a
// name in use is no harmless probe, it takes over the block's lock and removes it after.
std::mutex ourConstructionMutex;
int ourConstructionCounter = 0;
const int NAME_ATTEMPTS = 8;

class RVWorkerQProcess : public QProcess
{
protected:
    void setupChildProcess() override
    {
        // A worker program left behind would hold its block forever; the starting thread
        // lives as long as the process, so the worker program ends with the process.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    }
};

} // namespace

RVWorkerProcess::RVWorkerProcess(const QString &theProgram)
{
    const std::lock_guard<std::mutex> construction(ourConstructionMutex);
    // A block that a program left behind when it was killed can hold the key of a new name:
    // keys are made from the inode of a file in the temporary folder, and inodes are
    // reused. The next name maps to another key.
    for (int attempt = 1;; ++attempt) {
        const QString suffix = QString::number(QDateTime::currentSecsSinceEpoch()) + QLatin1Char('-') +
            QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-') +
            QString::number(ourConstructionCounter++);
        myNames = QStringList {QLatin1String(BLOCK_PREFIX) + suffix, QLatin1String(JOB_SEMAPHORE_PREFIX) + suffix,
                               QLatin1String(RESULT_SEMAPHORE_PREFIX) + suffix};
        mySharedMemory = new QSharedMemory(myNames.at(0));
        if (mySharedMemory->create(SEGMENT_SIZE, QSharedMemory::ReadWrite)) {
            myData = static_cast<qint32 *>(mySharedMemory->data());
            break;
        }
        if (mySharedMemory->error() != QSharedMemory::AlreadyExists || attempt == NAME_ATTEMPTS)
            break;
        delete mySharedMemory;
    }
    myJobSemaphore = new QSystemSemaphore(myNames.at(1), 0, QSystemSemaphore::Create);
    myResultSemaphore = new QSystemSemaphore(myNames.at(2), 0, QSystemSemaphore::Create);
    if (myData)
        underBlockLock([this] { std::memset(myData, 0, 3 * sizeof(qint32)); });

    if (resourcesOk())
        start(theProgram);
    else
        logResourceFailure();
}

RVWorkerProcess::~RVWorkerProcess()
{
    // The process goes first: its death handler releases a semaphore deleted below.
    RVWorkerProcessOwner::instance()->run([this] {
        delete myWatchdog;
        if (myProcess) {
            myProcess->disconnect(this);
            myProcess->kill();
            myProcess->waitForFinished(5000);
            delete myProcess;
        }
    });
    {
        // A fork under way holds the block until its exec; detaching then would leave
        // the block behind when the fork's copy goes. Forks happen under this mutex.
        const std::lock_guard<std::mutex> construction(ourConstructionMutex);
        mySharedMemory->detach();
    }
    delete mySharedMemory;
    delete myJobSemaphore;
    delete myResultSemaphore;
}

void RVWorkerProcess::start(const QString &theProgram)
{
    RVWorkerProcessOwner::instance()->run([this, &theProgram] {
        myWatchdog = new QTimer;
        myWatchdog->setSingleShot(true);
        // Only wakes the waiter, which cancels: the owner thread never waits for the block.
        connect(
            myWatchdog, &QTimer::timeout, this,
            [this] {
                myTimedOut = true;
                myResultSemaphore->release();
            },
            Qt::DirectConnection);

        myProcess = new RVWorkerQProcess;
        connect(myProcess, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
                &RVWorkerProcess::reactOnProcessDeath, Qt::DirectConnection);
        connect(
            myProcess, &QProcess::errorOccurred, this,
            [this](QProcess::ProcessError theError) {
                if (theError == QProcess::FailedToStart || theError == QProcess::Crashed)
                    reactOnProcessDeath(theError);
            },
            Qt::DirectConnection);
        myProcess->start(theProgram, myNames, QIODevice::ReadWrite);
        if (myProcess->state() != QProcess::NotRunning && myProcess->waitForStarted(30000)) {
            myPid = myProcess->processId();
            myRunning = true;
            reniceProcess();
        } else {
            qCWarning(rvCoreLog) << "Konnte den Worker Prozess nicht starten" << theProgram;
        }
    });
}

void RVWorkerProcess::logResourceFailure() const
{
    qCWarning(rvCoreLog) << "Kein Worker Prozess gestartet:"
                         << "Mem; " << mySharedMemory->error()
                         << "Attached:" << (mySharedMemory->isAttached() ? "true" : "false")
                         << "SigGo: " << myJobSemaphore->error() << "sigRes: " << myResultSemaphore->error();
}

template <typename Work>
bool RVWorkerProcess::underBlockLock(Work theWork) const
{
    {
        const std::lock_guard<std::mutex> lock(myBlockMutex);
        if (!myData || myAbandoned)
            return false;
        if (lockBlock()) {
            theWork();
            unlockBlock(myData);
            return true;
        }
        // A worker program that died holding the lock has nothing left to end.
        if (!myRunning)
            return false;
        myAbandoned = true;
    }
    abandon();
    return false;
}

bool RVWorkerProcess::lockBlock() const
{
    QElapsedTimer clock;
    clock.start();
    std::chrono::microseconds pause(20);
    while (!tryLockBlock(myData)) {
        // The other threads of this process wait on myBlockMutex, so the holder is the
        // worker program: one that is gone never lets go.
        if (!myRunning || clock.elapsed() >= LOCK_TIMEOUT_MS)
            return false;
        std::this_thread::sleep_for(pause);
        pause = std::min(2 * pause, std::chrono::microseconds(1000));
    }
    return true;
}

void RVWorkerProcess::abandon() const
{
    qCWarning(rvCoreLog) << "RVWorkerProcess -- the worker program kept the block's lock for" << LOCK_TIMEOUT_MS
                         << "ms; it is ended:" << myNames.value(0);
    // Its death wakes a waiter in waitForResult().
    RVWorkerProcessOwner::instance()->run([this] {
        if (myProcess)
            myProcess->kill();
    });
}

bool RVWorkerProcess::resourcesOk() const
{
    const std::lock_guard<std::mutex> lock(myMutex);
    return mySharedMemory->error() == QSharedMemory::NoError && mySharedMemory->isAttached() &&
        myJobSemaphore->error() == QSystemSemaphore::NoError && myResultSemaphore->error() == QSystemSemaphore::NoError;
}

QStringList RVWorkerProcess::names() const
{
    return myNames;
}

bool RVWorkerProcess::acquire()
{
    bool taken = false;
    underBlockLock([this, &taken] {
        if (myRunning && !myCancelled && myData[0] == STATE_READY) {
            myData[0] = STATE_TAKEN;
            taken = true;
        }
    });
    return taken;
}

qint32 RVWorkerProcess::state() const
{
    qint32 state = -1;
    underBlockLock([this, &state] { state = myData[0]; });
    return state;
}

bool RVWorkerProcess::isReady() const
{
    // A worker program that set the word and died before its answer is not ready, nor is
    // one that answered after a cancel.
    return myRunning && !myCancelled && state() == STATE_READY;
}

void RVWorkerProcess::sendJobSignal()
{
    clearSemaphoreRecords();
    myJobSemaphore->release();
}

void RVWorkerProcess::clearSemaphoreRecords()
{
    // Setting a value clears the records of all programs. At the start of a request no
    // wake-up is pending but the one of a death or a cancel.
    const std::lock_guard<std::mutex> lock(myMutex);
    myJobSemaphore->setKey(myNames.at(1), 0, QSystemSemaphore::Create);
    myResultSemaphore->setKey(myNames.at(2), 0, QSystemSemaphore::Create);
    if (!myRunning || myCancelled)
        myResultSemaphore->release();
}

void RVWorkerProcess::waitForResult()
{
    myResultSemaphore->acquire();
}

void RVWorkerProcess::cancel()
{
    myCancelled = true;
    underBlockLock([this] { myData[0] = STATE_CANCEL; });
    const std::lock_guard<std::mutex> lock(myMutex);
    myJobSemaphore->release();
    myResultSemaphore->release();
}

bool RVWorkerProcess::request(int theTimeoutMs)
{
    if (!myRunning)
        return false;
    sendJobSignal();
    RVWorkerProcessOwner::instance()->run([this, theTimeoutMs] { myWatchdog->start(theTimeoutMs); });
    waitForResult();
    // Runs after a time-out that is already under way, never before it.
    RVWorkerProcessOwner::instance()->run([this] { myWatchdog->stop(); });
    if (myTimedOut.exchange(false)) {
        cancel();
        return false;
    }
    return isReady();
}

bool RVWorkerProcess::writeBlock(int theOffset, const QByteArray &theBytes)
{
    if (theOffset < 0 || theOffset > BLOCK_SIZE || theBytes.size() > BLOCK_SIZE - theOffset)
        return false;
    bool written = false;
    underBlockLock([&] {
        std::memcpy(reinterpret_cast<char *>(myData) + theOffset, theBytes.constData(), size_t(theBytes.size()));
        written = true;
    });
    return written;
}

QByteArray RVWorkerProcess::readBlock(int theOffset, int theLength) const
{
    if (theOffset < 0 || theLength < 0 || theOffset > BLOCK_SIZE || theLength > BLOCK_SIZE - theOffset)
        return QByteArray();
    QByteArray result;
    underBlockLock([&] { result = QByteArray(reinterpret_cast<const char *>(myData) + theOffset, theLength); });
    return result;
}

void RVWorkerProcess::increaseUses()
{
    const std::lock_guard<std::mutex> lock(myMutex);
    ++myUses;
}

int RVWorkerProcess::uses() const
{
    const std::lock_guard<std::mutex> lock(myMutex);
    return myUses;
}

void RVWorkerProcess::reniceProcess()
{
    if (myPid > 0)
        ::setpriority(PRIO_PROCESS, id_t(myPid), 19);
}

void RVWorkerProcess::reactOnProcessDeath(int theCode)
{
    qCWarning(rvCoreLog) << "Process died: code: " << theCode;
    const std::lock_guard<std::mutex> lock(myMutex);
    myRunning = false;
    myResultSemaphore->release();
}

/*
 * Turns the asynchronous jobs of QtKeychain into blocking calls: readSecret() and writeSecret()
 * build a job on the stack, run() starts it and waits, and the caller then reads the job's error.
 * A true from run() means only that the job ended, so job.error() must still be checked.
 */
#include "core/platform/RVKeychainCredentialStore.h"

#include "core/log/RVCoreLog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QTimer>
#include <qt5keychain/keychain.h>

namespace {

QString service()
{
    return QCoreApplication::applicationName();
}

void logFailure(const QKeychain::Job &theJob, const QString &theKey)
{
    qCWarning(rvCoreLog) << "RVKeychainCredentialStore -- entry" << theKey << "failed:" << theJob.errorString();
}

} // namespace

bool RVKeychainCredentialStore::run(QKeychain::Job *theJob, const QString &theKey)
{
    // The jobs live on their callers' stacks, so QtKeychain must not delete them itself.
    theJob->setAutoDelete(false);
    theJob->setInsecureFallback(false);
    theJob->setKey(theKey);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    // Tells the two ways out of the loop apart, since the job and the timer both quit it.
    bool finished = false;
    QObject::connect(theJob, &QKeychain::Job::finished, &loop, [&finished, &loop] {
        finished = true;
        loop.quit();
    });
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    theJob->start();
    timer.start(ourTimeoutSeconds * 1000);
    // Other events of the calling thread are handled meanwhile, so its slots may run before this
    // returns.
    loop.exec();
    if (!finished)
        qCWarning(rvCoreLog) << "RVKeychainCredentialStore -- entry" << theKey << "timed out after" << ourTimeoutSeconds
                             << "seconds";
    return finished;
}

RVCredentialStore::ReadResult RVKeychainCredentialStore::readSecret(const QString &theKey, QString *theSecret)
{
    QKeychain::ReadPasswordJob job(service());
    if (!run(&job, theKey))
        return ReadResult::Failed;
    if (job.error() == QKeychain::EntryNotFound)
        return ReadResult::NotFound;
    if (job.error() != QKeychain::NoError) {
        logFailure(job, theKey);
        return ReadResult::Failed;
    }
    *theSecret = job.textData();
    return ReadResult::Found;
}

bool RVKeychainCredentialStore::writeSecret(const QString &theKey, const QString &theSecret)
{
    if (theSecret.isEmpty()) {
        QKeychain::DeletePasswordJob job(service());
        if (!run(&job, theKey))
            return false;
        // An entry that is already missing counts as removed, so deleting twice succeeds.
        if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound) {
            logFailure(job, theKey);
            return false;
        }
        return true;
    }
    QKeychain::WritePasswordJob job(service());
    job.setTextData(theSecret);
    if (!run(&job, theKey))
        return false;
    if (job.error() != QKeychain::NoError) {
        logFailure(job, theKey);
        return false;
    }
    return true;
}

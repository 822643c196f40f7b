/*
 * Keeps the cancel state and the last report in separate atomics, so setting and polling them
 * needs no lock, and guards only the step name with a mutex. A run goes beginRun(), start() for
 * each step, finishRun().
 */
#include "imageprocessing/framework/RVProgressSignalizer.h"

RVProgressSignalizer::RVProgressSignalizer() = default;

RVProgressSignalizer::~RVProgressSignalizer() = default;

bool RVProgressSignalizer::cancelled() const
{
    return myCancelled.load();
}

bool RVProgressSignalizer::cancelAllowed() const
{
    return myCancelAllowed.load();
}

void RVProgressSignalizer::setCancelAllowed(bool theAllowedFlag)
{
    myCancelAllowed.store(theAllowedFlag);
}

void RVProgressSignalizer::start()
{
    // -1 lies outside the range 0 to 1000, so the first report of a step counts as new even at
    // offset 0.
    myReportedText.store(nullptr);
    myReportedPermille.store(-1);
    if (!myInRun.load())
        myCancelled.store(false);
}

void RVProgressSignalizer::beginRun()
{
    myInRun.store(true);
}

void RVProgressSignalizer::finishRun()
{
    myInRun.store(false);
    myCancelled.store(false);
}

QString RVProgressSignalizer::processName() const
{
    std::lock_guard<std::mutex> lock(myNameMutex);
    return myProcessName;
}

void RVProgressSignalizer::setProcessName(const QString &theName)
{
    {
        // The lock ends before the signal goes out: a directly connected slot that calls
        // processName() would otherwise wait for this mutex forever.
        std::lock_guard<std::mutex> lock(myNameMutex);
        myProcessName = theName;
    }
    emit processName(theName);
}

void RVProgressSignalizer::setProgress(int theCurrentStep, int theTotalStepNumber)
{
    emit progressChanged(theCurrentStep, theTotalStepNumber);
}

void RVProgressSignalizer::setCancelled(bool theCanceledFlag)
{
    myCancelled.store(theCanceledFlag);
}

bool RVProgressSignalizer::isNewReport(const char *theText, qint64 theOffset, qint64 theExtent)
{
    const int permille = theExtent > 0 ? int(1000.0 * qBound<qint64>(0, theOffset, theExtent) / theExtent) : 0;
    // Both exchanges run before the || below, which could otherwise skip storing the second value.
    // Texts are compared by address, not by content.
    const bool newText = myReportedText.exchange(theText) != theText;
    const bool newPermille = myReportedPermille.exchange(permille) != permille;
    return newText || newPermille || theOffset + 1 >= theExtent;
}

#pragma once

#include "xml/calendar/RVAbstractHolidayCache.h"

#include <QAtomicInt>
#include <QHash>
#include <QSemaphore>

#include <mutex>

/*
 * A holiday source with scripted texts and pictures per date. It counts its calls and,
 * when told to, stops in descriptions() until released, to hold a build half-way.
 * Header-only: it needs libRVXML, which only the tests that include it link.
 */
class RVFakeHolidayCache : public RVAbstractHolidayCache
{
public:
    QStringList descriptions(const QDate &theDate, const RVCalendariumHolidayConfig &) override
    {
        myDescriptionCalls.ref();
        if (myBlocking.loadAcquire()) {
            myEntered.release();
            myGate.acquire();
        }
        const std::lock_guard<std::mutex> lock(myMutex);
        return myTexts.value(theDate);
    }

    QPair<QString, QSize> imageFile(const QDate &theDate, const RVCalendariumHolidayConfig &) override
    {
        myImageCalls.ref();
        const std::lock_guard<std::mutex> lock(myMutex);
        return myImages.value(theDate, qMakePair(QString(), QSize(-1, -1)));
    }

    void setTexts(const QDate &theDate, const QStringList &theTexts)
    {
        const std::lock_guard<std::mutex> lock(myMutex);
        myTexts.insert(theDate, theTexts);
    }

    void setImage(const QDate &theDate, const QString &thePath, const QSize &theSize)
    {
        const std::lock_guard<std::mutex> lock(myMutex);
        myImages.insert(theDate, qMakePair(thePath, theSize));
    }

    /// From now on every descriptions() call waits for one release().
    void block()
    {
        myGate.tryAcquire(myGate.available());
        myBlocking.storeRelease(1);
    }
    /// Waits until a call has entered descriptions() and waits there.
    void waitUntilEntered() { myEntered.acquire(); }
    /// Stops blocking and lets every waiting call go.
    void releaseAll()
    {
        myBlocking.storeRelease(0);
        myGate.release(1000000);
    }

    int descriptionCalls() const { return myDescriptionCalls.loadAcquire(); }
    int imageCalls() const { return myImageCalls.loadAcquire(); }
    void resetCounts()
    {
        myDescriptionCalls.storeRelease(0);
        myImageCalls.storeRelease(0);
    }

private:
    std::mutex myMutex;
    QHash<QDate, QStringList> myTexts;
    QHash<QDate, QPair<QString, QSize>> myImages;
    QAtomicInt myDescriptionCalls;
    QAtomicInt myImageCalls;
    QAtomicInt myBlocking;
    QSemaphore myEntered;
    QSemaphore myGate;
};

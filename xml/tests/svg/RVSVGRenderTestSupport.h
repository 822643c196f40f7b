#pragma once

#include "core/jobs/RVBackgroundJobManager.h"
#include "xml/svg/RVSVGImageCalendar.h"
#include "xml/svg/RVSVGImageRendererCache.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDomDocument>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QThread>

#include <condition_variable>
#include <functional>
#include <mutex>

// Designs held in memory for the renderer cache tests.

/// An in-memory design; it lives as long as the process, as registered images do, so no
/// later image takes its address while a cache key still names it.
inline RVSVGImageCalendar *keptImage(const QString &theSvg)
{
    static QList<RVSVGImageCalendar *> *theImages = new QList<RVSVGImageCalendar *>();
    QDomDocument document;
    document.setContent(theSvg);
    RVSVGImageCalendar *image = new RVSVGImageCalendar(document, RVCssSheetTitleIdMap());
    theImages->append(image);
    return image;
}

/// A filled square of the colour, 100 × 100.
inline QString squareSvg(const QString &theColor,
                         const QString &theSize = QStringLiteral("width=\"100\" height=\"100\""))
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" %1 viewBox=\"0 0 100 100\">"
                          "<rect x=\"0\" y=\"0\" width=\"100\" height=\"100\" fill=\"%2\"/></svg>")
        .arg(theSize, theColor);
}

/// Runs the event loop until thePredicate holds or theMilliseconds have passed.
inline bool waitUntil(const std::function<bool()> &thePredicate, int theMilliseconds = 60000)
{
    QDeadlineTimer deadline(theMilliseconds);
    while (!thePredicate()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

/// Paints the composition into a new white image of the size.
inline QImage paintComposition(const RVSVGComposition &theComposition, RVBackgroundJobPriority thePriority,
                               const QSize &theSize = QSize(100, 100))
{
    QImage image(theSize, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    theComposition.render(&painter, QRectF(QPointF(), QSizeF(theSize)), thePriority, Qt::KeepAspectRatio);
    painter.end();
    return image;
}

/// A gate that jobs wait at until it opens; it opens through a std::mutex, so ThreadSanitizer
/// sees what the opener did before as done before the jobs go on.
class RVJobGate
{
public:
    void wait()
    {
        std::unique_lock<std::mutex> lock(myMutex);
        myOpened.wait(lock, [this] { return myOpen; });
    }

    void open()
    {
        const std::lock_guard<std::mutex> lock(myMutex);
        myOpen = true;
        myOpened.notify_all();
    }

private:
    std::mutex myMutex;
    std::condition_variable myOpened;
    bool myOpen = false;
};

/// A background job that waits at a gate; of high priority, taken before the renderer cache's builds.
class RVGateJob : public RVBackgroundJob
{
public:
    explicit RVGateJob(RVJobGate *theGate)
        : RVBackgroundJob(RVBackgroundJobPriorityHigh)
        , myGate(theGate)
    {
    }

protected:
    void doStuff() override { myGate->wait(); }

private:
    RVJobGate *myGate;
};

/*
 * Keeps every pool thread busy and more jobs of a higher priority queued, so that a build
 * scheduled while it lives stays waiting.
 */
class RVPoolBlocker
{
public:
    RVPoolBlocker()
    {
        for (int i = 0; i < 4 * QThread::idealThreadCount() + 8; ++i) {
            myJobs.append(new RVGateJob(&myGate));
            myJobs.last()->schedule();
        }
    }

    ~RVPoolBlocker()
    {
        release();
        qDeleteAll(myJobs);
    }

    /// Opens the gate and waits until every blocking job is finished.
    void release()
    {
        if (myReleased)
            return;
        myReleased = true;
        myGate.open();
        for (RVBackgroundJob *job : qAsConst(myJobs)) {
            while (!job->isFinished())
                QThread::msleep(1);
        }
    }

private:
    RVJobGate myGate;
    QList<RVBackgroundJob *> myJobs;
    bool myReleased = false;
};

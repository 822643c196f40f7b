/*
 * Diverts Qt's log output into a list of strings for the lifetime of one object, so a test can
 * count what was reported. The constructor installs a static handler, which finds the live object
 * through one shared pointer and appends under a mutex; the destructor reinstates the former
 * handler. Captures can't be nested: when an inner one ends it clears the pointer, and the outer
 * one then collects nothing.
 */
#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>

/// Collects the log messages of its lifetime (at or above a level) instead of printing them.
class RVMessageCapture
{
public:
    explicit RVMessageCapture(QtMsgType theMinimum = QtWarningMsg)
        : myMinimum(theMinimum)
    {
        current() = this;
        myPrevious = qInstallMessageHandler(&RVMessageCapture::handle);
    }

    ~RVMessageCapture()
    {
        qInstallMessageHandler(myPrevious);
        current() = nullptr;
    }

    QStringList messages() const
    {
        QMutexLocker lock(&myMutex);
        return myMessages;
    }

    int count(const QString &thePart) const { return messages().filter(thePart).size(); }

private:
    static RVMessageCapture *&current()
    {
        static RVMessageCapture *capture = nullptr;
        return capture;
    }

    // Qt numbers QtInfoMsg above QtFatalMsg, so the enum values can't be compared as severities.
    static int rank(QtMsgType theType)
    {
        switch (theType) {
        case QtDebugMsg:
            return 0;
        case QtInfoMsg:
            return 1;
        case QtWarningMsg:
            return 2;
        case QtCriticalMsg:
            return 3;
        case QtFatalMsg:
            return 4;
        }
        return 4;
    }

    static void handle(QtMsgType theType, const QMessageLogContext &, const QString &theMessage)
    {
        RVMessageCapture *capture = current();
        if (!capture || rank(theType) < rank(capture->myMinimum))
            return;
        QMutexLocker lock(&capture->myMutex);
        capture->myMessages.append(theMessage);
    }

    QtMsgType myMinimum;
    QtMessageHandler myPrevious = nullptr;
    mutable QMutex myMutex;
    QStringList myMessages;
};

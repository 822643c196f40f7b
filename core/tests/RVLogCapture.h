#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

/// Collects the texts of every log message while it lives (one at a time, GUI thread).
class RVLogCapture
{
public:
    RVLogCapture()
        : myPrevious(qInstallMessageHandler(&RVLogCapture::collect))
    {
        lines().clear();
    }
    ~RVLogCapture() { qInstallMessageHandler(myPrevious); }

    static QStringList &lines()
    {
        static QStringList collected;
        return collected;
    }

private:
    static void collect(QtMsgType, const QMessageLogContext &, const QString &theText) { lines().append(theText); }

    QtMessageHandler myPrevious;
};

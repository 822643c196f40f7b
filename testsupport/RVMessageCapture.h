#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

/*
 * Collects the log messages of its lifetime (at or above a level) instead of printing
 * them, whatever category they come from. Messages from any thread are taken; a capture
 * made inside another one collects until it ends, then the outer one collects again.
 * Messages below the level, and fatal ones, go on to the handler installed before the
 * captures (in a test, RVTestLog's).
 */
class RVMessageCapture
{
public:
    explicit RVMessageCapture(QtMsgType theMinimum = QtWarningMsg);
    ~RVMessageCapture();

    RVMessageCapture(const RVMessageCapture &) = delete;
    RVMessageCapture &operator=(const RVMessageCapture &) = delete;

    /// The texts collected so far, oldest first.
    QStringList messages() const;

    /// How many collected texts contain thePart.
    int count(const QString &thePart) const;

private:
    static void handle(QtMsgType theType, const QMessageLogContext &theContext, const QString &theMessage);

    QtMsgType myMinimum;
    RVMessageCapture *myOuter = nullptr;
    QtMessageHandler myPrevious = nullptr;
    QStringList myMessages;
};

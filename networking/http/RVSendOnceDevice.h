#pragma once

#include <QIODevice>
#include <QPointer>

#include <functional>

/*
 * The body of a request that must reach its server at most once. It reads through to the
 * caller's body and, once a byte of it went out, refuses to go back to its start: Qt sends
 * a request again on a new connection when the server closed the first after reading it,
 * and a server may well have acted on it. A login or proxy question since the last start
 * (the server refused the request unread) lets it go back once more. Lives in the thread
 * of its manager, which answers the blocking reset calls of Qt's HTTP thread. The body is
 * one that can seek; Qt cannot send a sequential one again anyway.
 */
class RVSendOnceDevice : public QIODevice
{
public:
    /// theQuestions counts the login questions asked so far; the body is not owned.
    RVSendOnceDevice(QIODevice *theBody, std::function<int()> theQuestions, QObject *theParent);

    bool isSequential() const override { return false; }
    qint64 size() const override;
    bool seek(qint64 thePosition) override;
    /// Whether Qt asked to send the body again and was refused.
    bool refusedAgain() const { return myRefused; }

protected:
    qint64 readData(char *theData, qint64 theMaximum) override;
    qint64 writeData(const char *theData, qint64 theLength) override;

private:
    QPointer<QIODevice> myBody;
    std::function<int()> myQuestions;
    qint64 myStart = 0;
    bool mySent = false;
    int myQuestionsAtStart = 0;
    bool myRefused = false;
};

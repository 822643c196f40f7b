#pragma once

#include <QByteArray>
#include <QHash>
#include <QProcess>
#include <QString>

/*
 * Runs the current test again in a child process: the same test executable, filtered to
 * the calling test, with extra environment. In the child isChild() is true and the test
 * does the child's share of the work instead of its checks, so no test exists only for
 * the child. The child has a sandbox of its own; paths it must share come through the
 * environment.
 */
class RVTestChild
{
public:
    /// True in a process started by RVTestChild.
    static bool isChild();

    /// In the child: hands theText to the parent, which reads it with reportedText().
    static void report(const QString &theText);

    RVTestChild() = default;
    ~RVTestChild();

    RVTestChild(const RVTestChild &) = delete;
    RVTestChild &operator=(const RVTestChild &) = delete;

    /// Starts the child with theEnvironment added to this process's own.
    void start(const QHash<QString, QString> &theEnvironment = {});

    /// Waits for the end (60 s at most); true when the child ran to its end without crashing.
    bool waitForFinished();

    int exitCode() const;
    QByteArray standardOutput() const;
    QByteArray standardError() const;

    /// What the child handed over with report(); empty when it handed over nothing.
    QString reportedText() const;

private:
    void readOutput();

    QProcess myProcess;
    QByteArray myOutput;
    QByteArray myErrors;
};

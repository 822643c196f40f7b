#include "core/log/RVLogMessageHandler.h"

#include "core/config/RVDirectoryConfig.h"
#include "core/files/RVPrivateFile.h"
#include "core/log/RVCoreLog.h"
#include "core/platform/RVPlatformIndependent.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>

#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

FILE *RVLogMessageHandler::myFile = nullptr;
std::atomic<bool> RVLogMessageHandler::myVerbose {false};
std::mutex RVLogMessageHandler::myFileMutex;

namespace {

char levelLetter(QtMsgType theType)
{
    switch (theType) {
    case QtDebugMsg:
        return 'D';
    case QtWarningMsg:
        return 'W';
    case QtCriticalMsg:
        return 'C';
    case QtFatalMsg:
        return 'F';
    case QtInfoMsg:
        break;
    }
    return ' ';
}

void printLine(FILE *theStream, char theLetter, const QByteArray &theText)
{
    std::fprintf(theStream, "%c (%ld): ==> %s <==\n", theLetter, static_cast<long>(std::time(nullptr)),
                 theText.constData());
}

} // namespace

RVLogMessageHandler *RVLogMessageHandler::instance()
{
    static RVLogMessageHandler *theInstance = [] {
        auto *handler = new RVLogMessageHandler;
        handler->writeLogHeader();
        return handler;
    }();
    return theInstance;
}

RVLogMessageHandler::RVLogMessageHandler()
{
    qInstallMessageHandler(&RVLogMessageHandler::handleLogMessage);
}

void RVLogMessageHandler::handleLogMessage(QtMsgType theType, const QMessageLogContext &, const QString &theText)
{
    const bool mustEnd = theType == QtFatalMsg;
    bool write = mustEnd || theType == QtCriticalMsg || myVerbose.load(std::memory_order_relaxed);
    int skip = 0;
    if (!theText.isEmpty()) {
        const QChar first = theText.at(0);
        if (first == QLatin1Char('+')) {
            write = true;
            skip = 1;
        } else if (first == QLatin1Char('-')) {
            write = false;
        }
    }
    if (write)
        writeLine(levelLetter(theType), theText.midRef(skip).toUtf8());
    if (mustEnd)
        std::abort();
}

void RVLogMessageHandler::writeLine(char theLetter, const QByteArray &theText)
{
    printLine(stderr, theLetter, theText);
    const std::lock_guard<std::mutex> locker(myFileMutex);
    if (myFile) {
        printLine(myFile, theLetter, theText);
        std::fflush(myFile);
    }
}

bool RVLogMessageHandler::verbose() const
{
    return myVerbose.load();
}

void RVLogMessageHandler::setVerbose(bool theOn, const QString &theFileName)
{
    if (myVerbose.exchange(theOn) == theOn)
        return;
    if (theOn) {
        openLogFile(theFileName);
        writeLogHeader();
    } else {
        closeLogFile();
    }
}

void RVLogMessageHandler::openLogFile(const QString &theFileName)
{
    // The name comes from the settings: a planted link must not make us empty another file,
    // nor a FIFO hold up the switch.
    const int descriptor =
        RVPrivateFile::open(theFileName, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, RVPrivateFile::Owner::Anyone);
    FILE *file = descriptor >= 0 ? ::fdopen(descriptor, "w") : nullptr;
    if (!file && descriptor >= 0)
        ::close(descriptor);
    replaceFile(file);
    if (!file)
        qCWarning(rvCoreLog) << "RVLogMessageHandler::setVerbose() -- failed to open log file" << theFileName;
}

void RVLogMessageHandler::closeLogFile()
{
    replaceFile(nullptr);
}

void RVLogMessageHandler::replaceFile(FILE *theFile)
{
    FILE *old = nullptr;
    {
        const std::lock_guard<std::mutex> locker(myFileMutex);
        old = myFile;
        myFile = theFile;
    }
    if (old)
        std::fclose(old);
}

void RVLogMessageHandler::writeLogHeader()
{
    qCDebug(rvCoreLog) << "+Compiled:" << __DATE__ << __TIME__;
    RVPlatformIndependent::instance()->dumpSystemInfo();
    qCDebug(rvCoreLog) << "+Application path:" << RVDirectoryConfig::instance()->applicationPath();
    qCDebug(rvCoreLog) << "+Resource path:" << RVDirectoryConfig::instance()->resourcePath();
    qCDebug(rvCoreLog) << "+Plugins Path:\n\t" << QCoreApplication::libraryPaths().join(QStringLiteral("\n\t"));
}

void RVLogMessageHandler::handleLogFileNameChanged(const QString &theFileName)
{
    openLogFile(theFileName);
    writeLogHeader();
}

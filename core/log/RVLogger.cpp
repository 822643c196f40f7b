#include "core/log/RVLogger.h"

#include "core/config/RVConfig.h"
#include "core/config/RVConfigBasic.h"
#include "core/files/RVPrivateFile.h"
#include "core/log/RVCoreLog.h"

#include <QAction>
#include <QDataStream>
#include <QDateTime>
#include <QDebug>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>

#include <chrono>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QString LOG_FILE_NAME = QStringLiteral("rwstjg.tmp");
const QString DECODED_LOG_FILE_NAME = QStringLiteral("my.log");

// Self-inverse and position-independent, so reading and writing share it.
constexpr char BYTE_MASK = char(0x6b);

// The stored-login form: two digits W, pairs of W-digit numbers, three digits N with at
// least N pairs before them.
bool isStoredLoginForm(const QString &theValue)
{
    if (theValue.size() < 5)
        return false;
    for (const QChar character : theValue) {
        if (character < QLatin1Char('0') || character > QLatin1Char('9'))
            return false;
    }
    const int width = theValue.leftRef(2).toInt();
    const int count = theValue.rightRef(3).toInt();
    const int bodyLength = theValue.size() - 5;
    return width > 0 && count > 0 && bodyLength % (2 * width) == 0 && bodyLength / (2 * width) >= count;
}

// Opens theFile on thePath as a regular file of the user's own (see RVPrivateFile): the
// temporary directory may be shared, and what someone else put at the name must neither
// receive nor give lines, nor make a reader or a writer wait.
bool openPrivate(QFile *theFile, const QString &thePath, int theFlags, QIODevice::OpenMode theMode)
{
    const int descriptor = RVPrivateFile::open(thePath, theFlags | O_NOFOLLOW, RVPrivateFile::Owner::User);
    if (descriptor < 0)
        return false;
    if (theFile->open(descriptor, theMode, QFileDevice::AutoCloseHandle))
        return true;
    ::close(descriptor);
    return false;
}

// One action is one line: a line break inside the text must not start a second one.
QString oneLine(QString theText)
{
    return theText.replace(QLatin1Char('\n'), QLatin1String("\\n")).replace(QLatin1Char('\r'), QLatin1String("\\r"));
}

} // namespace

RVLogger *RVLogger::instance()
{
    static RVLogger *theInstance = new RVLogger;
    return theInstance;
}

RVLogger::RVLogger()
{
    openFile();
}

bool RVLogger::isConfidentialKey(const QString &theKey)
{
    static const QRegularExpression confidential(
        QStringLiteral("login|pass|pwd|token|secret|auth|session|cookie|mail|customer|credential|frob"),
        QRegularExpression::CaseInsensitiveOption);
    // Names too short or too common to match inside other names count only whole.
    static const QRegularExpression confidentialWhole(
        QStringLiteral("^(pw|pin|ticket_id|apikey|api_key|api_sig|code|client_id|ocsid|uplid)$"),
        QRegularExpression::CaseInsensitiveOption);
    return theKey.contains(confidential) || theKey.contains(confidentialWhole);
}

RVLogger::~RVLogger() = default;

QString RVLogger::temporaryFilePath(const QString &theName)
{
    return QFileInfo(RVConfigBasic::instance()->temporaryDirectory() + QLatin1Char('/') + theName).absoluteFilePath();
}

QString RVLogger::logFilePath()
{
    return temporaryFilePath(LOG_FILE_NAME);
}

bool RVLogger::openFile()
{
    if (myFile.isOpen())
        return true;
    if (myFilePath.isEmpty())
        myFilePath = logFilePath();
    // The log records what the user did; other accounts have no business reading it.
    const bool opened =
        openPrivate(&myFile, myFilePath, O_RDWR | O_APPEND | O_CREAT, QIODevice::ReadWrite | QIODevice::Append);
    if (opened) {
        writeToStream(QStringLiteral("\npqd start: %1\n").arg(currentTime()));
    } else {
        qCWarning(rvCoreLog).noquote()
            << QStringLiteral("RVLogger::openFile() -- Log file open error: %1").arg(QFileDevice::OpenError);
        myFilePath.clear();
    }
    myOpenedAtMs = clockMs();
    return opened;
}

void RVLogger::writeToStream(const QString &theText)
{
    if (!myFile.isOpen())
        return;
    myFile.write(encode(theText));
    // Readers open the file on their own; they should see every line.
    myFile.flush();
}

QString RVLogger::currentTime() const
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh.mm.ss"));
}

qint64 RVLogger::clockMs() const
{
    if (myClock)
        return myClock();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void RVLogger::setClock(const std::function<qint64()> &theClock)
{
    const std::lock_guard<std::mutex> locker(myMutex);
    // The time since the opening carries over to the new clock.
    const qint64 elapsed = clockMs() - myOpenedAtMs;
    myClock = theClock;
    myOpenedAtMs = clockMs() - elapsed;
}

QByteArray RVLogger::encode(const QString &theText) const
{
    return decode(theText.toLatin1());
}

QByteArray RVLogger::decode(const QByteArray &theBytes) const
{
    QByteArray result(theBytes);
    for (char &byte : result)
        byte ^= BYTE_MASK;
    return result;
}

void RVLogger::log(const QString &theLine)
{
    QString line;
    {
        const std::lock_guard<std::mutex> locker(myMutex);
        // Opened first: a reopening restarts the clock, and its first line counts from there.
        const bool opened = openFile();
        line = QStringLiteral("%1: %2\n").arg(QString::number((clockMs() - myOpenedAtMs) / 1000), oneLine(theLine));
        if (opened)
            writeToStream(line);
    }
    Q_EMIT newLoggedLine(line);
}

void RVLogger::connectAction(QAction *theAction)
{
    if (!theAction)
        return;
    const QString name = theAction->objectName();
    connect(theAction, &QAction::triggered, this, [this, name] { log(name); });
}

void RVLogger::logOptions()
{
    QDomDocument document;
    QDomElement options = document.createElement(QStringLiteral("options"));
    document.appendChild(options);

    RVConfig config;
    config.startSettings();
    const QStringList keys = config.allKeys();
    for (const QString &key : keys) {
        if (isConfidentialKey(key))
            continue;
        const QString value = config.value(key);
        if (isStoredLoginForm(value))
            continue;
        options.setAttribute(key, value);
    }
    config.endSettings();

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QSize size = screen->size();
        options.setAttribute(QStringLiteral("screen resolution"),
                             QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
    }
    // Without indentation the one element is one line, with no line feed for the log to escape.
    log(QStringLiteral("OP: ") + document.toString(-1));
}

QString RVLogger::currentContentOfLog() const
{
    QFile file;
    if (!openPrivate(&file, logFilePath(), O_RDONLY, QIODevice::ReadOnly))
        return QString();
    const QByteArray content = decode(file.read(file.size()));
    return QString::fromLatin1(content.constData());
}

void RVLogger::decodeLog()
{
    QFile source;
    if (!openPrivate(&source, logFilePath(), O_RDONLY, QIODevice::ReadOnly))
        return;
    // Emptied first, or a longer earlier copy would keep its tail.
    const QString targetPath = temporaryFilePath(DECODED_LOG_FILE_NAME);
    QFile target;
    if (!openPrivate(&target, targetPath, O_WRONLY | O_CREAT | O_TRUNC, QIODevice::WriteOnly)) {
        qCWarning(rvCoreLog) << "RVLogger::decodeLog() -- cannot write" << targetPath;
        return;
    }
    QDataStream stream(&target);
    stream << decode(source.read(source.size()));
    stream << "\n";
}

void RVLogger::finish()
{
    const std::lock_guard<std::mutex> locker(myMutex);
    closeFile();
}

void RVLogger::closeFile()
{
    if (myFile.isOpen())
        myFile.close();
}

void RVLogger::deleteLog()
{
    const std::lock_guard<std::mutex> locker(myMutex);
    closeFile();
    const QString path = myFilePath.isEmpty() ? logFilePath() : myFilePath;
    myFilePath.clear();
    QFile::remove(path);
}

void RVLogger::moveLogTo(const QFileInfo &theTarget)
{
    const std::lock_guard<std::mutex> locker(myMutex);
    closeFile();
    if (myFilePath.isEmpty())
        return;
    if (!QFile::rename(myFilePath, theTarget.absoluteFilePath()))
        qCWarning(rvCoreLog) << "RVLogger::moveLogTo() -- cannot move the log to" << theTarget.absoluteFilePath();
    myFilePath.clear();
}

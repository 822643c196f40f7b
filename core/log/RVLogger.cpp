#include "RVLogger.h"

#include "RVConfig.h"
#include "RVConfigBasic.h"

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

namespace {

const QString LOG_FILE_NAME = QStringLiteral("rwstjg.tmp");
const QString DECODED_LOG_FILE_NAME = QStringLiteral("my.log");

// Self-inverse and position-independent, so reading and writing share it.
constexpr char BYTE_MASK = char(0x6b);

// Settings keys whose values may be secrets or personal data never reach the log.
bool isConfidentialKey(const QString &theKey)
{
    static const QRegularExpression confidential(
        QStringLiteral("login|pass|pwd|token|secret|auth|session|cookie|mail|customer|credential"),
        QRegularExpression::CaseInsensitiveOption);
    return theKey.contains(confidential);
}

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

RVLogger::~RVLogger() = default;

QString RVLogger::logFilePath()
{
    return QFileInfo(RVConfigBasic::instance()->temporaryDirectory() + QLatin1Char('/') + LOG_FILE_NAME)
        .absoluteFilePath();
}

bool RVLogger::openFile()
{
    if (myFile && myFile->isOpen())
        return true;
    if (!myFile)
        myFile = new QFile(logFilePath());
    const bool opened = myFile->open(QIODevice::ReadWrite | QIODevice::Append);
    if (opened) {
        // The log records what the user did; other accounts have no business reading it.
        myFile->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        writeToStream(QStringLiteral("\npqd start: %1\n").arg(currentTime()));
    } else {
        qWarning().noquote() << QStringLiteral("RVLogger::openFile() -- Log file open error: %1").arg(myFile->error());
        delete myFile;
        myFile = nullptr;
    }
    myLogClock.start();
    return opened;
}

void RVLogger::writeToStream(const QString &theText)
{
    if (!myFile || !myFile->isOpen())
        return;
    myFile->write(encode(theText));
    // Readers open the file on their own; they should see every line.
    myFile->flush();
}

QString RVLogger::currentTime() const
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh.mm.ss"));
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
        line = QStringLiteral("%1: %2\n").arg(QString::number(myLogClock.elapsed() / 1000), theLine);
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
    log(QStringLiteral("OP: ") + document.toString(1));
}

QString RVLogger::currentContentOfLog() const
{
    QFile file(logFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray content = decode(file.read(file.size()));
    return QString::fromLatin1(content.constData());
}

void RVLogger::decodeLog()
{
    const QString directory = RVConfigBasic::instance()->temporaryDirectory();
    QFile source(directory + QLatin1Char('/') + LOG_FILE_NAME);
    QFile target(directory + QLatin1Char('/') + DECODED_LOG_FILE_NAME);
    if (!source.open(QIODevice::ReadOnly))
        return;
    // Emptied first, or a longer earlier copy would keep its tail.
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning() << "RVLogger::decodeLog() -- cannot write" << target.fileName();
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
    if (myFile && myFile->isOpen())
        myFile->close();
}

void RVLogger::deleteLog()
{
    const std::lock_guard<std::mutex> locker(myMutex);
    closeFile();
    const QString path = myFile ? myFile->fileName() : logFilePath();
    delete myFile;
    myFile = nullptr;
    QFile::remove(path);
}

void RVLogger::moveLogTo(const QFileInfo &theTarget)
{
    const std::lock_guard<std::mutex> locker(myMutex);
    closeFile();
    if (myFile) {
        if (!myFile->rename(theTarget.absoluteFilePath()))
            qWarning() << "RVLogger::moveLogTo() -- cannot move the log to" << theTarget.absoluteFilePath();
        delete myFile;
        myFile = nullptr;
    }
}

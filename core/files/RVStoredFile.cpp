#include "core/files/RVStoredFile.h"

#include "core/config/RVXMLLoader.h"
#include "core/files/RVFileHandler.h"
#include "core/log/RVCoreLog.h"

#include <QDateTime>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

namespace {

const QString ASIDE_INFIX = QStringLiteral(".broken-");
const QString TIME_FORMAT = QStringLiteral("yyyyMMdd-hhmmss");

// Whether anything stands at thePath, a dangling link included.
bool entryExists(const QString &thePath)
{
    struct stat entry;
    return ::lstat(QFile::encodeName(thePath).constData(), &entry) == 0 || errno != ENOENT;
}

// Whether thePath is a regular file or a link to one; anything else there holds no data
// of the user, and a save refuses it or replaces it, so it stays where it is.
bool isRegularFile(const QString &thePath)
{
    struct stat entry;
    if (::stat(QFile::encodeName(thePath).constData(), &entry) == 0 && S_ISREG(entry.st_mode))
        return true;
    qCWarning(rvCoreLog).noquote() << QStringLiteral("RVStoredFile -- %1 is not a file: not read").arg(thePath);
    return false;
}

} // namespace

bool RVStoredFile::read(const QString &thePath, QByteArray *theContent)
{
    theContent->clear();
    if (!entryExists(thePath) || !isRegularFile(thePath))
        return true;
    RVRegularFile file;
    if (RVFileHandler::openRegularFile(thePath, &file)) {
        *theContent = file.readAll();
        if (file.error() == QFileDevice::NoError)
            return true;
        theContent->clear();
    }
    moveAside(thePath,
              QStringLiteral("cannot be read: %1").arg(file.isOpen() ? file.errorString() : qt_error_string(errno)));
    return false;
}

QDomDocument RVStoredFile::loadDocument(const QFileInfo &theFile, const QString &theRootName)
{
    const QString path = theFile.absoluteFilePath();
    QDomDocument document;
    if (!entryExists(path) || !isRegularFile(path))
        return document;
    // Text not valid in its encoding is refused too: a save would write the replacement characters.
    if (!RVXMLLoader::loadStoredDocument(theFile, &document)) {
        moveAside(path, QStringLiteral("cannot be read or parsed"));
        return QDomDocument();
    }
    if (!theRootName.isEmpty() && document.documentElement().tagName() != theRootName) {
        moveAside(path, QStringLiteral("has no root element \"%1\"").arg(theRootName));
        return QDomDocument();
    }
    return document;
}

void RVStoredFile::prepareForBlockingOpen(const QString &thePath, bool theSaved)
{
    const QByteArray native = QFile::encodeName(thePath);
    struct stat entry;
    if (::lstat(native.constData(), &entry) != 0 || S_ISREG(entry.st_mode) || S_ISDIR(entry.st_mode))
        return;
    struct stat named;
    const bool link = S_ISLNK(entry.st_mode);
    const bool names = link && ::stat(native.constData(), &named) == 0;
    // A folder is never opened for reading, and nothing blocks on it.
    if (names && S_ISDIR(named.st_mode))
        return;
    if (names && S_ISREG(named.st_mode)) {
        RVRegularFile file;
        if (!theSaved)
            return;
        if (RVFileHandler::openRegularFile(thePath, &file)) {
            const QByteArray content = file.readAll();
            if (file.error() == QFileDevice::NoError &&
                RVFileHandler::replaceFile(thePath, content, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
                qCWarning(rvCoreLog).noquote()
                    << QStringLiteral("RVStoredFile -- %1 was a link, replaced by a copy of its file").arg(thePath);
                return;
            }
        }
    } else if (link && !names && !theSaved) {
        // Nothing is opened where nothing is.
        return;
    }
    moveAside(thePath,
              names && S_ISREG(named.st_mode) ? QStringLiteral("is a link that could not be replaced")
                  : link                      ? QStringLiteral("is a link to no file")
                                              : QStringLiteral("is not a file"));
}

QString RVStoredFile::moveAside(const QString &thePath, const QString &theReason)
{
    const QString stem = thePath + ASIDE_INFIX + QDateTime::currentDateTime().toString(TIME_FORMAT);
    QString aside = stem;
    // A free name, so that an earlier broken file stays too.
    for (int i = 2; entryExists(aside); ++i)
        aside = stem + QLatin1Char('-') + QString::number(i);
    // rename(2) moves a link itself, a dangling one too, where QFile::rename would not.
    if (std::rename(QFile::encodeName(thePath).constData(), QFile::encodeName(aside).constData()) != 0) {
        qCWarning(rvCoreLog).noquote() << QStringLiteral("RVStoredFile -- %1 %2, and could not be kept as %3: %4")
                                              .arg(thePath, theReason, aside, qt_error_string(errno));
        return QString();
    }
    qCWarning(rvCoreLog).noquote() << QStringLiteral(
                                          "RVStoredFile -- %1, kept it as %2: it %3, its entries are not loaded")
                                          .arg(thePath, aside, theReason);
    return aside;
}

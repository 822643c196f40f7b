/*
 * Holds the path of the process's sandbox and builds the file helpers of the tests on it. The path
 * has to be set before the first RVTestTree is made, because each tree creates its folder below
 * it. Fixture and photo folders are fixed when the code is compiled.
 */
#include "testsupport/RVTestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace {
// A static inside the function is constructed at first use, so it does not depend on the
// initialisation order of other statics.
QString &theSandbox()
{
    static QString path;
    return path;
}
} // namespace

namespace RVTestEnvironment {

void setSandboxPath(const QString &thePath)
{
    theSandbox() = thePath;
}

QString sandboxPath()
{
    return theSandbox();
}

QString fixturePath(const QString &theRelativePath)
{
#ifdef RV_TEST_SOURCE_DIR
    const QString root = QStringLiteral(RV_TEST_SOURCE_DIR);
#else
    const QString root;
#endif
    return theRelativePath.isEmpty() ? root : root + QLatin1Char('/') + theRelativePath;
}

QString photoPath(const QString &theRelativePath)
{
    const QString root = QStringLiteral(RV_TEST_PHOTOS_DIR);
    const QString path = theRelativePath.isEmpty() ? root : root + QLatin1Char('/') + theRelativePath;
    // A test that went on without its photo could wait for a picture that never comes:
    // GoogleTest ends it here and reports the message as its failure.
    if (!QFileInfo::exists(path))
        throw std::runtime_error("The test photos are missing: " + QFile::encodeName(path).toStdString());
    return path;
}

QString writeFile(const QString &theRoot, const QString &theRelativePath, const QByteArray &theContent)
{
    // An absolute theRelativePath is taken as it is, and theRoot is then ignored.
    const QString filePath = QDir(theRoot).absoluteFilePath(theRelativePath);
    if (!QDir().mkpath(QFileInfo(filePath).absolutePath()))
        return QString();
    QFile file(filePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(theContent) != theContent.size())
        return QString();
    return filePath;
}

// An empty file and an unreadable one give the same result.
QByteArray readFile(const QString &theFilePath)
{
    QFile file(theFilePath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace RVTestEnvironment

RVTestTree::RVTestTree()
    : myDir(RVTestEnvironment::sandboxPath() + QStringLiteral("/tree-XXXXXX"))
{
}

bool RVTestTree::isValid() const
{
    return myDir.isValid();
}

QString RVTestTree::path(const QString &theRelativePath) const
{
    return theRelativePath.isEmpty() ? myDir.path() : myDir.filePath(theRelativePath);
}

QString RVTestTree::write(const QString &theRelativePath, const QByteArray &theContent) const
{
    return RVTestEnvironment::writeFile(myDir.path(), theRelativePath, theContent);
}

QString RVTestTree::copyPhoto(const QString &theRelativePath, const QString &theName) const
{
    // Without theName only the file name is kept: "orientation/landscape_6.jpg" becomes
    // "landscape_6.jpg" at the top of the tree. A folder in theName must already exist, as copying
    // creates none.
    const QString target = path(theName.isEmpty() ? QFileInfo(theRelativePath).fileName() : theName);
    // QFile::copy() does not overwrite, so an earlier copy of that name has to go first.
    QFile::remove(target);
    if (!QFile::copy(RVTestEnvironment::photoPath(theRelativePath), target))
        return QString();
    // The copy takes over the permissions of the photo, which may be read-only.
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return target;
}

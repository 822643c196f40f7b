#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

/*
 * The sandbox every test runs in: HOME and the XDG folders point into a fresh temporary
 * folder made by the test main, and QStandardPaths is in test mode, so no test touches
 * the user's real settings or files.
 */
namespace RVTestEnvironment {

/// The sandbox root of this test process (it is removed when the process ends).
QString sandboxPath();

/// Set once by the test main.
void setSandboxPath(const QString &thePath);

/// The folder of the calling library's checked-in test fixtures (<library>/tests).
QString fixturePath(const QString &theRelativePath = QString());

/// A real camera photo below the shared test photos ("orientation/landscape_6.jpg"), or
/// the folder itself. Tests only read these; anything that writes works on a copy. A
/// missing photo or folder ends the calling test at once, failed with its path.
QString photoPath(const QString &theRelativePath = QString());

/// Writes theContent to theRoot/theRelativePath, creating the folders on the way.
/// Returns the absolute file path, or an empty string when the file could not be written.
QString writeFile(const QString &theRoot, const QString &theRelativePath, const QByteArray &theContent);

/// Reads a whole file; an empty array when it cannot be read.
QByteArray readFile(const QString &theFilePath);

} // namespace RVTestEnvironment

/// A fresh temporary tree below the sandbox, removed with the object.
class RVTestTree
{
public:
    RVTestTree();
    bool isValid() const;
    QString path(const QString &theRelativePath = QString()) const;
    QString write(const QString &theRelativePath, const QByteArray &theContent) const;
    /// A copy of the real test photo theRelativePath (see RVTestEnvironment::photoPath) that
    /// its owner may write, named theName or after the photo; empty when it could not be made.
    QString copyPhoto(const QString &theRelativePath, const QString &theName = QString()) const;

private:
    QTemporaryDir myDir;
};

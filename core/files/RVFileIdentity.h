#pragma once

#include "rvcore_export.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>

/*
 * The fingerprint of one path for the polling watcher: size, the full modification time,
 * the inode and the kind of file (a link followed). Comparing the inode as well catches a
 * file replaced by a rename; the full time catches a same-size rewrite on a file system
 * that stores whole seconds.
 * A path that cannot be queried holds size -1 and zeros, so its disappearance counts
 * as one change and not as a change on every pass.
 */
class RVCORE_EXPORT RVFileIdentity
{
public:
    explicit RVFileIdentity(const QString &thePath);

    /// Takes the fingerprint anew.
    void update();
    /// Takes the fingerprint anew; true (and the new one kept) when it differs.
    bool changed();

    QFileInfo fileInfo() const;
    /// Whether the fingerprint taken last is of a directory, respectively a regular file.
    bool isDir() const;
    bool isFile() const;
    QString path() const;

private:
    struct Fingerprint
    {
        qint64 size = -1;
        qint64 seconds = 0;
        qint64 nanoseconds = 0;
        quint64 inode = 0;
        quint32 type = 0;
        bool operator==(const Fingerprint &theOther) const;
    };
    Fingerprint read() const;

    QByteArray myPath;
    Fingerprint myFingerprint;
};

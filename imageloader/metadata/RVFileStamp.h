#pragma once

#include <QString>
#include <QtGlobal>

/*
 * What tells one version of a file from the next without reading it: whether it exists,
 * its size and its modification time, taken afresh from the file system. Another program
 * that replaces a photo changes at least one of them.
 */
class RVFileStamp
{
public:
    /// The stamp of no file.
    RVFileStamp() = default;
    /// The file's stamp as it is now.
    static RVFileStamp of(const QString &thePath);

    bool operator==(const RVFileStamp &theOther) const;
    bool operator!=(const RVFileStamp &theOther) const { return !(*this == theOther); }

private:
    bool myExists = false;
    qint64 mySize = -1;
    qint64 myModified = 0;
};

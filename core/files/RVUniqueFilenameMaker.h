#pragma once

#include "rvcore_export.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QString>

#include <mutex>

/**
 * Hands out names of files and folders that neither exist nor were handed out before in
 * this process, so that copies can be named before they are written.
 *
 * File names have the form "<prefix>_<counter>_<rest>.<suffix>": an 8-character base-36
 * prefix, a decimal counter and the original base name. A name that already carries a
 * prefix keeps it and gets the next counter.
 *
 * Other processes may pick the same name at the same time: create the file with
 * QIODevice::NewOnly and ask again when that fails.
 */
class RVCORE_EXPORT RVUniqueFilenameMaker
{
public:
    static RVUniqueFilenameMaker *instance();

    /// A file in the same folder whose path neither exists nor was handed out; recorded.
    QFileInfo makeUniqueFileName(const QFileInfo &theFile);
    /// parent/name, or parent/name0, name1, … when that is taken; recorded, not created.
    QDir uniqueDirectory(const QDir &theParent, const QString &theName);
    /// Forgets every name handed out.
    void reset();

    /// The next base name: a new prefix and counter 1, or the carried prefix with the
    /// counter raised by one.
    QString createUniqueFilenameIfNotAlreadyUnique(const QString &theBaseName);
    /// 8 random characters of 0-9 and a-z.
    QString createEightByteRandomBase36() const;

private:
    RVUniqueFilenameMaker() = default;
    Q_DISABLE_COPY(RVUniqueFilenameMaker)

    std::mutex myMutex;
    QSet<QString> myFileNames;
    QSet<QString> myDirectories;
};

#pragma once

#include "rvcore_export.h"

#include <QHash>
#include <QString>

#include <mutex>
#include <shared_mutex>

/*
 * A path with every symbolic link resolved. Of a path that does not exist, the deepest
 * existing folder is resolved and the rest appended; a link that leads nowhere gives an
 * empty path. Resolving asks the disk once for every part of the path, so a batch of readers
 * that check many references below the same few folders shares a Folders table: while a Scope
 * puts it in use on a thread, each folder is resolved once for the batch and only the last
 * part of each path is looked at. A folder that becomes a link while the table lives is not
 * seen as one: a table lives for one batch.
 */
class RVCORE_EXPORT RVResolvedPath
{
public:
    class Folders;
    class Scope;

    /// theAbsolutePath resolved; not cleaned first, since ".." after a link leads where the
    /// link leads, not back.
    static QString of(const QString &theAbsolutePath);
};

/// The folders resolved so far, for the threads of one batch. Any thread.
class RVCORE_EXPORT RVResolvedPath::Folders
{
public:
    Folders() = default;
    Folders(const Folders &) = delete;
    Folders &operator=(const Folders &) = delete;

    /// theFolder resolved, from the table or from the disk.
    QString resolved(const QString &theFolder);

private:
    std::shared_mutex myMutex;
    QHash<QString, QString> myResolved;
};

/// Resolves through theFolders on this thread while it lives; scopes may nest.
class RVCORE_EXPORT RVResolvedPath::Scope
{
public:
    explicit Scope(Folders *theFolders);
    ~Scope();
    Scope(const Scope &) = delete;
    Scope &operator=(const Scope &) = delete;

private:
    Folders *const myOuter;
};

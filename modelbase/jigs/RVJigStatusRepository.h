#pragma once

#include "modelbase/jigs/RVJigKey.h"
#include "modelbase/jigs/RVJigStatus.h"
#include "rvmodelbase_export.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <mutex>

class RVJig;

/*
 * The user status of every design element that is not plain, keyed by its RVJigKey and
 * kept in recycle_bin.xml in the key account's writable folder. Loaded once per process; a
 * file that cannot be read is kept aside (RVStoredFile) and the bin starts empty. Readable
 * from any thread.
 *
 * The file is rewritten whole, replaced at once, when the application's event loop next
 * turns: the changes of one turn (a selection moved to the bin, the bin emptied) cost one
 * write, not one per element. Without an application object each change writes at once;
 * a change still waiting when the application ends is written then.
 *
 * Emptying the recycle bin deletes only files whose real path (links resolved) lies below
 * the writable folder; a link itself is never deleted. Element files come from design
 * content that may be downloaded, so a name or a link there must not reach elsewhere.
 */
class RVMODELBASE_EXPORT RVJigStatusRepository
{
public:
    static RVJigStatusRepository *instance();

    RVJigKey key(const RVJig *theElement) const;
    RVJigStatus status(const RVJigKey &theKey) const;
    /// 0 for a null element.
    RVJigStatus status(const RVJig *theElement) const;
    bool isActive(const RVJig *theElement) const;
    /// The status of the first stored key with that id; true when none has it.
    bool isActive(int theDesignId) const;
    /// The element's files that exist, each once, in their order.
    QList<QFileInfo> effectiveFiles(RVJig *theElement) const;
    QList<RVJigKey> jigsInStatus(const RVJigStatus &theStatus) const;
    /// The effective elements of the stored keys in that status that a registry has loaded.
    QList<RVJig *> loadedJigsInStatus(const RVJigStatus &theStatus) const;

    /// Status none removes the key; the file follows when the event loop turns.
    void setStatus(const RVJigKey &theKey, const RVJigStatus &theStatus);
    void setStatus(const RVJig *theElement, const RVJigStatus &theStatus);
    void setStatus(const QList<RVJig *> &theElements, const RVJigStatus &theStatus);
    void markNormal(const QSet<RVJigKey> &theKeys);
    /// Deletes the recycled elements' files in the writable folder and hides the others,
    /// leaving the exempt ones; returns how many exempt elements were met.
    int clearRecycleBin(const QSet<RVJigKey> &theExemptKeys);

    /// recycle_bin.xml of the current key account.
    static QString filePath();
    /// Where older versions kept it.
    static QString olderFilePath();

private:
    RVJigStatusRepository();
    Q_DISABLE_COPY(RVJigStatusRepository)

    void load();
    void save() const;
    // Called with the mutex held after each change.
    void scheduleSave();
    void saveIfPending();
    void deleteDirIfEmpty(const QDir &theDir) const;
    static bool isDirEmpty(const QDir &theDir);

    // Recursive: loading and emptying the bin ask the registries, whose elements ask
    // their status again, and emptying saves through setStatus.
    mutable std::recursive_mutex myMutex;
    QHash<RVJigKey, RVJigStatus> myStatuses;
    bool mySavePending = false;
};

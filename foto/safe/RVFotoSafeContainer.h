#pragma once

#include "enums/RVFotoRelationshipNature.h"
#include "enums/RVFotoSafeContainerLocation.h"
#include "foto/model/RVFoto.h"
#include "foto/model/RVFotoList.h"
#include "rvfoto_export.h"

#include <QDir>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QSharedPointer>

#include <mutex>

class RVErrorHistory;
class RVFotoParentChildRelationshipRegistry;

/// The string hash, seed 0, of the folder's absolute path.
RVFOTO_EXPORT uint qHash(const QDir &theDir, uint theSeed = 0);

/*
 * The store of photo copies of one document: a temporary folder of its own under the
 * system's temporary directory and, optionally, a persistent folder. Each copy is a new
 * photo, recorded as a child of its source and waiting for its file until a copy job has
 * written it.
 *
 * Any thread: the GUI thread sets the folders while download and film-strip jobs save into
 * them from pool threads. The folders and the flag are kept as paths under a mutex of the
 * container, held only to copy them; each call works on QDir objects of its own.
 */
class RVFOTO_EXPORT RVFotoSafeContainer : public QObject
{
    Q_OBJECT

public:
    /// Outlives its container: a worker that saves into the container holds the mutex
    /// through the save, and finds myIsAlive false once the container's destructor ran.
    struct LifeGuard
    {
        std::mutex myMutex;
        bool myIsAlive = true;
    };

    /// A temporary folder unique in this process ("<prefix>SafeRegion", then "…0", "…1"),
    /// made on first use.
    RVFotoSafeContainer();
    explicit RVFotoSafeContainer(const QDir &theTemporary);
    RVFotoSafeContainer(const QDir &theTemporary, const QDir &thePersistent);
    /// Removes the temporary folder only when it is empty.
    ~RVFotoSafeContainer() override;

    /// Made when missing; when that fails and the temporary directory is not readable and
    /// writable, warnNoReadWriteAccessInTemporaryDirectory() is emitted.
    QDir temporaryDir() const;
    QDir persistentDir() const;
    QSharedPointer<LifeGuard> lifeGuard() const { return myLifeGuard; }
    /// The persistent folder for persistent when there is one, else the temporary folder.
    QDir directory(RVFotoSafeContainerLocation theLocation) const;
    void setTemporaryDir(const QDir &theDir, RVErrorHistory *theHistory = nullptr);
    void setPersistentDir(const QDir &theDir, RVErrorHistory *theHistory = nullptr);
    bool hasPersistentDir() const;
    void setHasPersistentDir(bool theHas);
    /// Whether any container of the process was given another persistent folder.
    bool hasPreviousPersistentDir() const;

    bool livesInMyDirectories(const RVFoto &theFoto, RVFotoSafeContainerLocation theLocation) const;
    bool livesInMyPreviousPersistentDir(const RVFoto &theFoto) const;
    /// Lives in one of the folders and its file exists.
    bool isSavedHere(const RVFoto &theFoto) const;
    /// The photo or one of its identical copies lives in the location.
    bool isSafedInLocation(const RVFoto &theFoto, RVFotoSafeContainerLocation theLocation) const;

    /// The photo itself when it lives in the location, else an identical copy there, made
    /// when missing.
    RVFoto safeChild(const RVFoto &theFoto, RVFotoSafeContainerLocation theLocation) const;
    RVFotoList safeChildren(const RVFotoList &theFotos, RVFotoSafeContainerLocation theLocation) const;
    RVFoto createSafeChild(const RVFoto &theFoto, RVFotoSafeContainerLocation theLocation) const;
    RVFoto saveChildInNewFormat(const RVFoto &theFoto, const RVMediaFormat &theFormat,
                                RVFotoSafeContainerLocation theLocation,
                                const RVFotoRelationshipNature &theNature) const;
    /// A new photo in the temporary folder for an edited bitmap, served by the caches at
    /// once and written by store jobs; PNG when the bitmap needs transparency the photo's
    /// format lacks.
    RVFoto saveChildWithNewBitmap(const RVFoto &theFoto, const QImage &theImage,
                                  const RVFotoRelationshipNature &theNature) const;
    /// After a change of the persistent folder: each photo's persistent copy becomes a child
    /// of the photo's own parent (or of that parent's new persistent copy).
    void reestablishRelationships(const RVFotoList &theFotos);

    void registerFotoRelationShip(const RVFoto &theParent, const RVFoto &theChild,
                                  const RVFotoRelationshipNature &theNature) const;
    void scheduleFileCopy(const RVFoto &theSource, const RVFoto &theTarget, const RVMediaFormat &theFormat) const;
    RVFotoParentChildRelationshipRegistry *relationshipRegistry() const;

    void cleanUpTemporaryFolder();
    /// Removes the safe-region folders of this process with their contents; a symbolic
    /// link of such a name is left alone, and so is what it points to.
    static void cleanUpTemporaryFolders();

signals:
    void warnNoReadWriteAccessInTemporaryDirectory() const;

private:
    struct Folders
    {
        QDir temporary;
        QDir persistent;
        bool hasPersistent;
    };

    static bool livesIn(const RVFoto &theFoto, const QDir &theDir);
    /// The folders as they are now, as QDir objects of the caller's own.
    Folders folders() const;

    const QSharedPointer<LifeGuard> myLifeGuard;
    mutable std::mutex myFoldersMutex;
    QString myTemporaryPath;
    QString myPersistentPath;
    bool myHasPersistentDir;

    // Recursive: livesInMyPreviousPersistentDir() asks hasPreviousPersistentDir() under it.
    static std::recursive_mutex myMutex;
    static QSet<QDir> myPreviousPersistentDirs;
};

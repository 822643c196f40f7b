#pragma once

#include "core/files/RVErrorHistory.h"
#include "foto/sources/RVExternalAlbumPool.h"
#include "foto/sources/RVExternalFotoPool.h"
#include "foto/sources/RVExternalService.h"
#include "foto/sources/RVGenericFotoQuery.h"
#include "imageloader/formats/RVMediaFormatList.h"
#include "imageloader/metadata/RVFacePositions.h"
#include "rvfoto_export.h"

#include <QIcon>
#include <QObject>
#include <QSize>
#include <QString>

#include <functional>
#include <initializer_list>
#include <mutex>

class RVErrorEvent;
class RVFoto;
class RVFotoList;
class RVFotoRetrieverInterface;
class RVGenericUrlTreeModel;

/*
 * The base of every photo source (a local photo-application library, an online service):
 * its service, album and photo pools, error history and the explorer's tree model. Each
 * source is a process-wide object; photo keys keep a plain pointer to it.
 *
 * The GUI thread fills and clears the pools while the photo model's jobs read records,
 * formats and file names: one mutex guards both pools and the error history; readers get
 * copies (the pools are implicitly shared). It is held only briefly, never across a
 * download, a signal or a rebuild of the tree model. The tree model belongs to the GUI
 * thread.
 */
class RVFOTO_EXPORT RVExternalDatabase : public QObject
{
    Q_OBJECT

public:
    explicit RVExternalDatabase(const RVExternalService &theService);
    ~RVExternalDatabase() override;

    virtual RVMediaFormatList convertableFileFormats(const RVExternalId &theId) const;
    virtual RVMediaFormat mediaFormat(const RVExternalId &theId) const;
    /// "X<id>_full.JPG" for a negative side, else "X<id> <height>x<width>.JPG".
    virtual QString filenameHint(const RVExternalId &theId, const QSize &theSize) const;
    /// The photo when the pool holds a valid record of it; a null photo otherwise.
    virtual RVFoto findFoto(const RVExternalId &theId) const;
    /// The null record when the pool holds none.
    virtual RVExternalFoto findExternalFoto(const RVExternalId &theId) const;
    virtual RVFoto createFoto(const RVExternalId &theId) const;
    /// A new interface, owned by the caller.
    virtual RVFotoRetrieverInterface *createRetrieverInterface(const RVExternalId &theId) const = 0;
    virtual void runQuery(const RVGenericFotoQuery &theQuery);

    RVExternalService service() const;
    QString visibleServiceName() const;
    void setServiceIcon(const QIcon &theIcon);
    bool canHandle(const QString &theScheme) const;
    RVExternalId createQueryId(const RVGenericFotoQuery &theQuery) const;

    RVExternalAlbumList albums() const;
    RVExternalAlbum findAlbum(const RVExternalId &theId) const;
    QString albumName(const RVExternalId &theId) const;
    RVFotoList fotosInAlbum(const RVExternalId &theId) const;
    int countFotos() const;
    int countAlbums(const RVExternalAlbumType &theKind) const;
    RVExternalFotoPool fotoPool() const;
    RVExternalAlbumPool albumPool() const;
    RVFacePositions createFacePositions(const RVExternalId &theId, bool theRotate) const;

    /// The biggest regular album holding the photo; an empty id when none does.
    RVExternalId findBiggestRegularAlbumWithFoto(const RVExternalId &theFoto) const;
    /// The album of a kind sharing a bit with theKind that holds most of the photos (ties:
    /// the larger share); their number goes to theCount when given.
    RVExternalId findMostImportantPlaceFor(const RVExternalIdList &theFotos, const RVExternalAlbumType &theKind,
                                           int *theCount) const;
    /// Among regular and person albums.
    RVExternalId findMostImportantPlaceFor(const RVExternalId &theFoto) const;

    void setAlbums(const RVExternalAlbumPool &theAlbums);
    void addAlbum(const RVExternalAlbum &theAlbum);
    void setFotos(const RVExternalFotoPool &theFotos);
    void addFotos(const RVExternalFotoPool &theFotos);
    void addFotos(const RVExternalId &theAlbum, const RVExternalIdList &theIds);
    void setFotosOfAlbum(const RVExternalId &theAlbum, const RVExternalIdList &theIds);
    void clearAll();

    /// Made on the first call, not editable, owned by the database; GUI thread only.
    RVGenericUrlTreeModel *treeModel();
    /// Rebuilds the model from the album pool, making it when there is none yet.
    void updateTreeModel();

    RVErrorHistory errorHistory() const;
    void reportError(const RVErrorEvent &theEvent);

    /// The photos of the album's list that the photo pool holds, in list order.
    RVFotoList buildFotoList(const RVExternalAlbum &theAlbum) const;

Q_SIGNALS:
    void contentChanged();
    void errorOccured();

protected:
    /**
     * Moves the source and theCompanions to the GUI thread, then runs theGuiStep there (at
     * once when the caller is that thread, else queued). A photo-model job on a pool thread
     * may be a source's first user, yet its tree model, icons, timers and dialogs belong to
     * the GUI thread. Without an application object nothing moves and nothing runs.
     */
    void moveToApplicationThread(std::initializer_list<QObject *> theCompanions = {},
                                 const std::function<void()> &theGuiStep = {});

private:
    mutable std::mutex myPoolMutex;
    RVExternalAlbumPool myAlbums;
    RVExternalFotoPool myFotos;
    RVExternalService myService;
    const QString myInternalName;
    RVGenericUrlTreeModel *myTreeModel = nullptr;
    RVErrorHistory myErrors;
};

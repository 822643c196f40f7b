#pragma once

#include "foto/controllers/RVFotoSourceController.h"

class RVExternalDatabase;

/*
 * The controller of a photo source that keeps its own albums (a photo-application
 * library, an online service). Its tree is the source's URL tree model; its places are the
 * URLs of the items. The source is a process-wide object that the controller only uses.
 * An error of the source is shown once per tree selection.
 */
class RVFOTO_EXPORT RVFotoSourceControllerExternalService : public RVFotoSourceController
{
    Q_OBJECT

public:
    RVFotoSourceControllerExternalService(RVExternalDatabase *theDatabase, QObject *theParent, qint32 theFlags);
    ~RVFotoSourceControllerExternalService() override;

    RVExternalDatabase *database() const { return myDatabase; }

    /// The source's visible name.
    QString title() const override;
    QIcon icon() const override;
    /// The internal name of the source's service, the scheme of its URLs.
    QString internalId() const override;
    QAbstractItemModel *treeModel() const override;
    QModelIndex index(const RVFotoSourceNode &theNode) const override;
    /// The URL node of the index's URL; an empty URL for an invalid index.
    RVFotoSourceNode node(const QModelIndex &theIndex) override;
    /// The album the source rates most important for the photo.
    RVFotoSourceNode findContainingNode(const RVFoto &theFoto) const override;
    /// 200 for the source's own scheme, -200 otherwise.
    int affinity(const RVFotoSourceNode &theNode) const override;
    int affinity(const RVFoto &theFoto) const override;

    /// The first tree item, depth first, that carries theUrl.
    virtual QModelIndex findIndexOf(const QUrl &theUrl) const;

public slots:
    /// Re-arms the failure report; the root item goes to rootIndexClicked(), an album is shown.
    virtual void selectTreeIndex(const QModelIndex &theIndex);
    /// Shows the source's error history, once until the next tree selection.
    virtual void handleErrorOccured();

public:
    /// Nothing here; online services sign in or out.
    virtual void rootIndexClicked();

    bool isOurScheme(const QUrl &theUrl) const;
    bool shouldReportFailure() const { return myReportFailure; }
    void setShouldReportFailure(bool theReport) { myReportFailure = theReport; }
    /// Publishes the photos of the index's album.
    void selectAlbum(const QModelIndex &theIndex);

private:
    RVExternalDatabase *const myDatabase;
    bool myReportFailure = true;
};

#pragma once

#include "foto/controllers/RVFotoSourceController.h"

#include <QDir>

class RVSortedFileSystemModel;

/// The controller of one local folder tree: a special folder or a mounted volume.
class RVFOTO_EXPORT RVFotoSourceControllerLocalFiles : public RVFotoSourceController
{
    Q_OBJECT

public:
    /// An empty title shows the folder's own.
    RVFotoSourceControllerLocalFiles(const QString &theRootPath, const QString &theTitle, QObject *theParent);
    ~RVFotoSourceControllerLocalFiles() override;

    QString title() const override;
    QIcon icon() const override;
    QString internalId() const override;
    QString rootPath() const;
    QAbstractItemModel *treeModel() const override;
    QModelIndex visibleRootIndex() const override;
    QDir dir(const QModelIndex &theIndex) const;
    RVFotoSourceNode node(const QModelIndex &theIndex) override;
    QModelIndex index(const RVFotoSourceNode &theNode) const override;
    /// The folder that holds the photo's file, when it lies below the root.
    RVFotoSourceNode findContainingNode(const RVFoto &theFoto) const override;
    /// The root's length when the path lies below it; 1 for the disk root; 0 for empty or outside.
    int affinity(const QString &thePath) const;
    /// -1 for a URL that is not a local file.
    int affinity(const QUrl &theUrl) const;
    int affinity(const RVFoto &theFoto) const override;
    int affinity(const RVFotoSourceNode &theNode) const override;

private:
    const std::unique_ptr<RVSortedFileSystemModel> myModel;
    const QString myTitle;
};

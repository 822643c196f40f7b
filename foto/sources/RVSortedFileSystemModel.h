#pragma once

#include "rvfoto_export.h"

#include <QFileInfo>
#include <QIcon>
#include <QSortFilterProxyModel>

class RVFileSystemModel;

/*
 * The folder tree of one local photo source: a sorted view of the process's one directory
 * model (folders only), with the source's root folder. An empty root stands for the whole
 * computer.
 */
class RVFOTO_EXPORT RVSortedFileSystemModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    /// The root "." stands for "/".
    explicit RVSortedFileSystemModel(QString theRootPath);

    /// The shared directory model, made on the first call and kept until the process ends.
    static RVFileSystemModel *createTreeModel();

    RVFileSystemModel *fileSystemModel() const { return myFileSystemModel; }
    QString rootPath() const { return myRootPath; }
    bool isRootPathValid() const { return !myRootPath.isEmpty(); }
    QModelIndex rootIndexInFileSystemModel() const;
    QModelIndex visibleRootIndex() const;
    QString title() const;
    virtual QIcon icon() const;

    /// Indexes of other models come back unchanged.
    QModelIndex mapToSorted(const QModelIndex &theIndex) const;
    QModelIndex mapToUnsorted(const QModelIndex &theIndex) const;
    QString dirOfIndex(const QModelIndex &theIndex) const;
    QModelIndex indexOfDir(const QString &thePath) const;
    /// The file is the root or lies below it; everything without a root.
    bool contains(const QFileInfo &theFile) const;
    /// thePath equals theRoot or lies below it (case-sensitive, "/" separators).
    static bool isInside(const QString &thePath, const QString &theRoot);

signals:
    /// The shared directory model reads the file system again.
    void pleaseRefresh();

private:
    RVFileSystemModel *const myFileSystemModel;
    QString myRootPath;
};

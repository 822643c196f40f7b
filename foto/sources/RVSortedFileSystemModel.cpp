#include "foto/sources/RVSortedFileSystemModel.h"

#include "core/files/RVFileSystemModel.h"

#include <QFileIconProvider>

RVSortedFileSystemModel::RVSortedFileSystemModel(QString theRootPath)
    : QSortFilterProxyModel(nullptr)
    , myFileSystemModel(createTreeModel())
    , myRootPath(theRootPath == QLatin1String(".") ? QStringLiteral("/") : theRootPath)
{
    setSourceModel(myFileSystemModel);
    setDynamicSortFilter(true);
    setSortCaseSensitivity(Qt::CaseInsensitive);
    setSortRole(Qt::DisplayRole);
    sort(0, Qt::AscendingOrder);
    connect(this, &RVSortedFileSystemModel::pleaseRefresh, myFileSystemModel,
            [model = myFileSystemModel] { model->refresh(); });
}

RVFileSystemModel *RVSortedFileSystemModel::createTreeModel()
{
    static RVFileSystemModel *const theModel = [] {
        auto *model = new RVFileSystemModel;
        model->setFilter(QDir::Dirs | QDir::NoDotAndDotDot);
        // A folder link below a root stays there: its path and those below it name the link,
        // not its target, which may lie outside the root and so outside the controller.
        model->setResolveSymlinks(false);
        return model;
    }();
    return theModel;
}

QModelIndex RVSortedFileSystemModel::rootIndexInFileSystemModel() const
{
    return myFileSystemModel->index(myRootPath, 0);
}

QModelIndex RVSortedFileSystemModel::visibleRootIndex() const
{
    return isRootPathValid() ? mapToSorted(rootIndexInFileSystemModel()) : QModelIndex();
}

QString RVSortedFileSystemModel::title() const
{
    if (!isRootPathValid())
        return tr("Computer");
    return myFileSystemModel->data(rootIndexInFileSystemModel(), Qt::DisplayRole).toString();
}

QIcon RVSortedFileSystemModel::icon() const
{
    if (!isRootPathValid())
        return myFileSystemModel->iconProvider()->icon(QFileIconProvider::Computer);
    return myFileSystemModel->fileIcon(rootIndexInFileSystemModel());
}

QModelIndex RVSortedFileSystemModel::mapToSorted(const QModelIndex &theIndex) const
{
    return theIndex.model() == myFileSystemModel ? mapFromSource(theIndex) : theIndex;
}

QModelIndex RVSortedFileSystemModel::mapToUnsorted(const QModelIndex &theIndex) const
{
    return theIndex.model() == this ? mapToSource(theIndex) : theIndex;
}

QString RVSortedFileSystemModel::dirOfIndex(const QModelIndex &theIndex) const
{
    const QModelIndex unsorted = mapToUnsorted(theIndex);
    return unsorted.isValid() ? myFileSystemModel->filePath(unsorted) : QString();
}

QModelIndex RVSortedFileSystemModel::indexOfDir(const QString &thePath) const
{
    return mapToSorted(myFileSystemModel->index(thePath, 0));
}

bool RVSortedFileSystemModel::contains(const QFileInfo &theFile) const
{
    return !isRootPathValid() || isInside(theFile.absoluteFilePath(), myRootPath);
}

bool RVSortedFileSystemModel::isInside(const QString &thePath, const QString &theRoot)
{
    // A sibling whose name merely starts with the root's (Bilder2 beside Bilder) is outside.
    if (!thePath.startsWith(theRoot))
        return false;
    return thePath.size() == theRoot.size() || theRoot.endsWith(QLatin1Char('/')) ||
        thePath.at(theRoot.size()) == QLatin1Char('/');
}

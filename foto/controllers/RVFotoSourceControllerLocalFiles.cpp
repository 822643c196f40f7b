/*
 * Shows one folder tree through a file system model that the controller owns, and converts between
 * tree indexes, folders and URLs. Title, icon and root come from the model, unless a title was
 * given. The affinity overloads for photos and nodes pass through the URL version to the path
 * version, where the length of the root decides.
 */
#include "foto/controllers/RVFotoSourceControllerLocalFiles.h"

#include "core/files/RVUrlHelper.h"
#include "foto/sources/RVSortedFileSystemModel.h"

RVFotoSourceControllerLocalFiles::RVFotoSourceControllerLocalFiles(const QString &theRootPath, const QString &theTitle,
                                                                   QObject *theParent)
    : RVFotoSourceController(ShowsTree, theParent)
    , myModel(std::make_unique<RVSortedFileSystemModel>(theRootPath))
    , myTitle(theTitle)
{
    // This connection is what makes reload() work here: the base class only emits the signal, and
    // the model does the refresh.
    connect(this, &RVFotoSourceController::pleaseRefresh, myModel.get(), &RVSortedFileSystemModel::pleaseRefresh);
}

RVFotoSourceControllerLocalFiles::~RVFotoSourceControllerLocalFiles() = default;

QString RVFotoSourceControllerLocalFiles::title() const
{
    return myTitle.isEmpty() ? myModel->title() : myTitle;
}

QIcon RVFotoSourceControllerLocalFiles::icon() const
{
    return myModel->icon();
}

QString RVFotoSourceControllerLocalFiles::internalId() const
{
    // The root path serves as the id, so controllers of different folders can be told apart and
    // found again after a reload.
    return rootPath();
}

QString RVFotoSourceControllerLocalFiles::rootPath() const
{
    return myModel->rootPath();
}

QAbstractItemModel *RVFotoSourceControllerLocalFiles::treeModel() const
{
    return myModel.get();
}

QModelIndex RVFotoSourceControllerLocalFiles::visibleRootIndex() const
{
    return myModel->visibleRootIndex();
}

QDir RVFotoSourceControllerLocalFiles::dir(const QModelIndex &theIndex) const
{
    return QDir(myModel->dirOfIndex(theIndex));
}

RVFotoSourceNode RVFotoSourceControllerLocalFiles::node(const QModelIndex &theIndex)
{
    return RVFotoSourceNode(dir(theIndex));
}

QModelIndex RVFotoSourceControllerLocalFiles::index(const RVFotoSourceNode &theNode) const
{
    return myModel->indexOfDir(RVUrlHelper::toPath(theNode.url()));
}

RVFotoSourceNode RVFotoSourceControllerLocalFiles::findContainingNode(const RVFoto &theFoto) const
{
    QFileInfo file;
    // The order matters: isExistingFile() fills in the file that contains() then tests. A photo
    // that is not an existing local file gets the null node.
    if (RVUrlHelper::isExistingFile(theFoto.url(), file) && myModel->contains(file))
        return RVFotoSourceNode(file.absoluteDir());
    return RVFotoSourceNode();
}

// A longer root means a closer match, so the innermost folder wins. For /data/fotos/a.jpg the root
// /data scores 5 and /data/fotos scores 11, and the registry picks the second.
int RVFotoSourceControllerLocalFiles::affinity(const QString &thePath) const
{
    if (thePath.isEmpty())
        return 0;
    // Brought to forward slashes so that the comparisons below also hold for a root written with
    // native separators.
    const QString root = QDir::fromNativeSeparators(rootPath());
    // Whole folder names only: a root /A/B must not claim /A/BC/x, whose tree it lacks.
    if (RVSortedFileSystemModel::isInside(thePath, root))
        return root.size();
    // Both of these roots are one character long, so they score 1 whichever return is reached:
    // enough to claim a path that no deeper root claims.
    return root == QLatin1String(".") || root == QLatin1String("/") ? 1 : 0;
}

int RVFotoSourceControllerLocalFiles::affinity(const QUrl &theUrl) const
{
    // Like 0, a negative score can't win in the registry, so web and library URLs are left to
    // other controllers.
    return RVUrlHelper::isFileSystemUrl(theUrl) ? affinity(RVUrlHelper::toPath(theUrl)) : -1;
}

int RVFotoSourceControllerLocalFiles::affinity(const RVFoto &theFoto) const
{
    return affinity(theFoto.url());
}

int RVFotoSourceControllerLocalFiles::affinity(const RVFotoSourceNode &theNode) const
{
    return affinity(theNode.url());
}

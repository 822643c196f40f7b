/*
 * Maps file URLs to photos and photos back to the folder that holds them. Building and naming both
 * ask canHandle first, so a URL it rejects gives an empty list or a null name. Both source finders
 * return folder nodes, not nodes of single files.
 */
#include "foto/builders/RVFotoBuilderLocalFile.h"

#include "core/files/RVUrlHelper.h"
#include "foto/model/RVFotoKeyFileInfo.h"
#include "imageloader/loader/RVImageFileHandler.h"
#include "imageloader/loader/RVMediaLoader.h"

#include <QDir>
#include <QHash>

namespace {
RVFoto fotoOf(const QString &thePath)
{
    return RVFoto(RVFotoKeyFileInfo(thePath, RVVideoFrameDescriptor()));
}
} // namespace

QList<RVFoto> RVFotoBuilderLocalFile::buildFotos(const QUrl &theUrl) const
{
    QList<RVFoto> fotos;
    if (!canHandle(theUrl))
        return fotos;
    const QFileInfo file(theUrl.toLocalFile());
    if (file.isDir()) {
        for (const QString &path :
             RVImageFileHandler::getSupportedFilesInDirectory(QDir(file.absoluteFilePath()), false, false))
            fotos.append(fotoOf(path));
    } else {
        // canHandle has already established that a path which is no folder is an existing file of
        // a supported format.
        fotos.append(fotoOf(file.absoluteFilePath()));
    }
    return fotos;
}

bool RVFotoBuilderLocalFile::canHandle(const QUrl &theUrl) const
{
    if (theUrl.scheme() != QLatin1String("file"))
        return false;
    const QFileInfo file(theUrl.toLocalFile());
    return file.isDir() || (file.isFile() && isSupportedFormat(file));
}

QString RVFotoBuilderLocalFile::createAlbumName(const QUrl &theUrl) const
{
    if (!canHandle(theUrl))
        return QString();
    // For "/photos/rome" the last slash is at 7 and the name starts at 8, "rome". Without a slash
    // the index is -1, so the whole path is taken.
    const QString path = theUrl.path();
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

RVFotoSourceNode RVFotoBuilderLocalFile::findBestMatchingSource(const RVFotoList &theFotos) const
{
    // Counted in the order the folders first appear, so that a tie goes to the earliest.
    QStringList folders;
    QHash<QString, int> counts;
    for (const RVFoto &foto : reduceListToHandleable(theFotos)) {
        const QString folder = QFileInfo(RVUrlHelper::toPath(foto.url())).absolutePath();
        if (!counts.contains(folder))
            folders.append(folder);
        ++counts[folder];
    }
    QString best;
    // The null best lets the first folder in. With counts 2, 3, 3 the second folder wins. It stays
    // null only when no photo was handleable, which gives the empty node below.
    for (const QString &folder : folders)
        if (best.isNull() || counts.value(folder) > counts.value(best))
            best = folder;
    return best.isNull() ? RVFotoSourceNode() : RVFotoSourceNode(QDir(best));
}

RVFotoSourceNode RVFotoBuilderLocalFile::findBiggestMatchingSource(const RVFoto &theFoto) const
{
    return RVFotoSourceNode(QDir(QFileInfo(theFoto.url().path()).absolutePath()));
}

bool RVFotoBuilderLocalFile::isSupportedFormat(const QFileInfo &theFile) const
{
    return RVMediaLoader::instance()->hasSupportedMediaFormat(RVMediaDescriptor(theFile, RVVideoFrameDescriptor(), 0));
}

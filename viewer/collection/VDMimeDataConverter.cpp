/*
 * Filters dropped URLs down to photo files that can be read, looking one level into dropped
 * folders.
 */
#include "viewer/collection/VDMimeDataConverter.h"

#include "imageloader/formats/RVMediaDescriptor.h"
#include "imageloader/formats/RVVideoFrameDescriptor.h"
#include "imageloader/loader/RVImageLoader.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace {

bool isReadablePhoto(const QFileInfo &theFile)
{
    // Also turns away folders, including the "." and ".." entries of a listing, so the loop over a
    // dropped folder needs no filter of its own.
    if (!theFile.isFile())
        return false;
    return RVImageLoader::instance()->hasSupportedMediaFormat(RVMediaDescriptor(theFile, RVVideoFrameDescriptor(), 0));
}

} // namespace

QStringList VDMimeDataConverter::toPhotoList(const QMimeData &theData)
{
    QStringList paths;
    if (!theData.hasUrls())
        return paths;
    for (const QUrl &url : theData.urls()) {
        if (!url.host().isEmpty())
            continue;
        const QString localPath = url.toLocalFile();
        const QFileInfo file(localPath);
        if (isReadablePhoto(file)) {
            paths.append(file.absoluteFilePath());
        } else if (file.isDir()) {
            for (const QFileInfo &entry : QDir(localPath).entryInfoList()) {
                if (isReadablePhoto(entry))
                    paths.append(entry.absoluteFilePath());
            }
        }
    }
    return paths;
}

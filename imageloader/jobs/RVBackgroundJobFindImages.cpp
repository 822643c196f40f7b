/*
 * Searches a folder tree for images and, on request, for videos when the job runs. The image
 * filters come from the image loader at that moment, the video filters from a list of its own, and
 * both searches share filesIn. Without the request the video list stays empty.
 */
#include "imageloader/jobs/RVBackgroundJobFindImages.h"

#include "core/platform/RVPlatformIndependent.h"
#include "imageloader/loader/RVImageLoader.h"

namespace {

QList<QFileInfo> filesIn(const QDir &theDir, const QStringList &theFilters)
{
    QList<QFileInfo> files;
    // The flags ask for a recursive search and for absolute paths; QFileInfo would resolve
    // relative ones against the working directory instead of theDir.
    for (const QString &path : RVPlatformIndependent::instance()->getFilesInDirectory(theDir, theFilters, true, false))
        files.append(QFileInfo(path));
    return files;
}

} // namespace

RVBackgroundJobFindImages::RVBackgroundJobFindImages(const QDir &theDir, RVBackgroundJobPriority thePriority,
                                                     bool theFindVideos)
    : RVBackgroundJob(thePriority)
    , myDir(theDir)
    , myFindVideos(theFindVideos)
{
}

RVBackgroundJobFindImages::~RVBackgroundJobFindImages() = default;

void RVBackgroundJobFindImages::doStuff()
{
    myImages = filesIn(myDir, RVImageLoader::instance()->supportedMediaFormats().fileExtensionFilters());
    if (myFindVideos) {
        // A fixed list, in this order, whatever the video loader reads.
        static const QStringList videoFilters = {
            QStringLiteral("*.3GP"),  QStringLiteral("*.AVI"), QStringLiteral("*.mpg"), QStringLiteral("*.mpe"),
            QStringLiteral("*.mpeg"), QStringLiteral("*.ogg"), QStringLiteral("*.wmv")};
        myVideos = filesIn(myDir, videoFilters);
    }
}

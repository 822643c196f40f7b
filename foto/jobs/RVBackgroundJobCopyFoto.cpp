#include "foto/jobs/RVBackgroundJobCopyFoto.h"

#include "core/files/RVFileHandler.h"
#include "core/platform/RVPlatformIndependent.h"
#include "foto/cache/RVFotoAccess.h"
#include "foto/log/RVFotoLog.h"
#include "foto/status/RVFotoStatusRegistry.h"

namespace {
const unsigned int SOURCE_POLL_MS = 100;
const QString COPY_FAILED_MESSAGE = QStringLiteral("Konnte Datei nicht kopieren: ");
} // namespace

RVBackgroundJobCopyFoto::RVBackgroundJobCopyFoto(const QHash<RVFoto, RVFoto> &theCopies, const RVMediaFormat &theFormat,
                                                 RVBackgroundJobPriority thePriority)
    : RVBackgroundJob(thePriority)
    , myCopies(theCopies)
    , myTargetFormat(theFormat)
{
}

RVBackgroundJobCopyFoto::RVBackgroundJobCopyFoto(const RVFoto &theSource, const RVFoto &theTarget,
                                                 const RVMediaFormat &theFormat, RVBackgroundJobPriority thePriority)
    : RVBackgroundJobCopyFoto(QHash<RVFoto, RVFoto> {{theSource, theTarget}}, theFormat, thePriority)
{
}

RVResourceIDSet RVBackgroundJobCopyFoto::resources() const
{
    RVResourceIDSet all;
    for (auto it = myCopies.cbegin(); it != myCopies.cend(); ++it) {
        all.unite(it.key().resources());
        all.unite(it.value().resources());
    }
    return all;
}

void RVBackgroundJobCopyFoto::doStuff()
{
    const int total = myCopies.size();
    int step = 0;
    for (auto it = myCopies.cbegin(); it != myCopies.cend() && !cancelled(); ++it) {
        copy(it.key(), it.value());
        emit progress(++step, total, it.value());
    }
}

bool RVBackgroundJobCopyFoto::copy(const RVFoto &theSource, const RVFoto &theTarget)
{
    const bool copied =
        isFastCopyPossible(theSource, theTarget) ? copyFast(theSource, theTarget) : copySlow(theSource, theTarget);
    if (copied)
        markCopySuccess(theSource, theTarget);
    else
        markCopyFailed(theSource, theTarget, COPY_FAILED_MESSAGE);
    return copied;
}

bool RVBackgroundJobCopyFoto::copyFast(const RVFoto &theSource, const RVFoto &theTarget)
{
    const QString source = RVFotoAccess::localFilePath(theSource);
    const QString target = RVFotoAccess::localFilePath(theTarget);
    qCDebug(rvFotoLog) << "RVBackgroundJobCopyFoto::copyFast " << source << target;
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
        return false;
    return RVFileHandler::copyFile(QFileInfo(source), QFileInfo(target));
}

bool RVBackgroundJobCopyFoto::copySlow(const RVFoto &theSource, const RVFoto &theTarget)
{
    // The source may itself be a copy that another job is still writing.
    while (RVFotoStatusRegistry::instance()->isWaitingForManifestation(theSource)) {
        RVPlatformIndependent::instance()->msleep(SOURCE_POLL_MS);
        if (cancelled())
            return false;
    }
    RVMediaFormat format = myTargetFormat;
    const RVMediaFormatList convertible = theTarget.convertableFileFormats();
    if (format.isUnknown()) {
        if (convertible.isEmpty()) {
            qCWarning(rvFotoLog) << "RVBackgroundJobCopyFoto::copySlow: no valid target media format found";
            return false;
        }
        format = convertible.first();
    } else if (!convertible.contains(format)) {
        return false;
    }
    const QByteArray content = RVFotoAccess::file(theSource, format);
    if (content.isNull())
        return false;
    // Flush-checked: a full disk must not pass for a written copy.
    return RVFileHandler::writeBinaryFile(RVFotoAccess::localFileInfo(theTarget), content);
}

bool RVBackgroundJobCopyFoto::isFastCopyPossible(const RVFoto &theSource, const RVFoto &theTarget) const
{
    return theSource.isLocalFile() && theTarget.isLocalFile() &&
        normalizeSuffix(theSource) == normalizeSuffix(theTarget);
}

QString RVBackgroundJobCopyFoto::normalizeSuffix(const RVFoto &theFoto) const
{
    const QString suffix = RVFotoAccess::localFileInfo(theFoto).suffix().toLower();
    return suffix == QLatin1String("jpeg") ? QStringLiteral("jpg") : suffix;
}

void RVBackgroundJobCopyFoto::markCopySuccess(const RVFoto &theSource, const RVFoto &theTarget)
{
    RVFotoStatusRegistry::instance()->setManifestationStatus(theTarget, MANIFESTATION_DONE);
    myCopied.insert(theSource, theTarget);
}

void RVBackgroundJobCopyFoto::markCopyFailed(const RVFoto &theSource, const RVFoto &theTarget,
                                             const QString &theMessage)
{
    qCWarning(rvFotoLog) << theMessage << theTarget.url();
    RVFotoStatusRegistry::instance()->setManifestationStatus(theTarget, MANIFESTATION_FAILED);
    myFailed.insert(theSource, theTarget);
}

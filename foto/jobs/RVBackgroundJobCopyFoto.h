#pragma once

#include "core/jobs/RVBackgroundJob.h"
#include "foto/model/RVFoto.h"
#include "imageloader/formats/RVMediaFormat.h"
#include "rvfoto_export.h"

#include <QHash>

/*
 * Writes the files of photo copies: a plain file copy when both are local files of one
 * format, otherwise the source encoded anew. Each target ends MANIFESTATION_DONE or
 * MANIFESTATION_FAILED; a cancel leaves the targets not reached waiting. The result
 * hashes are read once the job has finished.
 */
class RVFOTO_EXPORT RVBackgroundJobCopyFoto : public RVBackgroundJob
{
    Q_OBJECT

public:
    /// theFormat without format bits lets the job choose one from the target photo.
    RVBackgroundJobCopyFoto(const QHash<RVFoto, RVFoto> &theCopies, const RVMediaFormat &theFormat,
                            RVBackgroundJobPriority thePriority);
    RVBackgroundJobCopyFoto(const RVFoto &theSource, const RVFoto &theTarget, const RVMediaFormat &theFormat,
                            RVBackgroundJobPriority thePriority);

    RVMediaFormat targetFormat() const { return myTargetFormat; }
    QHash<RVFoto, RVFoto> successfulCopied() const { return myCopied; }
    QHash<RVFoto, RVFoto> copyFailed() const { return myFailed; }

    /// Every source and target: no other job touches these files meanwhile.
    RVResourceIDSet resources() const override;

    bool copy(const RVFoto &theSource, const RVFoto &theTarget);
    /// Refuses an existing target.
    bool copyFast(const RVFoto &theSource, const RVFoto &theTarget);
    /// Waits for a source still being written, then writes it in the target's format.
    bool copySlow(const RVFoto &theSource, const RVFoto &theTarget);
    bool isFastCopyPossible(const RVFoto &theSource, const RVFoto &theTarget) const;
    /// The local file's suffix in lower case, "jpeg" as "jpg".
    QString normalizeSuffix(const RVFoto &theFoto) const;
    void markCopySuccess(const RVFoto &theSource, const RVFoto &theTarget);
    void markCopyFailed(const RVFoto &theSource, const RVFoto &theTarget, const QString &theMessage);

signals:
    void progress(int theCurrentStep, int theTotalSteps, RVFoto theFoto);

protected:
    void doStuff() override;

private:
    const QHash<RVFoto, RVFoto> myCopies;
    QHash<RVFoto, RVFoto> myCopied;
    QHash<RVFoto, RVFoto> myFailed;
    const RVMediaFormat myTargetFormat;
};

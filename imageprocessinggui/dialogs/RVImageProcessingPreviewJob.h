#pragma once

#include "core/jobs/RVBackgroundJob.h"

#include <QImage>
#include <QSharedPointer>
#include <QSize>

class RVImageProcessor;

/*
 * One preview of the effect dialog, computed on a pool thread: the processor's
 * generatePreview() for the size. The dialog leaves the processor alone until the job is
 * finished, and reads preview() only then.
 */
class RVImageProcessingPreviewJob : public RVBackgroundJob
{
    Q_OBJECT

public:
    RVImageProcessingPreviewJob(QSharedPointer<RVImageProcessor> theProcessor, const QSize &theSize,
                                quint64 theRequest);
    ~RVImageProcessingPreviewJob() override;

    /// The number of the request the preview answers.
    quint64 request() const { return myRequest; }
    QImage preview() const { return myPreview; }

protected:
    void doStuff() override;

private:
    const QSharedPointer<RVImageProcessor> myProcessor;
    const QSize mySize;
    const quint64 myRequest;
    QImage myPreview;
};

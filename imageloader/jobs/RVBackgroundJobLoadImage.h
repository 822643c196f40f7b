#pragma once

#include "core/jobs/RVBackgroundJob.h"
#include "rvimageloader_export.h"

#include <QFileInfo>
#include <QImage>
#include <QSize>

/*
 * Loads one photo fitted into a size, sRGB and upright; a file that cannot be decoded
 * gives a null image. Declares no resources. Read the result after the job has ended.
 */
class RVIMAGELOADER_EXPORT RVBackgroundJobLoadImage : public RVBackgroundJob
{
    Q_OBJECT
public:
    RVBackgroundJobLoadImage(const QFileInfo &theFile, const QSize &theSize, RVBackgroundJobPriority thePriority);
    ~RVBackgroundJobLoadImage() override;

    QImage result() const { return myImage; }

protected:
    void doStuff() override;

private:
    const QFileInfo myFile;
    const QSize mySize;
    QImage myImage;
};

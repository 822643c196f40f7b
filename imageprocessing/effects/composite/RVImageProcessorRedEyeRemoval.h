#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

#include <QRect>

/*
 * Finds red eyes and corrects them through libRedEye: over the whole photo (the null eye
 * rectangle), around a point (a one-pixel rectangle) or in a marked region (any other). The
 * search runs on a copy fitted into 1024 x 768, the correction on the photo itself. The
 * result is RGB32 (alpha dropped); a grey photo comes back unchanged without a library call.
 * Runs to its end whatever cancels. Made by converter job 2, the editor and the viewer.
 */
class RVIMAGEPROCESSING_EXPORT RVImageProcessorRedEyeRemoval : public RVImageProcessor
{
    Q_OBJECT

public:
    RVImageProcessorRedEyeRemoval();
    explicit RVImageProcessorRedEyeRemoval(const QImage &theSource);
    ~RVImageProcessorRedEyeRemoval() override;

    /// theRect in source pixels; thePointFlag is kept and not read by the work.
    void setEyeParameters(const QRect &theRect, bool thePointFlag);
    /// Whether the last run corrected an eye; read it after the run has ended.
    bool removed() const;
};

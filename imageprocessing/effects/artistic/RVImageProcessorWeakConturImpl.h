/*
 * Fills in two steps of the contour base class: the edge picture made from a grey image, and the
 * processor for a preview.
 */
#pragma once

#include "imageprocessing/effects/artistic/RVImageProcessorConturImpl.h"

/// The working half of RVImageProcessorWeakContur.
class RVImageProcessorWeakConturImpl : public RVImageProcessorConturImpl
{
    Q_OBJECT

public:
    explicit RVImageProcessorWeakConturImpl(const QImage &theSource);
    ~RVImageProcessorWeakConturImpl() override;

protected:
    QImage edges(const QImage &theGrey) override;
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;
};

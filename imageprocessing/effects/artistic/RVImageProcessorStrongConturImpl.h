/*
 * Declares a contour effect that replaces the inherited edge step and the choice of preview
 * processor; result() and the progress label are not overridden here.
 */
#pragma once

#include "imageprocessing/effects/artistic/RVImageProcessorConturImpl.h"

/// The working half of RVImageProcessorStrongContur.
class RVImageProcessorStrongConturImpl : public RVImageProcessorConturImpl
{
    Q_OBJECT

public:
    explicit RVImageProcessorStrongConturImpl(const QImage &theSource);
    ~RVImageProcessorStrongConturImpl() override;

protected:
    QImage edges(const QImage &theGrey) override;
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;
};

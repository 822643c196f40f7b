/*
 * Declares the poster worker, whose two settings travel from the setter to result() and, through
 * adjustPreview(), into the preview.
 */
#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

/// The working half of RVImageProcessorPosterize.
class RVImageProcessorPosterizeImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    explicit RVImageProcessorPosterizeImpl(const QImage &theSource);
    ~RVImageProcessorPosterizeImpl() override;

    void setDitherParameters(int theLevels, bool theDither);

public slots:
    QImage result() override;

protected:
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;
    void adjustPreview(RVImageProcessorImpl &thePreview, const QImage &theSource) const override;
    QString progressLabel() const override;

private:
    // Used when the setter has not been called; the setter stores its argument without a range
    // check.
    int myLevels = 4;
    bool myDither = false;
};

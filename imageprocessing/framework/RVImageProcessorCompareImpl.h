/*
 * Keeps a second image beside the inherited source and the errors of the latest comparison. A new
 * second image changes the errors only once result() runs again.
 */
#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

/// The working half of RVImageProcessorCompare; the errors are read after result().
class RVImageProcessorCompareImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    explicit RVImageProcessorCompareImpl(const QImage &theSource);
    ~RVImageProcessorCompareImpl() override;

    void setImageParameters(const QImage &theSecond);
    double absoluteError() const;
    double absoluteMeanError() const;
    double peakError() const;

public slots:
    QImage result() override;
    QImage generatePreview(QSize theTargetSize) override;
    QImage generatePreview(QRect theSourceRect) override;

protected:
    QString progressLabel() const override;

private:
    // Must have the size of the source for a real comparison.
    QImage mySecondImage;
    // The three errors are written together, so they belong to the same run.
    double myAbsoluteError = 0.0;
    double myMeanAbsoluteError = 0.0;
    double myPeakAbsoluteError = 0.0;
};

#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

/// The working half of RVImageProcessorShift.
class RVIMAGEPROCESSING_EXPORT RVImageProcessorShiftImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    explicit RVImageProcessorShiftImpl(const QImage &theSource);
    ~RVImageProcessorShiftImpl() override;

    void setShiftValue(int theShiftValue);
    /// A copy of theImage with every row shifted by at most theMaximumShift pixels; the
    /// unshifted image when a cancel comes.
    QImage applyShift(const QImage &theImage, int theMaximumShift);
    /// Shifts one row of theWidth pixels of theBytesPerPixel bytes in place; false when it
    /// stays as it was. Draws from rand() once, twice when it shifts.
    static bool processScanLine(int theWidth, int theBytesPerPixel, int theMaximumShift, unsigned char *theRow);

public slots:
    QImage result() override;

protected:
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;

private:
    int myShiftValue = 10;
};

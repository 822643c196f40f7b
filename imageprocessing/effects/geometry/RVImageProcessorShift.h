#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

/*
 * Moves every pixel row by its own random amount, 0 to the largest shift (10 at first),
 * left or right; the gap repeats the edge pixel the row moved away from. Draws on rand(),
 * which it does not seed. A cancel returns the unshifted source.
 */
class RVIMAGEPROCESSING_EXPORT RVImageProcessorShift : public RVImageProcessor
{
    Q_OBJECT

public:
    RVImageProcessorShift();
    explicit RVImageProcessorShift(const QImage &theSource);
    ~RVImageProcessorShift() override;

    /// The largest shift in pixels; a negative value counts as 0.
    void setShiftValue(int theShiftValue);
};

#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

/// The working half of RVImageProcessorIllusion.
class RVIMAGEPROCESSING_EXPORT RVImageProcessorIllusionImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    explicit RVImageProcessorIllusionImpl(const QImage &theSource);
    ~RVImageProcessorIllusionImpl() override;

    void setSectionCount(int theCount);
    int sectionCount() const;
    /// Entry theX of theRow (row theY of the output, still holding the source's pixels)
    /// becomes the output pixel; the sample is read from theSource. Uses the geometry of
    /// the current run.
    void processPixel(const QImage &theSource, int theX, int theY, unsigned int *theRow) const;

public slots:
    QImage result() override;

protected:
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;

private:
    double myRadius = 0.0;
    double myShift = 0.0;
    double myCentreX = 0.0;
    double myCentreY = 0.0;
    double myHalfAngle = 0.0;
};

/*
 * Declares the arc's working half, which keeps no fields of its own: setter and getters go through
 * the parameters of the base class.
 */
#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

/// The working half of RVImageProcessorArc.
class RVImageProcessorArcImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    explicit RVImageProcessorArcImpl(const QImage &theSource);
    ~RVImageProcessorArcImpl() override;

    // Radii are percent, not fractions; result() divides them by 100.
    void setAngleParameters(int theArcAngle, int theRotateAngle, double theInnerRadius, double theOuterRadius);
    int arcAngle() const;
    int rotateAngle() const;
    int innerRadius() const;
    int outerRadius() const;

public slots:
    QImage result() override;

protected:
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;
    QString progressLabel() const override;
};

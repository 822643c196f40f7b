/*
 * Declares the worker that keeps the angle as a parameter, reached through setDegrees() and
 * degrees(), turns the source in result() and exempts that parameter from its range outside the
 * editor.
 */
#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

/// The working half of RVImageProcessorRotate.
class RVImageProcessorRotateImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    explicit RVImageProcessorRotateImpl(const QImage &theSource);
    ~RVImageProcessorRotateImpl() override;

    void setDegrees(double theDegrees);
    double degrees() const;

public slots:
    QImage result() override;

protected:
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;
    /// The editor turns counter-clockwise with -90.
    bool rangeBoundsOnlyEditor(const QString &theName) const override;
};

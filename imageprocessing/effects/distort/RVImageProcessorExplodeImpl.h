/*
 * Declares the explosion's working half: the strength lives in the base class's parameters, so
 * result() and strength() see the value set last.
 */
#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

/// The working half of RVImageProcessorExplode.
class RVImageProcessorExplodeImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    explicit RVImageProcessorExplodeImpl(const QImage &theSource);
    ~RVImageProcessorExplodeImpl() override;

    void setStrength(double theStrength);
    int strength() const;

public slots:
    QImage result() override;

protected:
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;
    QString progressLabel() const override;
};

#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

#include <QRectF>

/// The working half of RVImageProcessorCut.
class RVImageProcessorCutImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    explicit RVImageProcessorCutImpl(const QImage &theSource);
    ~RVImageProcessorCutImpl() override;

    void setRect(const QRectF &theRect);
    QRectF rect() const;

public slots:
    QImage result() override;

protected:
    /// The rectangle scaled by theSource's size over the full source's, per axis.
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;
    void adjustPreview(RVImageProcessorImpl &thePreview, const QImage &theSource) const override;
};

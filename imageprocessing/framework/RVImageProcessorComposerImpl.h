#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

#include <memory>
#include <vector>

/*
 * The composer's processors in order, owned. While one runs inside result(), it is
 * connected to the composer: its progress goes out as the composer's, and a cancel of the
 * composer (operationCanceled) cancels it. The connections last for its step only.
 */
class RVIMAGEPROCESSING_EXPORT RVImageProcessorComposerImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    explicit RVImageProcessorComposerImpl(const QImage &theSource);
    ~RVImageProcessorComposerImpl() override;

    void addProcessor(RVImageProcessor *theProcessor);
    /// Marks the composer cancelled and emits operationCanceled(); no finished().
    void cancel() override;

public slots:
    /// Each processor on the output of the one before; the source when cancelled.
    /// Emits finished(false) unless a cancel came before the last processor started.
    QImage result() override;
    /// The first processor previews the section, each later one the whole output before it.
    QImage generatePreview(QRect theSourceRect) override;
    QImage generatePreview(QSize theTargetSize) override;

private:
    std::vector<std::unique_ptr<RVImageProcessor>> myProcessors;
};

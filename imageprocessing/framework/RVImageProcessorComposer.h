#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

class RVImageProcessorComposerImpl;

/*
 * A chain of effects: result() runs each added processor on the output of the one before.
 * The composer owns its processors. A cancel ends the chain: the running processor is
 * cancelled, no later one starts, and result() returns the source image.
 */
class RVIMAGEPROCESSING_EXPORT RVImageProcessorComposer : public RVImageProcessor
{
    Q_OBJECT

public:
    RVImageProcessorComposer();
    explicit RVImageProcessorComposer(const QImage &theSource);
    ~RVImageProcessorComposer() override;

public slots:
    /// Appends theProcessor and takes it over.
    void addProcessor(RVImageProcessor *theProcessor);

protected:
    explicit RVImageProcessorComposer(RVImageProcessorComposerImpl *theImplementation);
};

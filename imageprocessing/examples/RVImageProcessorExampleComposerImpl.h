/*
 * Declares the composer implementation, which adds only a constructor and destructor; running the
 * steps is left to the base class.
 */
#pragma once

#include "imageprocessing/framework/RVImageProcessorComposerImpl.h"

/// The working half of RVImageProcessorExampleComposer.
class RVImageProcessorExampleComposerImpl : public RVImageProcessorComposerImpl
{
    Q_OBJECT

public:
    explicit RVImageProcessorExampleComposerImpl(const QImage &theSource);
    ~RVImageProcessorExampleComposerImpl() override;
};

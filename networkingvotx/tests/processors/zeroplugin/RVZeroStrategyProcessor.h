#pragma once

#include "networkingvotx/processors/RVOrderProcessor.h"

/// Counts its live objects, so that a test sees a replaced processor deleted.
class RVZeroStrategyProcessor : public RVOrderProcessor
{
    Q_OBJECT

public:
    RVZeroStrategyProcessor();
    ~RVZeroStrategyProcessor() override;

    static int ourLive;
};

extern "C" Q_DECL_EXPORT int rvZeroStrategyProcessorsAlive();

/*
 * Counts processors up on construction and down on destruction, and exports the count under an
 * unmangled name.
 */
#include "networkingvotx/tests/processors/zeroplugin/RVZeroStrategyProcessor.h"

int RVZeroStrategyProcessor::ourLive = 0;

RVZeroStrategyProcessor::RVZeroStrategyProcessor()
{
    ++ourLive;
}

RVZeroStrategyProcessor::~RVZeroStrategyProcessor()
{
    --ourLive;
}

int rvZeroStrategyProcessorsAlive()
{
    return RVZeroStrategyProcessor::ourLive;
}

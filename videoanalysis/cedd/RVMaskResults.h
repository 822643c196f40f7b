#pragma once

#include "rvvideoanalysis_export.h"

/*
 * The five edge-mask values of one block: non-directional, horizontal, vertical, 45 and 135
 * degrees.
 */
class RVVIDEOANALYSIS_EXPORT RVMaskResults
{
public:
    RVMaskResults() = default;

    double maximum() const;

    double myMask1 = 0;
    double myMask2 = 0;
    double myMask3 = 0;
    double myMask4 = 0;
    double myMask5 = 0;
};

#include "videoanalysis/cedd/RVMaskResults.h"

#include <algorithm>

double RVMaskResults::maximum() const
{
    return std::max({myMask1, myMask2, myMask3, myMask4, myMask5});
}

#pragma once

#include "rvvideoanalysis_export.h"

/*
 * One fuzzy rule: the classes of up to three inputs give one output class.
 */
class RVVIDEOANALYSIS_EXPORT RVFuzzyRules
{
public:
    constexpr RVFuzzyRules() = default;
    /// From a row of a rule definition table: three inputs, then the output.
    constexpr explicit RVFuzzyRules(const int (&theDefinition)[4])
        : myInput1(theDefinition[0])
        , myInput2(theDefinition[1])
        , myInput3(theDefinition[2])
        , myOutput(theDefinition[3])
    {
    }

    int myInput1 = 0;
    int myInput2 = 0;
    int myInput3 = 0;
    int myOutput = 0;
};

/*
 * Makes a month together with a holiday configuration usable as a hash key, with equality over all
 * three parts.
 */
#include "xml/calendar/RVSVGCompilerInstructionsKey.h"

RVSVGCompilerInstructionsKey::RVSVGCompilerInstructionsKey() = default;

RVSVGCompilerInstructionsKey::RVSVGCompilerInstructionsKey(int theYear, int theMonth,
                                                           const RVCalendariumHolidayConfig &theConfig)
    : myYear(theYear)
    , myMonth(theMonth)
    , myConfig(theConfig)
{
}

RVSVGCompilerInstructionsKey::RVSVGCompilerInstructionsKey(const RVSVGCompilerInstructionsKey &theOther) = default;

RVSVGCompilerInstructionsKey &
RVSVGCompilerInstructionsKey::operator=(const RVSVGCompilerInstructionsKey &theOther) = default;

RVSVGCompilerInstructionsKey::~RVSVGCompilerInstructionsKey() = default;

uint RVSVGCompilerInstructionsKey::hashKey() const
{
    // Different keys may share a hash: March 2024 and February 2124 both give 2324 before the
    // configuration is added. Equality settles such cases, and any field added here must also be
    // compared there.
    return uint(myMonth) * 100u + uint(myYear) + myConfig.hashKey();
}

bool RVSVGCompilerInstructionsKey::operator==(const RVSVGCompilerInstructionsKey &theOther) const
{
    return myYear == theOther.myYear && myMonth == theOther.myMonth && myConfig == theOther.myConfig;
}

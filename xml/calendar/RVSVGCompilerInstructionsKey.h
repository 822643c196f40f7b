#pragma once

#include "rvxml_export.h"
#include "xml/calendar/RVCalendariumHolidayConfig.h"

/// The key of a calendar instruction set: the year and month shown and the holiday configuration.
class RVXML_EXPORT RVSVGCompilerInstructionsKey
{
public:
    RVSVGCompilerInstructionsKey();
    RVSVGCompilerInstructionsKey(int theYear, int theMonth, const RVCalendariumHolidayConfig &theConfig);
    RVSVGCompilerInstructionsKey(const RVSVGCompilerInstructionsKey &theOther);
    RVSVGCompilerInstructionsKey &operator=(const RVSVGCompilerInstructionsKey &theOther);
    virtual ~RVSVGCompilerInstructionsKey();

    int year() const { return myYear; }
    int month() const { return myMonth; }
    RVCalendariumHolidayConfig config() const { return myConfig; }

    /// month · 100 + year + the configuration's hash.
    uint hashKey() const;
    bool operator==(const RVSVGCompilerInstructionsKey &theOther) const;

private:
    int myYear = 0;
    int myMonth = 0;
    RVCalendariumHolidayConfig myConfig;
};

inline uint qHash(const RVSVGCompilerInstructionsKey &theKey, uint theSeed = 0)
{
    return theKey.hashKey() ^ theSeed;
}

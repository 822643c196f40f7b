#pragma once

#include "enums/RVDlpType.h"
#include "enums/RVJigType.h"
#include "rvmodelbase_export.h"

class RVMODELBASE_EXPORT RVJigTypeConverter
{
public:
    /// The download package kind of exactly theType; unknown for frames and combinations.
    static RVDlpType jigTypeToAddOnDownloadType(RVJigType theType);
};

#pragma once

#include "enums/RVJigType.h"
#include "rvmodelbase_export.h"

#include <QList>

class RVMODELBASE_EXPORT RVJigTypeList
{
public:
    /// None and the single types up to theme; frames are no part of it.
    static QList<RVJigType> allElementTypes();
};

#pragma once

#include "modelbase/orders/RVDesignElementKeyMapAbstract.h"
#include "rvmodelbase_export.h"

/// The keywords of the design part of order.txt.
class RVMODELBASE_EXPORT RVDesignElementKeyMapOrderTxt : public RVDesignElementKeyMapAbstract
{
public:
    RVDesignElementKeyMapOrderTxt();
};

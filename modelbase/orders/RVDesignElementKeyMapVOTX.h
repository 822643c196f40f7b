#pragma once

#include "modelbase/orders/RVDesignElementKeyMapAbstract.h"
#include "rvmodelbase_export.h"

/// The keywords of the order XML.
class RVMODELBASE_EXPORT RVDesignElementKeyMapVOTX : public RVDesignElementKeyMapAbstract
{
public:
    RVDesignElementKeyMapVOTX();
};

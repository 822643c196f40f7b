/*
 * Loads the shared keywords into the order XML map on construction.
 */
#include "modelbase/orders/RVDesignElementKeyMapVOTX.h"

RVDesignElementKeyMapVOTX::RVDesignElementKeyMapVOTX()
{
    insertDesignElementKeywords();
}

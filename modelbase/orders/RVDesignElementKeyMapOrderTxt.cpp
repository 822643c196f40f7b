/*
 * Loads the shared keywords into the order.txt map on construction.
 */
#include "modelbase/orders/RVDesignElementKeyMapOrderTxt.h"

RVDesignElementKeyMapOrderTxt::RVDesignElementKeyMapOrderTxt()
{
    insertDesignElementKeywords();
}

/*
 * Hands out one static settings object, created on the first call.
 */
#include "startscreen/frame/RVStartScreenConfig.h"

RVStartScreenConfig *RVStartScreenConfig::instance()
{
    static RVStartScreenConfig theInstance;
    return &theInstance;
}

#pragma once

#include "rvstartscreen_export.h"

/*
 * Whether the host shows the simple start page instead of the tiled one. Set by the host at
 * run time, never stored; nothing in the start screen reads it.
 */
class RVSTARTSCREEN_EXPORT RVStartScreenConfig
{
public:
    static RVStartScreenConfig *instance();

    bool useEasyScreen() const { return myUseEasyScreen; }
    void setUseEasyScreen(bool theUseEasyScreen) { myUseEasyScreen = theUseEasyScreen; }

private:
    RVStartScreenConfig() = default;

    bool myUseEasyScreen = false;
};

#pragma once

/// How a real frame of one material covers one product; all zero when there is no row.
struct RVFrameMaterialConfigEntry
{
    int oversizeTopAndBottom = 0;
    int oversizeLeftAndRight = 0;
    int visibleEdgeTopAndBottom = 0;
    int visibleEdgeLeftAndRight = 0;
    int shadowGapTopAndBottom = 0;
    int shadowGapLeftAndRight = 0;
};

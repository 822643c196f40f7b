#pragma once

/// The print quality classes of a photo in its area, from the resolution against the print size.
enum RVQualityScale : int {
    QualityScaleUndefined = -1,
    QualityScaleBad = 0,
    QualityScaleMiddle = 1,
    QualityScaleGood = 2,
};

#pragma once

/// The print format of the crop helpers of RVEditImageManipulator.
enum RVCropType {
    RVCropTypeWhole = 1,       ///< the whole image (padded to the product by scaleToMaxProductWidth)
    RVCropType3To2 = 2,        ///< 3:2
    RVCropType4To3 = 3,        ///< 4:3
    RVCropTypeProductRatio = 4 ///< the ratio of a given size
};

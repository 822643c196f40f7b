/*
 * Builds the table of effects that the table and concurrency tests loop over. A row holds a
 * factory instead of an object, so a test can make a fresh processor for each run, and whoever
 * calls the factory owns the raw pointer it returns. Each call of rvPixelEffects first writes the
 * tile picture into the caller's tree, and the photos-in-photo row refers to that file by path, so
 * the tree has to stay in place while the rows are in use.
 */
#include "imageprocessing/tests/effects/RVPixelEffectRows.h"

#include "imageprocessing/effects/artistic/RVImageProcessorMosaic.h"
#include "imageprocessing/effects/artistic/RVImageProcessorSplash.h"
#include "imageprocessing/effects/artistic/RVImageProcessorThreeDGrid.h"
#include "imageprocessing/effects/composite/RVImageProcessorFotoCollage.h"
#include "imageprocessing/effects/composite/RVImageProcessorPhotosInPhoto.h"
#include "imageprocessing/effects/distort/RVImageProcessorIllusion.h"
#include "imageprocessing/effects/distort/RVImageProcessorRipple.h"
#include "imageprocessing/effects/distort/RVImageProcessorSoftLense.h"
#include "imageprocessing/effects/tone/RVImageProcessorTint.h"
#include "imageprocessing/tests/RVImageProcessingTestHelpers.h"

QList<RVPixelEffectRow> rvPixelEffects(const RVTestTree &theTree)
{
    const QString tileFile = theTree.path(QStringLiteral("tile.png"));
    rvTestPicture(16, 12).save(tileFile);
    return {
        {"ripple", [] { return new RVImageProcessorRipple; }, {{"AWaveLength", 100}, {"BAmplitude", 100}}, true},
        {"3D grid", [] { return new RVImageProcessorThreeDGrid; }, {{"ACellSize", 100}, {"BLineDepth", 100}}, true},
        {"spray", [] { return new RVImageProcessorSplash; }, {{"ADensity", 100}}, true},
        {"mosaic", [] { return new RVImageProcessorMosaic; }, {{"ABlockSize", 100}}, true},
        {"soft lens", [] { return new RVImageProcessorSoftLense; }, {{"ASoftness", 100}}, true},
        {"tint",
         [] {
             auto *tint = new RVImageProcessorTint;
             // With a factor of 0 the tint leaves colours as they are, so the row sets one that
             // changes the picture.
             tint->setHSVParameters(200, 0.7);
             return tint;
         },
         {{"Saturation", 100}, {"Hue", 359}},
         true},
        {"prism", [] { return new RVImageProcessorIllusion; }, {{"ASectionCount", 360}}, true},
        {"photos in photo",
         [tileFile] {
             // The path is captured by value because the factory runs after rvPixelEffects has
             // returned.
             auto *mosaic = new RVImageProcessorPhotosInPhoto;
             mosaic->setImageFileList({tileFile});
             mosaic->setBlockSize(QSize(5, 5));
             return mosaic;
         },
         {},
         true},
        {"collage",
         [] { return new RVImageProcessorFotoCollage; },
         {{"ANumberOfColumns", 20},
          {"BNumberOfRows", 20},
          {"COutlineWidth", 100},
          {"DShadowWidth", 100},
          {"EMaxAngle", 90}},
         false},
    };
}

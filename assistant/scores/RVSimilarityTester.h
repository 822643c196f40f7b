#pragma once

#include "foto/model/RVFoto.h"
#include "rvassistant_export.h"

#include <QImage>

/*
 * How alike two photos look on tiny square thumbnails of cells x cells pixels. The colour
 * distance of a pair is cached in RVEvaluatorCache; 0 means identical pictures, 2.0 that
 * one of the photos has no picture.
 */
class RVASSISTANT_EXPORT RVSimilarityTester
{
public:
    explicit RVSimilarityTester(int theCells);

    int countCells() const { return myCells; }
    int countPixels() const { return myCells * myCells; }
    double threshold() const { return myThreshold; }
    void setThreshold(double theThreshold) { myThreshold = theThreshold; }

    /// The photo scaled to n x n pixels, from the micro-thumbnail cache.
    QImage microThumb(const RVFoto &theFoto, int n) const;

    /// The colour distance, cached.
    double measureRGB(const RVFoto &theFirst, const RVFoto &theSecond) const;
    /// The colour distance itself, between 0 and 765/768.
    double dWeighted(const RVFoto &theFirst, const RVFoto &theSecond) const;
    /// The hue distance, not cached.
    double measureHue(const RVFoto &theFirst, const RVFoto &theSecond) const;
    /// Whether the colour distance is below the threshold.
    bool isSignificantlySimilar(const RVFoto &theFirst, const RVFoto &theSecond) const;

private:
    /// The micro thumbnail in 32 bits a pixel, null when there is no n x n picture.
    QImage rgbThumb(const RVFoto &theFoto) const;

    int myCells;
    double myThreshold;
};

#pragma once

#include "rvvideoanalysis_export.h"
#include "videoanalysis/cedd/RVMaskResults.h"

#include <QImage>
#include <QVector>

/*
 * The colour and edge directivity descriptor of an image: 144 bins, 24 x texture class +
 * colour class, each quantised to 0 to 7, compared by a Tanimoto distance from 0 (equal) to
 * 100 (nothing in common). Copies share the bins until one is changed.
 */
class RVVIDEOANALYSIS_EXPORT RVCedd
{
public:
    static constexpr double T0 = 14.0;
    static constexpr double T1 = 0.68;
    static constexpr double T2 = 0.98;
    static constexpr double T3 = 0.98;
    static constexpr int ourBinCount = 144;

    /// The null descriptor.
    RVCedd();
    explicit RVCedd(const QImage &theImage);
    RVCedd(const RVCedd &theOther) = default;
    RVCedd &operator=(const RVCedd &theOther) = default;

    void extract(const QImage &theImage);
    qreal distance(const RVCedd &theOther) const;
    /// True when every bin is exactly 0 (a bin that is not a number is not).
    bool isNull() const;
    const QVector<double> &bins() const { return myData; }

    /// The even block size, at least 2, for a side of theLength split into about sqrt(theCount) blocks.
    int steps(int theLength, int theCount) const;
    /// The integer mean of a block of the grid, indexed [x][y].
    int mean(int theX, int theY, int theWidth, int theHeight, const QVector<QVector<int>> &theGrid) const;
    /// The edge masks of a block of the grey grid, divided by their maximum, which goes to
    /// theMaximum when given.
    RVMaskResults createMaskResults(int theX, int theY, int theWidth, int theHeight,
                                    const QVector<QVector<double>> &theGrey, double *theMaximum) const;

private:
    QVector<double> myData;
};

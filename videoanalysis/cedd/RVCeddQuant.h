#pragma once

#include "rvvideoanalysis_export.h"
#include "videoanalysis/cedd/RVCeddTables.h"

#include <QVector>

/*
 * Quantisation of the 144 normalised bins to 0 to 7; table k serves texture class k - 1.
 */
class RVVIDEOANALYSIS_EXPORT RVCeddQuant
{
public:
    static constexpr auto &myTable1 = RVCeddTables::QUANT_TABLE_1;
    static constexpr auto &myTable2 = RVCeddTables::QUANT_TABLE_2;
    static constexpr auto &myTable3 = RVCeddTables::QUANT_TABLE_3;
    static constexpr auto &myTable4 = RVCeddTables::QUANT_TABLE_3;
    static constexpr auto &myTable5 = RVCeddTables::QUANT_TABLE_5;
    static constexpr auto &myTable6 = RVCeddTables::QUANT_TABLE_5;

    /// The 144 quantised bins.
    QVector<double> Apply(QVector<double> &theBins) const;
    /// The index 0 to 7 whose table value is nearest to bin theIndex; ties go to the lower
    /// index, and a distance of 1 or more keeps 0.
    int maximumQuant(QVector<double> &theBins, int theIndex, const double *theTable) const;
};

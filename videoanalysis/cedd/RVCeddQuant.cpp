/*
 * Replaces each normalised bin by the index of the nearest entry in its texture class's table.
 */
#include "videoanalysis/cedd/RVCeddQuant.h"

#include <cmath>

QVector<double> RVCeddQuant::Apply(QVector<double> &theBins) const
{
    const double *tables[6] = {myTable1, myTable2, myTable3, myTable4, myTable5, myTable6};
    QVector<double> result(theBins.size(), 0.0);
    // Bin 53 belongs to class 2 and uses the third table.
    for (int i = 0; i < theBins.size(); ++i)
        result[i] = maximumQuant(theBins, i, tables[qMin(i / 24, 5)]);
    return result;
}

int RVCeddQuant::maximumQuant(QVector<double> &theBins, int theIndex, const double *theTable) const
{
    const double bin = theBins.at(theIndex);
    int best = 0;
    double nearest = 1.0;
    for (int k = 0; k < 8; ++k) {
        // Table entries are millionths: 0.05 in myTable1 is nearest to 0.0615, giving 2.
        const double distance = std::abs(bin - theTable[k] / 1000000.0);
        if (distance < nearest) {
            nearest = distance;
            best = k;
        }
    }
    return best;
}

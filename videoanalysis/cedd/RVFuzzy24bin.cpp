#include "videoanalysis/cedd/RVFuzzy24bin.h"

#include "videoanalysis/cedd/RVFuzzy10bin.h"

#include <algorithm>

const std::array<RVFuzzyRules, 4> RVFuzzy24bin::Fuzzy24BinRules = {
    RVFuzzyRules(Fuzzy24BinRulesDefinition[0]), RVFuzzyRules(Fuzzy24BinRulesDefinition[1]),
    RVFuzzyRules(Fuzzy24BinRulesDefinition[2]), RVFuzzyRules(Fuzzy24BinRulesDefinition[3])};

QVector<double> RVFuzzy24bin::applyFilter(double theSaturation, double theValue,
                                          const QVector<double> &theTenBins) const
{
    QVector<double> result(24, 0.0);
    double hues = 0;
    for (int i = 3; i < 10; ++i)
        hues += theTenBins.value(i);
    if (hues <= 0)
        return result;

    double saturation[2];
    double value[2];
    for (int i = 0; i < 2; ++i) {
        saturation[i] = RVFuzzy10bin::membership(theSaturation, SaturationMembershipValues[i]);
        value[i] = RVFuzzy10bin::membership(theValue, ValueMembershipValues[i]);
    }
    double weights[3] = {0, 0, 0};
    for (const RVFuzzyRules &rule : Fuzzy24BinRules) {
        const double s = saturation[rule.myInput1];
        const double v = value[rule.myInput2];
        if (s > 0 && v > 0)
            weights[rule.myOutput] += std::min(s, v);
    }
    for (int i = 0; i < 3; ++i)
        result[i] = theTenBins.value(i);
    for (int i = 3; i < 10; ++i) {
        for (int k = 0; k < 3; ++k)
            result[3 * (i - 2) + k] = theTenBins.value(i) * weights[k];
    }
    return result;
}

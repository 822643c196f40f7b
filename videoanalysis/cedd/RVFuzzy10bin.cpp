#include "videoanalysis/cedd/RVFuzzy10bin.h"

#include <algorithm>

namespace {

std::array<RVFuzzyRules, 48> rulesOf(const int (&theDefinition)[48][4])
{
    std::array<RVFuzzyRules, 48> rules;
    for (size_t i = 0; i < rules.size(); ++i)
        rules[i] = RVFuzzyRules(theDefinition[i]);
    return rules;
}

} // namespace

const std::array<RVFuzzyRules, 48> RVFuzzy10bin::myFuzzy10BinRules = rulesOf(myFuzzy10BinRulesDefinition);

double RVFuzzy10bin::membership(double theX, const double (&theTriangle)[4])
{
    const double t1 = theTriangle[0];
    const double t2 = theTriangle[1];
    const double t3 = theTriangle[2];
    const double t4 = theTriangle[3];
    // The ranges are disjoint, and an empty one (t1 = t2, t3 = t4) is never entered, so no
    // division by zero.
    if (theX >= t2 && theX <= t3)
        return 1.0;
    if (theX >= t1 && theX < t2)
        return (theX - t1) / (t2 - t1);
    if (theX > t3 && theX <= t4)
        return (theX - t3) / (t3 - t4) + 1.0;
    return 0.0;
}

QVector<double> RVFuzzy10bin::applyFilter(double theHue, double theSaturation, double theValue) const
{
    double hue[8];
    double saturation[2];
    double value[3];
    for (int i = 0; i < 8; ++i)
        hue[i] = membership(theHue, myHueMembershipValues[i]);
    for (int i = 0; i < 2; ++i)
        saturation[i] = membership(theSaturation, mySaturationMembershipValues[i]);
    for (int i = 0; i < 3; ++i)
        value[i] = membership(theValue, myValueMembershipValues[i]);

    QVector<double> result(10, 0.0);
    for (const RVFuzzyRules &rule : myFuzzy10BinRules) {
        const double h = hue[rule.myInput1];
        const double s = saturation[rule.myInput2];
        const double v = value[rule.myInput3];
        if (h > 0 && s > 0 && v > 0)
            result[rule.myOutput] += std::min({h, s, v});
    }
    return result;
}

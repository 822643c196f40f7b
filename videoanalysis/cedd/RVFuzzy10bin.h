#pragma once

#include "rvvideoanalysis_export.h"
#include "videoanalysis/cedd/RVCeddTables.h"
#include "videoanalysis/cedd/RVFuzzyRules.h"

#include <QVector>

#include <array>

/*
 * Ten colour classes of a hue, saturation and value: 0 bright, 1 middle and 2 dark
 * achromatic, 3 to 9 the hues. The activations live in each call, so threads may share one
 * object.
 */
class RVVIDEOANALYSIS_EXPORT RVFuzzy10bin
{
public:
    static constexpr auto &myHueMembershipValues = RVCeddTables::HUE_MEMBERSHIP_VALUES;
    static constexpr auto &mySaturationMembershipValues = RVCeddTables::SATURATION_MEMBERSHIP_VALUES;
    static constexpr auto &myValueMembershipValues = RVCeddTables::VALUE_MEMBERSHIP_VALUES;
    static constexpr auto &myFuzzy10BinRulesDefinition = RVCeddTables::FUZZY_10BIN_RULES_DEFINITION;
    static const std::array<RVFuzzyRules, 48> myFuzzy10BinRules;

    /// Hue 0 to 359 or -1 for grey; saturation and value 0 to 255.
    QVector<double> applyFilter(double theHue, double theSaturation, double theValue) const;

    /// The membership of theX in the triangle (t1, t2, t3, t4).
    static double membership(double theX, const double (&theTriangle)[4]);
};

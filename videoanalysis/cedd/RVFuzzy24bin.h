#pragma once

#include "rvvideoanalysis_export.h"
#include "videoanalysis/cedd/RVCeddTables.h"
#include "videoanalysis/cedd/RVFuzzyRules.h"

#include <QVector>

#include <array>

/*
 * Splits each hue class of the ten-bin step into three by saturation and value: 24 colour
 * classes. The activations live in each call.
 */
class RVVIDEOANALYSIS_EXPORT RVFuzzy24bin
{
public:
    static constexpr auto &SaturationMembershipValues = RVCeddTables::SATURATION_24BIN_MEMBERSHIP_VALUES;
    static constexpr auto &ValueMembershipValues = RVCeddTables::VALUE_24BIN_MEMBERSHIP_VALUES;
    static constexpr auto &Fuzzy24BinRulesDefinition = RVCeddTables::FUZZY_24BIN_RULES_DEFINITION;
    static const std::array<RVFuzzyRules, 4> Fuzzy24BinRules;

    /// Saturation and value 0 to 255, the ten values of the ten-bin step.
    QVector<double> applyFilter(double theSaturation, double theValue, const QVector<double> &theTenBins) const;
};

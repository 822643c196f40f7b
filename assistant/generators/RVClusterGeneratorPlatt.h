#pragma once

#include "assistant/generators/RVClusterGeneratorAbstract.h"

#include <QList>

/*
 * Platt's event detection: a new event begins where the logarithm of a pause is at least
 * the mean logarithm of the pauses in its window plus K, that is where a pause is at least
 * e^K times the geometric mean of the pauses around it.
 */
class RVASSISTANT_EXPORT RVClusterGeneratorPlatt : public RVClusterGeneratorAbstract
{
public:
    /// Pauses on either side of a pause that make its window.
    static constexpr int d_default = 200;
    /// ln 17.
    static const double K_default;

    RVClusterGeneratorPlatt() = default;

    /// theWanted is not used.
    RVClusterList *buildClusters(const RVFotoList &theFotos, int theWanted) override;
    /// One value per pause between neighbours, each at least 0 (a pause counts at least 1 s).
    QList<double> generateLogarithmicDistances(const RVFotoList &theFotos);
    RVClusterList *createClusters(const RVFotoList &theFotos, const QList<double> &theDistances);

private:
    int myWindow = d_default;
    double myK = K_default;
};

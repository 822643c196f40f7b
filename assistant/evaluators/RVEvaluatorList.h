#pragma once

#include "foto/model/RVFoto.h"
#include "rvassistant_export.h"

#include <QList>

class RVClusterItem;
class RVEvaluatorAbstract;

/// The evaluators of one step, summed in order; the list does not own them.
class RVASSISTANT_EXPORT RVEvaluatorList : public QList<RVEvaluatorAbstract *>
{
public:
    using QList<RVEvaluatorAbstract *>::QList;

    double evaluate(RVClusterItem *theItem, bool theWeighted) const;
    double evaluate(const RVFoto &theFoto, bool theWeighted) const;
};

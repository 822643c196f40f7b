#pragma once

#include "assistant/evaluators/RVEvaluatorList.h"
#include "core/jobs/RVBackgroundJob.h"
#include "rvassistant_export.h"

class RVCluster;

/*
 * Scores the items of one cluster: every item's static score first (the similarity
 * evaluator links the near-duplicates meanwhile), then every item's dynamic score, which
 * reads the static scores of its linked items. The cluster and the evaluators belong to
 * the creator and must outlive the job; no other job works on the cluster meanwhile.
 */
class RVASSISTANT_EXPORT RVBackgroundJobEvaluateSimilarities : public RVBackgroundJob
{
    Q_OBJECT

public:
    RVBackgroundJobEvaluateSimilarities(RVCluster *theCluster, const RVEvaluatorList &theEvaluators);

    RVResourceIDSet resources() const override;
    void calculateStaticScore();
    void calculateDynamicScore();
    /// Logs each item's file name end and its two scores.
    void dumpCluster() const;

protected:
    void doStuff() override;

private:
    RVCluster *myCluster;
    RVEvaluatorList myEvaluators;
};

#pragma once

#include "assistant/evaluators/RVEvaluatorList.h"
#include "core/jobs/RVBackgroundJob.h"
#include "foto/model/RVFotoList.h"
#include "rvassistant_export.h"

/*
 * Measures a small group of photos once, filling the score cache; a photo another job
 * has taken already is skipped. Pings add up to the group size unless cancelled. The
 * evaluators belong to the creator and must outlive the job.
 */
class RVASSISTANT_EXPORT RVBackgroundJobEvaluateFotos : public RVBackgroundJob
{
    Q_OBJECT

public:
    RVBackgroundJobEvaluateFotos(const RVFotoList &theFotos, const RVEvaluatorList &theEvaluators);

    int countPings() override;
    RVResourceIDSet resources() const override;

protected:
    void doStuff() override;

private:
    RVFotoList myFotos;
    RVEvaluatorList myEvaluators;
};

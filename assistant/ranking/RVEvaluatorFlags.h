#pragma once

#include <QtGlobal>

/// Which evaluators a ranking uses; the default 55 leaves colourfulness out.
enum RVEvaluatorFlags : qint32 {
    UseSimilarity = 1,
    UseSobel = 2,
    UseExposure = 4,
    UseColorfulness = 8,
    UseFace = 16,
    UseStars = 32,
    DefaultEvaluatorFlags = UseSimilarity | UseSobel | UseExposure | UseFace | UseStars
};

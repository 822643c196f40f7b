#pragma once

#include "core/jobs/RVBackgroundJob.h"
#include "rvxml_export.h"
#include "xml/svg/RVSVGComposition.h"

class QSvgRenderer;

/*
 * Builds the renderer of a composition from its own copy of it: for the renderer cache
 * in a worker of the job pool, or as a result for a caller that runs it at once.
 */
class RVXML_EXPORT RVSVGImageCacheLoadingJob : public RVBackgroundJob
{
    Q_OBJECT

public:
    enum LoadingOptions : qint32 {
        PUT_INTO_CACHE = 1,       ///< hand the renderer to the renderer cache
        MAKE_RESULT_AVAILABLE = 2 ///< keep the renderer as result() for the creator
    };

    RVSVGImageCacheLoadingJob(const RVSVGComposition &theComposition, RVBackgroundJobPriority thePriority,
                              LoadingOptions theOptions);

    RVSVGComposition composition() const { return myComposition; }
    /// The renderer built with MAKE_RESULT_AVAILABLE; the job never deletes it.
    QSvgRenderer *result() const { return myResult; }
    /// Forgets the result without deleting it.
    void removeResult() { myResult = nullptr; }

protected:
    void doStuff() override;

private:
    const RVSVGComposition myComposition;
    QSvgRenderer *myResult = nullptr;
    const LoadingOptions myOptions;
};

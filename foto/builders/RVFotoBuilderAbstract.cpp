/*
 * Derives counting and filtering from the virtual canHandle(), so a builder that overrides just
 * that keeps both in agreement.
 */
#include "foto/builders/RVFotoBuilderAbstract.h"

#include <algorithm>

RVFotoBuilderAbstract::~RVFotoBuilderAbstract() = default;

// Being virtual, this can be replaced, but an override should still agree with
// reduceListToHandleable(), which does not call it.
int RVFotoBuilderAbstract::countHandleableFotos(const RVFotoList &theFotos) const
{
    return int(std::count_if(theFotos.begin(), theFotos.end(),
                             [this](const RVFoto &theFoto) { return canHandleFoto(theFoto); }));
}

bool RVFotoBuilderAbstract::canHandleFoto(const RVFoto &theFoto) const
{
    return canHandle(theFoto.url());
}

RVFotoList RVFotoBuilderAbstract::reduceListToHandleable(const RVFotoList &theFotos) const
{
    RVFotoList handleable;
    for (const RVFoto &foto : theFotos)
        if (canHandleFoto(foto))
            handleable.append(foto);
    return handleable;
}

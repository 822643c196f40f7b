/*
 * Overrides clone() so that a copy keeps this class instead of becoming the parent variant.
 */
#include "foto/sources/RVExternalFotoImplDataPicasaLocal.h"

RVExternalFotoImplDataPicasaLocal::~RVExternalFotoImplDataPicasaLocal() = default;

RVExternalFotoImplData *RVExternalFotoImplDataPicasaLocal::clone() const
{
    return new RVExternalFotoImplDataPicasaLocal(*this);
}

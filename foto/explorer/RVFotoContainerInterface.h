#pragma once

#include "rvfoto_export.h"

class RVFoto;

/*
 * What the host tells the explorer about its product: which photos it already uses. The host
 * owns the object and keeps it alive as long as the explorer it was handed to.
 */
class RVFOTO_EXPORT RVFotoContainerInterface
{
public:
    virtual ~RVFotoContainerInterface();

    /// True when the host's product already uses theFoto.
    virtual bool isFotoUsedInProduct(const RVFoto &theFoto) = 0;
};

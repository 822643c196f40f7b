#pragma once

#include "foto/sources/RVFotoSourceNodeAbstract.h"

/// No place: invalid, without URL or photos.
class RVFOTO_EXPORT RVFotoSourceNodeNull : public RVFotoSourceNodeAbstract
{
public:
    RVFotoList fotos() const override;
    bool isValid() const override;
    QUrl url() const override;
    RVFotoSourceNodeAbstract *clone() const override;
};

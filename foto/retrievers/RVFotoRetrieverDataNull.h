#pragma once

#include "foto/retrievers/RVFotoRetrieverData.h"
#include "rvfoto_export.h"

/// No pixels and no file.
class RVFOTO_EXPORT RVFotoRetrieverDataNull : public RVFotoRetrieverData
{
public:
    ~RVFotoRetrieverDataNull() override;

    RVDrawable drawable(const QSize &theSize) override;
    QByteArray file(const RVMediaFormat &theFormat) override;
    RVFoto foto() const override;
};

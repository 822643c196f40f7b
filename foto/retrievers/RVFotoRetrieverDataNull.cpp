#include "foto/retrievers/RVFotoRetrieverDataNull.h"

#include "foto/model/RVFoto.h"

RVFotoRetrieverDataNull::~RVFotoRetrieverDataNull() = default;

RVDrawable RVFotoRetrieverDataNull::drawable(const QSize &)
{
    return RVDrawable();
}

QByteArray RVFotoRetrieverDataNull::file(const RVMediaFormat &)
{
    return QByteArray();
}

RVFoto RVFotoRetrieverDataNull::foto() const
{
    return RVFoto();
}

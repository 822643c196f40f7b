#pragma once

#include "imageloader/drawables/RVDrawable.h"
#include "imageloader/formats/RVMediaFormat.h"
#include "rvfoto_export.h"

#include <QByteArray>
#include <QSize>

class RVFoto;
class RVMediaDescriptor;
class RVMediaLoader;
class RVNativeMetaDataExiv2;

/*
 * The pixel source of one fetch: asked once or a few times by one thread, then deleted.
 * The order of the virtual operations is part of the interface.
 */
class RVFOTO_EXPORT RVFotoRetrieverData
{
public:
    virtual ~RVFotoRetrieverData();

    /// Null when there are no pixels.
    virtual RVDrawable drawable(const QSize &theSize) = 0;
    /// The photo's file in theFormat; empty bytes when it cannot be had.
    virtual QByteArray file(const RVMediaFormat &theFormat) = 0;
    virtual RVFoto foto() const = 0;

    const RVMediaLoader *imageLoader() const;
    RVDrawable loadDrawable(const RVMediaDescriptor &theDescriptor, const QSize &theSize) const;
    /// A new object, owned by the caller: the photo's metadata on empty blocks.
    RVNativeMetaDataExiv2 *createNativeMetaData() const;
    /// The full-size pixels encoded in theFormat with the photo's metadata, orientation 1:
    /// the pixels are upright. Empty bytes on failure.
    QByteArray convertThisFileToFormat(const RVMediaFormat &theFormat);
};

#pragma once

#include "foto/metadata/RVNativeMetaDataExiv2.h"
#include "rvfoto_export.h"

#include <QSize>

class RVDrawable;
class RVFotoMetaData;
class RVFotoRetrieverData;
class RVFotoRetrieverMetaData;

/*
 * Fetches and stores one photo's pixels, file and metadata; each kind of photo key makes
 * its own. A fetch makes a fresh source object that the caller owns and deletes. The order
 * of the virtual operations is part of the interface.
 */
class RVFOTO_EXPORT RVFotoRetrieverInterface
{
public:
    virtual ~RVFotoRetrieverInterface();

    virtual RVFotoRetrieverInterface *clone() const = 0;
    virtual RVFotoRetrieverData *retrieve(const QSize &theSize) = 0;
    virtual RVFotoRetrieverMetaData *retrieveMetaData() = 0;
    virtual bool operator==(const RVFotoRetrieverInterface &theOther) const = 0;
    virtual uint hash() const = 0;
    virtual void storeDrawable(const RVDrawable &theDrawable) = 0;
    virtual void storeMetaData(RVFotoMetaData *theMetaData) = 0;

    /// The value's fields on empty blocks, for writing into new pixels.
    RVNativeMetaDataExiv2 toNativeExiv2MetaData(RVFotoMetaData *theMetaData) const;
};

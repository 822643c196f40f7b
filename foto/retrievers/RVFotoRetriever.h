#pragma once

#include "rvfoto_export.h"

#include <QSharedDataPointer>
#include <QSize>

class RVDrawable;
class RVFotoMetaData;
class RVFotoRetrieverData;
class RVFotoRetrieverImpl;
class RVFotoRetrieverInterface;
class RVFotoRetrieverMetaData;

/*
 * The handle through which a photo's pixels, file and metadata are fetched and stored.
 * Copy-on-write: every fetch and store first makes the handle's interface its own, so a
 * handle copied into a worker thread never shares an interface object with another.
 * Failures of the stores are only logged.
 */
class RVFOTO_EXPORT RVFotoRetriever
{
public:
    /// Takes ownership of theInterface; null stands for no photo.
    explicit RVFotoRetriever(RVFotoRetrieverInterface *theInterface);
    RVFotoRetriever(const RVFotoRetriever &theOther);
    RVFotoRetriever &operator=(const RVFotoRetriever &theOther);
    virtual ~RVFotoRetriever();

    /// A new pixel source, owned by the caller.
    RVFotoRetrieverData *retrieve(const QSize &theSize);
    /// A new metadata source, owned by the caller.
    RVFotoRetrieverMetaData *retrieveMetaData();
    void storeDrawable(const RVDrawable &theDrawable);
    void storeMetaData(RVFotoMetaData *theMetaData);
    uint hash() const;
    /// Sharing one data, or equal interfaces.
    bool operator==(const RVFotoRetriever &theOther) const;

private:
    QSharedDataPointer<RVFotoRetrieverImpl> d;
};

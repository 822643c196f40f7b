#pragma once

#include "rvfoto_export.h"

#include <QSharedData>

class RVNativeMetaData;

/// The shared data of a photo's metadata value: one owned native object, never null.
class RVFOTO_EXPORT RVFotoMetaDataImpl : public QSharedData
{
public:
    /// Holds a clone of theNative.
    explicit RVFotoMetaDataImpl(const RVNativeMetaData &theNative);
    RVFotoMetaDataImpl(const RVFotoMetaDataImpl &theOther);
    RVFotoMetaDataImpl &operator=(const RVFotoMetaDataImpl &theOther);
    virtual ~RVFotoMetaDataImpl();

    /// The same native object, or native objects that compare equal.
    virtual bool operator==(const RVFotoMetaDataImpl &theOther) const;

    RVNativeMetaData &native() { return *myNative; }
    const RVNativeMetaData &native() const { return *myNative; }

private:
    RVNativeMetaData *myNative;
};

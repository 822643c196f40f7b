#pragma once

#include "foto/model/RVFotoImpl.h"
#include "rvfoto_export.h"

#include <QExplicitlySharedDataPointer>

/// One photo of the registry: the impl its handles share and the number of live handles.
class RVFOTO_EXPORT RVFotoRegistryItem
{
public:
    explicit RVFotoRegistryItem(const QExplicitlySharedDataPointer<RVFotoImpl> &theImpl);
    virtual ~RVFotoRegistryItem();

    const QExplicitlySharedDataPointer<RVFotoImpl> &impl() const { return myImpl; }
    qint32 countReferences() const { return myCount; }
    void increaseReferences() { ++myCount; }
    void decreaseReferences() { --myCount; }

private:
    const QExplicitlySharedDataPointer<RVFotoImpl> myImpl;
    qint32 myCount;
};

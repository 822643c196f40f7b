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

    const QExplicitlySharedDataPointer<RVFotoImpl> &impl() const { return d; }
    qint32 countReferences() const { return myCount; }
    void increaseReferences() { ++myCount; }
    void decreaseReferences() { --myCount; }

private:
    // Explicitly shared: the handles of the photo hold this very impl (see RVFoto).
    const QExplicitlySharedDataPointer<RVFotoImpl> d;
    qint32 myCount;
};

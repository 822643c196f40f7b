#pragma once

#include "rvfoto_export.h"

#include <QSharedData>

class RVFotoRetrieverInterface;

/// The shared data of a retriever handle: one owned interface; a copy holds a clone.
class RVFOTO_EXPORT RVFotoRetrieverImpl : public QSharedData
{
public:
    /// Takes ownership of theInterface (never null).
    explicit RVFotoRetrieverImpl(RVFotoRetrieverInterface *theInterface);
    RVFotoRetrieverImpl(const RVFotoRetrieverImpl &theOther);
    RVFotoRetrieverImpl &operator=(const RVFotoRetrieverImpl &) = delete;
    virtual ~RVFotoRetrieverImpl();

    virtual bool operator==(const RVFotoRetrieverImpl &theOther) const;

    RVFotoRetrieverInterface &interface() { return *myInterface; }
    const RVFotoRetrieverInterface &interface() const { return *myInterface; }

private:
    RVFotoRetrieverInterface *myInterface;
};

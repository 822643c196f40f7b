#pragma once

#include "foto/sources/RVExternalFotoImplData.h"

#include <QSharedData>

#include <memory>

/// The shared data of a record: the one data object it owns.
class RVExternalFotoImpl : public QSharedData
{
public:
    explicit RVExternalFotoImpl(RVExternalFotoImplData *theData);
    RVExternalFotoImpl(const RVExternalFotoImpl &theOther);
    virtual ~RVExternalFotoImpl();

    const RVExternalFotoImplData &data() const { return *myData; }

private:
    const std::unique_ptr<RVExternalFotoImplData> myData;
};

#pragma once

#include "guiwidgets/parameters/RVParameterDescriptionImpl.h"

#include <QSharedData>

#include <memory>

/*
 * The shared data of a parameter handle: one owned body. A detach copies the body through
 * its virtual clone(), so a number body stays a number body.
 */
class RVParameterDescriptionAbstractData : public QSharedData
{
public:
    /// Takes ownership of theBody.
    explicit RVParameterDescriptionAbstractData(RVParameterDescriptionImpl *theBody);
    /// Stores a clone of theBody.
    explicit RVParameterDescriptionAbstractData(const RVParameterDescriptionImpl &theBody);
    RVParameterDescriptionAbstractData(const RVParameterDescriptionAbstractData &theOther);
    ~RVParameterDescriptionAbstractData();

    RVParameterDescriptionAbstractData &operator=(const RVParameterDescriptionAbstractData &) = delete;

    RVParameterDescriptionImpl *parameterData() const;

private:
    const std::unique_ptr<RVParameterDescriptionImpl> myBody;
};

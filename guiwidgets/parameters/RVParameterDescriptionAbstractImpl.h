#pragma once

#include "guiwidgets/parameters/RVParameterDescriptionImpl.h"

#include <QSharedData>

#include <memory>

/*
 * The shared data of a parameter handle: one owned body. A detach copies the body through
 * its virtual clone(), so a number body stays a number body.
 */
class RVParameterDescriptionAbstractImpl : public QSharedData
{
public:
    /// Takes ownership of theBody.
    explicit RVParameterDescriptionAbstractImpl(RVParameterDescriptionImpl *theBody);
    /// Stores a clone of theBody.
    explicit RVParameterDescriptionAbstractImpl(const RVParameterDescriptionImpl &theBody);
    RVParameterDescriptionAbstractImpl(const RVParameterDescriptionAbstractImpl &theOther);
    ~RVParameterDescriptionAbstractImpl();

    RVParameterDescriptionAbstractImpl &operator=(const RVParameterDescriptionAbstractImpl &) = delete;

    RVParameterDescriptionImpl *parameterData() const;

private:
    const std::unique_ptr<RVParameterDescriptionImpl> myBody;
};

#pragma once

#include "guiwidgets/parameters/RVParameterDescriptionContainer.h"
#include "rvimageprocessing_export.h"

/*
 * The transparency of a photo area, held in a parameter container of type
 * "RVAlphaChannelConfig": "AlphaValue" (opacity 0..1, shown as 0..100 %) and the hidden
 * "ValidFlag". A plain value.
 */
class RVIMAGEPROCESSING_EXPORT RVAlphaChannelConfig
{
public:
    /// Opaque and valid.
    RVAlphaChannelConfig();
    /// theTransparency on 0..255, valid.
    explicit RVAlphaChannelConfig(int theTransparency);
    /// Holds a copy of theContainer.
    explicit RVAlphaChannelConfig(const RVParameterDescriptionContainer &theContainer);

    RVParameterDescriptionContainer parameters() const;

    /// "AlphaValue".
    double normalized() const;
    /// Also marks the setting valid.
    void setNormalized(double theValue);
    /// normalized() on 0..255.
    double transparency() const;
    void setTransparency(int theTransparency);
    bool isValid() const;
    void setValid(bool theValidFlag);

private:
    void createParameters();

    RVParameterDescriptionContainer myParameters;
};

#pragma once

#include "guiwidgets/parameters/RVParameterDescriptionAbstract.h"

/*
 * A number parameter: a value range and a scale of its own for the user. With value range
 * 0..1000 and user-visible range 0..100 the value 555 shows as 56, and 55 entered by the
 * user is stored as 550. Neither direction clamps. Without a user-visible range (or with
 * equal bounds) the UI value is the value. An integer parameter's UI values are whole
 * numbers, a half going away from zero. The editor is a slider with a spin box.
 */
class RVGUIWIDGETS_EXPORT RVParameterDescriptionNumber : public RVParameterDescriptionAbstract
{
public:
    RVParameterDescriptionNumber();
    RVParameterDescriptionNumber(const RVParameterDescriptionNumber &theOther);
    RVParameterDescriptionNumber &operator=(const RVParameterDescriptionNumber &theOther);
    ~RVParameterDescriptionNumber() override;

    RVParameterDescriptionAbstract *clone() const override;

    /// The value range; at first the smallest positive double to the largest double.
    QVariant min() const;
    QVariant max() const;
    /// The user-visible bounds once they were set, otherwise min() and max().
    QVariant minUserVisibleValue() const;
    QVariant maxUserVisibleValue() const;
    /// Stores both bounds as given, without checking their order or type.
    void setRange(const QVariant &theMinimum, const QVariant &theMaximum);
    /// Stores both user-visible bounds; there is no way back to having none.
    void setUserVisibleRange(const QVariant &theMinimum, const QVariant &theMaximum);
};

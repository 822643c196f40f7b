#pragma once

#include "guiwidgets/parameters/RVParameterDescriptionImpl.h"

class RVHorizontalSlider;

/// The body of a number parameter: the common fields, the value range and the user-visible range.
class RVGUIWIDGETS_EXPORT RVParameterDescriptionNumberImpl : public RVParameterDescriptionImpl
{
public:
    RVParameterDescriptionNumberImpl();
    ~RVParameterDescriptionNumberImpl() override;

    RVParameterDescriptionImpl *clone() const override;
    void setUIValue(const QVariant &theValue) override;
    QVariant uiValue() const override;
    QVariant defaultUIValue() const override;
    /// A slider with spin box over the user-visible range, in a frame titled with the visible name.
    RVParameterDescriptionWidgetItem *inputWidget() const override;
    bool equals(const RVParameterDescriptionImpl *theOther) const override;

    QVariant minUserVisibleValue() const;
    QVariant maxUserVisibleValue() const;

    QVariant myMinimum;
    QVariant myMaximum;
    QVariant myMinimumUserVisibleValue;
    QVariant myMaximumUserVisibleValue;

private:
    /// Whether the user-visible range was set and both ranges have distinct bounds.
    bool hasScale() const;
    QVariant valueToUIValue(const QVariant &theValue) const;
    /// theNumber converted to the parameter's type; integer types round half away from zero
    /// and saturate.
    QVariant toParameterType(double theNumber) const;
    RVHorizontalSlider *createSlider(QWidget *theParent) const;
};

/*
 * Converts a number between its value range and the scale shown to the user, and builds the slider
 * for it. setUIValue() maps into the value range, while uiValue() and defaultUIValue() map out of
 * it through valueToUIValue(). Both directions ask hasScale() first and finish in
 * toParameterType(). The UI value is not stored but computed at each call, so changed ranges take
 * effect at once.
 */
#include "guiwidgets/parameters/RVParameterDescriptionNumberImpl.h"

#include "core/geometry/RVMath.h"
#include "guiwidgets/log/RVGUIWidgetsLog.h"
#include "guiwidgets/parameters/RVHorizontalSlider.h"
#include "guiwidgets/parameters/RVParameterDescriptionWidgetItem.h"

#include <QDebug>
#include <QGroupBox>
#include <QLayout>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {

// Decides which types are rounded by toParameterType(); those not listed, such as double, float
// and bool, keep the fraction until QVariant converts them.
bool isIntegerType(int theType)
{
    switch (theType) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

/// (theValue - theFrom0) / (theFrom1 - theFrom0) * (theTo1 - theTo0) + theTo0.
double mapLinear(double theValue, double theFrom0, double theFrom1, double theTo0, double theTo1)
{
    return (theValue - theFrom0) / (theFrom1 - theFrom0) * (theTo1 - theTo0) + theTo0;
}

} // namespace

// The user-visible bounds start equal to the value range but stay unused until
// myUserVisibleRangeSet is true.
RVParameterDescriptionNumberImpl::RVParameterDescriptionNumberImpl()
    : myMinimum(std::numeric_limits<double>::min())
    , myMaximum(std::numeric_limits<double>::max())
    , myMinimumUserVisibleValue(std::numeric_limits<double>::min())
    , myMaximumUserVisibleValue(std::numeric_limits<double>::max())
{
}

RVParameterDescriptionNumberImpl::~RVParameterDescriptionNumberImpl() = default;

RVParameterDescriptionImpl *RVParameterDescriptionNumberImpl::clone() const
{
    // Bodies cannot be copied by constructor, so the fields go over one by one; a new field needs
    // a line here and in equals().
    auto *body = new RVParameterDescriptionNumberImpl;
    body->copyContent(*this);
    body->myMinimum = myMinimum;
    body->myMaximum = myMaximum;
    body->myMinimumUserVisibleValue = myMinimumUserVisibleValue;
    body->myMaximumUserVisibleValue = myMaximumUserVisibleValue;
    return body;
}

void RVParameterDescriptionNumberImpl::setUIValue(const QVariant &theValue)
{
    // canConvert() judges the type, not the content. A value of a type without a number form is
    // stored unmapped.
    if (!hasScale() || !theValue.canConvert(QMetaType::Double)) {
        myValue = theValue;
        return;
    }
    // With value range 10..20 and user-visible range 0..100, 35 gives 35 / 100 * 10 + 10 = 13.5.
    // An integer parameter stores 14, which then shows as 40, so a round trip need not return the
    // number entered.
    const double value = mapLinear(theValue.toDouble(), myMinimumUserVisibleValue.toDouble(),
                                   myMaximumUserVisibleValue.toDouble(), myMinimum.toDouble(), myMaximum.toDouble());
    // Extreme bounds can overflow: the width of a range from the lowest to the largest double is
    // infinite. The value is then stored unmapped.
    myValue = std::isfinite(value) ? toParameterType(value) : theValue;
}

QVariant RVParameterDescriptionNumberImpl::uiValue() const
{
    return valueToUIValue(myValue);
}

QVariant RVParameterDescriptionNumberImpl::defaultUIValue() const
{
    return valueToUIValue(myDefaultValue);
}

RVParameterDescriptionWidgetItem *RVParameterDescriptionNumberImpl::inputWidget() const
{
    qCDebug(rvGuiWidgetsLog).nospace() << "Creating input widget for : " << myParameterName;
    auto *item = new RVParameterDescriptionWidgetItem;
    QGroupBox *box = createGroupBox(item);
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->setSpacing(1);
    boxLayout->setContentsMargins(3, 3, 3, 3);
    RVHorizontalSlider *slider = createSlider(box);
    boxLayout->addWidget(slider, 0, Qt::AlignTop);
    // The slider runs on the user's scale, so a value read through the map belongs into
    // setUIValue(), not into myValue.
    item->insertParameterToPropertyMap(myParameterName, {slider, QStringLiteral("value")});
    // Connected once the slider has its range and value, so building the editor sends no
    // changed().
    QObject::connect(slider, &QAbstractSlider::valueChanged, item, &RVParameterDescriptionWidgetItem::changed);
    item->layout()->addWidget(box);
    return item;
}

bool RVParameterDescriptionNumberImpl::equals(const RVParameterDescriptionImpl *theOther) const
{
    // isEqual() has already compared the classes; the cast guards direct calls, where another
    // class or a null pointer ends in the warning.
    const auto *other = dynamic_cast<const RVParameterDescriptionNumberImpl *>(theOther);
    if (!other) {
        qCWarning(rvGuiWidgetsLog,
                  "RVParameterDescriptionNumberImpl::Comparing RVParameterDescriptions of different types ?");
        return false;
    }
    return myMinimum == other->myMinimum && myMaximum == other->myMaximum &&
        myMinimumUserVisibleValue == other->myMinimumUserVisibleValue &&
        myMaximumUserVisibleValue == other->myMaximumUserVisibleValue;
}

QVariant RVParameterDescriptionNumberImpl::minUserVisibleValue() const
{
    return myUserVisibleRangeSet ? myMinimumUserVisibleValue : myMinimum;
}

QVariant RVParameterDescriptionNumberImpl::maxUserVisibleValue() const
{
    return myUserVisibleRangeSet ? myMaximumUserVisibleValue : myMaximum;
}

// Reversed bounds count as a scale and turn the direction round: with value range 0..100 and
// user-visible range 100..0, 30 shows as 70.
bool RVParameterDescriptionNumberImpl::hasScale() const
{
    // Equal bounds would divide by zero; such a parameter is shown on its own scale.
    return myUserVisibleRangeSet && myMaximum.toDouble() - myMinimum.toDouble() != 0.0 &&
        myMaximumUserVisibleValue.toDouble() - myMinimumUserVisibleValue.toDouble() != 0.0;
}

QVariant RVParameterDescriptionNumberImpl::valueToUIValue(const QVariant &theValue) const
{
    if (!hasScale() || !theValue.canConvert(QMetaType::Double))
        return theValue;
    // The mapping of setUIValue() with the two ranges swapped: 250 in 0..1000 with user-visible
    // range -50..50 gives 0.25 * 100 - 50 = -25.
    const double uiValue = mapLinear(theValue.toDouble(), myMinimum.toDouble(), myMaximum.toDouble(),
                                     myMinimumUserVisibleValue.toDouble(), myMaximumUserVisibleValue.toDouble());
    return std::isfinite(uiValue) ? toParameterType(uiValue) : theValue;
}

QVariant RVParameterDescriptionNumberImpl::toParameterType(double theNumber) const
{
    // Qt's own conversion rounds -0.5 to 0 and is undefined outside the int range.
    QVariant result = isIntegerType(type()) ? QVariant(RVMath::roundToInt(theNumber)) : QVariant(theNumber);
    // The rounded number is an int at first; this brings it to the exact type of the default, so a
    // Short parameter keeps a Short value.
    result.convert(type());
    return result;
}

RVHorizontalSlider *RVParameterDescriptionNumberImpl::createSlider(QWidget *theParent) const
{
    auto *slider = new RVHorizontalSlider(theParent);
    slider->setObjectName(myParameterName + QStringLiteral("Slider"));
    // The slider knows whole numbers only: a user-visible range of 0..1 leaves just the positions
    // 0 and 1, even for a double.
    slider->setMinimum(RVMath::roundToInt(minUserVisibleValue().toDouble()));
    slider->setMaximum(RVMath::roundToInt(maxUserVisibleValue().toDouble()));
    slider->setSingleStep(1);
    // Must follow the bounds, since a slider clamps its value to the range in force. A value
    // outside them shows at the nearer bound, while myValue keeps it.
    slider->setValue(RVMath::roundToInt(uiValue().toDouble()));
    // Without tracking, a drag sends valueChanged() once on release instead of at every step.
    slider->setTracking(false);
    slider->setUnit(myUIUnit);
    return slider;
}

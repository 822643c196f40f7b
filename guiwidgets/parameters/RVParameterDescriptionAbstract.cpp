/*
 * Gives access to the data of a parameter, which sits in an RVParameterDescriptionImpl behind a
 * shared holder. Copies share the holder; const methods read through it without ending the
 * sharing, while the others detach first, so a write does not go into a holder that another
 * description still uses. Names, stored values, the unit and the flags are read and written
 * directly as fields of the body. User interface values, XML, the input widget, the type and the
 * comparison are left to the body's own methods.
 */
#include "guiwidgets/parameters/RVParameterDescriptionAbstract.h"

#include "guiwidgets/parameters/RVParameterDescriptionAbstractImpl.h"

#include <QDebug>
#include <QDebugStateSaver>

RVParameterDescriptionAbstract::RVParameterDescriptionAbstract(RVParameterDescriptionImpl *theBody)
    : d(new RVParameterDescriptionAbstractImpl(theBody))
{
}

// Copies only the shared pointer; the holder itself is duplicated when one of the descriptions
// first calls the non-const body().
RVParameterDescriptionAbstract::RVParameterDescriptionAbstract(const RVParameterDescriptionAbstract &theOther) =
    default;

RVParameterDescriptionAbstract &
RVParameterDescriptionAbstract::operator=(const RVParameterDescriptionAbstract &theOther) = default;

RVParameterDescriptionAbstract::~RVParameterDescriptionAbstract() = default;

bool RVParameterDescriptionAbstract::operator==(const RVParameterDescriptionAbstract &theOther) const
{
    // A fresh copy is equal by its holder alone. Once either one has been detached, the holders
    // differ and isEqual() compares the contents.
    return d == theOther.d || body()->isEqual(*theOther.body());
}

bool RVParameterDescriptionAbstract::operator!=(const RVParameterDescriptionAbstract &theOther) const
{
    return !(*this == theOther);
}

// Unlike setValue(), which stores the value as given, this lets the body decide what becomes of
// it.
void RVParameterDescriptionAbstract::setUIValue(const QVariant &theValue)
{
    body()->setUIValue(theValue);
}

QVariant RVParameterDescriptionAbstract::uiValue() const
{
    return body()->uiValue();
}

// Not const, so even this read uses the detaching body() and gives a shared description its own
// holder.
QVariant RVParameterDescriptionAbstract::defaultUIValue()
{
    return body()->defaultUIValue();
}

void RVParameterDescriptionAbstract::toXml(QDomElement &theElement) const
{
    body()->toXml(theElement);
}

void RVParameterDescriptionAbstract::setXML(const QDomElement &theElement)
{
    body()->setXML(theElement);
}

RVParameterDescriptionWidgetItem *RVParameterDescriptionAbstract::inputWidget() const
{
    return body()->inputWidget();
}

QString RVParameterDescriptionAbstract::parameterName() const
{
    return body()->myParameterName;
}

void RVParameterDescriptionAbstract::setParameterName(const QString &theName)
{
    body()->myParameterName = theName;
}

QString RVParameterDescriptionAbstract::visibleName() const
{
    return body()->myVisibleName;
}

void RVParameterDescriptionAbstract::setVisibleName(const QString &theName)
{
    body()->myVisibleName = theName;
}

QVariant RVParameterDescriptionAbstract::value() const
{
    return body()->myValue;
}

// Detaches even when theValue equals the stored one; there is no comparison and no notification.
void RVParameterDescriptionAbstract::setValue(const QVariant &theValue)
{
    body()->myValue = theValue;
}

// Detaches a shared description as defaultUIValue() does, although it only reads.
QVariant RVParameterDescriptionAbstract::defaultValue()
{
    return body()->myDefaultValue;
}

void RVParameterDescriptionAbstract::setDefaultValue(const QVariant &theValue)
{
    body()->myDefaultValue = theValue;
}

QString RVParameterDescriptionAbstract::uiUnit() const
{
    return body()->myUIUnit;
}

void RVParameterDescriptionAbstract::setUIUnit(const QString &theUnit)
{
    body()->myUIUnit = theUnit;
}

int RVParameterDescriptionAbstract::type() const
{
    return body()->type();
}

bool RVParameterDescriptionAbstract::isEnabled() const
{
    return body()->myIsEnabled;
}

// Stores the flag only; nothing here tells an input widget made earlier.
void RVParameterDescriptionAbstract::setEnabled(bool theEnabledFlag)
{
    body()->myIsEnabled = theEnabledFlag;
}

bool RVParameterDescriptionAbstract::isCheckable() const
{
    return body()->myIsCheckable;
}

void RVParameterDescriptionAbstract::setCheckable(bool theCheckableFlag)
{
    body()->myIsCheckable = theCheckableFlag;
}

bool RVParameterDescriptionAbstract::visibleInUI() const
{
    return body()->myIsVisibleInUI;
}

void RVParameterDescriptionAbstract::setUIVisiblity(bool theVisibleFlag)
{
    body()->myIsVisibleInUI = theVisibleFlag;
}

const RVParameterDescriptionImpl *RVParameterDescriptionAbstract::body() const
{
    return d->parameterData();
}

// Use the pointer at once and do not keep it: after a later copy of this description, writing
// through it would change both.
RVParameterDescriptionImpl *RVParameterDescriptionAbstract::body()
{
    // The non-const access of QSharedDataPointer detaches.
    return d->parameterData();
}

QDebug operator<<(QDebug theDebug, const RVParameterDescriptionAbstract &theParameter)
{
    // Copies of a QDebug share their stream, so without the saver nospace() would stay in force
    // for the caller's further output.
    const QDebugStateSaver saver(theDebug);
    theDebug.nospace() << "Name : " << theParameter.parameterName() << "\n"
                       << "Type : " << theParameter.type() << "\n"
                       << "Value : " << theParameter.value() << "\n";
    return theDebug;
}

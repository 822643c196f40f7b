#pragma once

#include "rvguiwidgets_export.h"

#include <QSharedDataPointer>
#include <QString>
#include <QVariant>

class QDebug;
class QDomElement;
class RVParameterDescriptionAbstractImpl;
class RVParameterDescriptionImpl;
class RVParameterDescriptionWidgetItem;

/*
 * One named, typed setting: a copy-on-write handle on a body that carries the value, its
 * default, the visible name, a unit and the flags of its editor. Copies share the body
 * until one of them changes; every non-const operation detaches first, so handles that
 * share a body may live in different threads.
 *
 * The type of a parameter is the type of its default value. It selects the XML form:
 * a QSize or QSizeF is a child element named by the parameter with integer "width" and
 * "height", a colour an attribute "#rrggbb" without alpha, any other type an attribute
 * with the value's text form. Only the value is stored; names, default, flags and ranges
 * come from the code that declares the parameter.
 */
class RVGUIWIDGETS_EXPORT RVParameterDescriptionAbstract
{
public:
    virtual ~RVParameterDescriptionAbstract();

    /// A new handle of the same class sharing the body; the caller owns it.
    virtual RVParameterDescriptionAbstract *clone() const = 0;
    /// Same body, or bodies of the same class with equal fields.
    virtual bool operator==(const RVParameterDescriptionAbstract &theOther) const;
    virtual bool operator!=(const RVParameterDescriptionAbstract &theOther) const;
    /// The value as the editor shows it; number parameters map it onto their scale.
    virtual void setUIValue(const QVariant &theValue);
    virtual QVariant uiValue() const;
    virtual QVariant defaultUIValue();
    virtual void toXml(QDomElement &theElement) const;
    /// Reads the value; whatever is missing or does not convert leaves it as it is.
    virtual void setXML(const QDomElement &theElement);
    /// A new editor without parent; the caller owns it.
    virtual RVParameterDescriptionWidgetItem *inputWidget() const;

    QString parameterName() const;
    void setParameterName(const QString &theName);
    QString visibleName() const;
    void setVisibleName(const QString &theName);
    QVariant value() const;
    /// Stores theValue as it is: no conversion, no range check.
    void setValue(const QVariant &theValue);
    /// Non-const: detaches like a setter.
    QVariant defaultValue();
    /// Decides the type of the parameter.
    void setDefaultValue(const QVariant &theValue);
    QString uiUnit() const;
    void setUIUnit(const QString &theUnit);
    /// The user type of the default value; invalid while no default is set.
    int type() const;
    bool isEnabled() const;
    void setEnabled(bool theEnabledFlag);
    bool isCheckable() const;
    void setCheckable(bool theCheckableFlag);
    bool visibleInUI() const;
    void setUIVisiblity(bool theVisibleFlag);

protected:
    /// Takes ownership of theBody.
    explicit RVParameterDescriptionAbstract(RVParameterDescriptionImpl *theBody);
    RVParameterDescriptionAbstract(const RVParameterDescriptionAbstract &theOther);
    /// Only between handles of one class, so a handle never holds a body of another.
    RVParameterDescriptionAbstract &operator=(const RVParameterDescriptionAbstract &theOther);

    const RVParameterDescriptionImpl *body() const;
    /// The body after detaching.
    RVParameterDescriptionImpl *body();

private:
    QSharedDataPointer<RVParameterDescriptionAbstractImpl> d;
};

/// "Name : ", "Type : " and "Value : ", one line each.
RVGUIWIDGETS_EXPORT QDebug operator<<(QDebug theDebug, const RVParameterDescriptionAbstract &theParameter);

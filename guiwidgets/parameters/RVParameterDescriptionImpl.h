#pragma once

#include "rvguiwidgets_export.h"

#include <QString>
#include <QVariant>

class QDomElement;
class QGroupBox;
class QWidget;
class RVParameterDescriptionWidgetItem;

/*
 * The body of a generic parameter: the value, its default, the names and the flags that
 * steer the generated editor. The type of the parameter is the type of its default value;
 * it selects the XML form and the editor. Bodies are copied only through clone(), so a
 * copy keeps its class.
 */
class RVGUIWIDGETS_EXPORT RVParameterDescriptionImpl
{
public:
    RVParameterDescriptionImpl();
    virtual ~RVParameterDescriptionImpl();

    virtual RVParameterDescriptionImpl *clone() const;
    virtual void setUIValue(const QVariant &theValue);
    virtual QVariant uiValue() const;
    virtual QVariant defaultUIValue() const;
    /// A new parentless editor chosen by the type: a check box, a colour edit, a colour
    /// list or an empty item.
    virtual RVParameterDescriptionWidgetItem *inputWidget() const;
    virtual void toXml(QDomElement &theElement) const;
    virtual void setXML(const QDomElement &theElement);
    /// What a derived body adds to the common comparison; the generic body adds nothing.
    virtual bool equals(const RVParameterDescriptionImpl *theOther) const;

    /// Copies the nine common fields.
    void copyContent(const RVParameterDescriptionImpl &theOther);
    /// The common fields and the class's own equals().
    bool isEqual(const RVParameterDescriptionImpl &theOther) const;
    int type() const;

    QString myParameterName;
    QString myVisibleName;
    QVariant myDefaultValue;
    QVariant myValue;
    bool myIsCheckable = false;
    bool myIsEnabled = true;
    bool myUserVisibleRangeSet = false;
    bool myIsVisibleInUI = true;
    QString myUIUnit;

protected:
    RVParameterDescriptionImpl(const RVParameterDescriptionImpl &) = delete;
    RVParameterDescriptionImpl &operator=(const RVParameterDescriptionImpl &) = delete;

    /// The frame of the colour and number editors: flat unless checkable, checked while
    /// the parameter is enabled, titled with the visible name. A checkable frame reports
    /// the user's switch to theItem.
    QGroupBox *createGroupBox(RVParameterDescriptionWidgetItem *theItem) const;

private:
    RVParameterDescriptionWidgetItem *createBoolInputWidget() const;
    RVParameterDescriptionWidgetItem *createColorInputWidget() const;
    RVParameterDescriptionWidgetItem *createColorListInputWidget() const;
};

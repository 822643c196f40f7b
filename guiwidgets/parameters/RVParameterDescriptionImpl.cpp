/*
 * Keeps a parameter's value and turns it into an editor or into XML and back. The type taken from
 * the default value steers inputWidget(), toXml() and setXML(), so the default has to be set
 * before they are called. Editors are filled from myValue and register their control under
 * myParameterName in the item's property map. An edit does not flow back by itself: the caller
 * reads the item and hands the result to setUIValue(). Cloning and comparing share one set of
 * common fields, to which derived bodies add their own.
 */
#include "guiwidgets/parameters/RVParameterDescriptionImpl.h"

#include "core/geometry/RVMath.h"
#include "core/kernel/RVMetaTypeCoreRegistry.h"
#include "guiwidgets/parameters/RVParameterDescriptionWidgetItem.h"
#include "guiwidgets/pickers/RVColorEdit.h"
#include "guiwidgets/pickers/RVColorListWidget.h"
#include "xml/dom/RVXMLBuilder.h"
#include "xml/dom/RVXMLParser.h"

#include <QCheckBox>
#include <QColor>
#include <QDomElement>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLayout>
#include <QSize>
#include <QSizeF>

#include <typeinfo>

RVParameterDescriptionImpl::RVParameterDescriptionImpl() = default;

RVParameterDescriptionImpl::~RVParameterDescriptionImpl() = default;

// The caller owns the new body. A derived class has to override this, or its copies would be plain
// generic bodies without the added fields.
RVParameterDescriptionImpl *RVParameterDescriptionImpl::clone() const
{
    auto *body = new RVParameterDescriptionImpl;
    body->copyContent(*this);
    return body;
}

void RVParameterDescriptionImpl::setUIValue(const QVariant &theValue)
{
    // Taken as it is: the type of the value may differ from type(), which follows the default
    // alone.
    myValue = theValue;
}

QVariant RVParameterDescriptionImpl::uiValue() const
{
    return myValue;
}

QVariant RVParameterDescriptionImpl::defaultUIValue() const
{
    return myDefaultValue;
}

RVParameterDescriptionWidgetItem *RVParameterDescriptionImpl::inputWidget() const
{
    // An if chain, because the id of the colour list comes from a registry call at run time and
    // cannot be a case label.
    const int parameterType = type();
    if (parameterType == QMetaType::Bool)
        return createBoolInputWidget();
    if (parameterType == QMetaType::QColor)
        return createColorInputWidget();
    if (parameterType == RVMetaTypeCoreRegistry::instance()->rvColorListVariantUserType())
        return createColorListInputWidget();
    // A string or a size ends here: the item has no control and an empty property map, so its
    // value() is invalid for the parameter's name.
    return new RVParameterDescriptionWidgetItem;
}

void RVParameterDescriptionImpl::toXml(QDomElement &theElement) const
{
    switch (type()) {
    case QMetaType::QSize:
    case QMetaType::QSizeF: {
        // A size takes a child element of its own, with whole numbers: 10.4 x 20.7 is written as
        // width 10 and height 21.
        const QSizeF size = myValue.toSizeF();
        QDomElement child = RVXMLBuilder::buildDomElement(theElement, myParameterName);
        RVXMLBuilder::addAttribute(child, QStringLiteral("width"), RVMath::roundToInt(size.width()));
        RVXMLBuilder::addAttribute(child, QStringLiteral("height"), RVMath::roundToInt(size.height()));
        break;
    }
    case QMetaType::QColor:
        // Written as text in the #rrggbb form of QColor::name().
        RVXMLBuilder::addAttribute(theElement, myParameterName, myValue.value<QColor>().name());
        break;
    default:
        // A true boolean becomes "true" and the integer 42 becomes "42"; setXML() converts such
        // text back to type().
        RVXMLBuilder::addAttribute(theElement, myParameterName, myValue.toString());
        break;
    }
}

// Reads the forms that toXml() writes. Where the element or attribute is missing or does not
// convert, myValue keeps what it had, so a default assigned beforehand survives an incomplete
// file.
void RVParameterDescriptionImpl::setXML(const QDomElement &theElement)
{
    const int parameterType = type();
    switch (parameterType) {
    case QMetaType::QSize:
    case QMetaType::QSizeF: {
        const QDomElement child = theElement.firstChildElement(myParameterName);
        if (child.isNull())
            return;
        const QSize size = RVXMLParser::readSize(child);
        // QSize holds whole numbers; wrapping it in QSizeF again keeps the type of myValue in line
        // with type().
        myValue = parameterType == QMetaType::QSize ? QVariant(size) : QVariant(QSizeF(size));
        break;
    }
    case QMetaType::QColor: {
        // The invalid colour serves as the fallback, so that a failed read can be told from a real
        // colour and leaves myValue alone.
        const QColor color = RVXMLParser::colorAttribute(theElement, myParameterName, QColor());
        if (color.isValid())
            myValue = color;
        break;
    }
    default: {
        // A missing attribute is the null text, which only a string takes (as an empty one);
        // Qt would turn it into false for a boolean.
        if (!theElement.hasAttribute(myParameterName) && parameterType != QMetaType::QString)
            return;
        QVariant value(theElement.attribute(myParameterName));
        // convert() works in place and reports success: for an integer parameter "12" becomes 12,
        // while "abc" fails and the old value stays.
        if (value.convert(parameterType))
            myValue = value;
        break;
    }
    }
}

bool RVParameterDescriptionImpl::equals(const RVParameterDescriptionImpl *) const
{
    return true;
}

// A field added to the class belongs here and in isEqual(); otherwise clones would lose it, or
// bodies that differ in it would count as equal.
void RVParameterDescriptionImpl::copyContent(const RVParameterDescriptionImpl &theOther)
{
    myParameterName = theOther.myParameterName;
    myVisibleName = theOther.myVisibleName;
    myDefaultValue = theOther.myDefaultValue;
    myValue = theOther.myValue;
    myIsCheckable = theOther.myIsCheckable;
    myIsEnabled = theOther.myIsEnabled;
    myUserVisibleRangeSet = theOther.myUserVisibleRangeSet;
    myIsVisibleInUI = theOther.myIsVisibleInUI;
    myUIUnit = theOther.myUIUnit;
}

bool RVParameterDescriptionImpl::isEqual(const RVParameterDescriptionImpl &theOther) const
{
    // The class test comes first and the chain stops at the first difference, so equals() is
    // reached only with a body of the same class.
    return typeid(*this) == typeid(theOther) && myParameterName == theOther.myParameterName &&
        myVisibleName == theOther.myVisibleName && myDefaultValue == theOther.myDefaultValue &&
        myValue == theOther.myValue && myIsCheckable == theOther.myIsCheckable && myIsEnabled == theOther.myIsEnabled &&
        myUserVisibleRangeSet == theOther.myUserVisibleRangeSet && myIsVisibleInUI == theOther.myIsVisibleInUI &&
        myUIUnit == theOther.myUIUnit && equals(&theOther);
}

int RVParameterDescriptionImpl::type() const
{
    // userType() also gives the ids of types registered at run time, such as the colour list.
    // Without a default it is QMetaType::UnknownType, which leads to the empty editor and the
    // plain attribute form.
    return myDefaultValue.userType();
}

QGroupBox *RVParameterDescriptionImpl::createGroupBox(RVParameterDescriptionWidgetItem *theItem) const
{
    auto *box = new QGroupBox(myVisibleName, theItem);
    box->setFlat(!myIsCheckable);
    box->setCheckable(myIsCheckable);
    // Must follow setCheckable(), which checks the box when it makes it checkable and would
    // overwrite the state set here.
    box->setChecked(myIsEnabled);
    // clicked() comes from the user's action and, unlike toggled(), not from setChecked(), so
    // setting the box from code does not reach the item.
    if (myIsCheckable)
        QObject::connect(box, &QGroupBox::clicked, theItem, &RVParameterDescriptionWidgetItem::setParameterEnabled);
    return box;
}

RVParameterDescriptionWidgetItem *RVParameterDescriptionImpl::createBoolInputWidget() const
{
    auto *item = new RVParameterDescriptionWidgetItem;
    // The check box carries the visible name itself and so needs no frame.
    auto *checkBox = new QCheckBox(myVisibleName, item);
    checkBox->setChecked(myValue.toBool());
    item->insertParameterToPropertyMap(myParameterName, {checkBox, QStringLiteral("checked")});
    // Connected after the initial setChecked(), so filling the editor does not send changed(). A
    // later change of the state does, even one made through the item's setValue().
    QObject::connect(checkBox, &QCheckBox::stateChanged, item, &RVParameterDescriptionWidgetItem::changed);
    item->layout()->addWidget(checkBox);
    return item;
}

RVParameterDescriptionWidgetItem *RVParameterDescriptionImpl::createColorInputWidget() const
{
    auto *item = new RVParameterDescriptionWidgetItem;
    QGroupBox *box = createGroupBox(item);
    auto *boxLayout = new QHBoxLayout(box);
    boxLayout->setSpacing(1);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    auto *colorEdit = new RVColorEdit(box);
    colorEdit->setAllowAlpha(true);
    // An unset value gives an invalid colour, which RVColorEdit::setColor() replaces with black.
    colorEdit->setColor(myValue.value<QColor>());
    boxLayout->addWidget(colorEdit);
    item->insertParameterToPropertyMap(myParameterName, {colorEdit, QStringLiteral("color")});
    // colorChanged() follows an accepted dialog, not setColor(); writing the colour through the
    // item therefore sends no changed().
    QObject::connect(colorEdit, &RVColorEdit::colorChanged, item, &RVParameterDescriptionWidgetItem::changed);
    item->layout()->addWidget(box);
    return item;
}

RVParameterDescriptionWidgetItem *RVParameterDescriptionImpl::createColorListInputWidget() const
{
    auto *item = new RVParameterDescriptionWidgetItem;
    auto *colorList = new RVColorListWidget(item);
    // Compared by exact type: any other value, such as one not set yet, gives an empty list.
    const bool isList = myValue.userType() == RVMetaTypeCoreRegistry::instance()->rvColorListVariantUserType();
    colorList->setAvailableColors(isList ? myValue.value<RVColorList>() : RVColorList());
    item->insertParameterToPropertyMap(myParameterName, {colorList, QStringLiteral("colorList")});
    QObject::connect(colorList, &RVColorListWidget::selectedColorsChanged, item,
                     &RVParameterDescriptionWidgetItem::changed);
    item->layout()->addWidget(colorList);
    return item;
}

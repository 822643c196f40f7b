/*
 * Lets callers read and write a generated editor by parameter name, without knowing the class of
 * its control. The map leads from the name to an object and one of its Qt properties, and value()
 * and setValue() go through that property. changed() is sent on behalf of the controls connected
 * to it and by the item's own enabled switch.
 */
#include "guiwidgets/parameters/RVParameterDescriptionWidgetItem.h"

#include <QGridLayout>

class RVParameterDescriptionWidgetItemImpl
{
public:
    // Null until setWidget() is called.
    QWidget *myWidget = nullptr;
    // The pointers do not own the controls; an entry must not be used after its control is
    // deleted.
    QMap<QString, QPair<QObject *, QString>> myPropertyMap;
    bool myParameterEnabled = true;
};

RVParameterDescriptionWidgetItem::RVParameterDescriptionWidgetItem()
    : d(std::make_unique<RVParameterDescriptionWidgetItemImpl>())
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
}

RVParameterDescriptionWidgetItem::~RVParameterDescriptionWidgetItem() = default;

void RVParameterDescriptionWidgetItem::insertParameterToPropertyMap(const QString &theName,
                                                                    const QPair<QObject *, QString> &theProperty)
{
    d->myPropertyMap.insert(theName, theProperty);
}

QMap<QString, QPair<QObject *, QString>> RVParameterDescriptionWidgetItem::parameterMap() const
{
    return d->myPropertyMap;
}

void RVParameterDescriptionWidgetItem::setValue(const QString &theName, const QVariant &theValue)
{
    // An entry's property name has to be one the control declares: setProperty() with an unknown
    // name would merely add a dynamic property and leave the display as it is.
    const auto it = d->myPropertyMap.constFind(theName);
    if (it != d->myPropertyMap.cend())
        it->first->setProperty(it->second.toLatin1().constData(), theValue);
}

QVariant RVParameterDescriptionWidgetItem::value(const QString &theName) const
{
    const auto it = d->myPropertyMap.constFind(theName);
    return it != d->myPropertyMap.cend() ? it->first->property(it->second.toLatin1().constData()) : QVariant();
}

bool RVParameterDescriptionWidgetItem::parameterEnabled() const
{
    return d->myParameterEnabled;
}

QWidget *RVParameterDescriptionWidgetItem::widget() const
{
    return d->myWidget;
}

void RVParameterDescriptionWidgetItem::setWidget(QWidget *theWidget)
{
    // An earlier widget is only forgotten here and remains a child of the item.
    d->myWidget = theWidget;
    if (theWidget)
        theWidget->setParent(this);
}

void RVParameterDescriptionWidgetItem::setParameterEnabled(bool theEnabledFlag)
{
    // Keeps a repeated state from sending changed() again.
    if (d->myParameterEnabled == theEnabledFlag)
        return;
    d->myParameterEnabled = theEnabledFlag;
    Q_EMIT changed();
}

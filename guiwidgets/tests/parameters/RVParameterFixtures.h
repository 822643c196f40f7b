#pragma once

#include "core/geometry/RVColorList.h"
#include "core/kernel/RVMetaTypeCoreRegistry.h"
#include "guiwidgets/parameters/RVParameterDescription.h"
#include "guiwidgets/parameters/RVParameterDescriptionContainer.h"
#include "guiwidgets/parameters/RVParameterDescriptionNumber.h"
#include "guiwidgets/parameters/RVParameterDescriptionWidgetItem.h"

#include <QColor>
#include <QDomDocument>
#include <QDomElement>
#include <QSharedPointer>
#include <QVariant>

/// theColors in a variant, after the colour-list type was registered.
inline QVariant rvListVariant(const RVColorList &theColors = RVColorList())
{
    RVMetaTypeCoreRegistry::instance();
    return QVariant::fromValue(theColors);
}

/// A parameter of class Parameter with a name, a visible name (the name in capitals), a
/// default and a value.
template <typename Parameter>
QSharedPointer<Parameter> rvDeclared(const QString &theName, const QVariant &theDefault, const QVariant &theValue)
{
    auto parameter = QSharedPointer<Parameter>::create();
    parameter->setParameterName(theName);
    parameter->setVisibleName(theName.toUpper());
    parameter->setDefaultValue(theDefault);
    parameter->setValue(theValue);
    return parameter;
}

inline QSharedPointer<RVParameterDescription> rvParameter(const QString &theName, const QVariant &theDefault,
                                                          const QVariant &theValue)
{
    return rvDeclared<RVParameterDescription>(theName, theDefault, theValue);
}

/// A number parameter with range 0..1000 shown as 0..100.
inline QSharedPointer<RVParameterDescriptionNumber> rvNumber(const QString &theName, const QVariant &theDefault,
                                                             const QVariant &theValue)
{
    auto parameter = rvDeclared<RVParameterDescriptionNumber>(theName, theDefault, theValue);
    parameter->setRange(0, 1000);
    parameter->setUserVisibleRange(0, 100);
    return parameter;
}

inline RVColorList rvColors(int theCount)
{
    RVColorList colors;
    for (int i = 0; i < theCount; ++i)
        colors.append(RVColor(QColor(200 - 60 * i, 40 * i, 100 + 30 * i), QStringLiteral("Farbe %1").arg(i)));
    return colors;
}

/// One parameter of every editor kind: bool, colour, colour list and two numbers, the
/// second of them checkable and switched off.
inline RVParameterDescriptionContainer rvMixedContainer()
{
    RVParameterDescriptionContainer container(QStringLiteral("Rahmen"), QStringLiteral("RVFrameParameters"));
    container.add(rvParameter(QStringLiteral("shadow"), false, true));
    container.add(rvParameter(QStringLiteral("color"), QColor(Qt::white), QColor(10, 120, 200)));
    container.add(rvParameter(QStringLiteral("palette"), rvListVariant(), rvListVariant(rvColors(3))));
    container.add(rvNumber(QStringLiteral("width"), 100, 550));
    auto opacity = rvNumber(QStringLiteral("opacity"), 1000, 250);
    opacity->setCheckable(true);
    opacity->setEnabled(false);
    opacity->setUIUnit(QStringLiteral("%"));
    container.add(opacity);
    return container;
}

/// theWrite's output under a root element, as text.
template <typename Write>
QString rvXmlText(Write theWrite)
{
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("root"));
    document.appendChild(root);
    theWrite(root);
    return document.toString(-1);
}

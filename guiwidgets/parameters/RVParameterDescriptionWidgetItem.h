#pragma once

#include "rvguiwidgets_export.h"

#include <QMap>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <memory>

class RVParameterDescriptionWidgetItemImpl;

/*
 * The editor that a parameter generates: its controls in a grid without margins, and per
 * parameter name the control and the property that holds the UI value ("checked",
 * "color", "colorList" or "value"). The container editor reads and writes values through
 * that map alone. The item starts without parent and owns its controls.
 */
class RVGUIWIDGETS_EXPORT RVParameterDescriptionWidgetItem : public QWidget
{
    Q_OBJECT

public:
    RVParameterDescriptionWidgetItem();
    ~RVParameterDescriptionWidgetItem() override;

    /// Records or replaces the control and property of theName.
    void insertParameterToPropertyMap(const QString &theName, const QPair<QObject *, QString> &theProperty);
    QMap<QString, QPair<QObject *, QString>> parameterMap() const;
    /// Writes theValue into the control's property; a name not in the map does nothing.
    void setValue(const QString &theName, const QVariant &theValue);
    /// The control's property; invalid for a name not in the map.
    QVariant value(const QString &theName) const;
    /// The parameter's own switch as the user left it; true until the user switches it.
    bool parameterEnabled() const;
    QWidget *widget() const;
    /// Makes the item theWidget's parent.
    void setWidget(QWidget *theWidget);

public Q_SLOTS:
    /// Emits changed() when the flag changes.
    void setParameterEnabled(bool theEnabledFlag);

Q_SIGNALS:
    /// The user changed a value or the parameter's own switch.
    void changed();

private:
    const std::unique_ptr<RVParameterDescriptionWidgetItemImpl> d;
};

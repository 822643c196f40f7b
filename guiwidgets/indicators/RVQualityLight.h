#pragma once

#include "guiwidgets/controls/RVPushButtonAction.h"
#include "guiwidgets/indicators/RVQualityScale.h"
#include "rvguiwidgets_export.h"

#include <QList>
#include <QPointer>

#include <memory>

struct RVQualityLightImpl;

/*
 * The print quality indicator of a tool bar: a checkable action whose buttons show the
 * smiley of the current class and carry a legend of all classes as their tool tip.
 * Which class a photo falls into is the caller's business. Inside a menu it makes no button.
 */
class RVGUIWIDGETS_EXPORT RVQualityLight : public RVPushButtonAction
{
    Q_OBJECT

public:
    RVQualityLight(QWidget *theParent, const QString &theName);
    ~RVQualityLight() override;

    RVQualityScale quality() const;

    /// The rich-text legend of the classes, the same whatever the current class.
    static QString createTooltip();

public Q_SLOTS:
    /// Shows theQuality's smiley on the action and on every button still alive.
    void setQuality(RVQualityScale theQuality);

protected:
    QWidget *createWidget(QWidget *theParent) override;

private:
    const std::unique_ptr<RVQualityLightImpl> d;
    /// A button drops out (turns null) when it is destroyed.
    QList<QPointer<QWidget>> myCreatedWidgets;
};

#pragma once

#include "guiwidgets/controls/RVToolTip.h"
#include "rvguiwidgets_export.h"

#include <QKeySequence>
#include <QWidgetAction>

/// A tool-bar action whose widget is an RVActionPushButton; inside a menu it is a plain action.
class RVGUIWIDGETS_EXPORT RVPushButtonAction : public QWidgetAction
{
    Q_OBJECT

public:
    RVPushButtonAction(QObject *theParent, const QIcon &theIcon, const QString &theText, bool theCheckable,
                       const RVToolTip &theToolTip, const QList<QKeySequence> &theShortcuts,
                       const QString &theObjectName, bool theIconOnly);

    /// Gives the action and every button it created the tool tip.
    void setToolTip(const RVToolTip &theToolTip);
    RVToolTip rvToolTip() const { return myToolTip; }

protected:
    QWidget *createWidget(QWidget *theParent) override;

private:
    QString myText;
    QString myObjectName;
    RVToolTip myToolTip;
    bool myIconOnly;
};

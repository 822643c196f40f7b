#pragma once

#include "guiwidgets/controls/RVToolTip.h"
#include "rvguiwidgets_export.h"

#include <QPushButton>

/// A standard push button that explains itself with an RVToolTip and follows its action.
class RVGUIWIDGETS_EXPORT RVActionPushButton : public QPushButton
{
    Q_OBJECT

public:
    RVActionPushButton(const QIcon &theIcon, const QString &theText, const RVToolTip &theToolTip, QWidget *theParent);

    virtual void setToolTip(const RVToolTip &theToolTip);
    RVToolTip rvToolTip() const { return myToolTip; }

protected:
    bool event(QEvent *theEvent) override;
    void actionEvent(QActionEvent *theEvent) override;

private:
    RVToolTip myToolTip;
};

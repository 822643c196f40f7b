#pragma once

#include "rvguiwidgets_export.h"

#include <QToolButton>

/// A tool button that is shown only while it is requested visible and its default action is visible.
class RVGUIWIDGETS_EXPORT RVToolButton : public QToolButton
{
    Q_OBJECT

public:
    RVToolButton(QWidget *theParent, QAction *theAction);

public Q_SLOTS:
    void setDefaultAction(QAction *theAction);
    void setVisible(bool theVisible) override;

protected:
    void actionEvent(QActionEvent *theEvent) override;

private:
    bool myRequestedVisible = true;
};

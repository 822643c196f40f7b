#pragma once

#include <QPointer>

class QGridLayout;
class QWidget;
class RVPopUpWindow;
class RVToolButton;

/*
 * The state of an RVWidgetContainer: the main and the additional grid, the pop-up that
 * holds the additional grid and the button that opens it. The pop-up and the button
 * start as children of the container's parent; this object deletes them unless they are
 * gone already.
 */
class RVWidgetContainerImpl
{
public:
    explicit RVWidgetContainerImpl(QWidget *theContainer);
    ~RVWidgetContainerImpl();

    QGridLayout *myMainLayout;
    QPointer<RVPopUpWindow> myPopUpWindow;
    QGridLayout *myAdditionalLayout;
    QPointer<RVToolButton> myShowAdditionalButton;
};

/*
 * Combines two conditions for showing the button: the visibility last requested by setVisible()
 * and that of the default action. Without an action the request alone decides.
 */
#include "guiwidgets/controls/RVToolButton.h"

#include <QAction>
#include <QActionEvent>

RVToolButton::RVToolButton(QWidget *theParent, QAction *theAction)
    : QToolButton(theParent)
{
    setDefaultAction(theAction);
    QWidget *parent = parentWidget();
    setVisible(parent ? parent->isVisibleTo(parent->parentWidget()) : true);
}

void RVToolButton::setDefaultAction(QAction *theAction)
{
    QToolButton::setDefaultAction(theAction);
    QWidget *parent = parentWidget();
    setVisible(parent ? isVisibleTo(parent) : true);
    updateGeometry();
}

void RVToolButton::setVisible(bool theVisible)
{
    myRequestedVisible = theVisible;
    if (QAction *action = defaultAction())
        theVisible = action->isVisible() && myRequestedVisible;
    QToolButton::setVisible(theVisible);
}

void RVToolButton::actionEvent(QActionEvent *theEvent)
{
    QToolButton::actionEvent(theEvent);
    // Goes to the base class directly: the own setVisible() would store the action's hidden state
    // as the request, and the button would stay hidden when the action returns.
    if (theEvent->type() == QEvent::ActionChanged && theEvent->action() == defaultAction())
        QToolButton::setVisible(defaultAction()->isVisible() && myRequestedVisible);
}

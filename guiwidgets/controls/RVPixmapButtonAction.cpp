/*
 * Creates an RVPixmapButton for each container that asks for a widget and ties it to the action.
 * Clicks travel from button to action through trigger(), and for a checkable action the new state
 * travels back through toggled(). The look is taken from the values stored at construction.
 */
#include "guiwidgets/controls/RVPixmapButtonAction.h"

#include "guiwidgets/controls/RVButtonToolTips.h"
#include "guiwidgets/controls/RVPixmapButton.h"

#include <QMenu>

RVPixmapButtonAction::RVPixmapButtonAction(QObject *theParent, const QIcon &theIcon, const QString &theText,
                                           bool theCheckable, bool theHandCursor, const QPen &theBorderPen,
                                           const RVToolTip &theToolTip, const QList<QKeySequence> &theShortcuts,
                                           const QString &theObjectName)
    : QWidgetAction(theParent)
    , myIcon(theIcon)
    , myHandCursor(theHandCursor)
    , myToolTip(theToolTip)
    , myObjectName(theObjectName)
    , myBorderPen(theBorderPen)
{
    setText(theText);
    setIcon(theIcon);
    setCheckable(theCheckable);
    setShortcuts(theShortcuts);
    // Comes after setShortcuts() because the helper is handed this action to add its shortcut;
    // myToolTip itself stays as passed in.
    QAction::setToolTip(RVButtonToolTips::withShortcut(myToolTip, this).text(QIcon::Normal, QIcon::Off));
}

QWidget *RVPixmapButtonAction::createWidget(QWidget *theParent)
{
    // With no widget, QMenu draws the action as an ordinary item from its text and icon.
    if (qobject_cast<QMenu *>(theParent))
        return nullptr;
    // The navigation bar draws its own frame around its buttons.
    const bool inNavBar = theParent && theParent->inherits("RVNavBar");
    auto *button = new RVPixmapButton(theParent, myIcon, myHandCursor, inNavBar ? QPen(Qt::NoPen) : myBorderPen);
    button->setAttribute(Qt::WA_MouseTracking);
    button->setToolTip(myToolTip);
    button->setObjectName(myObjectName);
    // Sends the button an action event, which its actionEvent() passes to RVButtonToolTips, so the
    // tool tip is set before.
    button->addAction(this);
    connect(button, &QAbstractButton::clicked, this, &QAction::trigger);
    if (isCheckable()) {
        button->setCheckable(true);
        connect(this, &QAction::toggled, button, &QAbstractButton::setChecked);
    }
    return button;
}

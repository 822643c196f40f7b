/*
 * Creates an RVActionPushButton per container and keeps it in step with the action. The button
 * starts with the action's current state; afterwards clicks trigger the action and toggled()
 * updates the button. A new tool tip is handed to the buttons already created as well as stored
 * for later ones.
 */
#include "guiwidgets/controls/RVPushButtonAction.h"

#include "guiwidgets/controls/RVActionPushButton.h"
#include "guiwidgets/controls/RVButtonToolTips.h"

#include <QMenu>

RVPushButtonAction::RVPushButtonAction(QObject *theParent, const QIcon &theIcon, const QString &theText,
                                       bool theCheckable, const RVToolTip &theToolTip,
                                       const QList<QKeySequence> &theShortcuts, const QString &theObjectName,
                                       bool theIconOnly)
    : QWidgetAction(theParent)
    , myText(theText)
    , myObjectName(theObjectName)
    , myToolTip(theToolTip)
    , myIconOnly(theIconOnly)
{
    setText(theText);
    setIcon(theIcon);
    setCheckable(theCheckable);
    setChecked(false);
    setShortcuts(theShortcuts);
    QAction::setToolTip(theToolTip.text(QIcon::Normal, QIcon::Off));
}

void RVPushButtonAction::setToolTip(const RVToolTip &theToolTip)
{
    myToolTip = theToolTip;
    for (QWidget *widget : createdWidgets()) {
        if (auto *button = qobject_cast<RVActionPushButton *>(widget))
            button->setToolTip(theToolTip);
    }
    // Qualified because the overload for RVToolTip hides QAction's own setToolTip(), which takes
    // plain text.
    QAction::setToolTip(theToolTip.text(QIcon::Normal, QIcon::Off));
}

QWidget *RVPushButtonAction::createWidget(QWidget *theParent)
{
    if (qobject_cast<QMenu *>(theParent))
        return nullptr;
    const RVToolTip toolTip = RVButtonToolTips::withShortcut(myToolTip, this);
    // The icon is the action's current one, while the text is the one given at construction;
    // icon-only buttons get an empty text.
    auto *button = new RVActionPushButton(icon(), myIconOnly ? QString() : myText, toolTip, theParent);
    button->setAttribute(Qt::WA_MouseTracking);
    button->setObjectName(myObjectName);
    button->addAction(this);
    button->setVisible(isVisible());
    button->setEnabled(isEnabled());
    // Must precede setChecked(), which a button ignores while it is not checkable. The state is
    // copied here because toggled() reports later changes only.
    button->setCheckable(isCheckable());
    button->setChecked(isChecked());
    connect(button, &QAbstractButton::clicked, this, &QAction::trigger);
    // A click toggles the button first and then the action, so the returning setChecked() finds
    // the state already equal and the exchange ends.
    if (isCheckable())
        connect(this, &QAction::toggled, button, &QAbstractButton::setChecked);
    return button;
}

/*
 * Shared helpers that choose a tip's text by button state, add a shortcut to it and copy an
 * action's state to a button.
 */
#include "guiwidgets/controls/RVButtonToolTips.h"

#include <QHelpEvent>
#include <QKeySequence>
#include <QToolTip>

RVToolTip RVButtonToolTips::withShortcut(const RVToolTip &theToolTip, const QAction *theAction)
{
    // Works on a copy, so the caller's tip keeps its text: "Save" with Ctrl+S gives "Save
    // (Ctrl+S)" on Windows.
    RVToolTip copy(theToolTip);
    if (theAction && !theAction->shortcut().isEmpty()) {
        const QString suffix = QStringLiteral(" (%1)").arg(theAction->shortcut().toString(QKeySequence::NativeText));
        copy.addText(theToolTip.text(QIcon::Normal, QIcon::Off) + suffix, QIcon::Normal, QIcon::Off);
    }
    return copy;
}

void RVButtonToolTips::show(const RVToolTip &theToolTip, const QAbstractButton *theButton, QHelpEvent *theEvent)
{
    // Both properties count: a disabled, checked button asks for the Disabled/On text.
    const QIcon::Mode mode = theButton->isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const QIcon::State state = theButton->isChecked() ? QIcon::On : QIcon::Off;
    QToolTip::showText(theEvent->globalPos(), theToolTip.text(mode, state));
    theEvent->accept();
}

RVToolTip RVButtonToolTips::followAction(QAbstractButton *theButton, const QAction *theAction)
{
    theButton->setVisible(theAction->isVisible());
    theButton->setEnabled(theAction->isEnabled());
    // Has no effect unless the button is checkable, a flag that is not copied from the action.
    theButton->setChecked(theAction->isChecked());
    return RVToolTip(theAction->toolTip(), QIcon::Normal, QIcon::Off);
}

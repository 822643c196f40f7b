/*
 * Moves the menu by an offset when it is shown and reports a triggered action as a file. Only the
 * constructor without a title connects the triggered signal, so a titled menu does not look for
 * files.
 */
#include "guiwidgets/controls/RVMenu.h"

#include "guiwidgets/log/RVGUIWidgetsLog.h"

#include <QApplication>
#include <QtDebug>

RVMenu::RVMenu(QWidget *theParent)
    : QMenu(theParent)
{
    QApplication::setEffectEnabled(Qt::UI_FadeMenu, false);
    connect(this, &QMenu::triggered, this, &RVMenu::someActionIsTriggered);
}

RVMenu::RVMenu(const QString &theTitle, QWidget *theParent)
    : QMenu(theTitle, theParent)
{
    QApplication::setEffectEnabled(Qt::UI_FadeMenu, false);
}

void RVMenu::setMenuOffset(const QPoint &theOffset)
{
    myMenuOffset = theOffset;
}

QPoint RVMenu::menuOffset() const
{
    return myMenuOffset;
}

void RVMenu::showEvent(QShowEvent *theEvent)
{
    // popup() has placed the menu before this event arrives; from (100, 50) an offset of (0, 4)
    // leads to (100, 54).
    move(pos() + myMenuOffset);
    QMenu::showEvent(theEvent);
}

void RVMenu::someActionIsTriggered(QAction *theAction)
{
    // An action without data gives an empty path, which counts as not existing and ends in the
    // warning.
    const QFileInfo info(theAction->data().toString());
    if (info.exists())
        Q_EMIT fileInfoTriggered(info);
    else
        qCWarning(rvGuiWidgetsLog) << "RVMenu::someActionIsTriggered --  File did not exist:"
                                   << info.absoluteFilePath();
}

/*
 * Swaps the contents of one tool bar between two forms by clearing it and refilling it from the
 * shared action registry, so neither form keeps state of its own.
 */
#include "viewer/window/VDToolbar.h"

#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/window/VDActionRegistry.h"

#include <QAction>
#include <QSet>

VDToolbar::VDToolbar(QWidget *theParent)
    : QToolBar(theParent)
{
    initializeToolBar();
}

VDToolbar::~VDToolbar() = default;

void VDToolbar::initializeToolBar()
{
    setWindowTitle(tr("Werkzeugleiste"));
    setObjectName(QStringLiteral("MainToolBar"));
    setFloatable(false);
    setMovable(false);
    addActions();
}

void VDToolbar::addActions()
{
    VDActionRegistry *actions = VDActionRegistry::instance();
    // The class's own addActions() hides the base overload that takes a list, so the call needs
    // the QWidget qualifier.
    QWidget::addActions({actions->toggleDirViewWidget(), actions->toggleMetaDataWidget(),
                         actions->toggleMetaDataSearchWidget(), actions->openEffectWidget(),
                         actions->toggleRotateFlipScaleWidget(), actions->toggleConfigureProgram(),
                         actions->toggleRedEyeWidget(), actions->synchronizeDates()});
    addSeparator();
    // Read again at each refill. The group is left out together with its separator, so one
    // separator, not two, stands before the slide show.
    if (!VDPhotoToolConfig::instance()->imageCDMode()) {
        QWidget::addActions({actions->markForOrder(), actions->startVKHWithSaveRequest()});
        addSeparator();
    }
    addAction(actions->toggleSlideShow());
}

void VDToolbar::enterEditImageMode()
{
    clear();
    VDActionRegistry *actions = VDActionRegistry::instance();
    const QList<QAction *> toolbarActions = actions->toolbarActions();
    // The set only answers membership; the order on the bar is that of editImageActions().
    const QSet<QAction *> onToolbar(toolbarActions.begin(), toolbarActions.end());
    for (QAction *action : actions->editImageActions())
        if (onToolbar.contains(action))
            addAction(action);
}

void VDToolbar::leaveEditImageMode()
{
    clear();
    addActions();
}

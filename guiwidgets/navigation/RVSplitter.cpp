/*
 * Builds a splitter whose handles are RVSplitterHandle objects and ties the handle in front of a
 * navigation pane to the hiding and showing of that pane's buttons.
 */
#include "guiwidgets/navigation/RVSplitter.h"

#include "guiwidgets/navigation/RVNavigationPane.h"
#include "guiwidgets/navigation/RVSplitterHandle.h"

RVSplitter::RVSplitter(QWidget *theParent)
    : QSplitter(theParent)
{
    setOpaqueResize(false);
    setChildrenCollapsible(false);
}

QSplitterHandle *RVSplitter::createHandle()
{
    return new RVSplitterHandle(orientation(), this);
}

RVSplitterHandle *RVSplitter::rvHandle(int theIndex) const
{
    return qobject_cast<RVSplitterHandle *>(handle(theIndex));
}

void RVSplitter::addNavigationPane(RVNavigationPane *thePane)
{
    addWidget(thePane);
    // QSplitter makes the handle while adding the widget, so the lookup has to come after
    // addWidget().
    RVSplitterHandle *handle = rvHandle(indexOf(thePane));
    if (!handle)
        return;
    handle->setIncrement(30);
    // Direct connections let the pane change its buttons before the handle passes the same mouse
    // move on to QSplitterHandle.
    connect(handle, &RVSplitterHandle::decreaseHeightBySpecifiedIncrement, thePane, &RVNavigationPane::hideButtons,
            Qt::DirectConnection);
    connect(handle, &RVSplitterHandle::increaseHeightBySpecifiedIncrement, thePane, &RVNavigationPane::showButtons,
            Qt::DirectConnection);
    handle->setUseOnlySpecifiedIncrement(true);
}

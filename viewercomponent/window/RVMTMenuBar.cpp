/*
 * Builds the three menus once, in the constructor, and passes later additions on to them. Two
 * menus come from the action registry and the view-mode menu from the bar itself, which decides
 * who deletes them.
 */
#include "viewercomponent/window/RVMTMenuBar.h"

#include "viewercomponent/actions/RVMTActionRegistry.h"

#include <QMenu>

RVMTMenuBar::RVMTMenuBar(QWidget *theParent)
    : QMenuBar(theParent)
{
    initializeMenuBar();
}

// The view-mode menu is missing here because addMenu() with a title makes it a child of the bar,
// which deletes it.
RVMTMenuBar::~RVMTMenuBar()
{
    // The registry's menus are parentless.
    delete myEditImageMenu;
    delete myImageEffectMenu;
}

void RVMTMenuBar::initializeMenuBar()
{
    setObjectName(QStringLiteral("myMenuBar"));
    myViewModeMenu = addMenu(tr("&Ansicht"));
    myEditImageMenu = RVMTActionRegistry::instance()->createEditImageMenu();
    addMenu(myEditImageMenu);
    myImageEffectMenu = RVMTActionRegistry::instance()->createEffectsMenu();
    addMenu(myImageEffectMenu);
    // Takes only the menus' entries off the bar; the menu objects and the pointers to them stay
    // valid.
    clear();
}

void RVMTMenuBar::addActionToEditImageMenu(QAction *theAction)
{
    myEditImageMenu->addAction(theAction);
}

void RVMTMenuBar::addActionToImageEffectMenu(QAction *theAction)
{
    myImageEffectMenu->addAction(theAction);
}

void RVMTMenuBar::addActionToViewModeMenu(QAction *theAction)
{
    myViewModeMenu->addAction(theAction);
}

void RVMTMenuBar::addActionToZoomMenu(QAction *)
{
}

void RVMTMenuBar::addSeparatorToEditImageMenu()
{
    myEditImageMenu->addSeparator();
}

void RVMTMenuBar::addSeparatorToImageEffectsMenu()
{
    myImageEffectMenu->addSeparator();
}

void RVMTMenuBar::addSeparatorToViewModeMenu()
{
    myViewModeMenu->addSeparator();
}

void RVMTMenuBar::setImageEditingMode(bool)
{
    // Separators and other actions the menu owns are deleted if no other widget shows them;
    // actions owned elsewhere are only removed.
    myViewModeMenu->clear();
}

void RVMTMenuBar::singleImageMode()
{
}

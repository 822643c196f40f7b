/*
 * Builds the image's pop-up menu once from actions that other registries own, and shows it on
 * request. The entries are the shared QAction objects themselves, so their enabled state and their
 * connections need no upkeep here.
 */
#include "viewer/window/VDContextMenuRegistry.h"

#include "viewer/window/VDActionRegistry.h"
#include "viewer/window/VDMenu.h"
#include "viewercomponent/actions/RVMTActionRegistry.h"

#include <QAction>

VDContextMenuRegistry *VDContextMenuRegistry::instance()
{
    // Never deleted: its menu is a widget and must not outlive the application object.
    static VDContextMenuRegistry *const ourInstance = new VDContextMenuRegistry;
    return ourInstance;
}

VDContextMenuRegistry::VDContextMenuRegistry()
{
    createImageMenu();
}

VDContextMenuRegistry::~VDContextMenuRegistry() = default;

void VDContextMenuRegistry::createImageMenu()
{
    // The order of the calls is the order of the entries. The actions are fetched once, so the
    // registry must keep these objects for as long as the menu exists.
    VDActionRegistry *actions = VDActionRegistry::instance();
    myImageMenu.addAction(actions->rotate90DegreeClockwise());
    myImageMenu.addAction(actions->rotate90DegreeCounterClockwise());
    myImageMenu.addAction(actions->removeRedEye());
    myImageMenu.addAction(actions->createBackgroundImage());
    myImageMenu.addAction(actions->deletePhoto());
    myImageMenu.addAction(actions->startVKH());
    myImageMenu.addSeparator();
    // Submenus of their own, which live as long as this menu.
    myImageMenu.addMenu(VDMenu::createViewModeMenu(false));
    myImageMenu.addMenu(RVMTActionRegistry::instance()->createEditImageMenu());
    myImageMenu.addMenu(RVMTActionRegistry::instance()->createEffectsMenu());
}

void VDContextMenuRegistry::showImageMenu(QPoint theGlobalPos)
{
    // The chosen action has already fired through its own connections, so the result of exec() is
    // not needed.
    myImageMenu.exec(theGlobalPos);
}

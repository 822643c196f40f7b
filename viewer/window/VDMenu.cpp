/*
 * Builds the menu bar from actions shared through two registries, so an entry that appears in
 * several menus is one object with one enabled and checked state. Menus are created once in the
 * constructor, except the view menu, which setImageEditingMode() replaces whenever it is called.
 * The member pointers serve to place, hide and finally delete the menus.
 */
#include "viewer/window/VDMenu.h"

#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/window/VDActionRegistry.h"
#include "viewercomponent/actions/RVMTActionRegistry.h"

#include <QAction>
#include <QMenu>

VDMenu::VDMenu(QWidget *theParent)
    : QMenuBar(theParent)
{
    initializeMenuBar();
}

// Submenus go with their parent menu. The registry actions survive, as a menu deletes only actions
// it is the parent of.
VDMenu::~VDMenu()
{
    // The bar shows its menus without owning them.
    qDeleteAll(QList<QMenu *> {myFileMenu, myEditImageMenu, myEffectsMenu, myImageNavigationMenu, myViewModeMenu,
                               mySearchMenu});
}

// The order of the addMenu() calls is the order in the bar.
void VDMenu::initializeMenuBar()
{
    setObjectName(QStringLiteral("myMenuBar"));
    myFileMenu = createFileMenu();
    addMenu(myFileMenu);
    myImageNavigationMenu = createImageNavigationMenu();
    addMenu(myImageNavigationMenu);
    myViewModeMenu = createViewModeMenu(false);
    addMenu(myViewModeMenu);
    myEditImageMenu = RVMTActionRegistry::instance()->createEditImageMenu();
    addMenu(myEditImageMenu);
    myEffectsMenu = RVMTActionRegistry::instance()->createEffectsMenu();
    addMenu(myEffectsMenu);
    mySearchMenu = createSearchMenu();
    addMenu(mySearchMenu);
    // Needs myEditImageMenu, so it cannot run before that menu exists.
    addActions();
}

// Within this class the name hides QWidget::addActions(); the call below goes to the QMenu
// instead.
void VDMenu::addActions()
{
    VDActionRegistry *actions = VDActionRegistry::instance();
    // The component's menu ends with the last of these very actions; adding it again moves it to the end.
    myEditImageMenu->addActions(
        {actions->synchronizeDates(), actions->toggleKeywordsWidget(), actions->toggleRotateFlipScaleWidget()});
}

// Requires a finished bar, since the edit menu marks the place for the new view menu.
void VDMenu::setImageEditingMode(bool theEditing)
{
    // Deleting the menu also takes its entry out of the bar. The replacement goes in front of the
    // edit menu and so returns to third place, where addMenu() would append it at the end.
    delete myViewModeMenu;
    myViewModeMenu = createViewModeMenu(theEditing);
    insertMenu(myEditImageMenu->menuAction(), myViewModeMenu);
    // An entry in the bar is shown or hidden through its menuAction(). The view, edit and effects
    // menus stay visible while editing.
    for (QMenu *menu : {myFileMenu, mySearchMenu, myImageNavigationMenu})
        menu->menuAction()->setVisible(!theEditing);
}

QMenu *VDMenu::createFileMenu()
{
    VDActionRegistry *actions = VDActionRegistry::instance();
    auto *menu = new QMenu(tr("&Datei"));
    menu->addActions({actions->importImages(), actions->saveImage(), actions->saveImageAs(),
                      actions->exportToDirectory(), actions->copyToUserDirectory()});
    // Asked only while the menu is being built; a later change of the setting does not alter an
    // existing bar. In this mode deleting, discarding changes and the order entries are absent.
    if (!VDPhotoToolConfig::instance()->imageCDMode()) {
        menu->addSeparator();
        menu->addActions({actions->deletePhoto(), actions->discardChanges()});
        menu->addSeparator();
        menu->addActions({actions->markForOrder(), actions->applyImageChanges(), actions->orderImage(),
                          actions->startVKH(), actions->discardOrderedImages()});
    }
    menu->addSeparator();
    menu->addActions({actions->toggleConfigureProgram(), actions->showAboutScreen(), actions->quit()});
    return menu;
}

QMenu *VDMenu::createImageNavigationMenu()
{
    VDActionRegistry *actions = VDActionRegistry::instance();
    auto *menu = new QMenu(tr("&Navigation"));
    menu->addActions({actions->nextImage(), actions->previousImage(), actions->firstImage(), actions->lastImage()});
    return menu;
}

// The caller owns the returned menu. The editing variant leaves out grid, photo list, slide show,
// full screen and sorting, and offers fewer tools; fitting, original size and zooming are in both.
QMenu *VDMenu::createViewModeMenu(bool theEditMode)
{
    VDActionRegistry *actions = VDActionRegistry::instance();
    auto *menu = new QMenu(tr("&Ansicht"));
    menu->addActions({actions->fitInWindowViewMode(), actions->originalSizeViewMode()});
    if (theEditMode) {
        menu->addSeparator();
        // addMenu() with a title returns a submenu owned by menu, so it disappears with it when
        // setImageEditingMode() rebuilds the view menu.
        menu->addMenu(tr("Werkzeuge"))
            ->addActions({actions->toggleMetaDataWidget(), actions->openEffectWidget(),
                          actions->toggleRotateFlipScaleWidget(), actions->toggleRedEyeWidget(),
                          actions->toggleKeywordsWidget()});
    } else {
        menu->addActions({actions->gridViewMode(), actions->toggleListView()});
        menu->addSeparator();
        menu->addActions({actions->toggleSlideShow(), actions->toggleFullscreen()});
        menu->addMenu(tr("Verzeichnis sortieren nach"))
            ->addActions({actions->sortByFileName(), actions->sortByDecreasingFileName(),
                          actions->sortByDateTimeOriginal(), actions->sortByDecreasingDateTimeOriginal(),
                          actions->sortByStarRating(), actions->sortByDecreasingStarRating()});
        menu->addMenu(tr("Werkzeuge"))
            ->addActions({actions->toggleDirViewWidget(), actions->toggleMetaDataWidget(),
                          actions->toggleMetaDataSearchWidget(), actions->openEffectWidget(),
                          actions->toggleRotateFlipScaleWidget(), actions->toggleConfigureProgram(),
                          actions->toggleRedEyeWidget(), actions->toggleKeywordsWidget()});
    }
    menu->addSeparator();
    menu->addActions({actions->zoomIn(), actions->zoomOut()});
    return menu;
}

// Its single action is also in the tools submenu of the normal view menu, so the check marks
// agree.
QMenu *VDMenu::createSearchMenu()
{
    auto *menu = new QMenu(tr("&Suchen"));
    menu->addAction(VDActionRegistry::instance()->toggleMetaDataSearchWidget());
    return menu;
}

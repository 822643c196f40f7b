#include "VDMenu.h"

#include "RVMTActionRegistry.h"
#include "VDActionRegistry.h"
#include "VDPhotoToolConfig.h"

#include <QAction>
#include <QMenu>

VDMenu::VDMenu(QWidget *theParent)
    : QMenuBar(theParent)
{
    initializeMenuBar();
}

VDMenu::~VDMenu()
{
    // The bar shows its menus without owning them.
    qDeleteAll(QList<QMenu *> {myFileMenu, myEditImageMenu, myEffectsMenu, myImageNavigationMenu, myViewModeMenu,
                               mySearchMenu});
}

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
    addActions();
}

void VDMenu::addActions()
{
    VDActionRegistry *actions = VDActionRegistry::instance();
    myEditImageMenu->addAction(actions->synchronizeDates());
    myEditImageMenu->addAction(actions->toggleKeywordsWidget());
    // The component's menu ends with this very action; adding it again moves it to the end.
    myEditImageMenu->addAction(actions->toggleRotateFlipScaleWidget());
}

void VDMenu::setImageEditingMode(bool theEditing)
{
    delete myViewModeMenu;
    myViewModeMenu = createViewModeMenu(theEditing);
    insertMenu(myEditImageMenu->menuAction(), myViewModeMenu);
    for (QMenu *menu : {myFileMenu, mySearchMenu, myImageNavigationMenu})
        menu->menuAction()->setVisible(!theEditing);
}

QMenu *VDMenu::createFileMenu()
{
    VDActionRegistry *actions = VDActionRegistry::instance();
    auto *menu = new QMenu(tr("&Datei"));
    menu->addAction(actions->importImages());
    menu->addAction(actions->saveImage());
    menu->addAction(actions->saveImageAs());
    menu->addAction(actions->exportToDirectory());
    menu->addAction(actions->copyToUserDirectory());
    if (!VDPhotoToolConfig::instance()->imageCDMode()) {
        menu->addSeparator();
        menu->addAction(actions->deletePhoto());
        menu->addAction(actions->discardChanges());
        menu->addSeparator();
        menu->addAction(actions->markForOrder());
        menu->addAction(actions->applyImageChanges());
        menu->addAction(actions->orderImage());
        menu->addAction(actions->startVKH());
        menu->addAction(actions->discardOrderedImages());
    }
    menu->addSeparator();
    menu->addAction(actions->toggleConfigureProgram());
    menu->addAction(actions->showAboutScreen());
    menu->addAction(actions->quit());
    return menu;
}

QMenu *VDMenu::createImageNavigationMenu()
{
    VDActionRegistry *actions = VDActionRegistry::instance();
    auto *menu = new QMenu(tr("&Navigation"));
    menu->addAction(actions->nextImage());
    menu->addAction(actions->previousImage());
    menu->addAction(actions->firstImage());
    menu->addAction(actions->lastImage());
    return menu;
}

QMenu *VDMenu::createViewModeMenu(bool theEditMode)
{
    VDActionRegistry *actions = VDActionRegistry::instance();
    auto *menu = new QMenu(tr("&Ansicht"));
    menu->addAction(actions->fitInWindowViewMode());
    menu->addAction(actions->originalSizeViewMode());
    if (theEditMode) {
        menu->addSeparator();
        QMenu *tools = menu->addMenu(tr("Werkzeuge"));
        tools->addAction(actions->toggleMetaDataWidget());
        tools->addAction(actions->openEffectWidget());
        tools->addAction(actions->toggleRotateFlipScaleWidget());
        tools->addAction(actions->toggleRedEyeWidget());
        tools->addAction(actions->toggleKeywordsWidget());
    } else {
        menu->addAction(actions->gridViewMode());
        menu->addAction(actions->toggleListView());
        menu->addSeparator();
        menu->addAction(actions->toggleSlideShow());
        menu->addAction(actions->toggleFullscreen());
        QMenu *sort = menu->addMenu(tr("Verzeichnis sortieren nach"));
        sort->addAction(actions->sortByFileName());
        sort->addAction(actions->sortByDecreasingFileName());
        sort->addAction(actions->sortByDateTimeOriginal());
        sort->addAction(actions->sortByDecreasingDateTimeOriginal());
        sort->addAction(actions->sortByStarRating());
        sort->addAction(actions->sortByDecreasingStarRating());
        QMenu *tools = menu->addMenu(tr("Werkzeuge"));
        tools->addAction(actions->toggleDirViewWidget());
        tools->addAction(actions->toggleMetaDataWidget());
        tools->addAction(actions->toggleMetaDataSearchWidget());
        tools->addAction(actions->openEffectWidget());
        tools->addAction(actions->toggleRotateFlipScaleWidget());
        tools->addAction(actions->toggleConfigureProgram());
        tools->addAction(actions->toggleRedEyeWidget());
        tools->addAction(actions->toggleKeywordsWidget());
    }
    menu->addSeparator();
    menu->addAction(actions->zoomIn());
    menu->addAction(actions->zoomOut());
    return menu;
}

QMenu *VDMenu::createSearchMenu()
{
    auto *menu = new QMenu(tr("&Suchen"));
    menu->addAction(VDActionRegistry::instance()->toggleMetaDataSearchWidget());
    return menu;
}

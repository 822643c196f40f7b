/*
 * Creates the editing docks on first use and keeps them for look-up by key. Each create method
 * builds one dock and passes it with its registry action to enter(), which files both under one
 * key and connects them; the public getters later read the two maps with the same keys. The
 * standard dock name has to be set before the docks are created, because only enter() compares it.
 */
#include "viewercomponent/docks/RVMTDockWidgetRegistry.h"

#include "imageprocessinggui/docks/RVEffectsWidget.h"
#include "imageprocessinggui/docks/RVRedEyeWidget.h"
#include "imageprocessinggui/docks/RVRotateFlipScaleImageWidget.h"
#include "viewercomponent/actions/RVMTActionRegistry.h"

#include <QAction>

namespace {

// Files this dock under a fixed key instead of its object name; creation and both getters share
// the constant, so they cannot drift apart.
const QString ROTATE_FLIP_SCALE_KEY = QStringLiteral("RVRotateFlipScaleDockWidget");

} // namespace

RVMTDockWidgetRegistry *RVMTDockWidgetRegistry::instance(const QString &theStandardDockName)
{
    // The lambda runs once, during the first call, so capturing the parameter by reference is
    // fine. The registry is held by pointer, so no destructor runs for it at process exit.
    static RVMTDockWidgetRegistry *const ourInstance = [&theStandardDockName] {
        auto *registry = new RVMTDockWidgetRegistry;
        if (!theStandardDockName.isEmpty())
            registry->setStandardWidget(theStandardDockName);
        registry->createDockWidgets();
        return registry;
    }();
    return ourInstance;
}

RVMTDockWidgetRegistry::RVMTDockWidgetRegistry() = default;

// The docks belong to the windows that placed them.
RVMTDockWidgetRegistry::~RVMTDockWidgetRegistry() = default;

void RVMTDockWidgetRegistry::setStandardWidget(const QString &theName)
{
    myStandardDockName = theName;
}

void RVMTDockWidgetRegistry::createDockWidgets()
{
    createEffectsWidget();
    createRedEyeWidget();
    createRotateFlipScaleImageWidget();
}

void RVMTDockWidgetRegistry::enter(QDockWidget *theDock, const QString &theKey, const QString &thePlainName,
                                   QAction *theAction)
{
    // An empty standard name equals none of the plain names, so all docks start hidden. The
    // explicit hide also keeps a dock hidden when the window it is placed in is shown.
    theDock->setVisible(myStandardDockName == thePlainName);
    myDocks.insert(theKey, theDock);
    myActions.insert(theKey, theAction);
    connectVisibilityAction(theKey);
}

void RVMTDockWidgetRegistry::createEffectsWidget()
{
    auto *dock = new RVEffectsWidget(nullptr);
    dock->hideSaveButtons();
    RVMTActionRegistry *actions = RVMTActionRegistry::instance();
    // The object name becomes the key here, while effectsWidget() and effectsVisibilityAction()
    // look up a literal: the two have to be equal or the getters return null.
    enter(dock, dock->objectName(), QStringLiteral("EffectsDockWidget"), actions->openEffectWidget());
    dock->setCreateBackgroundImageAction(actions->createBackgroundImage());
    for (const RVEffectCatalogue::Entry &entry : RVEffectCatalogue::instance()->entries()) {
        if (entry.has(RVEffectCatalogue::DockButton))
            dock->setEffectAction(entry.id, actions->effectAction(entry.id));
    }
}

void RVMTDockWidgetRegistry::createRedEyeWidget()
{
    auto *dock = new RVRedEyeWidget(nullptr);
    dock->hideSaveButtons();
    enter(dock, dock->objectName(), QStringLiteral("RedEyeDockWidget"),
          RVMTActionRegistry::instance()->toggleRedEyeWidget());
}

void RVMTDockWidgetRegistry::createRotateFlipScaleImageWidget()
{
    auto *dock = new RVRotateFlipScaleImageWidget(nullptr);
    dock->hideSaveButtons();
    enter(dock, ROTATE_FLIP_SCALE_KEY, QStringLiteral("RotateFlipScaleDockWidget"),
          RVMTActionRegistry::instance()->toggleRotateFlipScaleWidget());
}

void RVMTDockWidgetRegistry::connectVisibilityAction(const QString &theKey)
{
    // Both maps must already hold the key, as value() gives null for a missing one.
    QDockWidget *dock = myDocks.value(theKey);
    QAction *action = myActions.value(theKey);
    connect(dock, &QDockWidget::visibilityChanged, action, &QAction::setChecked);
    // Uses triggered, which setChecked() does not emit, so the dock's own visibility change cannot
    // come back as a second setVisible().
    connect(action, &QAction::triggered, dock, &QWidget::setVisible);
    // Only a checkable action passes its new state with triggered; otherwise the argument would be
    // false each time and the toggle could only hide.
    action->setCheckable(true);
}

RVEffectsWidget *RVMTDockWidgetRegistry::effectsWidget() const
{
    return qobject_cast<RVEffectsWidget *>(myDocks.value(QStringLiteral("RVEffectsDockWidget")));
}

RVRedEyeWidget *RVMTDockWidgetRegistry::redEyeWidget() const
{
    return qobject_cast<RVRedEyeWidget *>(myDocks.value(QStringLiteral("RVRedEyeDockWidget")));
}

RVRotateFlipScaleImageWidget *RVMTDockWidgetRegistry::rotateFlipScaleImageWidget() const
{
    return qobject_cast<RVRotateFlipScaleImageWidget *>(myDocks.value(ROTATE_FLIP_SCALE_KEY));
}

QAction *RVMTDockWidgetRegistry::effectsVisibilityAction() const
{
    return myActions.value(QStringLiteral("RVEffectsDockWidget"));
}

QAction *RVMTDockWidgetRegistry::redEyeVisibilityAction() const
{
    return myActions.value(QStringLiteral("RVRedEyeDockWidget"));
}

QAction *RVMTDockWidgetRegistry::rotateFlipScaleVisibilityAction() const
{
    return myActions.value(ROTATE_FLIP_SCALE_KEY);
}

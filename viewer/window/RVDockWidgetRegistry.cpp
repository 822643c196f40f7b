/*
 * Creates the side docks and pairs them with actions that show and hide them. The first instance()
 * call stores the start name and then runs createDockWidgets(), whose create methods pass their
 * docks to enter(). That files dock and action in two maps under the dock's object name, binds
 * them and sets the first visibility. The getters look both up again through fixed keys, so key
 * and object name have to agree.
 */
#include "viewer/window/RVDockWidgetRegistry.h"

#include "imageprocessinggui/docks/RVEffectsWidget.h"
#include "imageprocessinggui/docks/RVRedEyeWidget.h"
#include "imageprocessinggui/docks/RVRotateFlipScaleImageWidget.h"
#include "viewer/panels/VDDirViewWidget.h"
#include "viewer/panels/VDPhotoToolConfigureWidget.h"
#include "viewercomponent/docks/RVMTDockWidgetRegistry.h"

#include <QAction>
#include <QDockWidget>

namespace {

// These have to equal the object names the docks carry when enter() files them. After a rename on
// one side alone the getters return null.
const QString DIR_VIEW_KEY = QStringLiteral("RVDirViewWidget");
const QString EFFECTS_KEY = QStringLiteral("RVEffectsDockWidget");
const QString RED_EYE_KEY = QStringLiteral("RVRedEyeDockWidget");
const QString ROTATE_FLIP_SCALE_KEY = QStringLiteral("RVRotateFlipScaleImageDockWidget");
const QString CONFIGURE_KEY = QStringLiteral("RVPhotoToolConfigureDockWidget");

/// The editor component's registry, asked without a start dock: the start dock is ours.
RVMTDockWidgetRegistry *editorDocks()
{
    return RVMTDockWidgetRegistry::instance(QString());
}

} // namespace

// Set by the constructor, so it is already true while the docks are still being created. Reading
// it through exists() creates nothing.
bool RVDockWidgetRegistry::ourExists = false;

RVDockWidgetRegistry *RVDockWidgetRegistry::instance(const QString &theStandardWidget)
{
    // The static's initialiser runs once, and theStandardWidget is read during that run alone.
    // Nothing reached from createDockWidgets() may call instance(), since entering a static's
    // initialisation again from within it is undefined behaviour.
    static RVDockWidgetRegistry *const ourInstance = [&theStandardWidget] {
        auto *registry = new RVDockWidgetRegistry;
        // Has to come before createDockWidgets(), because enter() compares the name as it files a
        // dock. Without a name no start name matches and all docks start hidden.
        if (!theStandardWidget.isEmpty())
            registry->setStandardWidget(theStandardWidget);
        registry->createDockWidgets();
        return registry;
    }();
    return ourInstance;
}

bool RVDockWidgetRegistry::exists()
{
    return ourExists;
}

RVDockWidgetRegistry::RVDockWidgetRegistry()
{
    ourExists = true;
}

// The docks belong to the main window, the editing docks to the editor component as well.
RVDockWidgetRegistry::~RVDockWidgetRegistry() = default;

void RVDockWidgetRegistry::setStandardWidget(const QString &theName)
{
    myStandardWidget = theName;
}

void RVDockWidgetRegistry::createDockWidgets()
{
    createMetaDataSearchWidget();
    createMetaDataWidget();
    createDirViewWidget();
    createEffectsWidget();
    createRedEyeWidget();
    createDefaultKeywordsWidget();
    createRotateFlipScaleImageWidget();
    createConfigureWidget();
}

// With "EffectsDockWidget" as the standard widget, the effects dock matches its start name and is
// shown, while the other seven are hidden. It is nevertheless filed under its object name,
// "RVEffectsDockWidget".
void RVDockWidgetRegistry::enter(QDockWidget *theDock, const QString &theStartName, QAction *theAction)
{
    // The dock must have its object name by now. A second dock with the same name would replace
    // the first in both maps.
    const QString key = theDock->objectName();
    myDockWidgets.insert(key, theDock);
    // A new action becomes a child of the registry; an adopted one keeps the parent it has.
    myVisibilityActions.insert(key, theAction ? theAction : new QAction(this));
    connectVisibilityAction(key);
    // Bound first, so that the start dock's action starts checked.
    theDock->setVisible(myStandardWidget == theStartName);
}

void RVDockWidgetRegistry::createDirViewWidget()
{
    enter(new VDDirViewWidget(nullptr), QStringLiteral("DirectoryViewDockWidget"));
}

void RVDockWidgetRegistry::createEffectsWidget()
{
    RVEffectsWidget *dock = editorDocks()->effectsWidget();
    dock->showSaveButtons();
    // Passing the component's own action makes its menus and the viewer's share one check mark.
    enter(dock, QStringLiteral("EffectsDockWidget"), editorDocks()->effectsVisibilityAction());
}

void RVDockWidgetRegistry::createRedEyeWidget()
{
    RVRedEyeWidget *dock = editorDocks()->redEyeWidget();
    dock->showSaveButtons();
    enter(dock, QStringLiteral("RedEyeDockWidget"), editorDocks()->redEyeVisibilityAction());
}

void RVDockWidgetRegistry::createRotateFlipScaleImageWidget()
{
    RVRotateFlipScaleImageWidget *dock = editorDocks()->rotateFlipScaleImageWidget();
    dock->showSaveButtons();
    enter(dock, QStringLiteral("RotateFlipScaleDockWidget"), editorDocks()->rotateFlipScaleVisibilityAction());
}

void RVDockWidgetRegistry::createConfigureWidget()
{
    enter(new VDPhotoToolConfigureWidget(nullptr), QStringLiteral("ProgramOptionsDockWidget"));
}

void RVDockWidgetRegistry::connectVisibilityAction(const QString &theObjectName)
{
    // Both entries must be filed already, as enter() does before calling this.
    QDockWidget *dock = myDockWidgets.value(theObjectName);
    QAction *action = myVisibilityActions.value(theObjectName);
    // The two connections do not chase each other: setChecked() emits toggled, not triggered, so a
    // dock that changes by itself updates the check mark and stops there. Qt also reports a dock
    // as invisible when another tab covers it, which clears the mark.
    connect(dock, &QDockWidget::visibilityChanged, action, &QAction::setChecked);
    connect(action, &QAction::triggered, dock, &QWidget::setVisible);
    // Has to happen before enter() sets the visibility, since an action must be checkable to show
    // a mark and to pass its new state to setVisible() when triggered.
    action->setCheckable(true);
}

QList<QDockWidget *> RVDockWidgetRegistry::dockWidgets() const
{
    return myDockWidgets.values();
}

VDDirViewWidget *RVDockWidgetRegistry::dirViewWidget() const
{
    return dock<VDDirViewWidget>(DIR_VIEW_KEY);
}

RVEffectsWidget *RVDockWidgetRegistry::effectsWidget() const
{
    return dock<RVEffectsWidget>(EFFECTS_KEY);
}

RVRedEyeWidget *RVDockWidgetRegistry::redEyeWidget() const
{
    return dock<RVRedEyeWidget>(RED_EYE_KEY);
}

RVRotateFlipScaleImageWidget *RVDockWidgetRegistry::rotateFlipScaleImageWidget() const
{
    return dock<RVRotateFlipScaleImageWidget>(ROTATE_FLIP_SCALE_KEY);
}

VDPhotoToolConfigureWidget *RVDockWidgetRegistry::configureWidget() const
{
    return dock<VDPhotoToolConfigureWidget>(CONFIGURE_KEY);
}

QAction *RVDockWidgetRegistry::dirViewVisibilityAction() const
{
    return myVisibilityActions.value(DIR_VIEW_KEY);
}

QAction *RVDockWidgetRegistry::effectsVisibilityAction() const
{
    return myVisibilityActions.value(EFFECTS_KEY);
}

QAction *RVDockWidgetRegistry::redEyeVisibilityAction() const
{
    return myVisibilityActions.value(RED_EYE_KEY);
}

QAction *RVDockWidgetRegistry::rotateFlipScaleVisibilityAction() const
{
    return myVisibilityActions.value(ROTATE_FLIP_SCALE_KEY);
}

QAction *RVDockWidgetRegistry::configureVisibilityAction() const
{
    return myVisibilityActions.value(CONFIGURE_KEY);
}

#pragma once

#include <QDockWidget>
#include <QMap>
#include <QObject>
#include <QString>

class QAction;
class RVEffectsWidget;
class RVRedEyeWidget;
class RVRotateFlipScaleImageWidget;
class VDDefaultKeywordsWidget;
class VDDirViewWidget;
class VDMetaDataSearchWidget;
class VDMetaDataWidget;
class VDPhotoToolConfigureWidget;

/*
 * The viewer's eight side panels, created together by the first instance() call, each with
 * a checkable visibility action: triggering the action shows or hides its dock, and the
 * action's check mark follows the dock. Five docks are the viewer's own; the three editing
 * docks and their actions are the editor component's, adopted here.
 *
 * The first caller names the start dock, which alone starts visible; the main window asks
 * first, with the configured start dock. Docks are kept under their object names
 * ("RVDirViewWidget", ...), which are not the start names ("DirectoryViewDockWidget", ...).
 *
 * GUI thread only; never deleted. The docks belong to the window that places them.
 */
class RVDockWidgetRegistry : public QObject
{
    Q_OBJECT

public:
    /// The registry; the first call creates it and all docks, showing the dock whose start
    /// name equals theStandardWidget (exactly). Later calls ignore the name.
    static RVDockWidgetRegistry *instance(const QString &theStandardWidget);
    /// Whether instance() was called already.
    static bool exists();

    /// All docks in ascending order of object name.
    QList<QDockWidget *> dockWidgets() const;

    VDMetaDataSearchWidget *metaDataSearchWidget() const;
    VDMetaDataWidget *metaDataWidget() const;
    VDDirViewWidget *dirViewWidget() const;
    RVEffectsWidget *effectsWidget() const;
    RVRedEyeWidget *redEyeWidget() const;
    VDDefaultKeywordsWidget *defaultKeywordsWidget() const;
    RVRotateFlipScaleImageWidget *rotateFlipScaleImageWidget() const;
    VDPhotoToolConfigureWidget *configureWidget() const;

    QAction *metaDataSearchVisibilityAction() const;
    QAction *metaDataVisibilityAction() const;
    QAction *dirViewVisibilityAction() const;
    QAction *effectsVisibilityAction() const;
    QAction *redEyeVisibilityAction() const;
    QAction *defaultKeywordsVisibilityAction() const;
    QAction *rotateFlipScaleVisibilityAction() const;
    QAction *configureVisibilityAction() const;

private:
    RVDockWidgetRegistry();
    ~RVDockWidgetRegistry() override;

    void setStandardWidget(const QString &theName);
    void createDockWidgets();
    void createMetaDataSearchWidget();
    void createMetaDataWidget();
    void createDirViewWidget();
    void createEffectsWidget();
    void createRedEyeWidget();
    void createDefaultKeywordsWidget();
    void createRotateFlipScaleImageWidget();
    void createConfigureWidget();
    /// Shows theDock when theStartName is the standard widget (hides it otherwise), files it
    /// and its action (a new one when theAction is null) and binds the two.
    void enter(QDockWidget *theDock, const QString &theStartName, QAction *theAction = nullptr);
    void connectVisibilityAction(const QString &theObjectName);

    /// The dock filed under theObjectName if it is a Dock, else null.
    template <class Dock>
    Dock *dock(const QString &theObjectName) const
    {
        return qobject_cast<Dock *>(myDockWidgets.value(theObjectName));
    }

    QMap<QString, QDockWidget *> myDockWidgets;
    QMap<QString, QAction *> myVisibilityActions;
    QString myStandardWidget;
    static bool ourExists;
};

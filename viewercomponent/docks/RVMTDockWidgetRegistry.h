#pragma once

#include "rvmarentadll_export.h"

#include <QMap>
#include <QObject>
#include <QString>

class QAction;
class QDockWidget;
class RVEffectsWidget;
class RVRedEyeWidget;
class RVRotateFlipScaleImageWidget;

/*
 * The three editing docks, once per process, each bound to its toggle of the action
 * registry: the toggle shows and hides the dock, its check mark follows the dock. The docks
 * have no parent until a window places them (the viewer or the editor window, one at a time),
 * and their save rows show only the discard button.
 */
class RVMARENTADLL_EXPORT RVMTDockWidgetRegistry : public QObject
{
    Q_OBJECT

public:
    /// The first call creates the docks and shows the one whose plain name ("EffectsDockWidget",
    /// "RedEyeDockWidget", "RotateFlipScaleDockWidget") is given; later calls ignore the name.
    static RVMTDockWidgetRegistry *instance(const QString &theStandardDockName);

    RVEffectsWidget *effectsWidget() const;
    RVRedEyeWidget *redEyeWidget() const;
    RVRotateFlipScaleImageWidget *rotateFlipScaleImageWidget() const;
    QAction *effectsVisibilityAction() const;
    QAction *redEyeVisibilityAction() const;
    QAction *rotateFlipScaleVisibilityAction() const;

private:
    RVMTDockWidgetRegistry();
    ~RVMTDockWidgetRegistry() override;

    void setStandardWidget(const QString &theName);
    void createDockWidgets();
    void createEffectsWidget();
    void createRedEyeWidget();
    void createRotateFlipScaleImageWidget();
    /// Shows the dock when its plain name is the standard one, files it and binds its toggle.
    void enter(QDockWidget *theDock, const QString &theKey, const QString &thePlainName, QAction *theAction);
    void connectVisibilityAction(const QString &theKey);

    QMap<QString, QDockWidget *> myDocks;
    QMap<QString, QAction *> myActions;
    QString myStandardDockName;
};

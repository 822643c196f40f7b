#pragma once

#include "foto/sources/RVExternalServiceEnum.h"
#include "foto/sources/RVFotoSourceNode.h"
#include "foto/sources/RVFotoSourceTable.h"
#include "rvfoto_export.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class RVExternalDatabase;
class RVExternalRemoteDatabase;
class RVFoto;
class RVFotoSourceController;

/*
 * Every source controller of the photo explorer, made in a fixed order: the platform's
 * folders (and on the Mac its photo libraries and volumes), the search results, the marked
 * photos, the online services that are both available and visible (Tessaro, Flickr, Picasa,
 * Facebook, Instagram) and the local Picasa library; the photo sources come from
 * RVFotoSourceTable, in its explorer order. The registry owns the controllers, keeps the
 * current one and finds the one that claims a node or a photo most strongly (ties go to
 * the earlier one).
 *
 * A reload replaces every controller, so earlier pointers are invalid afterwards and index
 * 0 is current again; callers restore their choice by internal id when controllersReloaded()
 * arrives. While an online controller signs in or out it waits in nested event loops, where
 * a reload may be asked (a volume appears); that reload waits until the controller is done
 * instead of deleting it under its own feet.
 *
 * GUI thread only.
 */
class RVFOTO_EXPORT RVFotoSourceControllerRegistry : public QObject
{
    Q_OBJECT

public:
    RVFotoSourceControllerRegistry(QObject *theParent, RVExternalServiceEnum theAvailable,
                                   RVExternalServiceEnum theVisible);
    ~RVFotoSourceControllerRegistry() override;

    /// In creation order.
    QList<RVFotoSourceController *> controllers() const { return myControllers; }
    /// Null when there is none.
    RVFotoSourceController *currentController() const;
    /// Empty when there is none.
    QString currentControllerId() const;
    /// An index out of range changes nothing.
    void setCurrentController(int theIndex);
    /// -1 when absent.
    int indexOfController(RVFotoSourceController *theController) const;
    /// The first controller with exactly that internal id; -1 when none has it.
    int indexOfController(const QString &theId) const;

    /// The controller with the highest affinity above 0; null when none scores above 0.
    RVFotoSourceController *findBestController(const RVFotoSourceNode &theNode) const;
    RVFotoSourceController *mostAffineController(const RVFotoSourceNode &theNode) const;
    RVFotoSourceController *findBestController(const RVFoto &theFoto) const;
    /// The best controller's node of the photo; the null node when no controller fits.
    RVFotoSourceNode findContainingNode(const RVFoto &theFoto) const;

    /// Takes effect at the next reload.
    void setVisibleExternalServices(RVExternalServiceEnum theVisible);
    /// Deletes and creates every controller, or, while a controller signs in or out, as soon
    /// as it is done. Announced by controllersReloaded().
    void reloadControllers();
    void createControllers();
    void deleteControllers();

    /// The controller of a photo source by its service id; null when not made.
    RVFotoSourceController *sourceController(const QString &theId) const { return mySourceControllers.value(theId); }
    // The controllers kept per library and service; null when not made.
    RVFotoSourceController *iPhotoController() const;
    RVFotoSourceController *apertureController() const;
    RVFotoSourceController *picasaLocalController() const;
    RVFotoSourceController *tessaroController() const;
    RVFotoSourceController *flickrController() const;
    RVFotoSourceController *picasaController() const;
    RVFotoSourceController *facebookController() const;
    RVFotoSourceController *instagramController() const;

    /// The photo libraries, special folders and volumes (below the volumes root) of the Mac.
    void addFotoSourceControllersMac();
    /// The special folders.
    void addFotoSourceControllersLinux();
    /// Nothing yet.
    void addFotoSourceControllersWindows();
    void addSpecialFoldersControllers();
    /// Appends a local-folder controller when the folder exists.
    void createLocalDirectoryView(const QString &thePath, const QString &theTitle);
    void createSearchView();
    void createMarkedFotosView();

    /// Where the Mac mounts its volumes, "/Volumes"; tests point it elsewhere.
    void setVolumesRoot(const QString &thePath) { myVolumesRoot = thePath; }
    /// Appends theController, which the registry then owns.
    void addController(RVFotoSourceController *theController);

signals:
    /// Declared for the explorer; the registry itself never emits it.
    void visibleExternalServicesChanged();
    /// Every earlier controller is gone; the list is new.
    void controllersReloaded();

private:
    /// Only a source that signs in gets an online controller.
    RVFotoSourceController *createRemoteServiceView(RVExternalServiceEnum theService,
                                                    RVExternalRemoteDatabase *theSource);
    RVFotoSourceController *createLibraryView(RVExternalDatabase *theLibrary);
    /// The sources of theKind in the explorer's order; online services only when available.
    void createSourceViews(RVFotoSourceTable::Kind theKind);
    /// The controller of theSource by its kind: a Mac library's only when it has photos, an
    /// online service's only when it is visible, a local library's always.
    void createSourceView(const RVFotoSourceTable::Source &theSource);
    bool isAnyControllerBusy() const;
    void controllerBusyChanged(bool theBusy);
    void runPendingReload();

    int myCurrent = -1;
    const RVExternalServiceEnum myAvailable;
    RVExternalServiceEnum myVisible;
    QList<RVFotoSourceController *> myControllers;
    /// By service id, the controllers made for the photo sources.
    QHash<QString, RVFotoSourceController *> mySourceControllers;
    QString myVolumesRoot;
    bool myReloadPending = false;
};

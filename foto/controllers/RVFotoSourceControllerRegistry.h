#pragma once

#include "foto/sources/RVExternalServiceEnum.h"
#include "foto/sources/RVFotoSourceNode.h"
#include "rvfoto_export.h"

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
 * Facebook, Instagram) and the local Picasa library. The registry owns them, keeps the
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

    // The controllers kept per library and service; null when not made.
    RVFotoSourceController *iPhotoController() const { return myIPhotoController; }
    RVFotoSourceController *apertureController() const { return myApertureController; }
    RVFotoSourceController *picasaLocalController() const { return myPicasaLocalController; }
    RVFotoSourceController *tessaroController() const { return myTessaroController; }
    RVFotoSourceController *flickrController() const { return myFlickrController; }
    RVFotoSourceController *picasaController() const { return myPicasaController; }
    RVFotoSourceController *facebookController() const { return myFacebookController; }
    RVFotoSourceController *instagramController() const { return myInstagramController; }

    /// The photo libraries, special folders and volumes (below the volumes root) of the Mac.
    void addFotoSourceControllersMac();
    /// The special folders.
    void addFotoSourceControllersLinux();
    /// Nothing yet.
    void addFotoSourceControllersWindows();
    void addSpecialFoldersControllers();
    /// Appends a local-folder controller when the folder exists.
    void createLocalDirectoryView(const QString &thePath, const QString &theTitle);
    /// A library controller only when the library has photos.
    void createIPhotoView();
    void createApertureView();
    void createPicasaLocalView();
    // Each only when the service is visible.
    void createTessaroView();
    void createFlickrView();
    void createPicasaView();
    void createFacebookView();
    void createInstagramView();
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
    bool isAnyControllerBusy() const;
    void controllerBusyChanged(bool theBusy);
    void runPendingReload();

    int myCurrent = -1;
    const RVExternalServiceEnum myAvailable;
    RVExternalServiceEnum myVisible;
    QList<RVFotoSourceController *> myControllers;
    RVFotoSourceController *myFlickrController = nullptr;
    RVFotoSourceController *myTessaroController = nullptr;
    RVFotoSourceController *myIPhotoController = nullptr;
    RVFotoSourceController *myApertureController = nullptr;
    RVFotoSourceController *myPicasaController = nullptr;
    RVFotoSourceController *myPicasaLocalController = nullptr;
    RVFotoSourceController *myFacebookController = nullptr;
    RVFotoSourceController *myInstagramController = nullptr;
    QString myVolumesRoot;
    bool myReloadPending = false;
};

#pragma once

#include "guiwidgets/controls/RVWidgetVisibilityManager.h"
#include "viewer/panels/VDMetaDataTableModel.h"
#include "viewer/photos/VDPhoto.h"

#include <QDir>
#include <QMainWindow>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>

class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QResizeEvent;
class RVPhotoListViewDockWidget;
class RVSingleImageView;
class VDGridView;
class VDMenu;
class VDNavBar;
class VDOrderHostLink;
class VDPhotoList;
class VDToolbar;

/*
 * The viewer's one top-level window: single-image view, thumbnail grid and navigation bar
 * in the centre, menu bar and tool bar on top, the tool docks on the left and the film
 * strip at the bottom. It follows the current photo of the list "MainSelection".
 *
 * Four view modes: the thumbnail grid and three single-image modes (original size, fit
 * in window, fill window). Two flags decide the film strip: "wanted" sets its visibility
 * at every layout, "remembered" keeps it across grid view and full screen. Every switch of
 * the mode, the film strip or full screen gives the keyboard focus to the view shown.
 *
 * The controller creates exactly one, without parent, and never deletes it: the docks of
 * the dock registry become its children. GUI thread only.
 */
class VDMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    enum viewMode { GRID_VIEW = 1, ORIGINAL_SIZE_VIEW = 2, FIT_IN_WINDOW = 3, FILL_WINDOW = 4 };

    VDMainWindow();

    viewMode currentViewMode() const { return myViewMode; }
    VDNavBar *navigationBar() const { return myNavigationBar; }
    RVSingleImageView *singleImageView() const { return mySingleImageView; }
    VDGridView *gridView() const { return myGridView; }
    RVPhotoListViewDockWidget *listViewDock() const { return myListViewDock; }
    /// Whether the film strip is to be shown in the single-image modes.
    bool listViewWanted() const { return myListViewWanted; }
    /// The film-strip visibility to restore after grid view or full screen.
    bool listViewRemembered() const { return myListViewRemembered; }
    /// The full-screen state the window is in or switching to.
    bool isFullscreenFlagSet() const { return myFullscreen; }

    /// Where marks, orders and the returns to the host go; null restores the host link.
    void setHostLink(VDOrderHostLink *theLink);

Q_SIGNALS:
    /// The standard-size index of the images the window shows (0: full size).
    void pixmapSizeHint(int theSizeIndex);
    /// The single-image view's zoom in per cent after each layout.
    void zoomChanged(int thePercent);
    /// The user chose another folder in the directory dock.
    void directoryChanged(const QString &theAbsoluteDirPath);
    /// A rectangle in image pixels to crop to.
    void cut(const QRect &theRect);
    void removeRedEyesIn(QRect theArea);
    void removeRedEyesAroundPoint(QPointF thePoint);
    /// Supported media files dropped on the window; empty when none was.
    void addImages(const QStringList &theImagePaths);
    void saveImage(const VDPhoto *thePhoto);
    /// The shown folder is to be read again.
    void refreshDirectory(QDir theDirectory);

public Q_SLOTS:
    /// Title, navigation bar, view and the mark and order check states.
    void update();
    void imageChanged();
    void viewModeOriginalSizeView();
    void viewModeFillWindow();
    void viewModeFitInWindow();
    void toggleFullscreen();
    void leaveFullscreenMode();
    void enterFullscreenMode();
    void viewModeGridView();
    void zoomIn();
    void zoomOut();
    /// Enters grid view, or leaves it for fit-in-window.
    void toggleGridView();
    void toggleListView();
    void showListView();
    void hideListView();
    void startSlideShow();
    void stopSlideShow();
    void removeRedEyesInRegion();
    void removeRedEyesAroundPoint();
    void enterEditImageMode();
    void leaveEditImageMode();
    void updateKeywordsFromPhoto();
    void updatePhotoKeywords();
    /// A file appeared: when it lies in the shown folder, the directory dock re-reads that
    /// folder without a re-import and the file is imported. Within a burst the folder is
    /// re-read once per interval for all files reported meanwhile.
    void checkFileCreated(QString theFilePath);
    void checkFileDeleted(QString theFilePath);
    /// Whether file events wait for the end of the interval.
    bool fileEventsPending() const;
    void markForOrder();
    void orderCurrentImage();
    void orderCurrentImage(VDPhoto::saveResult theResult);
    /// Re-reads the mark and order state of the current photo after thumbnail data changed.
    void handleModelChanged();

protected:
    void resizeEvent(QResizeEvent *theEvent) override;
    void closeEvent(QCloseEvent *theEvent) override;
    void dragEnterEvent(QDragEnterEvent *theEvent) override;
    void dropEvent(QDropEvent *theEvent) override;

private Q_SLOTS:
    void applyImageChanges();
    void startVKH();
    void startVKHWithSaveRequest();
    void startVKHAndDiscardChanges();
    void startVKHAndSaveTemporaryFile();
    /// Emits cut() with the selected region, when there is one.
    void cut();
    void handleNewThumbnailSize(int theSize);
    void handleRedEyeWidgetVisibilityChanged(bool theVisible);
    void handleRotateFlipScaleWidgetVisibilityChanged(bool theVisible);
    void handleDelShortcut();
    void reloadDirectory();
    void adjustView();

private:
    // The action wiring reaches the private slots.
    friend class VDActionRegistry;

    static VDPhotoList *mainList();
    /// The current photo of "MainSelection"; null for an empty list.
    static const VDPhoto *currentPhoto();

    void setViewMode(viewMode theMode);
    /// The view that the mode shows takes the keyboard focus.
    void focusShownView();
    void adjustToSingleImageView();
    void updateWindowTitle();
    /// Passes a choice in the directory dock on to the controller.
    void dirViewChanged(const QString &thePath);
    bool showMarkForOrderInfoIfNecessary();
    /// Re-reads the shown folder in the directory tree without the re-import its refresh would start.
    void refreshDirViewWithoutReimport();
    /// Takes in the file events of a burst: the first at once, the others when the interval ends.
    void throttleFileEvents();
    /// Re-reads the shown folder once, then reports each file created there.
    void handleFileEvents();
    /// Moves the directory dock to thePath without starting an import.
    void selectFolderWithoutImport(const QString &thePath);
    VDOrderHostLink &hostLink();

    void createCentralWidget();
    void createSingleImageView();
    void createListView();
    void createGridView();
    void createLayout();
    void createMainMenu();
    void createToolbar();
    void createDockWidgets();
    void createConnections();
    void createShortcuts();

    VDNavBar *myNavigationBar = nullptr;
    VDMenu *myMenuBar = nullptr;
    VDToolbar *myToolbar = nullptr;
    RVPhotoListViewDockWidget *myListViewDock = nullptr;
    VDGridView *myGridView = nullptr;
    /// The camera data of the photo information dock.
    VDMetaDataTableModel myExifTableModel;
    viewMode myViewMode = FIT_IN_WINDOW;
    bool myFullscreen = false;
    bool myListViewRemembered = false;
    bool myListViewWanted = false;
    RVSingleImageView *mySingleImageView = nullptr;
    QWidget *myCentralWidget = nullptr;
    RVWidgetVisibilityManager myDockVisibilityManager;
    VDOrderHostLink *myHostLink = nullptr;
    /// Runs while file events are throttled.
    QTimer myFileEventTimer;
    /// Files created in the shown folder and not yet reported.
    QStringList myCreatedFiles;
    /// Whether the shown folder is to be re-read.
    bool myShownFolderChanged = false;
};

#pragma once

#include "VDPhoto.h"

#include <QDir>
#include <QMainWindow>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QStringList>

class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QResizeEvent;

/*
 * The viewer's one top-level window: single-image view, thumbnail grid and navigation bar
 * in the centre, menu bar and tool bar on top, the tool docks on the left and the film
 * strip at the bottom. It follows the current photo of the list "MainSelection".
 *
 * The controller creates exactly one, without parent, and never deletes it. GUI thread only.
 */
class VDMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    enum viewMode { GRID_VIEW = 1, ORIGINAL_SIZE_VIEW = 2, FIT_IN_WINDOW = 3, FILL_WINDOW = 4 };

    VDMainWindow();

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
    /// A file appeared: the directory dock is refreshed without a re-import and the file
    /// is imported when it lies in the shown folder.
    void checkFileCreated(QString theFilePath);
    void checkFileDeleted(QString theFilePath);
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
};

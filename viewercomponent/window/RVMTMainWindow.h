#pragma once

#include "guiwidgets/controls/RVWidgetVisibilityManager.h"
#include "rvmarentadll_export.h"
#include "viewercomponent/editor/RVMTImageEditor.h"

#include <QImage>
#include <QMainWindow>

class RVMTNavBar;
class RVSingleImageView;

/*
 * The window in which one image is edited: the single image view above the navigation bar,
 * the three editing docks on the left (one visible at a time), a fixed tool bar on top. It
 * holds the starting image (from setImage) and the current one, which each finished
 * operation of its image editor replaces; discarding returns to the starting image. The
 * navigation bar's apply and cancel end the edit as finished(1) or finished(0).
 */
class RVMARENTADLL_EXPORT RVMTMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    enum RVMTViewMode { ORIGINAL_SIZE_VIEW = 1, FIT_IN_WINDOW = 2 };

    RVMTMainWindow();
    ~RVMTMainWindow() override;

    void setImage(const QImage &theImage);
    int result() const { return myResult; }
    void setViewMode(RVMTViewMode theMode);
    void update();
    /// A normalised point in pixels of the current image, truncated.
    QPoint selectedImagePoint(const QPointF &theNormalisedPoint) const;
    void adjustToSingleImageView();

    QImage currentImage() const { return myCurrentImage; }
    bool redEyesCorrected() const { return myRedEyesCorrected; }
    RVSingleImageView *singleImageView() const { return myView; }
    RVMTNavBar *navigationBar() const { return myNavBar; }
    RVMTImageEditor &imageEditor() { return myImageEditor; }

public Q_SLOTS:
    void adjustView();
    void adjustViewNow();
    void zoomIn();
    void zoomOut();
    void viewModeOriginalSizeView();
    void viewModeFitInWindow();
    void discardChanges();
    /// Crops to the selected region; nothing for an empty one (a stray click).
    void cut();
    void removeRedEyesInRegion();
    void removeRedEyesAroundPoint();
    void setRedEyeCorrected();
    void getImageFromEditor();
    void handleRotateFlipScaleWidgetVisibilityChanged(bool theVisibleFlag);
    void accept();
    void reject();

Q_SIGNALS:
    void zoomChanged(int theZoom);
    void cut(const QRect &theRect);
    void removeRedEyesIn(QRect theArea);
    void removeRedEyesAroundPoint(QPointF thePoint);
    void finished(int theResult);
    void adjustLater();

protected:
    void resizeEvent(QResizeEvent *theEvent) override;

private:
    void createCentralWidget();
    void createSingleImageView();
    void createLayout();
    void createMainMenu();
    void createDockWidgets();
    void createToolbar();
    void connectParts();
    void showCurrentImageInDock();

    RVWidgetVisibilityManager myVisibilityManager;
    RVSingleImageView *myView = nullptr;
    QWidget *myCentralWidget = nullptr;
    RVMTNavBar *myNavBar = nullptr;
    RVMTViewMode myViewMode = FIT_IN_WINDOW;
    QImage myStartingImage;
    QImage myCurrentImage;
    RVMTImageEditor myImageEditor;
    int myResult = 0;
    bool myRedEyesCorrected = false;
};

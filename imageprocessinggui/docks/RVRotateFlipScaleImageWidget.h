#pragma once

#include "rvimageprocessinggui_export.h"

#include <QDockWidget>

#include <memory>

class Ui_VDRotateFlipScaleImageDockWidget;
class QToolButton;
class RVSaveImageOptionsWidget;

/*
 * The dock through which the user turns, mirrors, rescales and crops the photo being
 * edited. Every button only emits a signal that the owner binds to an editing action. The
 * dock also holds the crop aspect ratio of its six exclusive ratio buttons; a ratio of 0
 * means that none is imposed.
 */
class RVIMAGEPROCESSINGGUI_EXPORT RVRotateFlipScaleImageWidget : public QDockWidget
{
    Q_OBJECT

public:
    explicit RVRotateFlipScaleImageWidget(QWidget *theParent = nullptr, Qt::WindowFlags theFlags = Qt::WindowFlags());
    ~RVRotateFlipScaleImageWidget() override;

    /// The width-to-height ratio of the checked ratio button; 0 for "Frei".
    double sideRatio() const;
    /// Keeps width / height of the edited photo for "Aktuelles Verhältnis"; 0 below height 1.
    void setCurrentImageSize(const QSize &theSize);

    void showSaveButtons();
    /// Hides the two save buttons; the discard button stays.
    void hideSaveButtons();

    /// The side of the tool buttons' icons on a screen of this available height.
    static int iconSideForScreenHeight(int theAvailableHeight);

public Q_SLOTS:
    QToolButton *createToolButton(const QString &thePixmapId, const QString &theToolTip, const QString &theText);
    void setAspectRatioThreeToTwo();
    /// Sends 4:3; the name is kept for the callers.
    void setAspectRatioFourToTwo();
    void setAspectRatioTwoToThree();
    void setAspectRatioThreeToFour();
    void setAspectRatioCurrent();
    void setFreeAspectRatio();

Q_SIGNALS:
    void saveImage();
    void saveImageAs();
    void discardChanges();
    void flipHorizontal();
    void flipVertical();
    void rotate90DegreeCW();
    void rotate90DegreeCCW();
    void rotate180Degree();
    void scale();
    void rectangleAspectRatioChanged(qreal theRatio);
    void cut();

private:
    /// Makes a tool button, appends it to theLayout and relays its clicks to theSignal.
    void addToolButton(QLayout *theLayout, const QString &thePixmapId, const QString &theToolTip,
                       const QString &theText, void (RVRotateFlipScaleImageWidget::*theSignal)());

    RVSaveImageOptionsWidget *mySaveOptions;
    const std::unique_ptr<Ui_VDRotateFlipScaleImageDockWidget> myUi;
    float myCurrentRatio = 0;
};

#pragma once

#include "rvmarentadll_export.h"

#include <QWidget>

class QHBoxLayout;
class QPushButton;
class QSpacerItem;
class RVNavBar;

/*
 * The bar below the editor window's image: the viewer's navigation bar reduced to the two
 * rotate buttons and the zoom slider, centred, and the apply and cancel buttons at its right.
 * The slider runs from -700 to 700: 0 is 100 %, each step above adds one per cent (800 % at
 * the top), the steps below shrink linearly to 12.5 % (reported as 12).
 */
class RVMARENTADLL_EXPORT RVMTNavBar : public QWidget
{
    Q_OBJECT

public:
    explicit RVMTNavBar(QWidget *theParent);
    ~RVMTNavBar() override;

    RVNavBar *navBar() const { return myNavBar; }

public Q_SLOTS:
    void resetItems();
    /// Shows a zoom in per cent on the slider without asking for it back.
    void adjustZoom(int thePercent);
    /// Asks for the zoom of a slider position.
    void sliderPosToZoomValue(int theSliderPos);

Q_SIGNALS:
    void rotateCW();
    void rotateCCW();
    void zoomTo(double thePercent);
    void applyImageChanges();
    void cancelClicked();

private:
    void initNavBar();
    void initOrderButton();
    void connectSlider();
    void disconnectSlider();

    QPushButton *myApplyPushButton = nullptr;
    QPushButton *myCancelPushButton = nullptr;
    RVNavBar *myNavBar = nullptr;
    QSpacerItem *myLeftSpacer = nullptr;
    QSpacerItem *myRightSpacer = nullptr;
    QHBoxLayout *myLayout = nullptr;
};

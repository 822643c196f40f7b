#pragma once

#include "imageprocessing/framework/RVEffectCatalogue.h"
#include "rvimageprocessinggui_export.h"

#include <QDockWidget>

#include <memory>

class Ui_EffectsDockWidget;
class QAction;
class QToolButton;
class RVSaveImageOptionsWidget;

/*
 * The dock that offers the image effects as large tool buttons on four tab pages, each
 * with a caption underneath. It runs no effect: each set...Action binds an editing action
 * owned elsewhere to its button, which then triggers it. There is no emboss button, and
 * the collage and sketch buttons stay hidden.
 */
class RVIMAGEPROCESSINGGUI_EXPORT RVEffectsWidget : public QDockWidget
{
    Q_OBJECT

public:
    explicit RVEffectsWidget(QWidget *theParent = nullptr, Qt::WindowFlags theFlags = Qt::WindowFlags());
    ~RVEffectsWidget() override;

    void setGrayscaleAction(QAction *theAction);
    void setSepiaAction(QAction *theAction);
    void setBWImageAction(QAction *theAction);
    void setBlurAction(QAction *theAction);
    void setMotionBlurAction(QAction *theAction);
    void setCreateBackgroundImageAction(QAction *theAction);
    void setDropShadowAction(QAction *theAction);
    void setContrastAction(QAction *theAction);
    void setTintAction(QAction *theAction);
    void setOilpaintAction(QAction *theAction);
    void setPosterizeAction(QAction *theAction);
    void setCharcoalAction(QAction *theAction);
    void setShadeAction(QAction *theAction);
    void setWeakConturAction(QAction *theAction);
    void setStrongConturAction(QAction *theAction);
    void setIllusionAction(QAction *theAction);
    void setRippleAction(QAction *theAction);
    void setThreeDGridAction(QAction *theAction);
    void setRadialBlurAction(QAction *theAction);
    void setSprayAction(QAction *theAction);
    void setTilesAction(QAction *theAction);
    void setCollageAction(QAction *theAction);
    void setSketchAction(QAction *theAction);
    void setSwirlAction(QAction *theAction);
    void setArcAction(QAction *theAction);
    void setImplodeAction(QAction *theAction);
    void setExplosionAction(QAction *theAction);
    void setWaveAction(QAction *theAction);
    /// The dock has no emboss button; the action is left where else it is placed.
    void setEmbossAction(QAction *theAction);
    /// Binds theAction to theEffect's button; nothing for an effect without one.
    void setEffectAction(RVEffectCatalogue::Effect theEffect, QAction *theAction);
    /// The button of theEffect (hidden ones included), or null.
    QToolButton *effectButton(RVEffectCatalogue::Effect theEffect) const;

    void showSaveButtons();
    /// Hides the two save buttons; the discard button stays.
    void hideSaveButtons();

Q_SIGNALS:
    void saveImage();
    void saveImageAs();
    void discardChanges();

private:
    /// The button triggers theAction; the caption under it stays its only text.
    void setActionForButton(QToolButton *theButton, QAction *theAction);

    RVSaveImageOptionsWidget *mySaveOptions;
    const std::unique_ptr<Ui_EffectsDockWidget> myUi;
};

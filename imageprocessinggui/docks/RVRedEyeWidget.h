#pragma once

#include "rvimageprocessinggui_export.h"

#include <QDockWidget>

#include <memory>

class Ui_VDRedEyeDockWidget;
class RVSaveImageOptionsWidget;

/// The dock from which the user corrects red eyes: three exclusive modes say where to look
/// (the whole photo, a marked region, a clicked point) and "Jetzt korrigieren" asks for the
/// correction of the chosen mode. The dock does no image work; its owner binds the signals.
class RVIMAGEPROCESSINGGUI_EXPORT RVRedEyeWidget : public QDockWidget
{
    Q_OBJECT

public:
    /// Where to look for red eyes; also the mode of the single image view.
    enum CORRECTION_MODE { AUTOMATIC_CORRECTION = 0, POINT_CORRECTION = 1, REGION_CORRECTION = 2 };
    Q_ENUM(CORRECTION_MODE)

    explicit RVRedEyeWidget(QWidget *theParent = nullptr, Qt::WindowFlags theFlags = Qt::WindowFlags());
    ~RVRedEyeWidget() override;

    /// The mode of the checked radio button.
    CORRECTION_MODE mode() const;

    void showSaveButtons();
    /// Hides the two save buttons; the discard button stays.
    void hideSaveButtons();

public Q_SLOTS:
    /// Emits the correction signal of the checked mode.
    void handleRedEyeButtonClicked();

Q_SIGNALS:
    void automaticCorrection();
    void redEyeImageCorrectionMode();
    void regionCorrection();
    void redEyeRectangleCorrectionMode();
    void pointCorrection();
    void redEyePointCorrectionMode();
    void saveImage();
    void saveImageAs();
    void discardChanges();

private:
    RVSaveImageOptionsWidget *mySaveOptions;
    const std::unique_ptr<Ui_VDRedEyeDockWidget> myUi;
};

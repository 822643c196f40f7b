/*
 * Turns clicks in the dock into signals. A click on a radio button announces its mode at once; a
 * click on the correction button reads the radio buttons again to pick the correction signal. The
 * mode is stored nowhere else, so mode() derives its answer from the same buttons.
 */
#include "imageprocessinggui/docks/RVRedEyeWidget.h"

#include "imageprocessinggui/docks/RVEditingDock.h"
#include "ui_RVRedEyeWidget.h"

RVRedEyeWidget::RVRedEyeWidget(QWidget *theParent, Qt::WindowFlags theFlags)
    : QDockWidget(theParent, theFlags)
    , myUi(new Ui_VDRedEyeDockWidget)
{
    // Named before the form, so that the form's default name is not applied: the dock
    // registry finds the dock by this name.
    setObjectName(QStringLiteral("RVRedEyeDockWidget"));
    myUi->setupUi(this);
    setFeatures(DockWidgetClosable | DockWidgetMovable | DockWidgetFloatable);
    setFloating(false);
    // Needs the layout that setupUi() creates, so it has to come after it.
    mySaveOptions = RVEditingDock::embedSaveRow(this, myUi->saveOptionsGridLayout);

    connect(myUi->automaticRedEyeButton, &QPushButton::clicked, this, &RVRedEyeWidget::handleRedEyeButtonClicked);
    // clicked() answers the user; setChecked() from code changes mode() without sending a mode
    // signal.
    connect(myUi->automaticCorrectionRadioButton, &QRadioButton::clicked, this,
            &RVRedEyeWidget::redEyeImageCorrectionMode);
    connect(myUi->regionCorrectRadioButton, &QRadioButton::clicked, this,
            &RVRedEyeWidget::redEyeRectangleCorrectionMode);
    connect(myUi->pointCorrectRadioButton, &QRadioButton::clicked, this, &RVRedEyeWidget::redEyePointCorrectionMode);
    RVEditingDock::setCloseButtonToolTip(this, tr("Rote Augen Korrektur schließen"));
}

RVRedEyeWidget::~RVRedEyeWidget() = default;

RVRedEyeWidget::CORRECTION_MODE RVRedEyeWidget::mode() const
{
    if (myUi->automaticCorrectionRadioButton->isChecked())
        return AUTOMATIC_CORRECTION;
    if (myUi->pointCorrectRadioButton->isChecked())
        return POINT_CORRECTION;
    // Also the answer when no radio button is checked.
    return REGION_CORRECTION;
}

void RVRedEyeWidget::showSaveButtons()
{
    mySaveOptions->showSaveButtons();
}

void RVRedEyeWidget::hideSaveButtons()
{
    mySaveOptions->hideSaveButtons();
}

// With no radio button checked this emits nothing, although mode() then reports REGION_CORRECTION.
void RVRedEyeWidget::handleRedEyeButtonClicked()
{
    if (myUi->automaticCorrectionRadioButton->isChecked())
        Q_EMIT automaticCorrection();
    if (myUi->regionCorrectRadioButton->isChecked())
        Q_EMIT regionCorrection();
    if (myUi->pointCorrectRadioButton->isChecked())
        Q_EMIT pointCorrection();
}

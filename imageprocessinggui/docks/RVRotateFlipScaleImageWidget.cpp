/*
 * Builds the dock's tool buttons in code, places them in the layouts of the form and connects each
 * click straight to one of the dock's signals. The crop ratio takes two ways out: a click on a
 * ratio button pushes it through rectangleAspectRatioChanged(), while sideRatio() works it out on
 * request from the checked button. Both must give the same number for the same button. The ratio
 * of the photo itself comes in through setCurrentImageSize() and is kept until the next call.
 */
#include "imageprocessinggui/docks/RVRotateFlipScaleImageWidget.h"

#include "guiwidgets/frame/RVGUIWidgetsConfig.h"
#include "imageprocessing/effects/geometry/RVImageProcessorFlipHorizontal.h"
#include "imageprocessing/effects/geometry/RVImageProcessorFlipVertical.h"
#include "imageprocessing/effects/geometry/RVImageProcessorScale.h"
#include "imageprocessinggui/docks/RVEditingDock.h"
#include "ui_RVRotateFlipScaleImageWidget.h"

#include <QGuiApplication>
#include <QScreen>
#include <QToolButton>

namespace {

/// The "toolTip" property of an effect made only to be asked for it.
template <class Effect>
QString effectToolTip()
{
    // The property is looked up by name at run time: an effect without it yields an invalid
    // QVariant and so an empty string, not a compile error.
    return Effect().property("toolTip").toString();
}

} // namespace

RVRotateFlipScaleImageWidget::RVRotateFlipScaleImageWidget(QWidget *theParent, Qt::WindowFlags theFlags)
    : QDockWidget(theParent, theFlags)
    , myUi(new Ui_VDRotateFlipScaleImageDockWidget)
{
    // Named before the form, so that the form's default name is not applied: the dock
    // registry finds the dock by this name.
    setObjectName(QStringLiteral("RVRotateFlipScaleImageDockWidget"));
    myUi->setupUi(this);
    setFeatures(DockWidgetClosable | DockWidgetMovable | DockWidgetFloatable);
    setFloating(false);
    // Has to follow setupUi(), which creates the layout handed over here.
    mySaveOptions = RVEditingDock::embedSaveRow(this, myUi->saveOptionsGridLayout);

    // Within a layout the buttons stand in the order of these calls. The mirror and scale buttons
    // take their tool tips from the effects, the others bring their own text.
    addToolButton(myUi->flipLayout, QStringLiteral("ico_fx_horiz_mirror_32px"),
                  effectToolTip<RVImageProcessorFlipHorizontal>(), tr("Horizontal spiegeln"),
                  &RVRotateFlipScaleImageWidget::flipHorizontal);
    addToolButton(myUi->flipLayout, QStringLiteral("ico_fx_vert_mirror_32px"),
                  effectToolTip<RVImageProcessorFlipVertical>(), tr("Vertikal spiegeln"),
                  &RVRotateFlipScaleImageWidget::flipVertical);
    addToolButton(myUi->rotateLayout, QStringLiteral("ico_turn_90_deg_right_32px"),
                  tr("Aktuelles Foto um 90 Grad im Uhrzeigersinn drehen "), tr("Rechts drehen"),
                  &RVRotateFlipScaleImageWidget::rotate90DegreeCW);
    addToolButton(myUi->rotateLayout, QStringLiteral("ico_turn_90_deg_left_32px"),
                  tr("Aktuelles Foto um 90 Grad gegen den Uhrzeigersinn drehen "), tr("Links drehen"),
                  &RVRotateFlipScaleImageWidget::rotate90DegreeCCW);
    addToolButton(myUi->rotateLayout, QStringLiteral("ico_turn_180_deg_32px"), tr("Aktuelles Foto um 180 Grad drehen "),
                  tr("180 Grad drehen"), &RVRotateFlipScaleImageWidget::rotate180Degree);
    addToolButton(myUi->scaleLayout, QStringLiteral("ico_scale_32px"), effectToolTip<RVImageProcessorScale>(),
                  tr("Skalieren..."), &RVRotateFlipScaleImageWidget::scale);
    addToolButton(myUi->cutLayout, QStringLiteral("ico_cut_32px"), tr("Jetzt zuschneiden"), tr("Zuschneiden"),
                  &RVRotateFlipScaleImageWidget::cut);

    connect(myUi->aspectRatioButtonOne, &QRadioButton::clicked, this,
            &RVRotateFlipScaleImageWidget::setAspectRatioThreeToTwo);
    connect(myUi->aspectRatioButtonTwo, &QRadioButton::clicked, this,
            &RVRotateFlipScaleImageWidget::setAspectRatioFourToTwo);
    connect(myUi->aspectRatioButtonThree, &QRadioButton::clicked, this,
            &RVRotateFlipScaleImageWidget::setFreeAspectRatio);
    connect(myUi->aspectRatioButtonFour, &QRadioButton::clicked, this,
            &RVRotateFlipScaleImageWidget::setAspectRatioTwoToThree);
    connect(myUi->aspectRatioButtonFive, &QRadioButton::clicked, this,
            &RVRotateFlipScaleImageWidget::setAspectRatioThreeToFour);
    connect(myUi->aspectRatioButtonSix, &QRadioButton::clicked, this,
            &RVRotateFlipScaleImageWidget::setAspectRatioCurrent);
    RVEditingDock::setCloseButtonToolTip(this, tr("Fotoausschnitt und Ausrichtung schließen"));
}

RVRotateFlipScaleImageWidget::~RVRotateFlipScaleImageWidget() = default;

// The third button, the free one, is not asked: it leaves the initial 0, as does a state with no
// button checked.
double RVRotateFlipScaleImageWidget::sideRatio() const
{
    double ratio = 0;
    if (myUi->aspectRatioButtonOne->isChecked())
        ratio = 1.5;
    if (myUi->aspectRatioButtonTwo->isChecked())
        ratio = 4.0 / 3.0;
    if (myUi->aspectRatioButtonFour->isChecked())
        ratio = 2.0 / 3.0;
    if (myUi->aspectRatioButtonFive->isChecked())
        ratio = 0.75;
    // Widened from float, so a 4:3 photo gives about 1.33333337 here and not exactly the 4.0 / 3.0
    // of the second button; do not compare the two for equality.
    if (myUi->aspectRatioButtonSix->isChecked())
        ratio = myCurrentRatio;
    return ratio;
}

void RVRotateFlipScaleImageWidget::setCurrentImageSize(const QSize &theSize)
{
    // A size of 3000 x 2000 gives 1.5. The test on the height avoids a division by zero and also
    // catches a default QSize, whose height is -1. Nothing is emitted, so a listener learns the
    // new ratio at the next click or by asking sideRatio().
    myCurrentRatio = theSize.height() < 1 ? 0.0f : float(theSize.width()) / float(theSize.height());
}

void RVRotateFlipScaleImageWidget::showSaveButtons()
{
    mySaveOptions->showSaveButtons();
}

void RVRotateFlipScaleImageWidget::hideSaveButtons()
{
    mySaveOptions->hideSaveButtons();
}

int RVRotateFlipScaleImageWidget::iconSideForScreenHeight(int theAvailableHeight)
{
    // The limit is inclusive: 800 gives 16, 801 gives 32.
    return theAvailableHeight <= 800 ? 16 : 32;
}

QToolButton *RVRotateFlipScaleImageWidget::createToolButton(const QString &thePixmapId, const QString &theToolTip,
                                                            const QString &theText)
{
    // Without a primary screen the height counts as 0, which selects the small icons. The side is
    // fixed when the button is made and does not follow a later change of screen.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int side = iconSideForScreenHeight(screen ? screen->availableGeometry().height() : 0);
    // The dock is the parent, so a button that a caller never puts into a layout is still deleted
    // with the dock.
    auto *button = new QToolButton(this);
    button->setIcon(RVGUIWidgetsConfig::loadIconById(thePixmapId));
    button->setIconSize(QSize(side, side));
    button->setToolTip(theToolTip);
    button->setText(theText);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    return button;
}

void RVRotateFlipScaleImageWidget::addToolButton(QLayout *theLayout, const QString &thePixmapId,
                                                 const QString &theToolTip, const QString &theText,
                                                 void (RVRotateFlipScaleImageWidget::*theSignal)())
{
    QToolButton *button = createToolButton(thePixmapId, theToolTip, theText);
    theLayout->addWidget(button);
    // Signal to signal: theSignal takes no argument, so the checked flag of clicked() is dropped.
    connect(button, &QToolButton::clicked, this, theSignal);
}

// The numbers in these slots repeat those in sideRatio(); change them in both places.
void RVRotateFlipScaleImageWidget::setAspectRatioThreeToTwo()
{
    Q_EMIT rectangleAspectRatioChanged(1.5);
}

void RVRotateFlipScaleImageWidget::setAspectRatioFourToTwo()
{
    Q_EMIT rectangleAspectRatioChanged(4.0 / 3.0);
}

void RVRotateFlipScaleImageWidget::setAspectRatioTwoToThree()
{
    Q_EMIT rectangleAspectRatioChanged(2.0 / 3.0);
}

void RVRotateFlipScaleImageWidget::setAspectRatioThreeToFour()
{
    Q_EMIT rectangleAspectRatioChanged(0.75);
}

void RVRotateFlipScaleImageWidget::setAspectRatioCurrent()
{
    // Sends 0, the same value as the free ratio, as long as no usable photo size has been set.
    Q_EMIT rectangleAspectRatioChanged(double(myCurrentRatio));
}

void RVRotateFlipScaleImageWidget::setFreeAspectRatio()
{
    Q_EMIT rectangleAspectRatioChanged(0.0);
}

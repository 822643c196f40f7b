/*
 * Drives every effect of the action factory the way a user would, from the button to the finished
 * picture. A table pairs a maker for each effect with a binding that ties the factory's action to
 * a dock button and returns that button. The loop then clicks the button, or triggers the action
 * where there is none, and a handler on the action shows the editor dialog if needed and runs the
 * effect in the converter. The docks, the photo and the factory are shared by all rows; the
 * processor and the result are new in each round.
 */
#include "imageprocessing/converter/RVPhotoConverter.h"
#include "imageprocessing/effects/artistic/RVImageProcessorCharcoal.h"
#include "imageprocessing/effects/artistic/RVImageProcessorEmboss.h"
#include "imageprocessing/effects/artistic/RVImageProcessorMosaic.h"
#include "imageprocessing/effects/artistic/RVImageProcessorOilPainting.h"
#include "imageprocessing/effects/artistic/RVImageProcessorShade.h"
#include "imageprocessing/effects/artistic/RVImageProcessorSketch.h"
#include "imageprocessing/effects/artistic/RVImageProcessorSplash.h"
#include "imageprocessing/effects/artistic/RVImageProcessorStrongContur.h"
#include "imageprocessing/effects/artistic/RVImageProcessorThreeDGrid.h"
#include "imageprocessing/effects/artistic/RVImageProcessorWeakContur.h"
#include "imageprocessing/effects/composite/RVImageProcessorBackgroundImage.h"
#include "imageprocessing/effects/composite/RVImageProcessorDropShadow.h"
#include "imageprocessing/effects/composite/RVImageProcessorFotoCollage.h"
#include "imageprocessing/effects/composite/RVImageProcessorRedEyeRemoval.h"
#include "imageprocessing/effects/distort/RVImageProcessorArc.h"
#include "imageprocessing/effects/distort/RVImageProcessorExplode.h"
#include "imageprocessing/effects/distort/RVImageProcessorIllusion.h"
#include "imageprocessing/effects/distort/RVImageProcessorImplode.h"
#include "imageprocessing/effects/distort/RVImageProcessorMotionBlur.h"
#include "imageprocessing/effects/distort/RVImageProcessorRipple.h"
#include "imageprocessing/effects/distort/RVImageProcessorSoftLense.h"
#include "imageprocessing/effects/distort/RVImageProcessorSwirl.h"
#include "imageprocessing/effects/distort/RVImageProcessorWave.h"
#include "imageprocessing/effects/geometry/RVImageProcessorFlipHorizontal.h"
#include "imageprocessing/effects/geometry/RVImageProcessorFlipVertical.h"
#include "imageprocessing/effects/geometry/RVImageProcessorScale.h"
#include "imageprocessing/effects/tone/RVImageProcessorAdjustContrast.h"
#include "imageprocessing/effects/tone/RVImageProcessorBlackWhite.h"
#include "imageprocessing/effects/tone/RVImageProcessorGammaCorrection.h"
#include "imageprocessing/effects/tone/RVImageProcessorGrayscale.h"
#include "imageprocessing/effects/tone/RVImageProcessorPosterize.h"
#include "imageprocessing/effects/tone/RVImageProcessorSepia.h"
#include "imageprocessing/effects/tone/RVImageProcessorTint.h"
#include "imageprocessinggui/actions/RVImageProcessingActionFactory.h"
#include "imageprocessinggui/dialogs/RVImageProcessingDialog.h"
#include "imageprocessinggui/dialogs/VDWaitProgressDialog.h"
#include "imageprocessinggui/docks/RVEffectsWidget.h"
#include "imageprocessinggui/docks/RVRedEyeWidget.h"
#include "imageprocessinggui/docks/RVRotateFlipScaleImageWidget.h"
#include "imageprocessinggui/tests/actions/RVStagedFactory.h"
#include "testsupport/RVModalAnswer.h"
#include "testsupport/RVStagedResources.h"
#include "testsupport/RVTestEnvironment.h"

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <gtest/gtest.h>

namespace {

using Maker = std::function<RVImageProcessor *()>;

template <class Effect>
Maker maker()
{
    // Each call makes a new effect and passes its ownership to the caller, which wraps it in a
    // QSharedPointer.
    return [] { return new Effect; };
}

/// Runs theProcessor on thePhoto in a converter thread behind the progress dialog.
QImage applyThroughConverter(const QImage &thePhoto, const QSharedPointer<RVImageProcessor> &theProcessor)
{
    // Declared before the dialog, which holds a pointer to it: locals are destroyed in reverse
    // order, so the dialog goes first.
    RVPhotoConverter converter;
    converter.setPhoto(thePhoto, QStringLiteral("foto.jpg"));
    converter.applyImageProcessorThreaded(theProcessor);
    VDWaitProgressDialog dialog(&converter, nullptr, true);
    QImage result;
    // The picture is fetched inside the handler. If the signal never comes, result stays null and
    // the caller's last check fails. Capturing result by reference holds because the dialog, as
    // the sender, does not outlive this function.
    QObject::connect(&dialog, &RVWaitDialogBase::threadFinished,
                     [&](RVPhotoConverter *theConverter) { result = theConverter->getPhoto(); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    // The converter is destroyed on return, so its thread has to be through by then.
    converter.wait();
    return result;
}

} // namespace

// Each effect is found by its name, opened through a dock's button where a dock offers
// one (else through its action), previewed with its generated editor when it has
// parameters, and applied in the converter.
TEST(RVEveryEffectTest, EachEffectIsFoundPreviewedAndApplied)
{
    // A named local, so that it lives to the end of the test; a temporary would be gone after this
    // statement.
    const RVStagedResources resources;
    RVImageProcessingActionFactory *factory = RVStagedFactory::get().factory;
    // Fits the photo into 320 x 240 with its proportions kept, so a 3:2 photo becomes 320 x 213. A
    // file that cannot be read gives a null image, which passes through both conversions and is
    // caught by the check below.
    const QImage photo = QImage(RVTestEnvironment::photoPath(QStringLiteral("Canon_40D.jpg")))
                             .scaled(320, 240, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(photo.isNull());
    // The docks are never shown; click() works on a hidden button as long as it is enabled. They
    // are declared ahead of the table because its bindings refer to them.
    RVEffectsWidget effects;
    RVRotateFlipScaleImageWidget rotate;
    RVRedEyeWidget redEye;

    using Binding = std::function<QAbstractButton *(QAction *)>;
    const auto effectButton = [&](void (RVEffectsWidget::*theSetter)(QAction *), const char *theButton) -> Binding {
        // The setter and the name are copied, since these parameters are gone when the binding is
        // called later; the dock is captured by reference and is still there.
        return [&, theSetter, theButton](QAction *theAction) {
            (effects.*theSetter)(theAction);
            // Searches by object name; a wrong name gives null, which the loop reports.
            return effects.findChild<QToolButton *>(QLatin1String(theButton));
        };
    };
    // This dock takes no actions, it only emits signals. The binding therefore connects the signal
    // to the action, as an owner would, and finds the button by its caption because these buttons
    // are made in code without an object name.
    const auto rotateButton = [&](void (RVRotateFlipScaleImageWidget::*theSignal)(), const char *theText) -> Binding {
        return [&, theSignal, theText](QAction *theAction) {
            QObject::connect(&rotate, theSignal, theAction, &QAction::trigger);
            for (QToolButton *button : rotate.findChildren<QToolButton *>())
                if (button->text() == QString::fromUtf8(theText))
                    return static_cast<QAbstractButton *>(button);
            // The casts give both returns one type; without them the lambda's return type could
            // not be deduced.
            return static_cast<QAbstractButton *>(nullptr);
        };
    };
    // An empty function, which tests as false in the loop and selects the direct trigger.
    const Binding actionOnly;
    // Four rows go without a button: gamma correction, emboss, collage and sketch. Class and
    // button names do not match everywhere: the background image effect belongs to the blur
    // button, the soft lense to radial blur, the splash to spray and the mosaic to tiles.
    const std::pair<Maker, Binding> effectsTable[] = {
        {maker<RVImageProcessorGammaCorrection>(), actionOnly},
        {maker<RVImageProcessorOilPainting>(), effectButton(&RVEffectsWidget::setOilpaintAction, "oilpaintToolButton")},
        {maker<RVImageProcessorBlackWhite>(), effectButton(&RVEffectsWidget::setBWImageAction, "blackWhiteToolButton")},
        {maker<RVImageProcessorCharcoal>(), effectButton(&RVEffectsWidget::setCharcoalAction, "charcoalToolButton")},
        {maker<RVImageProcessorSepia>(), effectButton(&RVEffectsWidget::setSepiaAction, "sepiaToolButton")},
        {maker<RVImageProcessorMotionBlur>(),
         effectButton(&RVEffectsWidget::setMotionBlurAction, "motionBlurToolButton")},
        {maker<RVImageProcessorEmboss>(), actionOnly},
        {maker<RVImageProcessorShade>(), effectButton(&RVEffectsWidget::setShadeAction, "shadeToolButton")},
        {maker<RVImageProcessorSwirl>(), effectButton(&RVEffectsWidget::setSwirlAction, "swirlToolButton")},
        {maker<RVImageProcessorArc>(), effectButton(&RVEffectsWidget::setArcAction, "arcToolButton")},
        {maker<RVImageProcessorExplode>(), effectButton(&RVEffectsWidget::setExplosionAction, "explosionToolButton")},
        {maker<RVImageProcessorGrayscale>(), effectButton(&RVEffectsWidget::setGrayscaleAction, "grayscaleToolButton")},
        {maker<RVImageProcessorImplode>(), effectButton(&RVEffectsWidget::setImplodeAction, "implodeToolButton")},
        {maker<RVImageProcessorPosterize>(), effectButton(&RVEffectsWidget::setPosterizeAction, "posterizeToolButton")},
        {maker<RVImageProcessorStrongContur>(),
         effectButton(&RVEffectsWidget::setStrongConturAction, "strongConturToolButton")},
        {maker<RVImageProcessorWeakContur>(),
         effectButton(&RVEffectsWidget::setWeakConturAction, "weakConturToolButton")},
        {maker<RVImageProcessorBackgroundImage>(), effectButton(&RVEffectsWidget::setBlurAction, "blurToolButton")},
        {maker<RVImageProcessorAdjustContrast>(),
         effectButton(&RVEffectsWidget::setContrastAction, "contrastToolButton")},
        {maker<RVImageProcessorWave>(), effectButton(&RVEffectsWidget::setWaveAction, "waveToolButton")},
        {maker<RVImageProcessorIllusion>(), effectButton(&RVEffectsWidget::setIllusionAction, "illusionToolButton")},
        {maker<RVImageProcessorRipple>(), effectButton(&RVEffectsWidget::setRippleAction, "rippleToolButton")},
        {maker<RVImageProcessorThreeDGrid>(),
         effectButton(&RVEffectsWidget::setThreeDGridAction, "threeDGridToolButton")},
        {maker<RVImageProcessorSoftLense>(),
         effectButton(&RVEffectsWidget::setRadialBlurAction, "radialBlurToolButton")},
        {maker<RVImageProcessorSplash>(), effectButton(&RVEffectsWidget::setSprayAction, "sprayToolButton")},
        {maker<RVImageProcessorMosaic>(), effectButton(&RVEffectsWidget::setTilesAction, "tilesToolButton")},
        {maker<RVImageProcessorFotoCollage>(), actionOnly},
        {maker<RVImageProcessorScale>(), rotateButton(&RVRotateFlipScaleImageWidget::scale, "Skalieren...")},
        {maker<RVImageProcessorFlipHorizontal>(),
         rotateButton(&RVRotateFlipScaleImageWidget::flipHorizontal, "Horizontal spiegeln")},
        {maker<RVImageProcessorFlipVertical>(),
         rotateButton(&RVRotateFlipScaleImageWidget::flipVertical, "Vertikal spiegeln")},
        {maker<RVImageProcessorRedEyeRemoval>(),
         [&](QAction *theAction) {
             // The dock emits this signal only while its automatic radio button is checked. The
             // row relies on that being the state the form starts in; otherwise the click would
             // reach nothing and runs would stay 0.
             QObject::connect(&redEye, &RVRedEyeWidget::automaticCorrection, theAction, &QAction::trigger);
             return static_cast<QAbstractButton *>(
                 redEye.findChild<QPushButton *>(QStringLiteral("automaticRedEyeButton")));
         }},
        {maker<RVImageProcessorSketch>(), actionOnly},
        {maker<RVImageProcessorTint>(), effectButton(&RVEffectsWidget::setTintAction, "hsbToolButton")},
        {maker<RVImageProcessorDropShadow>(),
         effectButton(&RVEffectsWidget::setDropShadowAction, "dropShadowToolButton")},
    };
    // An effect added to the factory needs a row here, or the test stops at this point.
    ASSERT_EQ(std::size(effectsTable), size_t(factory->actions().size()));

    for (const auto &entry : effectsTable) {
        // One object serves for the name, the preview and the final run, so the effect that is
        // applied is the one the editor dialog was given.
        const QSharedPointer<RVImageProcessor> processor(entry.first());
        const QString name = processor->effectName();
        SCOPED_TRACE(name.toStdString());
        QAction *action = factory->getAction(name);
        ASSERT_NE(action, nullptr);
        QImage result;
        int runs = 0;
        // Stands in for the code that normally reacts to the action. The lambda holds references
        // to locals of this round while the action lives on in the factory, hence the disconnect
        // at the end of the round.
        const QMetaObject::Connection connection = QObject::connect(action, &QAction::triggered, [&] {
            // Counted before the dialog, so a rejected dialog still shows as one run, but with a
            // null result.
            ++runs;
            if (processor->parameterContainer().hasVisibleParameters()) {
                RVImageProcessingDialog dialog(photo, processor, nullptr);
                RVModalAnswer modal;
                // Arranged before exec(), which blocks until the dialog is closed.
                modal.press(QDialogButtonBox::Ok);
                if (dialog.exec() != QDialog::Accepted)
                    return;
            }
            result = applyThroughConverter(photo, processor);
        });
        if (entry.second) {
            // Calling the binding is what ties the action to the dock; until then the table has
            // only stored how to do it.
            QAbstractButton *button = entry.second(action);
            ASSERT_NE(button, nullptr);
            // The click runs the whole chain, dialogs included, before it returns, so result can
            // be checked right after it.
            button->click();
        } else {
            action->trigger();
        }
        QObject::disconnect(connection);
        // 0 means that the button did not reach the action, 2 that it was bound twice.
        EXPECT_EQ(runs, 1);
        EXPECT_FALSE(result.isNull());
    }
}

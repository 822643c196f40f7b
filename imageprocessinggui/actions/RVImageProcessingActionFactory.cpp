#include "imageprocessinggui/actions/RVImageProcessingActionFactory.h"

#include "guiwidgets/frame/RVGUIWidgetsConfig.h"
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
#include "imageprocessinggui/log/RVImageProcessingGUILog.h"

#include <QAction>
#include <QDebug>
#include <QIcon>
#include <QKeySequence>

RVImageProcessingActionFactory *RVImageProcessingActionFactory::instance()
{
    static RVImageProcessingActionFactory *const ourInstance = new RVImageProcessingActionFactory;
    return ourInstance;
}

RVImageProcessingActionFactory::RVImageProcessingActionFactory()
{
    createEffects();
    createActions();
}

RVImageProcessingActionFactory::~RVImageProcessingActionFactory()
{
    qDeleteAll(myActions);
}

QAction *RVImageProcessingActionFactory::getAction(const QString &theEffectName) const
{
    return myActions.value(theEffectName);
}

QMap<QString, QAction *> RVImageProcessingActionFactory::actions() const
{
    return myActions;
}

QString RVImageProcessingActionFactory::shortcutString(QAction *theAction)
{
    const QString shortcut = theAction->shortcut().toString(QKeySequence::NativeText);
    return shortcut.isEmpty() ? QString() : QLatin1Char('(') + shortcut + QLatin1Char(')');
}

void RVImageProcessingActionFactory::setExtentedTooltip(QAction *theAction, const QString &theText,
                                                        QString theExtension)
{
    theAction->setToolTip(theText + (theExtension.isEmpty() ? shortcutString(theAction) : theExtension));
}

void RVImageProcessingActionFactory::createEffects()
{
    myProcessors.emplace_back(new RVImageProcessorGammaCorrection);
    myProcessors.emplace_back(new RVImageProcessorOilPainting);
    myProcessors.emplace_back(new RVImageProcessorBlackWhite);
    myProcessors.emplace_back(new RVImageProcessorCharcoal);
    myProcessors.emplace_back(new RVImageProcessorSepia);
    myProcessors.emplace_back(new RVImageProcessorMotionBlur);
    myProcessors.emplace_back(new RVImageProcessorEmboss);
    myProcessors.emplace_back(new RVImageProcessorShade);
    myProcessors.emplace_back(new RVImageProcessorSwirl);
    myProcessors.emplace_back(new RVImageProcessorArc);
    myProcessors.emplace_back(new RVImageProcessorExplode);
    myProcessors.emplace_back(new RVImageProcessorGrayscale);
    myProcessors.emplace_back(new RVImageProcessorImplode);
    myProcessors.emplace_back(new RVImageProcessorPosterize);
    myProcessors.emplace_back(new RVImageProcessorStrongContur);
    myProcessors.emplace_back(new RVImageProcessorWeakContur);
    myProcessors.emplace_back(new RVImageProcessorBackgroundImage);
    myProcessors.emplace_back(new RVImageProcessorAdjustContrast);
    myProcessors.emplace_back(new RVImageProcessorWave);
    myProcessors.emplace_back(new RVImageProcessorIllusion);
    myProcessors.emplace_back(new RVImageProcessorRipple);
    myProcessors.emplace_back(new RVImageProcessorThreeDGrid);
    myProcessors.emplace_back(new RVImageProcessorSoftLense);
    myProcessors.emplace_back(new RVImageProcessorSplash);
    myProcessors.emplace_back(new RVImageProcessorMosaic);
    myProcessors.emplace_back(new RVImageProcessorFotoCollage);
    myProcessors.emplace_back(new RVImageProcessorScale);
    myProcessors.emplace_back(new RVImageProcessorFlipHorizontal);
    myProcessors.emplace_back(new RVImageProcessorFlipVertical);
    myProcessors.emplace_back(new RVImageProcessorRedEyeRemoval);
    myProcessors.emplace_back(new RVImageProcessorSketch);
    myProcessors.emplace_back(new RVImageProcessorTint);
    myProcessors.emplace_back(new RVImageProcessorDropShadow);
}

void RVImageProcessingActionFactory::createActions()
{
    for (const std::unique_ptr<RVImageProcessor> &processor : myProcessors) {
        const QString name = processor->effectName();
        if (myActions.contains(name)) {
            qCWarning(rvImageProcessingGuiLog).noquote()
                << "void RVImageProcessingActionFactory::createActions()"
                << QStringLiteral("Effektnamen ist nicht eindeutig : %1 bereits vorhanden.").arg(name);
            continue;
        }
        auto *action = new QAction(nullptr);
        setExtentedTooltip(action, processor->property("ToolTip").toString(), QString());
        const QString iconName = processor->property("IconName").toString();
        qCDebug(rvImageProcessingGuiLog) << "IconName : " << iconName;
        // The ":marenta/" pictures are resources of the viewer program.
        action->setIcon(iconName.startsWith(QLatin1String(":marenta")) ? QIcon(iconName)
                                                                       : RVGUIWidgetsConfig::loadIconById(iconName));
        const bool opensDialog = processor->parameterContainer().hasVisibleParameters() ||
            dynamic_cast<RVImageProcessorScale *>(processor.get()) != nullptr;
        action->setText(opensDialog ? name + QStringLiteral("...") : name);
        action->setProperty("IsEditingAction", true);
        myActions.insert(name, action);
    }
}

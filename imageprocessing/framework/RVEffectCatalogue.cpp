/*
 * Builds a read-only table of the image effects from a short list of static lines. Each line gives
 * what an effect cannot tell about itself: id, factory, flags and, for some, a command tool tip
 * and shortcut. On the first instance() call the constructor creates one sample per line, and
 * entryOf() reads name, icon, tool tip and parameters from it. Callers then look entries up by id
 * or ask for new processors through the same factory. The order of the lines must match the Effect
 * enum, because the id serves as the index.
 */
#include "imageprocessing/framework/RVEffectCatalogue.h"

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
#include "imageprocessing/framework/RVImageProcessorImpl.h"

#include <QCoreApplication>

namespace {

using Catalogue = RVEffectCatalogue;

// Gives each effect class a plain function with the same signature, so that its address can stand
// in the static list and in the entries. The class needs a default constructor.
template <class Processor>
std::unique_ptr<RVImageProcessor> make()
{
    return std::make_unique<Processor>();
}

/// What an effect's line states; the rest of its entry is read from a sample of the effect.
struct Line
{
    // Must equal the line's position in ourLines, counted from 0: Tint has the value 4 and stands
    // fifth.
    Catalogue::Effect id;
    // Used twice: once for the sample that entryOf() reads, and afterwards by create() for each
    // processor asked for.
    std::unique_ptr<RVImageProcessor> (*create)();
    Catalogue::Flags flags;
    /// In the editing registry's translation context.
    const char *commandToolTip = nullptr;
    // Null where the command has none, which gives an entry with an empty shortcut list.
    const char *shortcut = nullptr;
};

// The flags most commands share: run by both editors, with the effects' previews.
constexpr Catalogue::Flags ourCommand(Catalogue::EditingCommand | Catalogue::ComponentCommand | Catalogue::Preview);
// The names add up flag by flag: ourCommand is 0x13, this one adds 0x4 for 0x17, ourDocked adds
// 0x8 for 0x1B, and ourOfferedDocked holds both for 0x1F.
constexpr Catalogue::Flags ourOffered(ourCommand | Catalogue::ComponentPreview);
constexpr Catalogue::Flags ourDocked(ourCommand | Catalogue::DockButton);
constexpr Catalogue::Flags ourOfferedDocked(ourOffered | Catalogue::DockButton);

// In the order of the editing registries' lists.
const Line ourLines[] = {
    {Catalogue::FlipHorizontal, make<RVImageProcessorFlipHorizontal>, ourCommand,
     QT_TRANSLATE_NOOP("RVMTActionRegistry", "Aktuelles Foto horizontal spiegeln "), "Ctrl+H"},
    {Catalogue::FlipVertical, make<RVImageProcessorFlipVertical>, ourCommand,
     QT_TRANSLATE_NOOP("RVMTActionRegistry", "Aktuelles Foto vertikal spiegeln "), "Ctrl+V"},
    {Catalogue::Scale, make<RVImageProcessorScale>, ourCommand | Catalogue::OwnDialog},
    {Catalogue::AdjustContrast, make<RVImageProcessorAdjustContrast>, ourOfferedDocked},
    {Catalogue::Tint, make<RVImageProcessorTint>, ourOfferedDocked},
    {Catalogue::RedEyeRemoval, make<RVImageProcessorRedEyeRemoval>, ourCommand},
    {Catalogue::OilPainting, make<RVImageProcessorOilPainting>, ourOfferedDocked},
    {Catalogue::Emboss, make<RVImageProcessorEmboss>, ourOffered},
    {Catalogue::Charcoal, make<RVImageProcessorCharcoal>, ourOfferedDocked},
    {Catalogue::Grayscale, make<RVImageProcessorGrayscale>, ourDocked},
    {Catalogue::Implode, make<RVImageProcessorImplode>, ourOfferedDocked},
    {Catalogue::MotionBlur, make<RVImageProcessorMotionBlur>, ourOfferedDocked},
    {Catalogue::Shade, make<RVImageProcessorShade>, ourDocked},
    {Catalogue::Swirl, make<RVImageProcessorSwirl>, ourOfferedDocked},
    {Catalogue::Wave, make<RVImageProcessorWave>, ourOfferedDocked},
    {Catalogue::Sketch, make<RVImageProcessorSketch>, Catalogue::EditingCommand | Catalogue::Preview},
    {Catalogue::Sepia, make<RVImageProcessorSepia>, ourOfferedDocked},
    {Catalogue::Explode, make<RVImageProcessorExplode>, ourOfferedDocked},
    {Catalogue::Arc, make<RVImageProcessorArc>, ourOfferedDocked},
    {Catalogue::Posterize, make<RVImageProcessorPosterize>, ourDocked},
    {Catalogue::BlackWhite, make<RVImageProcessorBlackWhite>, ourDocked},
    {Catalogue::Illusion, make<RVImageProcessorIllusion>, ourOfferedDocked},
    {Catalogue::Ripple, make<RVImageProcessorRipple>, ourOfferedDocked},
    {Catalogue::ThreeDGrid, make<RVImageProcessorThreeDGrid>, ourOfferedDocked},
    {Catalogue::SoftLense, make<RVImageProcessorSoftLense>, ourOfferedDocked},
    {Catalogue::Splash, make<RVImageProcessorSplash>, ourOfferedDocked},
    {Catalogue::Mosaic, make<RVImageProcessorMosaic>, ourOfferedDocked},
    {Catalogue::FotoCollage, make<RVImageProcessorFotoCollage>, ourOfferedDocked},
    {Catalogue::BackgroundImage, make<RVImageProcessorBackgroundImage>, ourOfferedDocked,
     QT_TRANSLATE_NOOP("RVMTActionRegistry", "Foto weichzeichnen, um es z.B. als Hintergrund zu verwenden ")},
    {Catalogue::WeakContur, make<RVImageProcessorWeakContur>, ourDocked},
    {Catalogue::StrongContur, make<RVImageProcessorStrongContur>, ourDocked},
    {Catalogue::DropShadow, make<RVImageProcessorDropShadow>, ourOfferedDocked,
     QT_TRANSLATE_NOOP("RVMTActionRegistry", "Schatten erzeugen")},
    {Catalogue::GammaCorrection, make<RVImageProcessorGammaCorrection>, Catalogue::Preview},
};

// Reads texts from a live object so that an effect's name and icon are stated in one place only.
// Everything is taken over by value, as the sample is destroyed on return.
Catalogue::Entry entryOf(const Line &theLine)
{
    const std::unique_ptr<RVImageProcessor> sample = theLine.create();
    const RVParameterDescriptionContainer parameters = sample->parameterContainer();
    QStringList keys = parameters.parameterNames();
    // The enable flag is a parameter of the framework rather than a setting of the effect, so it
    // must not appear among the keys.
    keys.removeAll(RVImageProcessorImpl::enabledParameterName());
    // The values are matched to the members by position, so they have to follow the order in which
    // Entry declares them. A property that the effect does not set arrives as an empty string.
    // QT_TRANSLATE_NOOP in the list only marks a text for translation; the lookup happens here,
    // under the same context, and its outcome is stored, so a translator installed later does not
    // change it.
    Catalogue::Entry entry {
        theLine.id,
        theLine.flags,
        sample->effectName(),
        sample->property("IconName").toString(),
        sample->property("ToolTip").toString(),
        theLine.commandToolTip ? QCoreApplication::translate("RVMTActionRegistry", theLine.commandToolTip) : QString(),
        theLine.shortcut ? QStringList(QString::fromLatin1(theLine.shortcut)) : QStringList(),
        keys,
        parameters.hasVisibleParameters(),
        theLine.create};
    return entry;
}

} // namespace

QString RVEffectCatalogue::Entry::actionText() const
{
    // The condition takes in both tests before the choice is made. Scale therefore gets its "..."
    // from OwnDialog even if it has no visible parameters.
    return hasVisibleParameters || has(OwnDialog) ? effectName + QStringLiteral("...") : effectName;
}

const RVEffectCatalogue *RVEffectCatalogue::instance()
{
    // The object is created once, on the first call, and is not deleted: references to its entries
    // stay valid until the program ends, during the destruction of other statics too.
    static const RVEffectCatalogue *const ourInstance = new RVEffectCatalogue;
    return ourInstance;
}

RVEffectCatalogue::RVEffectCatalogue()
{
    // The number of lines is known, so the vector is allocated once and does not move its entries
    // while it grows.
    myEntries.reserve(std::size(ourLines));
    for (const Line &line : ourLines) {
        // entry() indexes by id.
        Q_ASSERT(std::size_t(line.id) == myEntries.size());
        // The assertion above is checked in debug builds only. In a release build a line out of
        // order would go unnoticed here, and entry() would return a different effect from the one
        // asked for.
        myEntries.push_back(entryOf(line));
    }
}

RVEffectCatalogue::~RVEffectCatalogue() = default;

const std::vector<RVEffectCatalogue::Entry> &RVEffectCatalogue::entries() const
{
    return myEntries;
}

// at() checks the range and throws std::out_of_range for a value outside the list. The reference
// points into the catalogue, whose entries do not change after construction.
const RVEffectCatalogue::Entry &RVEffectCatalogue::entry(Effect theEffect) const
{
    return myEntries.at(std::size_t(theEffect));
}

// Calls the stored factory, so each call yields a separate object that belongs to the caller; the
// catalogue keeps no processor.
std::unique_ptr<RVImageProcessor> RVEffectCatalogue::create(Effect theEffect) const
{
    return entry(theEffect).create();
}

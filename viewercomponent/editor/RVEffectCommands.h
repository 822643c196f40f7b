#pragma once

#include "imageprocessing/framework/RVEffectCatalogue.h"
#include "imageprocessing/framework/RVImageProcessor.h"

#include <QSharedPointer>

/*
 * The effect commands of an editor, written once for the editor component's image editor
 * and the viewer's editing: which of the editor's slots runs a catalogue effect, and the one
 * path every such slot takes. The path makes the catalogue effect with its defaults and hands
 * it to the editor's effect routine; what differs between the editors is theirs:
 *
 * - applyEffect(processor, false, offer) runs the effect the editor's way (its preview, its
 *   wait dialog, where the result goes);
 * - offersPreview(entry, processor) says whether the command offers the preview;
 * - scaleImage() asks for the new size in the editor's own dialog;
 * - removeRedEye() corrects the whole image and records it as the editor does.
 *
 * An effect added to the catalogue runs through run() without a line here or in an editor;
 * only an effect that gets a slot of its own needs a row in commonCommandFor() or in the
 * editor's commandFor().
 */
template <class Editor>
class RVEffectCommands
{
public:
    using Command = void (Editor::*)();

    /// The slot of theEffect's command, for the slots of the same name in every editor;
    /// null for the others.
    static Command commonCommandFor(RVEffectCatalogue::Effect theEffect);
    /// Runs theEffect's command on theEditor.
    static void run(Editor &theEditor, RVEffectCatalogue::Effect theEffect);
};

template <class Editor>
typename RVEffectCommands<Editor>::Command
RVEffectCommands<Editor>::commonCommandFor(RVEffectCatalogue::Effect theEffect)
{
    switch (theEffect) {
    case RVEffectCatalogue::FlipHorizontal:
        return &Editor::flipImageHorizontal;
    case RVEffectCatalogue::FlipVertical:
        return &Editor::flipImageVertical;
    case RVEffectCatalogue::Scale:
        return &Editor::scaleImage;
    case RVEffectCatalogue::AdjustContrast:
        return &Editor::adjustContrast;
    case RVEffectCatalogue::RedEyeRemoval:
        return &Editor::removeRedEye;
    case RVEffectCatalogue::OilPainting:
        return &Editor::oilPainting;
    case RVEffectCatalogue::Emboss:
        return &Editor::emboss;
    case RVEffectCatalogue::Charcoal:
        return &Editor::charcoal;
    case RVEffectCatalogue::Grayscale:
        return &Editor::grayscale;
    case RVEffectCatalogue::Implode:
        return &Editor::implode;
    case RVEffectCatalogue::MotionBlur:
        return &Editor::motionBlur;
    case RVEffectCatalogue::Shade:
        return &Editor::shade;
    case RVEffectCatalogue::Swirl:
        return &Editor::swirl;
    case RVEffectCatalogue::Wave:
        return &Editor::wave;
    case RVEffectCatalogue::Sepia:
        return &Editor::sepia;
    case RVEffectCatalogue::Explode:
        return &Editor::explode;
    case RVEffectCatalogue::Arc:
        return &Editor::createArc;
    case RVEffectCatalogue::Posterize:
        return &Editor::posterize;
    case RVEffectCatalogue::BlackWhite:
        return &Editor::blackWhite;
    case RVEffectCatalogue::Illusion:
        return &Editor::illusion;
    case RVEffectCatalogue::Ripple:
        return &Editor::ripple;
    case RVEffectCatalogue::ThreeDGrid:
        return &Editor::threeDGrid;
    case RVEffectCatalogue::SoftLense:
        return &Editor::softLense;
    case RVEffectCatalogue::Splash:
        return &Editor::splash;
    case RVEffectCatalogue::Mosaic:
        return &Editor::mosaic;
    case RVEffectCatalogue::FotoCollage:
        return &Editor::collage;
    case RVEffectCatalogue::BackgroundImage:
        return &Editor::blur;
    case RVEffectCatalogue::WeakContur:
        return &Editor::createWeakContur;
    case RVEffectCatalogue::StrongContur:
        return &Editor::createStrongContur;
    case RVEffectCatalogue::DropShadow:
        return &Editor::dropShadow;
    default:
        return nullptr;
    }
}

template <class Editor>
void RVEffectCommands<Editor>::run(Editor &theEditor, RVEffectCatalogue::Effect theEffect)
{
    switch (theEffect) {
    case RVEffectCatalogue::Scale:
        theEditor.scaleImage();
        return;
    case RVEffectCatalogue::RedEyeRemoval:
        theEditor.removeRedEye();
        return;
    default:
        break;
    }
    const RVEffectCatalogue::Entry &entry = RVEffectCatalogue::instance()->entry(theEffect);
    const QSharedPointer<RVImageProcessor> processor(entry.create().release());
    theEditor.applyEffect(processor, false, theEditor.offersPreview(entry, processor));
}

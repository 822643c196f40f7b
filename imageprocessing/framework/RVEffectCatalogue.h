#pragma once

#include "rvimageprocessing_export.h"

#include <QFlags>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class RVImageProcessor;

/*
 * The image effects offered as editing commands, one entry each: what the action factory,
 * the editing action registries, the effects dock and the editors need to know of an
 * effect, so that none of them lists the effects again. An entry holds its effect's name,
 * icon id and tool tip as the effect's own facade states them (read once from a sample of
 * the effect), the names of its parameters, the flags below and a factory.
 *
 * The entries come in the order of the editing registries' lists. Texts are translated, so
 * the first instance() comes from the GUI thread after the translators are installed. The
 * catalogue knows no actions and no widgets: icon ids and tool tips are plain strings.
 */
class RVIMAGEPROCESSING_EXPORT RVEffectCatalogue
{
public:
    enum Effect : qint32 {
        FlipHorizontal,
        FlipVertical,
        Scale,
        AdjustContrast,
        Tint,
        RedEyeRemoval,
        OilPainting,
        Emboss,
        Charcoal,
        Grayscale,
        Implode,
        MotionBlur,
        Shade,
        Swirl,
        Wave,
        Sketch,
        Sepia,
        Explode,
        Arc,
        Posterize,
        BlackWhite,
        Illusion,
        Ripple,
        ThreeDGrid,
        SoftLense,
        Splash,
        Mosaic,
        FotoCollage,
        BackgroundImage,
        WeakContur,
        StrongContur,
        DropShadow,
        GammaCorrection,
    };

    enum Flag : quint32 {
        /// The editing registries list its action and the viewer's editing runs it.
        EditingCommand = 0x1,
        /// The editor component's image editor runs it too.
        ComponentCommand = 0x2,
        /// The editor component offers the preview dialog before it runs.
        ComponentPreview = 0x4,
        /// The dock registry binds its action to a button of the effects dock.
        DockButton = 0x8,
        /// The effect makes previews.
        Preview = 0x10,
        /// The command asks in a dialog of its own first, so its text ends in "...".
        OwnDialog = 0x20,
    };
    Q_DECLARE_FLAGS(Flags, Flag)

    struct Entry
    {
        Effect id;
        Flags flags;
        /// The translated name by which the action factory keys the effect's action.
        QString effectName;
        QString iconId;
        /// The effect's own tool tip; empty where it states none.
        QString toolTip;
        /// The tool tip the shared editing command shows instead, where it has one.
        QString commandToolTip;
        /// The shared editing command's shortcuts in portable text ("Ctrl+H").
        QStringList shortcuts;
        /// The names of the effect's parameters (its hidden enable flag left out).
        QStringList parameterKeys;
        /// Whether the effect has parameters the user sees, so the preview dialog can show.
        bool hasVisibleParameters;
        std::unique_ptr<RVImageProcessor> (*create)();

        bool has(Flag theFlag) const { return flags.testFlag(theFlag); }
        /// The action text: the effect name, with "..." when a dialog comes first.
        QString actionText() const;
    };

    static const RVEffectCatalogue *instance();

    const std::vector<Entry> &entries() const;
    const Entry &entry(Effect theEffect) const;
    /// A new processor of theEffect with its defaults.
    std::unique_ptr<RVImageProcessor> create(Effect theEffect) const;

private:
    RVEffectCatalogue();
    ~RVEffectCatalogue();

    std::vector<Entry> myEntries;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(RVEffectCatalogue::Flags)

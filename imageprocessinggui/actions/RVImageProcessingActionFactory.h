#pragma once

#include "imageprocessing/framework/RVEffectCatalogue.h"
#include "rvimageprocessinggui_export.h"

#include <QMap>
#include <QString>

class QAction;

/*
 * The actions of the image effects offered as commands: one per entry of the effect
 * catalogue, keyed by its effect name and carrying that name, the entry's tool tip and icon
 * and the property "IsEditingAction". The factory never connects an action nor runs an
 * effect.
 *
 * Effect names are translated, so the first instance() comes from the GUI thread after the
 * translators are installed. The instance is never deleted.
 */
class RVIMAGEPROCESSINGGUI_EXPORT RVImageProcessingActionFactory
{
public:
    static RVImageProcessingActionFactory *instance();

    /// The action of exactly this effect name (without the "..." of its text), or null.
    QAction *getAction(const QString &theEffectName) const;
    /// The action of theEffect's catalogue entry.
    QAction *action(RVEffectCatalogue::Effect theEffect) const;
    /// All actions, keyed by effect name.
    QMap<QString, QAction *> actions() const;

    /// "(" + the shortcut in native text + ")", or "" without shortcut.
    static QString shortcutString(QAction *theAction);
    /// The tool tip becomes theText + theExtension, or theText + shortcutString() when the
    /// extension is empty; no separator goes between the parts.
    static void setExtentedTooltip(QAction *theAction, const QString &theText, QString theExtension);

private:
    RVImageProcessingActionFactory();
    ~RVImageProcessingActionFactory();

    void createActions();

    QMap<QString, QAction *> myActions;
};

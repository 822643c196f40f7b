#pragma once

#include "rvimageprocessinggui_export.h"

#include <QMap>
#include <QString>

#include <memory>
#include <vector>

class QAction;
class RVImageProcessor;

/*
 * The process-wide catalogue of the image effects offered as commands: one processor per
 * effect class, kept only to describe its effect, and one action per effect name carrying
 * the effect's name, tool tip and icon and the property "IsEditingAction". The factory
 * never connects an action nor runs a processor.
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

    void createEffects();
    void createActions();

    QMap<QString, QAction *> myActions;
    std::vector<std::unique_ptr<RVImageProcessor>> myProcessors;
};

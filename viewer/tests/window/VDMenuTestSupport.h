/*
 * Turns menus and tool bars into plain string lists that a test can compare with a literal list. A
 * VDActionNames maps the action pointers of the viewer's registry to their getter names once, when
 * it is built, and the describe() overloads look up the entries of a menu or action list in that
 * map. subMenu() steps down into a nested menu, because describe() shows such a menu only as one
 * bracketed title and does not descend.
 */
#pragma once

#include "viewer/tests/window/VDViewerRegistries.h"
#include "viewer/window/VDActionRegistry.h"
#include "viewercomponent/actions/RVMTActionRegistry.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QString>
#include <QStringList>
#include <QToolBar>

/// Names the viewer's actions by their registry getters, so that menus and tool bars can
/// be compared as lists of names.
class VDActionNames
{
public:
    VDActionNames()
    {
        VDActionRegistry *a = VDViewerRegistries::actions();
// Call and name come from the same token, so they cannot drift apart: saveImage gives
// a->saveImage() and "saveImage". If two getters returned the same action, the later name would
// replace the earlier one.
#define VD_NAME(getter) myNames.insert(a->getter(), QStringLiteral(#getter))
        VD_NAME(importImages);
        VD_NAME(saveImage);
        VD_NAME(saveImageAs);
        VD_NAME(exportToDirectory);
        VD_NAME(copyToUserDirectory);
        VD_NAME(deletePhoto);
        VD_NAME(discardChanges);
        VD_NAME(markForOrder);
        VD_NAME(applyImageChanges);
        VD_NAME(orderImage);
        VD_NAME(startVKH);
        VD_NAME(startVKHWithSaveRequest);
        VD_NAME(discardOrderedImages);
        VD_NAME(toggleConfigureProgram);
        VD_NAME(showAboutScreen);
        VD_NAME(quit);
        VD_NAME(nextImage);
        VD_NAME(previousImage);
        VD_NAME(firstImage);
        VD_NAME(lastImage);
        VD_NAME(fitInWindowViewMode);
        VD_NAME(originalSizeViewMode);
        VD_NAME(gridViewMode);
        VD_NAME(toggleListView);
        VD_NAME(toggleSlideShow);
        VD_NAME(toggleFullscreen);
        VD_NAME(sortByFileName);
        VD_NAME(sortByDecreasingFileName);
        VD_NAME(sortByDateTimeOriginal);
        VD_NAME(sortByDecreasingDateTimeOriginal);
        VD_NAME(sortByStarRating);
        VD_NAME(sortByDecreasingStarRating);
        VD_NAME(toggleDirViewWidget);
        VD_NAME(toggleMetaDataWidget);
        VD_NAME(toggleMetaDataSearchWidget);
        VD_NAME(openEffectWidget);
        VD_NAME(toggleRotateFlipScaleWidget);
        VD_NAME(toggleRedEyeWidget);
        VD_NAME(toggleKeywordsWidget);
        VD_NAME(zoomIn);
        VD_NAME(zoomOut);
        VD_NAME(synchronizeDates);
        VD_NAME(rotate90DegreeClockwise);
        VD_NAME(rotate90DegreeCounterClockwise);
        VD_NAME(removeRedEye);
        VD_NAME(createBackgroundImage);
#undef VD_NAME
    }

    /// One entry per action: its getter name, "-" for a separator, "[title]" for a submenu,
    /// and the text of an action that has no name here.
    QStringList describe(const QList<QAction *> &theActions) const
    {
        // Separators and submenus are sorted out before the name lookup, so even a registered
        // action that carries a menu appears as its bracketed title.
        QStringList result;
        for (QAction *action : theActions) {
            if (action->isSeparator())
                result << QStringLiteral("-");
            else if (action->menu())
                result << QLatin1Char('[') + action->text() + QLatin1Char(']');
            else
                result << myNames.value(action, action->text());
        }
        return result;
    }

    QStringList describe(const QMenu *theMenu) const
    {
        return describe(theMenu->actions());
    }

    /// The submenu titled theTitle of theMenu; null without one.
    static QMenu *subMenu(const QMenu *theMenu, const QString &theTitle)
    {
        // The comparison is exact, including any & that marks a mnemonic, and the first match in
        // menu order wins.
        for (QAction *action : theMenu->actions())
            if (action->menu() && action->text() == theTitle)
                return action->menu();
        return nullptr;
    }

private:
    QHash<QAction *, QString> myNames;
};

#pragma once

#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVStagedResources.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/window/RVDockWidgetRegistry.h"
#include "viewer/window/VDActionRegistry.h"
#include "viewercomponent/docks/RVMTDockWidgetRegistry.h"

#include <gtest/gtest.h>

/*
 * The dock and action registries as the main window makes them: the dock registry first,
 * then the action registry, both over the staged icon list. Made once per process.
 */
namespace VDViewerRegistries {

/// Makes the singletons the registries build on, which log warnings of their own (formats
/// without a description, an effect without an icon), so that a capture around the
/// registries hears only them. Call with the staged resources in place.
inline void makeNeighbours()
{
    VDPhotoToolConfig::instance();
    RVMTDockWidgetRegistry::instance(QString());
}

/// What theCapture heard, without the offscreen platform's note on every shown window.
inline QStringList heard(const RVMessageCapture &theCapture)
{
    QStringList messages = theCapture.messages();
    messages.removeAll(QStringLiteral("This plugin does not support propagateSizeHints()"));
    return messages;
}

inline VDActionRegistry *actions()
{
    static VDActionRegistry *const ourActions = [] {
        RVStagedResources resources;
        EXPECT_TRUE(resources.isLoaded());
        makeNeighbours();
        RVDockWidgetRegistry::instance(QString());
        return VDActionRegistry::instance();
    }();
    return ourActions;
}

inline RVDockWidgetRegistry *docks()
{
    actions();
    return RVDockWidgetRegistry::instance(QString());
}

} // namespace VDViewerRegistries

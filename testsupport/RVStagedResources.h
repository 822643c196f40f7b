#pragma once

#include "guiwidgets/frame/RVGUIWidgetsConfig.h"

#include <QDir>
#include <QString>

/// Points the GUI resource folder at the staged resources of the build while it lives.
class RVStagedResources
{
public:
    RVStagedResources()
        : mySaved(RVGUIWidgetsConfig::resource(QString()))
    {
        RVGUIWidgetsConfig::setResourceDir(QStringLiteral(RV_STAGE_DIR "/Resources/guiwidgets"));
        myLoaded = RVGUIWidgetsConfig::loadIconList(RVGUIWidgetsConfig::resource(QStringLiteral("icons-liste.xml")));
    }
    ~RVStagedResources() { RVGUIWidgetsConfig::setResourceDir(mySaved); }

    bool isLoaded() const { return myLoaded; }

    /// Where screenshots go: $RV_SCREENSHOT_DIR, or the test sandbox.
    static QString screenshotPath(const QString &theName)
    {
        const QString dir = qEnvironmentVariableIsSet("RV_SCREENSHOT_DIR") ? qEnvironmentVariable("RV_SCREENSHOT_DIR")
                                                                           : QDir::tempPath();
        return QDir(dir).filePath(theName);
    }

private:
    QString mySaved;
    bool myLoaded = false;
};

#pragma once

#include <QList>
#include <QSize>
#include <QString>

class VDPhotoToolAdministration;

/*
 * The small steps of the program's start and end that main() runs around the controller:
 * the standard image sizes from the screen, the GUI resource folder and the time stamp of
 * the application bundle.
 */
class VDStartUp
{
public:
    /// The standard sizes for a screen theWidth pixels wide: 0 × 0 (the full-size image),
    /// then thumbnail boxes of falling width, each at least 30 pixels narrower than the one
    /// before, none narrower than 80 pixels, three quarters as high (rounded up).
    static QList<QSize> thumbnailSizes(int theScreenWidth);
    /// Appends the sizes for the default screen's available width to the pixel cache's
    /// standard sizes; once, before the first pixel map exists.
    static void computeThumbnailSizes();
    /// Hands theAdministration to the quit hook and the first-show loader, has the loader
    /// watch the main window, titles the window and shows it maximised; in the start mode
    /// EDIT_IMAGE the window is in edit mode before the event loop runs.
    static void showMainWindow(VDPhotoToolAdministration *theAdministration);
    /// Debug messages are off unless the user switches a category on (QT_LOGGING_RULES,
    /// which takes precedence); warnings and worse are kept.
    static void quietDebugMessages();
    /// The GUI resources lie in "../Resources/guiwidgets/" beside the program's folder.
    static void setResourceDir();
    /// The bundle folder of a program in theApplicationDir, or empty when the program does
    /// not sit in ".../Contents/MacOS" (a staged or installed program has no bundle).
    static QString bundleFolder(const QString &theApplicationDir);
    /// Sets the bundle folder's access and modification times to now; nothing without one.
    static void touchApp();
};

/*
 * Prepares the program start: it computes the thumbnail sizes for the screen, links the controller
 * to the quit hook and the event filter, shows the window, and sets up logging, resources and the
 * bundle's time stamps. thumbnailSizes() and bundleFolder() work on their arguments alone, while
 * computeThumbnailSizes() and touchApp() feed them the real screen and path.
 */
#include "viewer/control/VDStartUp.h"

#include "guiwidgets/frame/RVGUIWidgetsConfig.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/control/VDPhotoToolAdministration.h"
#include "viewer/control/VDProgrammCleanup.h"
#include "viewer/control/VDVelarraInit.h"
#include "viewer/host/VDCommunicationWithVKH.h"
#include "viewer/log/VDMarentaLog.h"
#include "viewer/photos/VDPixelMap.h"
#include "viewer/window/VDMainWindow.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>

#include <cmath>
#include <sys/time.h>

QList<QSize> VDStartUp::thumbnailSizes(int theScreenWidth)
{
    QList<QSize> sizes {QSize(0, 0)};
    const double usable = double(theScreenWidth) - 42.0;
    double last = 1000000.0;
    for (int i = 1; i <= 20; ++i) {
        // The width left for each of i columns. A 1920 pixel screen gives 1864, 925, 612 and so
        // on; width 0 turns negative at once and leaves only the first entry.
        const double width = usable / double(i) - 14.0;
        if (width < 80.0)
            break;
        // Neighbouring divisions differ too little at the small end to be worth a level.
        if (width <= last - 30.0) {
            // Width is cut, height rounded up: 220.75 becomes 220 x 166.
            sizes.append(QSize(int(width), int(std::ceil(0.75 * width))));
            // Compared with the last accepted width: after 220.75, 194.7 is skipped and 173.8
            // taken.
            last = width;
        }
    }
    return sizes;
}

void VDStartUp::computeThumbnailSizes()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Appends, so a second call would add the sizes again.
    VDPixelMap::globalStandardSizes += thumbnailSizes(screen ? screen->availableGeometry().width() : 0);
}

void VDStartUp::showMainWindow(VDPhotoToolAdministration *theAdministration)
{
    VDProgrammCleanup::instance()->setPhotoAdministration(theAdministration);
    VDVelarraInit::instance()->setImageCollection(theAdministration);
    VDMainWindow *window = theAdministration->getMainWindow();
    window->installEventFilter(VDVelarraInit::instance());
    VDPhotoToolConfig *config = VDPhotoToolConfig::instance();
    window->setWindowTitle(config->marentaFileNameWithoutExtension());
    window->showMaximized();
    if (config->showMarkForOrderButton() == VDCommunicationWithVKH::EDIT_IMAGE)
        window->enterEditImageMode();
}

void VDStartUp::quietDebugMessages()
{
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
}

void VDStartUp::setResourceDir()
{
    RVGUIWidgetsConfig::setResourceDir(QCoreApplication::applicationDirPath() +
                                       QStringLiteral("/../Resources/guiwidgets/"));
}

QString VDStartUp::bundleFolder(const QString &theApplicationDir)
{
    // By the path alone: the folders need not exist to be judged.
    static const QString ourBundleTail = QStringLiteral("/Contents/MacOS");
    // Drops a trailing slash, so "/Applications/X.app/Contents/MacOS/" also gives
    // "/Applications/X.app".
    const QString path = QDir::cleanPath(theApplicationDir);
    if (!path.endsWith(ourBundleTail))
        return QString();
    return path.left(path.size() - ourBundleTail.size());
}

void VDStartUp::touchApp()
{
    const QString bundle = bundleFolder(QCoreApplication::applicationDirPath());
    if (bundle.isEmpty())
        return;
    qCDebug(vdMarentaLog) << bundle;
    // A null time array means the current time; a failure is ignored.
    utimes(QDir::toNativeSeparators(bundle).toLocal8Bit().constData(), nullptr);
}

/*
 * Starts the viewer, runs the event loop and takes things down in a fixed order. Plugin paths are
 * set before the QApplication, resources and style sheets after it, and the configuration is read
 * before the controller and main window come up. After exec() two singletons are handed null
 * pointers, then the controller goes, then the application.
 */
#include "core/cmdline/RVCommandLineParser.h"
#include "core/cmdline/RVTranslationInit.h"
#include "core/log/RVStyleSheetWarnings.h"
#include "core/platform/RVPlatformIndependent.h"
#include "guiwidgets/frame/RVGUIWidgetsConfig.h"
#include "viewer/config/RVCommandLineOptionFactory.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/control/VDPhotoToolAdministration.h"
#include "viewer/control/VDProgrammCleanup.h"
#include "viewer/control/VDStartUp.h"
#include "viewer/control/VDVelarraInit.h"
#include "viewer/photos/VDPixelMap.h"

#include <QApplication>

#include <memory>

int main(int argc, char **argv)
{
    RVCommandLineOptionFactory::instance();
    // Has to precede the QApplication, whose constructor already loads the platform plugin.
    RVPlatformIndependent::instance()->setupPluginPaths(QString::fromLocal8Bit(argv[0]));
    VDStartUp::quietDebugMessages();
    auto application = std::make_unique<QApplication>(argc, argv);
    // Qt checks the style sheets again for every widget they style.
    const RVStyleSheetWarnings styleSheetWarnings;
    RVCommandLineParser::instance()->setCommandLine(argc, argv);
    RVTranslationInit::initTranslation();
    VDStartUp::setResourceDir();
    RVGUIWidgetsConfig::loadIconList(RVGUIWidgetsConfig::resource(QStringLiteral("icons-liste.xml")));
    VDProgrammCleanup::instance();
    RVPlatformIndependent::instance()->initStyleSheets(QStringLiteral("pzwoDefault.qss"));

    VDPhotoToolConfig *config = VDPhotoToolConfig::instance();
    config->read();
    config->readCommandLine();
    VDStartUp::computeThumbnailSizes();
    VDPixelMap::startTime.start();

    auto administration = std::make_unique<VDPhotoToolAdministration>();
    VDStartUp::showMainWindow(administration.get());

    const int result = application->exec();
    VDStartUp::touchApp();
    // The cleanup hook must not reach a controller that is gone.
    VDProgrammCleanup::instance()->setPhotoAdministration(nullptr);
    VDVelarraInit::instance()->setImageCollection(nullptr);
    // Explicit, so that the controller goes while the QApplication still exists and both are gone
    // before styleSheetWarnings, which lives until the return.
    administration.reset();
    application.reset();
    return result;
}

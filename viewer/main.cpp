#include "RVCommandLineOptionFactory.h"
#include "RVCommandLineParser.h"
#include "RVGUIWidgetsConfig.h"
#include "RVPlatformIndependent.h"
#include "RVTranslationInit.h"
#include "VDPhotoToolConfig.h"
#include "VDPhotoToolConfigureWidget.h"

#include <QApplication>
#include <QMainWindow>

namespace {

void setResourceDir()
{
    RVGUIWidgetsConfig::setResourceDir(QCoreApplication::applicationDirPath() +
                                       QStringLiteral("/../Resources/guiwidgets/"));
}

} // namespace

int main(int argc, char **argv)
{
    RVCommandLineOptionFactory::instance();
    RVPlatformIndependent::instance()->setupPluginPaths(QString::fromLocal8Bit(argv[0]));
    QApplication application(argc, argv);
    RVCommandLineParser::instance()->setCommandLine(argc, argv);
    RVTranslationInit::initTranslation();
    setResourceDir();
    RVGUIWidgetsConfig::loadIconList(RVGUIWidgetsConfig::resource(QStringLiteral("icons-liste.xml")));
    RVPlatformIndependent::instance()->initStyleSheets(QStringLiteral("pzwoDefault.qss"));

    VDPhotoToolConfig *config = VDPhotoToolConfig::instance();
    config->read();
    config->readCommandLine();

    // Stands in for the main window until the viewer has one: the title and the options dock.
    QMainWindow window;
    window.setWindowTitle(config->marentaFileNameWithoutExtension());
    window.addDockWidget(Qt::RightDockWidgetArea, new VDPhotoToolConfigureWidget);
    window.showMaximized();
    return application.exec();
}

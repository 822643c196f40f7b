/*
 * Copies the parsed command-line options into the settings, option by option. Most options count
 * only when given, so without one the setting keeps the value it had before the call;
 * hideImageList and imageCD are switches whose mere presence decides, and they are set either way.
 * The folder is taken from startDirectory first and from dateien second, so the folder of a usable
 * file list wins.
 */
#include "core/cmdline/RVCommandLineParser.h"
#include "core/kernel/RVMetaTypeCoreRegistry.h"
#include "viewer/config/VDPhotoToolConfig.h"

#include <QFileInfo>

void VDPhotoToolConfig::readCommandLine()
{
    const RVCommandLineParser *parser = RVCommandLineParser::instance();

    const RVCommandLineOption startDirectory = parser->option(QStringLiteral("startDirectory"));
    if (startDirectory.isValid())
        setStartDirectory(startDirectory.argument().value<QDir>());

    const RVCommandLineOption files = parser->option(QStringLiteral("dateien"));
    if (files.isValid()) {
        // Only the first file of the list counts here: for /a/b.jpg the start directory becomes /a
        // and the start file name b.jpg.
        const QList<QFileInfo> list = files.argument().value<QList<QFileInfo>>();
        // The file name belongs to its folder: with the start directory left as it was, it
        // would name another photo there.
        if (!list.isEmpty() && QFileInfo(list.first().absolutePath()).isDir()) {
            setStartDirectory(list.first().absolutePath());
            setStartFileName(list.first().fileName());
        }
    }

    const RVCommandLineOption areaId = parser->option(QStringLiteral("vkhAreaId"));
    if (areaId.isValid())
        setStartAreaID(areaId.argument().toUInt());
    const RVCommandLineOption initCache = parser->option(QStringLiteral("initCache"));
    if (initCache.isValid())
        setInitCache(initCache.argument().toBool());
    const RVCommandLineOption host = parser->option(QStringLiteral("vkhHost"));
    if (host.isValid())
        setVKHHostname(host.argument().toString());
    const RVCommandLineOption port = parser->option(QStringLiteral("vkhPort"));
    if (port.isValid())
        setVKHPort(port.argument().toInt());
    const RVCommandLineOption pid = parser->option(QStringLiteral("vkhPid"));
    if (pid.isValid())
        setVKHPid(pid.argument().toULongLong());

    setShowImageListOnStart(!parser->option(QStringLiteral("hideImageList")).isValid());

    const RVCommandLineOption dockWidget = parser->option(QStringLiteral("chooseDockWidget"));
    if (dockWidget.isValid())
        setPreferredDockWidget(dockWidget.argument().toString());

    const RVCommandLineOption startMode = parser->option(QStringLiteral("showMarkForOrderButton"));
    if (startMode.isValid()) {
        // Compared case-sensitively; any other text, an empty one included, selects
        // MARK_FOR_ORDER. This sets the start mode only: the navbar button flag has its own setter
        // and is not touched here.
        const QString mode = startMode.argument().toString();
        if (mode == QLatin1String("EDIT_IMAGE"))
            setShowMarkForOrderButton(VDCommunicationWithVKH::EDIT_IMAGE);
        else if (mode == QLatin1String("ORDER_IMAGE"))
            setShowMarkForOrderButton(VDCommunicationWithVKH::ORDER_IMAGE);
        else
            setShowMarkForOrderButton(VDCommunicationWithVKH::MARK_FOR_ORDER);
    }

    setImageCDMode(parser->option(QStringLiteral("imageCD")).isValid());
}

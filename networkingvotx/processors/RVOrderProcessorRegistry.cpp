#include "networkingvotx/processors/RVOrderProcessorRegistry.h"

#include "networkingvotx/log/RVNetworkingVOTXLog.h"
#include "networkingvotx/processors/RVOrderProcessor.h"
#include "networkingvotx/processors/RVOrderProcessorPluginInterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>

namespace {
const char *const PLUGIN_FOLDER = "orderprocessors";
}

RVOrderProcessorRegistry *RVOrderProcessorRegistry::instance()
{
    static RVOrderProcessorRegistry *theInstance =
        new RVOrderProcessorRegistry(plugInFolder(QCoreApplication::applicationDirPath()));
    return theInstance;
}

RVOrderProcessorRegistry::RVOrderProcessorRegistry(const QString &thePlugInFolder)
{
    if (!thePlugInFolder.isEmpty())
        loadPlugIns(thePlugInFolder);
    // Last, so that strategy 0 is always the built-in one.
    insertOrderProcessor(new RVOrderProcessor());
}

RVOrderProcessorRegistry::~RVOrderProcessorRegistry()
{
    qDeleteAll(myProcessors);
}

QString RVOrderProcessorRegistry::plugInFolder(const QString &theApplicationDir)
{
    QDir folder(theApplicationDir);
    if (folder.dirName() == QLatin1String("MacOS")) {
        if (!folder.cdUp() || !folder.cd(QStringLiteral("PlugIns")))
            return QString();
    } else {
        QDir staged(folder);
        if (staged.cdUp() && staged.cd(QStringLiteral("PlugIns")) && staged.exists(QLatin1String(PLUGIN_FOLDER)))
            folder = staged;
    }
    if (!folder.cd(QLatin1String(PLUGIN_FOLDER)))
        return QString();
    return folder.absolutePath();
}

void RVOrderProcessorRegistry::loadPlugIns(const QString &theFolder)
{
    const QDir folder(theFolder);
    qCDebug(rvNetworkingVOTXLog) << "RVOrderProcessorRegistry::loadPlugIns loads from:" << folder.absolutePath();
    const QFileInfoList files = folder.entryInfoList(QDir::Files, QDir::Unsorted);
    for (const QFileInfo &file : files)
        loadPlugin(file.absoluteFilePath());
}

void RVOrderProcessorRegistry::loadPlugin(const QString &theFileName)
{
    // Only shared objects are opened, and only those whose metadata (read without loading
    // them) names our interface get their root object made.
    if (!QLibrary::isLibrary(theFileName)) {
        qCWarning(rvNetworkingVOTXLog) << "RVOrderProcessorRegistry::loadPlugin() -- found invalid plugin"
                                       << theFileName << "not a library";
        return;
    }
    QPluginLoader loader(theFileName);
    const QString iid = loader.metaData().value(QStringLiteral("IID")).toString();
    if (iid != QLatin1String(RVOrderProcessorPluginInterface_iid)) {
        qCWarning(rvNetworkingVOTXLog) << "RVOrderProcessorRegistry::loadPlugin() -- found invalid plugin"
                                       << theFileName << loader.errorString();
        return;
    }
    QObject *root = loader.instance();
    auto *plugin = qobject_cast<RVOrderProcessorPluginInterface *>(root);
    if (!plugin) {
        qCWarning(rvNetworkingVOTXLog) << "RVOrderProcessorRegistry::loadPlugin() -- found invalid plugin"
                                       << theFileName << loader.errorString();
        return;
    }
    insertOrderProcessor(plugin->orderProcessor());
}

void RVOrderProcessorRegistry::insertOrderProcessor(RVOrderProcessor *theProcessor)
{
    if (!theProcessor)
        return;
    RVOrderProcessor *replaced = myProcessors.value(theProcessor->connectStrategy());
    myProcessors.insert(theProcessor->connectStrategy(), theProcessor);
    delete replaced;
}

RVOrderProcessor *RVOrderProcessorRegistry::orderProcessor(RVConnectStrategy theStrategy) const
{
    RVOrderProcessor *processor = myProcessors.value(theStrategy);
    return processor ? processor : myProcessors.value(CONNECT_STRATEGY_DEFAULT);
}

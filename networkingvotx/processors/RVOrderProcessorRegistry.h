#pragma once

#include "apm/enums/RVConnectStrategy.h"
#include "rvnetworkingvotx_export.h"

#include <QMap>
#include <QObject>
#include <QString>

class RVOrderProcessor;

/*
 * The order processor of each connect strategy: the built-in one for 0 and for every
 * strategy without a plug-in, and those of the order-processor plug-ins found in the
 * application's own plug-in folder when the registry is made. Owns the processors; the
 * map is filled in the constructor and only read afterwards.
 */
class RVNETWORKINGVOTX_EXPORT RVOrderProcessorRegistry : public QObject
{
    Q_OBJECT

public:
    /// Made on first use from the plug-in folder of the running program; never deleted.
    static RVOrderProcessorRegistry *instance();

    /// Loads the plug-ins of thePlugInFolder; an empty path loads none.
    explicit RVOrderProcessorRegistry(const QString &thePlugInFolder);
    ~RVOrderProcessorRegistry() override;

    /// Never null: the built-in processor when no plug-in serves theStrategy.
    RVOrderProcessor *orderProcessor(RVConnectStrategy theStrategy) const;

    /// The plug-in folder of a program in theApplicationDir: Contents/PlugIns/orderprocessors
    /// of a bundle ("MacOS"), else PlugIns/orderprocessors beside the program's folder when
    /// it exists, else orderprocessors inside it.
    static QString plugInFolder(const QString &theApplicationDir);

private:
    void loadPlugIns(const QString &theFolder);
    void loadPlugin(const QString &theFileName);
    void insertOrderProcessor(RVOrderProcessor *theProcessor);

    QMap<RVConnectStrategy, RVOrderProcessor *> myProcessors;
};

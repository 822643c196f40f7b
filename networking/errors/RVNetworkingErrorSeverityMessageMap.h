#pragma once

#include "networking/errors/RVNetworkingErrorCode.h"
#include "rvnetworking_export.h"

#include <QCoreApplication>
#include <QString>

/*
 * The German text of each networking error severity; the servers-busy severity has none.
 * Translatable under this class's context; built whole on first use, from any thread.
 */
class RVNETWORKING_EXPORT RVNetworkingErrorSeverityMessageMap
{
    Q_DECLARE_TR_FUNCTIONS(RVNetworkingErrorSeverityMessageMap)

public:
    /// The text of theSeverity, else theDefault.
    static QString message(RVNetworkingErrorSeverity theSeverity, const QString &theDefault = QString());
};

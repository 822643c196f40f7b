#pragma once

#include "networking/errors/RVNetworkingErrorCode.h"
#include "rvnetworking_export.h"

#include <QCoreApplication>
#include <QString>

/*
 * The German message of each networking error code that has one. The texts are
 * translatable under this class's context. The table is built whole on first use and
 * published at once (a function-local static), so a first use from several threads at
 * the same moment is safe; it never changes afterwards.
 */
class RVNETWORKING_EXPORT RVNetworkingErrorMessageMap
{
    Q_DECLARE_TR_FUNCTIONS(RVNetworkingErrorMessageMap)

public:
    /// The message of theCode, else theDefault.
    static QString message(RVNetworkingErrorCode theCode, const QString &theDefault = QString());
};

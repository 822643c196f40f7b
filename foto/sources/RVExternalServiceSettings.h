#pragma once

#include "rvfoto_export.h"

#include <QString>

/// Reads one setting of an online source's group (its internal name) at run time.
class RVFOTO_EXPORT RVExternalServiceSettings
{
public:
    static QString value(const QString &theGroup, const QString &theKey, const QString &theDefault);
};

#pragma once

#include "rvfoto_export.h"

#include <QStringList>

#include <functional>

/*
 * The bundle identifiers of the running applications. Only the Mac has them (its shared
 * workspace); Linux has no counterpart and reports none. Tests put a list of their own in.
 */
class RVFOTO_EXPORT RVRunningApplications
{
public:
    using Provider = std::function<QStringList()>;

    static QStringList bundleIdentifiers();
    /// Replaces the platform's answer; an empty provider restores it.
    static void setProvider(const Provider &theProvider);
};

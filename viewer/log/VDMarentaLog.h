#pragma once

#include <QLoggingCategory>

/*
 * The category "rv.marenta" of every message the viewer writes:
 * qCWarning(vdMarentaLog) << ...; switched like any category (QT_LOGGING_RULES="rv.marenta.debug=false").
 */
Q_DECLARE_LOGGING_CATEGORY(vdMarentaLog)

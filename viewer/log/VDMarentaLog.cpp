/*
 * Defines the viewer's logging category; writeDebug() in the host link classes logs through it.
 */
#include "viewer/log/VDMarentaLog.h"

Q_LOGGING_CATEGORY(vdMarentaLog, "rv.marenta")

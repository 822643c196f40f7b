#pragma once

#include "rvfoto_export.h"

#include <QLoggingCategory>

/*
 * The category "rv.foto" of every message libRVFoto writes:
 * qCWarning(rvFotoLog) << ...; switched like any category (QT_LOGGING_RULES="rv.foto.debug=false").
 */
RVFOTO_EXPORT Q_DECLARE_LOGGING_CATEGORY(rvFotoLog)

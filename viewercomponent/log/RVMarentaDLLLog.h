#pragma once

#include "rvmarentadll_export.h"

#include <QLoggingCategory>

/*
 * The category "rv.marentadll" of every message libRVMarentaDLL writes:
 * qCWarning(rvMarentaDllLog) << ...; switched like any category (QT_LOGGING_RULES="rv.marentadll.debug=false").
 */
RVMARENTADLL_EXPORT Q_DECLARE_LOGGING_CATEGORY(rvMarentaDllLog)

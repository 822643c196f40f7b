#pragma once

#include "rvassistant_export.h"

#include <QLoggingCategory>

/*
 * The category "rv.assistant" of every message libRVAssistant writes:
 * qCWarning(rvAssistantLog) << ...; switched like any category (QT_LOGGING_RULES="rv.assistant.debug=false").
 */
RVASSISTANT_EXPORT Q_DECLARE_LOGGING_CATEGORY(rvAssistantLog)

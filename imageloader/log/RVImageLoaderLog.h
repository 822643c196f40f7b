#pragma once

#include "rvimageloader_export.h"

#include <QLoggingCategory>

/*
 * The category "rv.imageloader" of every message libRVImageLoader writes:
 * qCWarning(rvImageLoaderLog) << ...; switched like any category (QT_LOGGING_RULES="rv.imageloader.debug=false").
 */
RVIMAGELOADER_EXPORT Q_DECLARE_LOGGING_CATEGORY(rvImageLoaderLog)

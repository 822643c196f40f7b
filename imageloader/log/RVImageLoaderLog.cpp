/*
 * Defines the category once; its header gives other files the declaration.
 */
#include "imageloader/log/RVImageLoaderLog.h"

Q_LOGGING_CATEGORY(rvImageLoaderLog, "rv.imageloader")

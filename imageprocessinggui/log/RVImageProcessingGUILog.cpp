/*
 * Defines the function that returns the logging category declared in the header.
 */
#include "imageprocessinggui/log/RVImageProcessingGUILog.h"

Q_LOGGING_CATEGORY(rvImageProcessingGuiLog, "rv.imageprocessinggui")

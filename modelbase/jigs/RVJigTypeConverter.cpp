/*
 * Maps a single element type to the kind of download package it comes in; content, layout and
 * theme share one kind, and unlisted values get unknown.
 */
#include "modelbase/jigs/RVJigTypeConverter.h"

RVDlpType RVJigTypeConverter::jigTypeToAddOnDownloadType(RVJigType theType)
{
    switch (theType) {
    case JIG_TYPE_BACKGROUND:
        return DLP_TYPE_BACKGROUNDS;
    case JIG_TYPE_CLIPART:
        return DLP_TYPE_CLIPARTS;
    case JIG_TYPE_CONTENT:
    case JIG_TYPE_LAYOUT:
    case JIG_TYPE_THEME:
        return DLP_TYPE_CONTENTS;
    case JIG_TYPE_MASK:
        return DLP_TYPE_MASKS;
    case JIG_TYPE_STYLE:
        return DLP_TYPE_STYLES;
    default:
        return DLP_TYPE_UNKNOWN_DOWNLOAD;
    }
}

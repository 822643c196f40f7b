#pragma once

#include "RVImageLoader.h"

/*
 * The loaders that the file handler and the image jobs go through. Still images only for
 * now: the media loader that also dispatches video frames, and the video loader's
 * formats, take these places when they come.
 */
namespace RVMediaLoaderSeam {

inline const RVMediaLoaderAbstract *mediaLoader()
{
    return RVImageLoader::instance();
}

inline RVMediaFormatList videoFormats()
{
    return RVMediaFormatList();
}

} // namespace RVMediaLoaderSeam

/*
 * Describes a map picture by its configuration and by answers read from that configuration at
 * construction. Queries return those stored values, while ordering and equality go back to the
 * configuration itself. The format is fixed to JPG, and the loader is asked only what that can be
 * converted to.
 */
#include "foto/model/RVFotoKeyLocrMap.h"

#include "foto/model/RVFotoRetrieverMakers.h"
#include "imageloader/loader/RVMediaLoader.h"

// myResources is built from myHint, so myHint must stay declared before it in the class: members
// are initialised in declaration order.
RVFotoKeyLocrMap::RVFotoKeyLocrMap(const RVLocrMapConfig &theConfig)
    : myConfig(theConfig)
    , myPreviewUrl(theConfig.previewUrl())
    , myPrintUrlValid(theConfig.printUrl().isValid())
    , myHint(theConfig.filenameHint())
    , myResources(RVResourceID(myHint, 1))
{
}

RVFotoKeyLocrMap::RVFotoKeyLocrMap(const RVFotoKeyLocrMap &) = default;

RVFotoKeyLocrMap::~RVFotoKeyLocrMap() = default;

QUrl RVFotoKeyLocrMap::url() const
{
    return myPreviewUrl;
}

QString RVFotoKeyLocrMap::description() const
{
    return myPreviewUrl.toString();
}

RVResourceIDSet RVFotoKeyLocrMap::resources() const
{
    return myResources;
}

QString RVFotoKeyLocrMap::filenameHint() const
{
    return myHint;
}

RVMediaFormatList RVFotoKeyLocrMap::convertableFileFormats() const
{
    return RVMediaLoader::instance()->convertableFormats(mediaFormat());
}

RVMediaFormat RVFotoKeyLocrMap::mediaFormat() const
{
    return RVMediaFormat(MEDIA_FORMAT_JPG);
}

bool RVFotoKeyLocrMap::isLocalFile() const
{
    return false;
}

bool RVFotoKeyLocrMap::isLocrMap() const
{
    return true;
}

RVFotoKey *RVFotoKeyLocrMap::clone() const
{
    return new RVFotoKeyLocrMap(*this);
}

// Equality compares configurations but the hash uses the hint, so equal configurations have to
// yield equal hints for hashed containers to work.
uint RVFotoKeyLocrMap::hash() const
{
    return qHash(myHint, 0);
}

// Depends on the print URL, although url() hands out the preview URL.
bool RVFotoKeyLocrMap::isValid() const
{
    return myPrintUrlValid;
}

RVFotoRetrieverInterface *RVFotoKeyLocrMap::createRetrieverInterface() const
{
    return RVFotoRetrieverMakers::make(*this);
}

bool RVFotoKeyLocrMap::operator<(const RVFotoKeyLocrMap &theOther) const
{
    return myConfig < theOther.myConfig;
}

bool RVFotoKeyLocrMap::operator==(const RVFotoKeyLocrMap &theOther) const
{
    return myConfig == theOther.myConfig;
}

bool RVFotoKeyLocrMap::operator!=(const RVFotoKeyLocrMap &theOther) const
{
    return !(*this == theOther);
}

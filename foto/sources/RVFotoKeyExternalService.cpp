/*
 * Identifies a photo by source and id, and asks the source for what depends on the photo: name
 * hint, formats, validity and retriever. The URL text is made once at construction and serves as
 * description, hash input and resource id. Without a source, those requests give empty values,
 * false or null.
 */
#include "foto/sources/RVFotoKeyExternalService.h"

#include "foto/sources/RVExternalDatabase.h"

RVFotoKeyExternalService::RVFotoKeyExternalService(RVExternalDatabase *theDatabase, const RVExternalId &theId)
    : myDatabase(theDatabase)
    , myId(theId)
    , myUrlText(theId.toUrl().toString())
    , myResources(RVResourceID(myUrlText, 0))
{
}

RVFotoKeyExternalService::RVFotoKeyExternalService(const RVFotoKeyExternalService &) = default;

RVFotoKeyExternalService::~RVFotoKeyExternalService() = default;

QUrl RVFotoKeyExternalService::url() const
{
    return myId.toUrl();
}

QString RVFotoKeyExternalService::description() const
{
    return myUrlText;
}

RVResourceIDSet RVFotoKeyExternalService::resources() const
{
    return myResources;
}

QString RVFotoKeyExternalService::filenameHint() const
{
    // QSize() is -1 x -1, so no particular size is asked for.
    return myDatabase ? myDatabase->filenameHint(myId, QSize()) : QString();
}

RVMediaFormatList RVFotoKeyExternalService::convertableFileFormats() const
{
    return myDatabase ? myDatabase->convertableFileFormats(myId) : RVMediaFormatList();
}

RVMediaFormat RVFotoKeyExternalService::mediaFormat() const
{
    return myDatabase ? myDatabase->mediaFormat(myId) : RVMediaFormat();
}

bool RVFotoKeyExternalService::isLocalFile() const
{
    return false;
}

RVFotoKey *RVFotoKeyExternalService::clone() const
{
    return new RVFotoKeyExternalService(*this);
}

uint RVFotoKeyExternalService::hash() const
{
    // The source is not part of the hash: two keys with the same URL but different sources hash
    // alike.
    return qHash(myUrlText, 0);
}

bool RVFotoKeyExternalService::isValid() const
{
    // Looks the photo up on each call, so the answer is not fixed when the key is made.
    return myDatabase && myDatabase->findExternalFoto(myId).isValid();
}

RVFotoRetrieverInterface *RVFotoKeyExternalService::createRetrieverInterface() const
{
    return myDatabase ? myDatabase->createRetrieverInterface(myId) : nullptr;
}

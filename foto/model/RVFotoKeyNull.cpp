/*
 * Answers the photo queries with fixed empty values, so code holding a key can ask it without
 * first testing for a missing photo. Only the retriever is made elsewhere, by the same factory the
 * other keys use.
 */
#include "foto/model/RVFotoKeyNull.h"

#include "foto/model/RVFotoRetrieverMakers.h"

RVFotoKeyNull::RVFotoKeyNull() = default;

RVFotoKeyNull::RVFotoKeyNull(const RVFotoKeyNull &) = default;

RVFotoKeyNull::~RVFotoKeyNull() = default;

QUrl RVFotoKeyNull::url() const
{
    return QUrl();
}

QString RVFotoKeyNull::description() const
{
    return QString();
}

RVResourceIDSet RVFotoKeyNull::resources() const
{
    return RVResourceIDSet();
}

QString RVFotoKeyNull::filenameHint() const
{
    return QStringLiteral("INVALID");
}

// With no format to offer, a source reporting this list gets no file name from RVFotoKeyFileInfo's
// constructor for copies.
RVMediaFormatList RVFotoKeyNull::convertableFileFormats() const
{
    return RVMediaFormatList();
}

RVMediaFormat RVFotoKeyNull::mediaFormat() const
{
    return RVMediaFormat();
}

bool RVFotoKeyNull::isLocalFile() const
{
    return false;
}

RVFotoKey *RVFotoKeyNull::clone() const
{
    return new RVFotoKeyNull(*this);
}

uint RVFotoKeyNull::hash() const
{
    return 0;
}

bool RVFotoKeyNull::isValid() const
{
    return false;
}

RVFotoRetrieverInterface *RVFotoKeyNull::createRetrieverInterface() const
{
    return RVFotoRetrieverMakers::make(*this);
}

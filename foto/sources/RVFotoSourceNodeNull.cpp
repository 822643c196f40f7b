/*
 * Lets a handle without a place still have a node to call.
 */
#include "foto/sources/RVFotoSourceNodeNull.h"

RVFotoList RVFotoSourceNodeNull::fotos() const
{
    return RVFotoList();
}

bool RVFotoSourceNodeNull::isValid() const
{
    return false;
}

QUrl RVFotoSourceNodeNull::url() const
{
    // The empty URL is what makes RVFotoSourceNode::isNull true.
    return QUrl();
}

RVFotoSourceNodeAbstract *RVFotoSourceNodeNull::clone() const
{
    return new RVFotoSourceNodeNull(*this);
}

/*
 * Stands for a place known by its URL alone: it holds no photos, yet counts as valid whatever URL
 * it got.
 */
#include "foto/sources/RVFotoSourceNodeUrl.h"

RVFotoSourceNodeUrl::RVFotoSourceNodeUrl(const QUrl &theUrl)
    : myUrl(theUrl)
{
}

RVFotoList RVFotoSourceNodeUrl::fotos() const
{
    return RVFotoList();
}

bool RVFotoSourceNodeUrl::isValid() const
{
    return true;
}

QUrl RVFotoSourceNodeUrl::url() const
{
    return myUrl;
}

RVFotoSourceNodeAbstract *RVFotoSourceNodeUrl::clone() const
{
    return new RVFotoSourceNodeUrl(*this);
}

#pragma once

#include "foto/notification/RVFotoEvent.h"
#include "rvfoto_export.h"

#include <QSize>

/// A bitmap of the photo at a bucket or size is now in memory.
class RVFOTO_EXPORT RVFotoEventNewBitmap : public RVFotoEvent
{
public:
    RVFotoEventNewBitmap(const RVFoto &theFoto, const QSize &theSize);

    const QSize &size() const;

private:
    QSize mySize;
};

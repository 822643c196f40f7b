/*
 * Keeps the registry's count of handles in step with the life of each RVFoto. The public key
 * constructors end in registerImpl(), copying registers once more, and the destructor unregisters
 * once.
 */
#include "foto/model/RVFoto.h"

#include "foto/model/RVFotoKeyFileInfo.h"
#include "foto/model/RVFotoKeyNull.h"
#include "foto/model/RVFotoRegistry.h"

#include <QMimeData>

RVFoto::RVFoto()
    : RVFoto(RVFotoKeyNull())
{
}

RVFoto::RVFoto(const RVFotoKey &theKey)
    : RVFoto(RVFotoRegistry::instance()->registerImpl(theKey))
{
}

RVFoto::RVFoto(const RVMediaDescriptor &theDescriptor)
    : RVFoto(RVFotoKeyFileInfo(theDescriptor))
{
}

RVFoto::RVFoto(const RVFoto &theFoto, int theVariantIndex)
    : RVFoto(RVMediaDescriptor(QFileInfo(theFoto.url().toLocalFile()), RVVideoFrameDescriptor(), theVariantIndex))
{
}

// Adds no registration: the impl passed in has already been counted for this handle.
RVFoto::RVFoto(const QExplicitlySharedDataPointer<RVFotoImpl> &theCountedImpl)
    : d(theCountedImpl)
{
}

RVFoto::RVFoto(const RVFoto &theOther)
    : d(theOther.d)
{
    RVFotoRegistry::instance()->registerImpl(d.data());
}

RVFoto &RVFoto::operator=(const RVFoto &theOther)
{
    if (this != &theOther) {
        RVFotoRegistry *registry = RVFotoRegistry::instance();
        // The old impl must be unregistered while d still refers to it; after the assignment its
        // address would be gone.
        registry->unregisterImpl(d.data());
        d = theOther.d;
        registry->registerImpl(d.data());
    }
    return *this;
}

RVFoto::~RVFoto()
{
    RVFotoRegistry::instance()->unregisterImpl(d.data());
}

bool RVFoto::operator<(const RVFoto &theOther) const
{
    return url().toString() < theOther.url().toString();
}

QMimeData *RVFoto::createMimeData() const
{
    auto *data = new QMimeData;
    data->setUrls({url()});
    return data;
}
